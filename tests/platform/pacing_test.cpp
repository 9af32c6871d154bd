// The window's frame pacing, driven by a test clock and power state: the rate in each mode, no
// spinning when presenting returns at once, and game time that follows the wall clock.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "platform/FramePacer.h"

namespace {
// Time stands still unless a wait (or the test) moves it, as with a present that returns at once.
class TestClock : public PacingClock {
  public:
    double now = 100;
    int waits = 0;
    double Now() override { return now; }
    void WaitFor(double seconds) override {
        ++waits;
        now += seconds;
    }
};

struct LoopRun {
    uint64_t frames = 0;
    uint64_t iterations = 0;
    double gameSeconds = 0;
};

// The runner's loop for `seconds` of wall time; each drawn frame costs `frameCost` seconds.
LoopRun Loop(FramePacer& pacer, TestClock& clock, double seconds, double frameCost = 0) {
    LoopRun r;
    const double end = clock.now + seconds;
    while (clock.now < end && r.iterations < 100000) {  // a spinning loop ends here
        ++r.iterations;
        if (!pacer.Due()) {
            pacer.WaitUntilDue();
            continue;
        }
        r.gameSeconds += pacer.BeginFrame();
        clock.now += frameCost;
        ++r.frames;
    }
    return r;
}

struct Mode {
    const char* name;
    bool shown, focused, battery, saver;
    int fps;
};

class Pacing : public ::testing::TestWithParam<Mode> {};

TEST_P(Pacing, KeepsTheRateOfItsModeWithoutSpinningAndGameTimeFollowsTheWallClock) {
    const Mode m = GetParam();
    TestClock clock;
    FramePacer pacer(clock, [&] { return m.battery; });
    pacer.SetShown(m.shown);
    pacer.SetFocused(m.focused);
    pacer.SetBatterySaver(m.saver);
    EXPECT_EQ(pacer.TargetFps(), m.fps);
    for (double cost : {0.0, 0.004}) {
        LoopRun r = Loop(pacer, clock, 20, cost);
        SCOPED_TRACE(testing::Message() << m.name << ", frame cost " << cost);
        EXPECT_NEAR(double(r.frames), m.fps * 20.0, 1.0);
        // Every pass of the loop either draws or sleeps out the rest of the frame.
        EXPECT_LE(r.iterations, 2 * r.frames + 41);
        if (m.fps > 0) {
            EXPECT_NEAR(r.gameSeconds, 20.0, 1.5 / m.fps);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Pacing,
                         ::testing::Values(Mode{"focused on mains", true, true, false, false, 60},
                                           Mode{"focused on battery", true, true, true, false, 30},
                                           Mode{"battery saver", true, true, false, true, 30},
                                           Mode{"saver on battery", true, true, true, true, 30},
                                           Mode{"no focus", true, false, false, false, 10},
                                           Mode{"no focus on battery", true, false, true, true, 10},
                                           Mode{"minimised", false, true, false, false, 0}),
                         [](const auto& p) {
                             std::string n = p.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(PacingChanges, FocusAndPowerChangeTheRateAtOnceAndThePowerIsAskedRarely) {
    TestClock clock;
    bool battery = false;
    int asked = 0;
    FramePacer pacer(clock, [&] {
        ++asked;
        return battery;
    });
    EXPECT_NEAR(double(Loop(pacer, clock, 5).frames), 300, 1);
    pacer.SetFocused(false);
    EXPECT_NEAR(double(Loop(pacer, clock, 5).frames), 50, 1);
    // Focus back while a slow frame waits: the next frame comes a 60th of a second after the last.
    pacer.SetFocused(true);
    EXPECT_NEAR(double(Loop(pacer, clock, 5).frames), 300, 1);
    battery = true;  // seen at the next poll, within kPowerPollSeconds
    Loop(pacer, clock, FramePacer::kPowerPollSeconds);
    EXPECT_NEAR(double(Loop(pacer, clock, 10).frames), 300, 1);
    EXPECT_LE(asked, 1 + int(std::ceil(35 / FramePacer::kPowerPollSeconds)));
}

TEST(PacingChanges, SlowFramesAreNotSleptOnAndAStallIsNotCaughtUpAsGameTime) {
    TestClock clock;
    FramePacer pacer(clock, nullptr);
    // Frames slower than their period: nothing to sleep, every second of it is game time.
    LoopRun slow = Loop(pacer, clock, 10, 0.04);
    EXPECT_EQ(clock.waits, 0);
    EXPECT_NEAR(slow.gameSeconds, 10, 0.05);
    // A five-second stall gives one frame of kMaxFrameSeconds, then the cadence starts anew.
    pacer.BeginFrame();
    clock.now += 5;
    EXPECT_TRUE(pacer.Due());
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), FramePacer::kMaxFrameSeconds);
    EXPECT_NEAR(double(Loop(pacer, clock, 1).frames), 60, 1);
    // Back from minimised: the time away is not game time.
    pacer.SetShown(false);
    Loop(pacer, clock, 30);
    pacer.SetShown(true);
    pacer.Restart();
    EXPECT_EQ(pacer.BeginFrame(), 0);
}
}  // namespace
