#pragma once
// The window's place between runs, in the key-value store ("Window.x" ... "Window.fullscreen"), and
// the console's view of the window: `state.window`, GameWindow.ToggleFullscreen and GameWindow.Place.
#include <string_view>

#include "platform/Engine.h"
#include "platform/WindowPlacement.h"

class GameWindow : public Component {
  public:
    BW_INSTANCE(GameWindow);
    void Awake() override;
    void OnDestroy() override;
    // What F11 and Alt+Enter do: desktop full screen, or back (the window build only).
    void ToggleFullscreen();
    // Restores the window and gives it this place and size (at least the least size).
    void Place(int x, int y, int width, int height);
};

// What the window runner reads before it opens the window and writes as the game ends.
WindowMemory GameWindowMemory();
WindowPlacement LoadWindowPlacement();
void SaveWindowPlacement(const WindowPlacement& p);
