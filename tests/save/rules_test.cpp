// The ranges of saved values at their edges: a value on the edge is left alone, one past it is put
// back and noted.
#include <gtest/gtest.h>

#include "save/SaveRules.h"

namespace {

TEST(SaveRules, ValuesOnTheEdgeStayAndOnePastIsPutBack) {
    Repairs r;
    std::vector<PlayerData> p{{1, 0, -5, 0, 20}, {9, 0, 0, 0, kMaxInventorySpace}};
    CheckPlayer(p, r, {20});
    std::vector<BuildingData> b{{2, 0, false, false}, {11, 2, true, true}};
    CheckBuilding(b, r, {2, 11, 3});
    std::vector<SoundData> s{{0, 5}};
    CheckSound(s, r);
    std::vector<InventoryData> inv(kMaxInventoryRecords, InventoryData(0, "1_Rail", 0, true, 998));
    CheckInventory(inv, r);
    EXPECT_TRUE(r.empty()) << r.Summary();  // negative dollars are allowed: balances have no floor

    p = {{2.5f, 0, 0, 0, kMaxInventorySpace + 1}};
    CheckPlayer(p, r, {20});
    EXPECT_EQ(p[0].level, 2);
    EXPECT_EQ(p[0].maxSpace, kMaxInventorySpace);
    b = {{1, 3, false, false}, {12, -1, false, false}};
    CheckBuilding(b, r, {2, 11, 3});
    EXPECT_EQ(b[0], BuildingData(2, 2, false, false));
    EXPECT_EQ(b[1], BuildingData(11, 0, false, false));
    s = {{6, -1}};
    CheckSound(s, r);
    EXPECT_EQ(s[0], SoundData(5, 0));
    inv = {InventoryData(0, "1_Rail", 0, true, 1000), InventoryData(0, "1_Rail", 0, false, 0),
           InventoryData(0, "1_Rail", 0, true, 999)};
    CheckInventory(inv, r);
    EXPECT_EQ(inv[0], InventoryData(0, "1_Rail", 0, false, 999));
    EXPECT_EQ(inv[1], InventoryData(0, "1_Rail", 0, false, 999));
    EXPECT_EQ(inv[2], InventoryData(0, "1_Rail", 0, true, 999));  // the board puts it back in storage
    EXPECT_EQ(r.count, 10u);
    // The notes name the field, the record and both values; only the first few are kept.
    EXPECT_EQ(r.notes.size(), Repairs::kKept);
    EXPECT_EQ(r.notes[0], "Level of record 1 is 2.5, not whole; set to 2");
    const std::string summary = r.Summary();
    EXPECT_EQ(summary.substr(summary.size() - 12), "; and 6 more") << summary;
}

TEST(SaveRules, ARepeatedSlotRecordIsDroppedAndTheFirstWins) {
    std::vector<SlotData> slots{SlotData(0, "1_Rail", "1_Chicken", false, 40, "Egg1"),
                                SlotData(1, "2_Rail", std::nullopt, true, 0, std::nullopt),
                                SlotData(0, "3_Rail", "3_Oven_Blue", true, 9, "Cake"),
                                SlotData(2, std::nullopt, std::nullopt, false, 0, std::nullopt)};
    Repairs r;
    CheckSlots(slots, r);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].machineName, "1_Chicken");
    EXPECT_EQ(slots[2].slotNumber, 2);
    EXPECT_EQ(r.Summary(), "record 3 repeats slot 0; dropped");
}

}  // namespace
