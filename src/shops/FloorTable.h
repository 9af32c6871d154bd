#pragma once
#include <string>

#include "content/Floors.h"

// The floors that can be bought, from "content/floors.json" (content::Floors().floors).

// The row for `currentFloor`, or nullptr.
const FloorRow* FloorRowFor(int currentFloor);
// The message shown when no floor can be bought at `level` (Korean or English).
std::string FloorLevelMessage(float level, bool korean);
