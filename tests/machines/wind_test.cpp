// Wind machines: 5 s on and 1 s off while placed, one point of wear per pulse.
#include "flow/FlowTestKit.h"
#include "machines/WindController.h"

namespace {
using WindTest = LineTest;

TEST_F(WindTest, APlacedFanBlowsFiveSecondsRestsOneAndWearsOncePerPulse) {
    GameObject* fan = Place("1_Fan(L)", 2);
    auto* w = fan->GetComponent<WindController>();
    EXPECT_FALSE(w->isRight);
    Rec(fan)->currentDurability = 3;
    // The first pulse started on placing; the placing above wore it already.
    fan->SetActive(false);
    Rec(fan)->currentDurability = 3;
    fan->SetActive(true);
    struct Expect {
        double at;
        bool on;
        int durability;
    };
    const std::vector<Expect> timeline = {
        {0.1, true, 2},  {4.9, true, 2},   {5.1, false, 2},  {6.1, true, 1},   {11.1, false, 1},
        {12.1, true, 0}, {17.1, false, 0}, {18.1, false, 0}, {24.1, false, 0},
    };
    double t = 0;
    for (const Expect& e : timeline) {
        Run(e.at - t);
        t = e.at;
        EXPECT_EQ(w->windOn(), e.on) << "at " << e.at;
        EXPECT_EQ(Rec(fan)->currentDurability, e.durability) << "at " << e.at;
    }
    // Repaired, it blows again from its next pulse.
    Rec(fan)->currentDurability = 5;
    Run(6);
    EXPECT_TRUE(w->windOn());
}

TEST_F(WindTest, AFanThatIsNotPlacedNeverBlowsAndOneTakenOffStopsAtOnce) {
    GameObject* stored = pool->PopFromPool("2_Circulator(R)");
    stored->SetActive(true);
    const int full = Rec(stored)->currentDurability;
    Run(13);
    EXPECT_FALSE(stored->GetComponent<WindController>()->windOn());
    EXPECT_EQ(Rec(stored)->currentDurability, full);

    GameObject* fan = Place("3_Aircon(R)", 1);
    auto* w = fan->GetComponent<WindController>();
    Run(1);
    EXPECT_TRUE(w->windOn());
    int left = Rec(fan)->currentDurability;
    fan->SetActive(false);
    Run(12);
    EXPECT_EQ(Rec(fan)->currentDurability, left);
    fan->SetActive(true);  // placed again: a fresh pulse at once
    EXPECT_TRUE(w->windOn());
    EXPECT_EQ(Rec(fan)->currentDurability, left - 1);
}

TEST_F(WindTest, AnItemInTheAreaIsPushedWhileAPulseBlowsAndNotWhileItRests) {
    Rails(0, 4);
    for (int s = 0; s <= 4; ++s) Rec(SlotObject(s))->speed = 0;  // only the wind moves things
    GameObject* fan = Place("1_Fan(R)", 2);
    auto* w = fan->GetComponent<WindController>();
    w->windStrength = 0.002f;  // gentle, so the item stays inside the area all along
    const float perStep = w->windStrength * world::kWorldUnit;
    GameObject* egg = Spawn("Egg1", SlotPoint(2, {0, 0}) + Vec2{0, RideY() + 1});
    Run(0.5);
    ASSERT_TRUE(w->windOn());
    float x0 = egg->WorldPosition().x;
    Run(1);
    EXPECT_NEAR(egg->WorldPosition().x - x0, 50 * perStep, 1.f);
    Run(4);  // into the rest
    ASSERT_FALSE(w->windOn());
    float x1 = egg->WorldPosition().x;
    Run(0.4);
    EXPECT_FLOAT_EQ(egg->WorldPosition().x, x1);
    Run(0.5);  // the next pulse catches the item lying there
    ASSERT_TRUE(w->windOn());
    float x2 = egg->WorldPosition().x;
    Run(1);
    EXPECT_NEAR(egg->WorldPosition().x - x2, 50 * perStep, 1.f);
}
}  // namespace
