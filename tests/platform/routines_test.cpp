// Timed routines and delayed calls on game time.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestKit.h"

namespace {

// A component only to own routines and calls.
class Owner : public Component {};

class Timing : public EngineTest {
  protected:
    Owner* owner = nullptr;
    Owner* other = nullptr;
    void SetUp() override {
        Build([&](Engine& e) {
            owner = e.CreateObject("owner")->AddComponent<Owner>();
            other = e.CreateObject("other")->AddComponent<Owner>();
        });
    }
    // "<what>@<frame>"
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(engine.frameCount())); }
};

// The first frame whose end time is at or past t, for frames of dt seconds.
int FirstFrameAt(double t, double dt) {
    return int(std::ceil(t / dt - 1e-6));
}

struct FrameCase {
    const char* name;
    double seconds;  // the frame length as written; frames are fed as float(seconds)
};

class TwoWaits : public Timing, public ::testing::WithParamInterface<FrameCase> {};

// Two 0.5 s waits end on the first frame at or past 1.0 s: the leftover of the first wait counts
// towards the second, and frames of 0.02 s that add up to 1.0 s are not a frame short of it.
TEST_P(TwoWaits, EndAtOneSecondOfGameTime) {
    const double dt = GetParam().seconds;
    double firstEnd = -1, secondEnd = -1;
    int firstFrame = -1, secondFrame = -1;
    auto body = [&]() -> Routine {
        co_await WaitForSeconds(0.5);
        firstEnd = engine.time();
        firstFrame = int(engine.frameCount());
        co_await WaitForSeconds(0.5);
        secondEnd = engine.time();
        secondFrame = int(engine.frameCount());
    };
    engine.StartRoutine(owner, body());
    for (int i = 0; i < 200 && secondFrame < 0; ++i) engine.Tick(float(dt));
    EXPECT_EQ(firstFrame, FirstFrameAt(0.5, dt)) << "first wait ended at " << firstEnd;
    EXPECT_EQ(secondFrame, FirstFrameAt(1.0, dt)) << "second wait ended at " << secondEnd;
    EXPECT_NEAR(secondEnd, FirstFrameAt(1.0, dt) * dt, 1e-6);
    EXPECT_EQ(engine.RunningRoutines(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Frames, TwoWaits,
                         ::testing::Values(FrameCase{"Sixtieths", 1.0 / 60}, FrameCase{"Fiftieths", 0.02},
                                           // 0.35 s frames: the first wait overshoots by 0.2 s; the second
                                           // still ends in frame 3 (1.05 s), not frame 4.
                                           FrameCase{"Long", 0.35}),
                         [](const auto& tp) { return tp.param.name; });

TEST_F(Timing, NextFrameResumesOnTheFollowingFrameOnly) {
    auto body = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            Mark("step");
            co_await NextFrame();
        }
        Mark("done");
    };
    Frames(2);
    engine.StartRoutine(owner, body());
    EXPECT_EQ(log, (std::vector<std::string>{"step@2"})) << "the body runs at once up to its first wait";
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"step@2", "step@3", "step@4", "done@5"}));
}

TEST_F(Timing, ARoutineStartedInsideARoutineRunsAtOnceAndOnItsOwn) {
    auto inner = [&]() -> Routine {
        Mark("inner start");
        co_await WaitForSeconds(0.1);
        Mark("inner end");
    };
    auto outer = [&]() -> Routine {
        co_await WaitForSeconds(0.1);
        engine.StartRoutine(owner, inner());
        Mark("outer after start");
        co_await WaitForSeconds(0.2);
        Mark("outer end");
    };
    engine.StartRoutine(owner, outer());
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start@5", "outer after start@5", "inner end@10",
                                             "outer end@15"}));
    EXPECT_EQ(engine.RunningRoutines(), 0u);
}

TEST_F(Timing, ARoutineStoppedFromInsideItselfRunsToItsNextWaitAndNoFurther) {
    RoutineId self = 0;
    auto body = [&]() -> Routine {
        co_await NextFrame();
        Mark("before stop");
        engine.StopRoutine(self);
        Mark("after stop");
        co_await NextFrame();
        Mark("never");
    };
    self = engine.StartRoutine(owner, body());
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"before stop@1", "after stop@1"}));
    EXPECT_EQ(engine.RunningRoutines(), 0u);
}

TEST_F(Timing, ARoutineStoppedByAnotherRunsNoMore) {
    RoutineId ticker = 0;
    int ticks = 0;
    auto tick = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    auto stopper = [&]() -> Routine {
        co_await WaitForSeconds(0.1);
        engine.StopRoutine(ticker);
        Mark("stopped");
    };
    // The stopper runs first in the frame, so the ticker's frame-5 step never happens.
    engine.StartRoutine(other, stopper());
    ticker = engine.StartRoutine(owner, tick());
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"stopped@5"}));
    EXPECT_EQ(ticks, 5) << "the start plus frames 1..4";
    EXPECT_EQ(engine.RunningRoutines(), 0u);
}

TEST_F(Timing, HidingStopsOnlyTheRoutinesOfThatObject) {
    int mine = 0, theirs = 0;
    auto count = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    engine.StartRoutine(owner, count(mine));
    engine.StartRoutine(owner, count(mine));
    engine.StartRoutine(other, count(theirs));
    Frames(2);
    EXPECT_EQ(mine, 6);
    owner->gameObject->SetActive(false);
    Frames(3);
    EXPECT_EQ(mine, 6);
    EXPECT_EQ(theirs, 6);
    EXPECT_EQ(engine.RunningRoutines(), 1u);
    engine.StopRoutines(other);
    Frames(1);
    EXPECT_EQ(theirs, 6);
    EXPECT_EQ(engine.RunningRoutines(), 0u);
}

// ---- delayed calls ---------------------------------------------------------------------------

TEST_F(Timing, AnInvokeRunsOnTheFirstFrameAtOrPastItsTime) {
    engine.Invoke(owner, 0.5, [&] { Mark("a"); });
    engine.Invoke(owner, 0.0, [&] { Mark("now"); });
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"now@1", "a@25"}));
}

TEST_F(Timing, AnInvokeMadeInsideACallCountsFromThatCallsTime) {
    // With 0.35 s frames the first call (due 0.5) runs at 0.7; its follow-up is due at 1.0, so it
    // runs at 1.05 (frame 3), as two 0.5 s routine waits would.
    engine.Invoke(owner, 0.5, [&] {
        Mark("first");
        engine.Invoke(owner, 0.5, [&] { Mark("second"); });
    });
    Frames(6, 0.35f);
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "second@3"}));
}

TEST_F(Timing, InvokeRepeatingKeepsItsCadenceOverUnevenFrames) {
    std::vector<double> times;
    engine.InvokeRepeating(owner, 0.1, 0.25, [&] { times.push_back(engine.time()); });
    // 0.1 + 0.25 k for k = 0..7 is due by 2.0 s: eight calls however the frames fall.
    const float frames[] = {0.05f, 0.3f, 0.01f, 0.6f, 0.02f, 0.02f, 0.5f, 0.1f, 0.4f};
    double total = 0;
    for (float dt : frames) {
        engine.Tick(dt);
        total += dt;
    }
    ASSERT_NEAR(total, 2.0, 1e-6);
    EXPECT_EQ(times.size(), 8u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i], times[i - 1]);
    engine.Tick(0.1f);  // 2.1: the call due at 2.1 runs
    EXPECT_EQ(times.size(), 9u);
}

TEST_F(Timing, CancellingCalls) {
    // Cancelled before it is due.
    CallId early = engine.Invoke(owner, 0.1, [&] { Mark("early"); });
    // Cancels itself on its second run.
    int selfRuns = 0;
    CallId self = 0;
    self = engine.InvokeRepeating(owner, 0.02, 0.02, [&] {
        if (++selfRuns == 2) engine.CancelInvoke(self);
    });
    // Two calls due in the same frame: the first cancels the second.
    CallId victim = 0;
    engine.Invoke(owner, 0.2, [&] {
        Mark("killer");
        engine.CancelInvoke(victim);
    });
    victim = engine.Invoke(owner, 0.2, [&] { Mark("victim"); });

    EXPECT_TRUE(engine.IsInvoking(early));
    engine.CancelInvoke(early);
    EXPECT_FALSE(engine.IsInvoking(early));
    engine.CancelInvoke(987654);  // unknown: harmless
    engine.CancelInvoke(0);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"killer@10"}));
    EXPECT_EQ(selfRuns, 2);
    EXPECT_FALSE(engine.IsInvoking(self));
    engine.CancelInvoke(self);  // already finished: harmless
}

TEST_F(Timing, DestroyingTheOwnerCancelsItsCalls) {
    engine.Invoke(owner, 0.1, [&] { Mark("owner"); });
    engine.Invoke(other, 0.1, [&] { Mark("other"); });
    engine.Destroy(owner->gameObject);
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"other@5"}));
}

}  // namespace
