#pragma once
#include "platform/Runner.h"

// Registers the game's scenes and console hooks and loads the start scene.
void SetupGame(Engine& engine, Console& console, const RunOptions& options);
