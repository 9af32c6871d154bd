// The window draws at 60, 30 or 10 frames a second depending on focus and power; the game must not
// notice: five minutes of the starting line sell the same breads at every frame length.
#include <gtest/gtest.h>

#include <vector>

#include "TestGame.h"
#include "save/SaveFiles.h"
#include "selling/SalesLog.h"

namespace {

struct Sold {
    long long count = 0, dollars = 0;
    double gameSeconds = 0;
};

// Five minutes of play after loading, in frames that repeat `pattern` (seconds each).
Sold FiveMinutes(const std::filesystem::path& dir, const std::vector<float>& pattern) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TestGame game(dir);
    EXPECT_TRUE(game.Start());
    SalesLog::Get().Clear();
    const double start = game.engine.time();
    for (size_t i = 0; game.engine.time() - start < 300 - 1e-9; ++i)
        game.engine.Tick(pattern[i % pattern.size()]);
    return {SalesLog::Get().count(), SalesLog::Get().dollars(), game.engine.time() - start};
}

TEST(FrameRate, FiveMinutesOfTheStartingLineSellTheSameAtSixtyThirtyAndTenFramesASecond) {
    TestFolder dir;
    const Sold at60 = FiveMinutes(dir.path(), {1 / 60.f});
    ASSERT_GT(at60.count, 50);  // the line really sold
    struct Case {
        const char* name;
        std::vector<float> pattern;
    };
    const Case cases[] = {
        {"30 fps", {1 / 30.f}},
        {"10 fps", {0.1f}},
        // The wall clock's frames are never even: late presents, a slow frame, a hitch.
        {"uneven", {0.016f, 0.018f, 0.033f, 0.1f, 0.017f, 0.25f, 0.016f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sold s = FiveMinutes(dir.path(), c.pattern);
        EXPECT_NEAR(s.gameSeconds, at60.gameSeconds, 0.25);
        // A sale that falls right at the end may land in either run.
        EXPECT_NEAR(double(s.count), double(at60.count), 2);
        EXPECT_NEAR(double(s.dollars), double(at60.dollars), 0.03 * double(at60.dollars));
    }
}
}  // namespace
