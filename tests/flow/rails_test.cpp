// Rails: speed, direction, the double-speed bonus, experience for breads, upright items, and the
// turning and rising kinds.
#include <cmath>

#include "flow/FlowTestKit.h"

namespace {
using RailTest = LineTest;

// Positions are read in scaled units, so a rail of speed 1 is expected to move an item kUnit per
// second.
constexpr float kUnit = world::kWorldUnit;

TEST_F(RailTest, ARailCarriesItsItemsAtItsSpeedInWorldUnitsPerSecond) {
    struct Case {
        float speed;
        bool doubleSpeed;
        bool left;
        float unitsPerSecond;
    };
    // Double speed multiplies by 2 and left flips the sign, so speed 1 with both set gives -2, and
    // speed 0.5 to the left gives -0.5.
    for (Case c : {Case{1, false, false, 1}, Case{1, true, false, 2}, Case{0.5f, false, true, -0.5f},
                   Case{1, true, true, -2}}) {
        GameObject* rail = Place("1_Rail", 1);
        Rec(rail)->speed = c.speed;
        RailOf(rail)->leftCheck = c.left;
        bonus->doubleSpeed = c.doubleSpeed;
        // Clear of the neighbours' ends, where a second rail would carry it too.
        GameObject* egg = Spawn("Egg1", SlotPoint(1, {c.left ? 30.f : -30.f, 0}) + Vec2{0, RideY() + 1});
        // The egg starts slightly above the riding height, so a few frames pass before x0 is read
        // to keep the landing out of the measured stretch.
        Frames(3);
        float x0 = egg->WorldPosition().x;
        Run(0.2);
        // Both sides are in position units per second, so the tolerance of 2 is not two world
        // units.
        EXPECT_NEAR((egg->WorldPosition().x - x0) / 0.2f, c.unitsPerSecond * kUnit, 2.f)
            << c.speed << (c.doubleSpeed ? " double" : "") << (c.left ? " left" : "");
        // moveVelocity holds the direction alone: it stays 1 or -1 at half speed and at double
        // speed.
        EXPECT_FLOAT_EQ(RailOf(rail)->moveVelocity.x, c.left ? -1 : 1);
        pool->PushToPool("Egg1", egg);
        // Place returns a child of the placed object, so its parent is destroyed to empty slot 1
        // for the next case.
        engine->Destroy(rail->parent());
        Frames(1);
    }
}

TEST_F(RailTest, ReversingARailReversesItsItemsAtTheNextStep) {
    GameObject* rail = Place("1_Rail", 1);
    GameObject* egg = Spawn("Egg1", SlotPoint(1, {0, 0}) + Vec2{0, RideY() + 1});
    Frames(5);
    float before = egg->WorldPosition().x;
    Frames(1);
    EXPECT_GT(egg->WorldPosition().x, before);
    RailOf(rail)->leftCheck = true;
    before = egg->WorldPosition().x;
    // A single frame is allowed, so the rail may not slow down or coast before it turns the egg
    // back.
    Frames(1);
    EXPECT_LT(egg->WorldPosition().x, before);
}

TEST_F(RailTest, ABreadPaysEachRailItReachesAndOtherItemsPayNothing) {
    struct Case {
        const char* item;
        bool defaultRail;
        double exp;
    };
    for (Case c : {Case{"Baguette", false, 3}, Case{"Egg1", false, 0}, Case{"Dough1", false, 0},
                   Case{"Baguette", true, 0}}) {
        std::vector<GameObject*> rails;
        for (int s = 0; s < 3; ++s) {
            rails.push_back(Place("1_Rail", s));
            RailOf(rails.back())->defaultRail = c.defaultRail;
            // The expected total of 3 is three rails at 1 each, so it rests on this value.
            ASSERT_EQ(RailOf(rails.back())->exp, 1);
        }
        // The player outlives each case, so experience from the previous one has to be cleared.
        player->currentExp = 0;
        GameObject* item = Spawn(c.item, SlotPoint(0, {-20, 0}) + Vec2{0, RideY() + 2});
        Run(6);  // over the three rails and off the end of the last
        EXPECT_FALSE(item->activeSelf()) << "fell out and went back to its pool";
        EXPECT_EQ(player->currentExp, c.exp) << c.item << (c.defaultRail ? " on default rails" : "");
        for (GameObject* r : rails) engine->Destroy(r->parent());
        Frames(1);
    }
}

TEST_F(RailTest, AnItemArrivingTiltedIsSetUpright) {
    Place("1_Rail", 1);
    GameObject* bread = Spawn("Croissan", SlotPoint(1, {0, 0}) + Vec2{0, RideY() + 1});
    bread->transform.localRotation = 35;
    // Ten frames is only a cap that keeps a failure from looping on; the real limit is the frame
    // count checked below.
    for (int i = 0; i < 10 && bread->transform.localRotation != 0; ++i) Frames(1);
    EXPECT_EQ(bread->transform.localRotation, 0);
    // This is the engine's own frame count, so frames added earlier in the test would use up the
    // allowance.
    EXPECT_LT(engine->frameCount(), 6u);
}

TEST_F(RailTest, ARotatingRailTurnsHalfWayHoldsTwoSecondsAndStartsAgainFromZero) {
    for (bool left : {false, true}) {
        GameObject* rail = Place("1_RotatingRail", 2);
        auto* rr = rail->GetComponent<RotatingRail>();
        RailOf(rail)->leftCheck = left;
        // A left rail turns towards +180 and the other towards -180; multiplying by sign lets both
        // be checked as a rising angle.
        const float sign = left ? 1.f : -1.f;
        // Half a turn at 100 degrees a second, then the held end angle.
        std::vector<float> angles;
        // 220 frames cover about 90 of turning, 100 of holding and the start of the next turn.
        for (int i = 0; i < 220; ++i) {
            Frames(1);
            angles.push_back(rail->transform.localRotation);
        }
        int firstHeld = -1;
        for (int i = 0; i < int(angles.size()); ++i) {
            EXPECT_LE(std::abs(angles[i]), 180.f + 1e-3f);
            // The exact comparison works only if the rail stops on 180 itself and does not
            // overshoot it.
            if (i > 0 && firstHeld < 0 && angles[i] == 180.f * sign) firstHeld = i;
            if (firstHeld < 0 && i > 0) {
                EXPECT_GT(angles[i] * sign, angles[i - 1] * sign) << i;
            }
        }
        // At 0.02 seconds a frame, 100 degrees a second is 2 degrees a frame, so half a turn takes
        // about 90 frames. This check is fatal because firstHeld is used as an index below.
        ASSERT_GT(firstHeld, 85);
        EXPECT_LT(firstHeld, 95);
        // Held for two seconds (100 frames), then back near 0 on the far side of the turn.
        for (int i = firstHeld; i < firstHeld + 99; ++i) EXPECT_EQ(angles[i], 180.f * sign) << i;
        int after = firstHeld;
        while (after < int(angles.size()) && angles[after] == 180.f * sign) ++after;
        // Without a frame after the hold, reading angles[after] would run past the end.
        ASSERT_LT(after, int(angles.size()));
        EXPECT_NEAR(after - firstHeld, 101, 2);
        // Six degrees is three frames of turning, so the angle must have restarted and not
        // continued past 180.
        EXPECT_LT(std::abs(angles[after]), 6.f);
        EXPECT_GE(angles[after] * sign, 0.f);
        EXPECT_EQ(rr->speed, 100);
        engine->Destroy(rail->parent());
        Frames(1);
    }
}

TEST_F(RailTest, ADownRailSinksToZeroHoldsRisesToTwoAndHoldsAgain) {
    GameObject* rail = Place("1_DownRail", 2);
    GameObject* belt = rail->FindChild("Belt");
    ASSERT_NE(belt, nullptr);
    auto* ud = belt->GetComponent<UpDownRail>();
    EXPECT_FLOAT_EQ(belt->transform.localPosition.y, 1);  // placed on the ordinary rail line
    int frames = 0;
    // The frame cap ends the loop if the belt never arrives, and the count check then fails.
    while (belt->transform.localPosition.y > 0 && frames < 1000) {
        Frames(1);
        ++frames;
    }
    // One unit in 100 frames is 0.01 a frame.
    EXPECT_NEAR(frames, 100, 1);
    // The belt may pass zero by one step of 0.01, with a little room for rounding, so the height
    // it really stopped at is kept as the reference for the hold.
    EXPECT_GT(belt->transform.localPosition.y, -0.011f);
    float bottom = belt->transform.localPosition.y;
    // Checks at 1.9 and 2.1 seconds bracket the two-second hold.
    Run(1.9);
    EXPECT_EQ(belt->transform.localPosition.y, bottom);
    EXPECT_FALSE(ud->isUp);
    Run(0.2);
    EXPECT_TRUE(ud->isUp);
    EXPECT_GT(belt->transform.localPosition.y, bottom);
    frames = 0;
    while (belt->transform.localPosition.y < 2 && frames < 1000) {
        Frames(1);
        ++frames;
    }
    // Two units at 0.01 a frame is about 200 frames, so the belt rises at the pace it sank.
    EXPECT_NEAR(frames, 200, 3);
    float top = belt->transform.localPosition.y;
    Run(1.9);
    EXPECT_EQ(belt->transform.localPosition.y, top);
    Run(0.2);
    EXPECT_LT(belt->transform.localPosition.y, top);
}

TEST_F(RailTest, TheMovingPartOfADownRailCarriesItemsForTheRailItself) {
    GameObject* rail = Place("1_DownRail", 1);
    ASSERT_NE(RailOf(rail), nullptr);
    // The direction is set through the placed rail, not looked up on the belt, yet it has to steer
    // what the moving part carries.
    RailOf(rail)->leftCheck = true;
    GameObject* egg = Spawn("Egg1", SlotPoint(1, {0, 0}) + Vec2{0, RideY() + 1});
    Frames(10);
    float before = egg->WorldPosition().x;
    Frames(15);
    // A sinking rail loses its items for a step now and then; most steps still carry them.
    EXPECT_LT(egg->WorldPosition().x, before - 12);
}
}  // namespace
