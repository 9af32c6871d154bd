/*
 * Chooses the window's opening placement from the saved one and the list of displays. Place turns
 * down a missing or out-of-range placement first, then looks for the display it overlaps most and
 * lets Fit bring it there. Default serves the other cases.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace window {
namespace {
// Edges are added in 64 bits, so a huge saved x plus a width cannot overflow. Rectangles that only
// touch give 0.
int64_t Overlap(const WindowPlacement& w, const DisplayArea& d) {
    const int64_t left = std::max<int64_t>(w.x, d.x),
                  right = std::min<int64_t>(int64_t(w.x) + w.width, int64_t(d.x) + d.width);
    const int64_t top = std::max<int64_t>(w.y, d.y),
                  bottom = std::min<int64_t>(int64_t(w.y) + w.height, int64_t(d.y) + d.height);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

bool SaneSize(int width, int height) {
    return width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide;
}

// Shrinks (never below the least size) and moves `w` so it lies on `d` where it can.
WindowPlacement Fit(WindowPlacement w, const DisplayArea& d) {
    w.width = std::max(kMinWidth, std::min(w.width, d.width));
    w.height = std::max(kMinHeight, std::min(w.height, d.height));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a window wider than the display then starts at its left edge. On a 1920-wide
    // display at 0, a 540-wide window at 1700 moves to 1380.
    w.x = std::clamp(w.x, d.x, std::max(d.x, d.x + d.width - w.width));
    w.y = std::clamp(w.y, d.y, std::max(d.y, d.y + d.height - w.height));
    return w;
}

WindowPlacement Default(const std::vector<DisplayArea>& displays) {
    WindowPlacement w;
    w.known = true;
    w.width = kDefaultWidth;
    w.height = kDefaultHeight;
    if (displays.empty()) return w;
    const DisplayArea& d = displays.front();
    // A display too short for the default gets the tallest window of the canvas's shape that fits.
    if (d.height < w.height) {
        w.height = std::max(kMinHeight, d.height);
        // A display 800 high gives 800 by 450.
        w.width = std::max(kMinWidth, w.height * 9 / 16);
    }
    w.x = d.x + (d.width - w.width) / 2;
    w.y = d.y + (d.height - w.height) / 2;
    return w;
}
}  // namespace

Placed Place(const WindowPlacement& saved, const std::vector<DisplayArea>& displays) {
    if (!saved.known) return {Default(displays), false};
    if (!SaneSize(saved.width, saved.height)) return {Default(displays), true};
    const DisplayArea* best = nullptr;
    // Starting from 0 with a strict comparison leaves out displays without overlap, and a tie goes
    // to the earlier one.
    int64_t most = 0;
    for (const DisplayArea& d : displays)
        if (int64_t o = Overlap(saved, d); o > most) {
            most = o;
            best = &d;
        }
    if (!best) return {Default(displays), true};
    return {Fit(saved, *best), false};
}
}  // namespace window
