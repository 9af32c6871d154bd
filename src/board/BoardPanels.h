#pragma once
#include "platform/Engine.h"

// Builds the inventory, detail, capacity, confirmation, slot information and repair panels and
// the build-mode buttons under the screen canvas. The HUD's UIManager is made after the board,
// so the panels are handed to it when the scene first runs.
void BuildBoardPanels(Engine& e);
