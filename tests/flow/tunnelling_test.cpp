// Items are stepped without continuous collision: the fastest rail and the longest fall of the
// tallest building (from the top storey through empty cells to the first) still never carry an
// item through a rail.
#include "flow/FlowTestKit.h"

namespace {
using Tunnelling = LineTest;

// From the tenth storey's belt to the first's: floors.json's storeys are 182 building units apart.
constexpr float kTallestFall = (1450.f + 188.f) * world::kBuildingUnit;

TEST_F(Tunnelling, AnItemFallingFromAnyHeightLandsOnTheRailBelow) {
    struct Case {
        const char* rail;
        float fall;  // px above the belt
    };
    const Case cases[] = {
        {"1_Rail", 40},           {"1_Rail", 182 * world::kBuildingUnit}, {"3_RotatingRail", kTallestFall},
        {"3_Rail", kTallestFall}, {"1_DownRail", kTallestFall},           {"3_Rail", 3 * kTallestFall}};
    for (const Case& c : cases) {
        Rails(0, 2, c.rail);
        for (int s = 0; s <= 2; ++s) Rec(SlotObject(s))->speed = 0;  // it lands where it falls
        GameObject* egg = Spawn("Egg1", SlotPoint(1, {0, 0}) + Vec2{0, RideY() + c.fall});
        float lowest = egg->WorldPosition().y;
        for (int f = 0; f < 750 && egg->activeInHierarchy(); ++f) {  // 15 s
            Frames(1);
            lowest = std::min(lowest, egg->WorldPosition().y);
        }
        // A down rail's belt sinks 10 building units below the line while it holds; a fall may press
        // an item a few pixels into the belt for a step.
        EXPECT_GT(lowest, RideY() - 10 * world::kBuildingUnit - 12)
            << c.rail << " from " << c.fall << " px: the item went through the rail";
        pool->PushToPool("Egg1", egg);
        for (int s = 0; s <= 2; ++s) engine->Destroy(SlotObject(s)->parent());
        Frames(1);
    }
}

// Riding at the fastest speed across a row of the fastest rails, an item stays on the belt.
TEST_F(Tunnelling, AnItemRidingTheFastestRailsStaysOnTheBelt) {
    Rails(0, 5, "3_Rail");
    bonus->doubleSpeed = true;
    GameObject* egg = Spawn("Egg1", SlotPoint(0, {-30, 0}) + Vec2{0, RideY() + 1});
    float lowest = egg->WorldPosition().y, startX = egg->WorldPosition().x;
    for (int f = 0; f < 100 && egg->activeInHierarchy(); ++f) {  // 540 px, still on the row
        Frames(1);
        lowest = std::min(lowest, egg->WorldPosition().y);
    }
    EXPECT_GT(egg->WorldPosition().x - startX, 300.f) << "the item did not ride";
    EXPECT_GT(lowest, RideY() - 3);
}
}  // namespace
