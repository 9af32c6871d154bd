// Where the window opens from a saved place: kept when it fits a display, moved and shrunk onto the
// display it overlaps most, and the default size centred when it lies off every display or its
// size is no size at all.
#include <gtest/gtest.h>

#include "platform/WindowPlacement.h"

namespace {
WindowPlacement At(int x, int y, int w, int h, bool full = false) {
    WindowPlacement p;
    p.known = true;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fullscreen = full;
    return p;
}

TEST(WindowPlace, KeepsMovesOrReplacesTheSavedPlace) {
    // Two displays side by side: 1920x1080 and 1280x1024 to its right.
    const std::vector<DisplayArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const WindowPlacement centred = At((1920 - 540) / 2, (1080 - 960) / 2, 540, 960);
    struct Case {
        const char* why;
        WindowPlacement saved;
        WindowPlacement expect;
        bool replaced;
    };
    const Case cases[] = {
        {"nothing saved: centred, nothing to tell", WindowPlacement{}, centred, false},
        {"fits the first display", At(100, 50, 600, 1000), At(100, 50, 600, 1000), false},
        {"fits the second display", At(2000, 10, 500, 900), At(2000, 10, 500, 900), false},
        {"full screen kept", At(100, 50, 600, 1000, true), At(100, 50, 600, 1000, true), false},
        {"half off the right edge: moved onto the second", At(3000, 0, 600, 1000), At(2600, 0, 600, 1000),
         false},
        {"over both: onto the one it covers most", At(1700, 0, 600, 1000), At(1920, 0, 600, 1000), false},
        {"taller than its display: shrunk to it", At(0, 0, 700, 1400), At(0, 0, 700, 1080), false},
        {"off every display", At(9000, 9000, 540, 960), centred, true},
        {"above every display", At(0, -2000, 540, 960, true), centred, true},
        {"no size", At(100, 100, 0, 0), centred, true},
        {"below the least size", At(100, 100, 200, 300), centred, true},
        {"absurdly big", At(0, 0, 100000, 100000), centred, true},
        {"negative", At(0, 0, -540, -960), centred, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const window::Placed p = window::Place(c.saved, two);
        EXPECT_EQ(p.replaced, c.replaced);
        EXPECT_EQ(p.placement.x, c.expect.x);
        EXPECT_EQ(p.placement.y, c.expect.y);
        EXPECT_EQ(p.placement.width, c.expect.width);
        EXPECT_EQ(p.placement.height, c.expect.height);
        EXPECT_EQ(p.placement.fullscreen, c.expect.fullscreen);
    }
}

TEST(WindowPlace, ADisplayShorterThanTheDefaultGetsTheTallestWindowOfTheCanvasShape) {
    const window::Placed p = window::Place(WindowPlacement{}, {{0, 0, 1366, 768}});
    EXPECT_EQ(p.placement.height, 768);
    EXPECT_EQ(p.placement.width, 432);
    EXPECT_EQ(p.placement.x, (1366 - 432) / 2);
    EXPECT_EQ(p.placement.y, 0);
}
}  // namespace
