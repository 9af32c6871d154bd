#pragma once
// Where the window opens: the place and size it was left at, when that still fits a display.
#include <functional>
#include <vector>

struct WindowPlacement {
    bool known = false;                       // false: nothing saved (a first start)
    int x = 0, y = 0, width = 0, height = 0;  // the window's inside, in desktop pixels
    bool maximised = false, fullscreen = false;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

namespace window {
// The window's default size, and the least it may be made: the canvas is then drawn at 0.5625 of
// its size, so its smallest text (20 px) stays 11 px tall on the screen.
inline constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
inline constexpr int kMinWidth = 405, kMinHeight = 720;
// Bigger than any display today: a saved size beyond it is damage, not a wish.
inline constexpr int kMaxSide = 16384;

struct Placed {
    WindowPlacement placement;
    bool replaced = false;  // the saved one could not be used (off every display, no sane size)
};
// The placement to open with. A saved one that overlaps a display is moved and shrunk onto the
// display it overlaps most; one that overlaps none, or whose size is out of range, gives the
// default size centred on the first display (and its maximised / full-screen state is dropped).
Placed Place(const WindowPlacement& saved, const std::vector<DisplayArea>& displays);
}  // namespace window

// How the game keeps the placement (the key-value store); empty functions: it is not kept.
struct WindowMemory {
    std::function<WindowPlacement()> load;
    std::function<void(const WindowPlacement&)> save;
};
