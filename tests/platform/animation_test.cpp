// Work animations (the machines' production clock) and animator clips (panel motion).
#include "platform/Animation.h"

#include <gtest/gtest.h>

#include "EngineTestKit.h"
#include "platform/Render.h"

namespace {

// A one-second loop marked at its middle, in frames of 0.02 s.
class WorkLoop : public EngineTest {
  protected:
    // Set by the scene builder in SetUp, so each test can change its speed or hide its object
    // directly.
    WorkAnimation* anim = nullptr;
    // The frame number of each firing, in order. A number that appears twice means two firings
    // within one frame.
    std::vector<uint64_t> fired;
    void SetUp() override {
        Build([&](Engine& e) {
            anim = e.CreateObject("Chicken")->AddComponent<WorkAnimation>();
            // At 0.02 s a frame the loop takes 50 frames and the mark falls on frame 25, which is
            // where the expected numbers in the tests come from.
            anim->length = 1;
            anim->eventTime = 0.5f;
            anim->onEvent = [this] { fired.push_back(engine.frameCount()); };
        });
    }
};

using Frames_ = std::vector<uint64_t>;

TEST_F(WorkLoop, FiresOncePerLoopAtTheMarkedMoment) {
    Frames(1000);
    Frames_ want;
    // Gives 25, 75, 125 and so on up to 975, twenty firings in 1000 frames. Comparing the whole
    // list also catches drift that builds up over many loops.
    for (uint64_t f = 25; f <= 1000; f += 50) want.push_back(f);
    EXPECT_EQ(fired, want);
}

TEST_F(WorkLoop, RateTwoHalvesTheInterval) {
    anim->speed = 2;
    Frames(1000);
    Frames_ want;
    // Each frame now advances the loop by 0.04, so the mark at 0.5 is passed after 12.5 frames,
    // that is in frame 13. The overshoot must be carried into the next loop, or the spacing would
    // not stay at 25 frames.
    for (uint64_t f = 13; f <= 1000; f += 25) want.push_back(f);  // 0.52 s, then every 0.5 s
    EXPECT_EQ(fired, want);
}

TEST_F(WorkLoop, ARateSetMidLoopTakesEffectAtOnce) {
    Frames(10);  // 0.2 of the loop done
    // Progress is kept when the rate changes. From 0.2, at 0.01 a frame, the mark is 30 frames
    // away (frame 40), and the next one 100 frames later (frame 140).
    anim->speed = 0.5f;
    Frames(140);
    // The remaining 0.3 to the mark takes 0.6 s; then a full loop takes 2 s.
    EXPECT_EQ(fired, (Frames_{40, 140}));
    anim->speed = 0;
    Frames(200);
    EXPECT_EQ(fired.size(), 2u) << "rate 0 pauses";
}

TEST_F(WorkLoop, ALongFrameFiresOnceForEveryLoopItCrosses) {
    // The third mark lies exactly at the end of the step, so reaching a mark counts as crossing
    // it.
    engine.Tick(2.5f);  // crosses the marks at 0.5, 1.5 and 2.5
    EXPECT_EQ(fired, (Frames_{1, 1, 1}));
}

TEST_F(WorkLoop, HiddenMachinesDoNotWork) {
    anim->gameObject->SetActive(false);
    Frames(100);
    EXPECT_TRUE(fired.empty());
    anim->gameObject->SetActive(true);
    // Fifty frames are exactly one loop, so one firing is due wherever in the loop the animation
    // resumes. Catching up on the 100 hidden frames would add two more.
    Frames(50);
    EXPECT_EQ(fired.size(), 1u) << "shown again, it works one product per loop";
}

class Panel : public EngineTest {
  protected:
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    void SetUp() override {
        Build([&](Engine& e) {
            panel = e.CreateObject("repairUI");
            // The resting scale is deliberately not 1, so a motion that ended at a fixed scale of
            // 1 would fail ExpectRestingScale.
            panel->transform.localScale = {2, 2};
            panel->SetActive(false);
            animator = AddPanelMotion(panel, "Open_Ani", "Close_Ani", 0.2f);
        });
    }
    void ExpectRestingScale() {
        EXPECT_FLOAT_EQ(panel->transform.localScale.x, 2);
        EXPECT_FLOAT_EQ(panel->transform.localScale.y, 2);
    }
};

TEST_F(Panel, OpenShowsThenCloseHides) {
    animator->SetTrigger("Open_Ani");
    EXPECT_TRUE(panel->activeSelf()) << "shown at the start of the open motion";
    EXPECT_TRUE(animator->IsPlaying());
    // No frame has run since the trigger, so the first pose of the open motion must be applied by
    // SetTrigger itself.
    EXPECT_LT(panel->transform.localScale.x, 2);
    Frames(11);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(panel->activeSelf());
    ExpectRestingScale();

    animator->SetTrigger("Close_Ani");
    EXPECT_TRUE(panel->activeSelf()) << "hidden only at the end of the close motion";
    // Nine frames are 0.18 s, less than the 0.22 s allowed for opening, so the close motion has to
    // end within that time.
    Frames(9);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(animator->IsPlaying());
    ExpectRestingScale();

    // The isOpen flag opens the panel just as the named trigger does, and its value can be read
    // back.
    animator->SetBool("isOpen", true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(animator->GetBool("isOpen"));
    Frames(11);
    ExpectRestingScale();
}

TEST_F(Panel, ClosingMidOpenEndsHidden) {
    animator->SetTrigger("Open_Ani");
    Frames(3);
    // Only 0.06 s of the open motion has played, so the panel is still below its resting scale.
    // The close must nevertheless leave it at full scale, ready for the next opening.
    animator->SetTrigger("Close_Ani");
    Frames(20);
    EXPECT_FALSE(panel->activeSelf());
    ExpectRestingScale();
}

TEST_F(Panel, TriggersWithNoClipAreHarmless) {
    animator->SetTrigger("Open_Ani");
    Frames(3);
    animator->SetTrigger("Hit");  // no such clip: the open motion goes on
    animator->SetBool("isBlink", true);
    EXPECT_TRUE(animator->IsPlaying());
    Frames(10);
    EXPECT_TRUE(panel->activeSelf());
    ExpectRestingScale();

    // An animator without clips still accepts triggers and flags. It remembers the latest one, and
    // a flag is recorded as name=value.
    auto* bare = engine.CreateObject("label")->AddComponent<Animator>();
    bare->SetTrigger("Hit");
    bare->SetBool("isOpen", false);
    Frames(3);
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_EQ(bare->lastTrigger(), "isOpen=false");
}

}  // namespace

namespace {
// Reduced motion: the snow (an ambient effect) settles into flakes that stand still and stay;
// every other effect (bursts, smoke, sparkles) shows nothing, also when it was already playing.
class ReducedMotionParticles : public EngineTest {
  protected:
    ParticleEffect *snow = nullptr, *burst = nullptr;
    void SetUp() override {
        Build([&](Engine& e) {
            snow = e.CreateObject("Snow")->AddComponent<ParticleEffect>();
            snow->ambient = true;
            snow->rate = 20;
            snow->lifetime = 30;
            snow->velocity = {0, -40};
            burst = e.CreateObject("Burst")->AddComponent<ParticleEffect>();
            burst->loop = false;
            burst->burst = 12;
            burst->lifetime = 5;
        });
    }
    void TearDown() override { Animator::SetInstant(false); }
};

TEST_F(ReducedMotionParticles, SnowStandsStillAndOtherEffectsShowNothing) {
    snow->Play();
    burst->Play();
    Frames(50);
    ASSERT_GT(snow->particles().size(), 10u);
    EXPECT_GT(burst->particles().size(), 0u);

    Animator::SetInstant(true);
    Frames(50);  // a second: settled
    EXPECT_TRUE(burst->particles().empty());
    const auto still = snow->particles();
    Frames(500);  // ten seconds more: not one flake moved, went or came
    ASSERT_EQ(snow->particles().size(), still.size());
    for (size_t i = 0; i < still.size(); ++i) {
        EXPECT_EQ(snow->particles()[i].pos.x, still[i].pos.x);
        EXPECT_EQ(snow->particles()[i].pos.y, still[i].pos.y);
    }
    burst->Play();  // a new burst under reduced motion
    Frames(5);
    EXPECT_TRUE(burst->particles().empty());

    Animator::SetInstant(false);  // the snow falls again
    Frames(50);
    EXPECT_NE(snow->particles().front().pos.y, still.front().pos.y);
}
}  // namespace
