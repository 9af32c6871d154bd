#pragma once
#include "platform/Runner.h"

// Registers the game's scenes and console hooks and loads the start scene.
void SetupGame(Engine& engine, Console& console, const RunOptions& options);
// What the first frame may need but can load beside the window's opening, on another core: the
// save cipher's library (a returning player's tutorial flag is enciphered).
void PreloadForFirstFrame();
