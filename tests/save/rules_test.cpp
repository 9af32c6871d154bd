// The ranges of saved values at their edges: a value on the edge is left alone, one past it is put
// back and noted. And the records that repeat another: dropped, the first wins.
#include <gtest/gtest.h>

#include "save/SaveRules.h"

namespace {

// Three kinds as the catalogue has them: a rail, which does not wear, and two machines.
const KindLookup kKinds = [](const std::string& name) -> std::optional<KindLimits> {
    if (name == "1_Rail") return KindLimits{true, 0};
    if (name == "1_Oven_Black") return KindLimits{false, 500};
    if (name == "2_Oven_Blue") return KindLimits{false, 800};
    return std::nullopt;
};

TEST(SaveRules, ValuesOnTheEdgeStayAndOnePastIsPutBack) {
    Repairs r;
    for (PlayerData one : {PlayerData(1, 0, -5, 0, 20), PlayerData(9, 0, 0, 0, kMaxInventorySpace)}) {
        std::vector<PlayerData> p{one};
        CheckPlayer(p, r, {20});
    }
    for (BuildingData one : {BuildingData(2, 0, false, false), BuildingData(11, 2, true, true)}) {
        std::vector<BuildingData> b{one};
        CheckBuilding(b, r, {2, 11, 3});
    }
    std::vector<SoundData> s{{0, 5}};
    CheckSound(s, r);
    std::vector<InventoryData> inv(kMaxInventoryRecords, InventoryData(0, "1_Rail", 0, true, 998));
    CheckInventory(inv, r);
    // Durability 0 and the kind's maximum; a rail's is not looked at (a new game's rails say 500).
    inv = {InventoryData(0, "1_Oven_Black", 0, false, 999), InventoryData(0, "2_Oven_Blue", 800, true, 3),
           InventoryData(0, "1_Rail", 500, false, 999), InventoryData(0, "1_Rail", -1, true, 3),
           InventoryData(0, "9_Unknown", -1, false, 999)};
    CheckInventory(inv, r, {kKinds});
    // Slots 0 and the last; durabilities at both ends.
    std::vector<SlotData> slots{SlotData(0, "1_Rail", "1_Oven_Black", false, 0, "Baguette"),
                                SlotData(9, "1_Rail", "2_Oven_Blue", false, 800, std::nullopt)};
    CheckSlots(slots, r, {10, kKinds});
    EXPECT_TRUE(r.empty()) << r.Summary();  // negative dollars are allowed: balances have no floor
    EXPECT_EQ(inv.size(), 5u);
    EXPECT_EQ(slots.size(), 2u);

    std::vector<PlayerData> p = {{2.5f, 0, 0, 0, kMaxInventorySpace + 1}};
    CheckPlayer(p, r, {20});
    EXPECT_EQ(p[0].level, 2);
    EXPECT_EQ(p[0].maxSpace, kMaxInventorySpace);
    std::vector<BuildingData> b = {{1, 3, false, false}};
    CheckBuilding(b, r, {2, 11, 3});
    EXPECT_EQ(b[0], BuildingData(2, 2, false, false));
    b = {{12, -1, false, false}};
    CheckBuilding(b, r, {2, 11, 3});
    EXPECT_EQ(b[0], BuildingData(11, 0, false, false));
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

    // A machine's durability one past either end, in the inventory and on the board.
    r = {};
    inv = {InventoryData(0, "1_Oven_Black", -1, false, 999), InventoryData(0, "2_Oven_Blue", 801, true, 3)};
    CheckInventory(inv, r, {kKinds});
    EXPECT_EQ(inv[0].currentDurability, 0);
    EXPECT_EQ(inv[1].currentDurability, 800);
    slots = {SlotData(0, "1_Rail", "1_Oven_Black", false, 501, "Baguette"),
             SlotData(1, std::nullopt, "2_Oven_Blue", false, std::numeric_limits<std::int32_t>::min(), "")};
    CheckSlots(slots, r, {10, kKinds});
    EXPECT_EQ(slots[0].currentDurability, 500);
    EXPECT_EQ(slots[1].currentDurability, 0);
    EXPECT_EQ(r.count, 4u);
    EXPECT_EQ(r.notes[0], "Durability of record 1 is -1, outside 0..500; set to 0");

    // A slot number one past either end of the board: the record goes, its items to storage.
    r = {};
    slots = {SlotData(-1, "1_Rail", "1_Oven_Black", false, 5, "Baguette"),
             SlotData(10, "1_Rail", std::nullopt, false, 0, std::nullopt),
             SlotData(3, std::nullopt, std::nullopt, false, 0, std::nullopt)};
    CheckSlots(slots, r, {10, kKinds});
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].slotNumber, 3);
    EXPECT_EQ(r.Summary(),
              "record 1 is for slot -1, which the board does not have; dropped, its items go to storage; "
              "record 2 is for slot 10, which the board does not have; dropped, its items go to storage");
}

TEST(SaveRules, ARepeatedRecordIsDroppedAndTheFirstWins) {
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

    // The files of one record: any second record is a repeat, whatever it holds.
    r = {};
    std::vector<PlayerData> player{{7, 40, 12300, 4, 25}, {7, 40, 999999999, 4, 25}, {1, 0, 0, 0, 20}};
    CheckPlayer(player, r, {20});
    EXPECT_EQ(player, (std::vector<PlayerData>{{7, 40, 12300, 4, 25}}));
    EXPECT_EQ(r.Summary(), "3 records where one belongs; all but the first dropped");
    std::vector<BuildingData> building{{3, 0, false, false}, {3, 0, false, false}};
    CheckBuilding(building, r, {2, 11, 3});
    EXPECT_EQ(building.size(), 1u);
    std::vector<SoundData> sound(1'000'000, SoundData(4, 1));
    sound[1] = SoundData(9, 9);  // a repeat out of range is dropped, not put back
    CheckSound(sound, r);
    EXPECT_EQ(sound, std::vector<SoundData>{SoundData(4, 1)});
    std::vector<TutorialData> tutorial{TutorialData(true), TutorialData(false)};
    CheckTutorial(tutorial, r);
    EXPECT_EQ(tutorial, std::vector<TutorialData>{TutorialData(true)});
    EXPECT_EQ(r.count, 4u);
    std::vector<TutorialData> none;
    CheckTutorial(none, r);  // no record at all is not a repeat
    EXPECT_EQ(r.count, 4u);

    // The inventory: a slot holds one rail and one machine. Only a placed record can repeat one.
    r = {};
    std::vector<InventoryData> inv{
        InventoryData(0, "1_Oven_Black", 480, true, 4),  // 1: the oven on slot 4
        InventoryData(0, "1_Rail", 500, true, 4),        // 2: the rail under it: another role
        InventoryData(0, "1_Oven_Black", 480, true, 5),  // 3: the same kind on another slot
        InventoryData(0, "1_Rail", 0, false, 999),       // 4 and 5: two stored rails alike are two rails
        InventoryData(0, "1_Rail", 0, false, 999),       //
        InventoryData(0, "1_Oven_Black", 480, true, 4),  // 6: a copy of 1: dropped
        InventoryData(0, "1_Oven_Black", 300, true, 4),  // 7: another oven on slot 4: stored
        InventoryData(0, "2_Oven_Blue", 480, true, 4),   // 8: another kind on slot 4: stored
        InventoryData(0, "1_Rail", 500, true, 4),        // 9: a copy of 2: dropped
        InventoryData(0, "9_Unknown", 1, true, 4),       // 10: no kind: the inventory skips it
        InventoryData(0, "9_Unknown", 1, true, 4),       //
    };
    CheckInventory(inv, r, {kKinds});
    EXPECT_EQ(
        inv, (std::vector<InventoryData>{
                 InventoryData(0, "1_Oven_Black", 480, true, 4), InventoryData(0, "1_Rail", 500, true, 4),
                 InventoryData(0, "1_Oven_Black", 480, true, 5), InventoryData(0, "1_Rail", 0, false, 999),
                 InventoryData(0, "1_Rail", 0, false, 999), InventoryData(0, "1_Oven_Black", 300, false, 999),
                 InventoryData(0, "2_Oven_Blue", 480, false, 999), InventoryData(0, "9_Unknown", 1, true, 4),
                 InventoryData(0, "9_Unknown", 1, true, 4)}));
    EXPECT_EQ(r.count, 4u);
    EXPECT_EQ(r.notes[0], "record 6 repeats record 1 (1_Oven_Black on slot 4); dropped");
    EXPECT_EQ(r.notes[1], "record 7 is a second machine on slot 4 (record 1 stands there); put in storage");
    EXPECT_EQ(r.notes[3], "record 9 repeats record 2 (1_Rail on slot 4); dropped");
    // Without the kinds nothing tells a rail from a machine: placements are left to the board.
    r = {};
    inv = {InventoryData(0, "1_Oven_Black", 480, true, 4), InventoryData(0, "1_Oven_Black", 480, true, 4)};
    CheckInventory(inv, r);
    EXPECT_EQ(inv.size(), 2u);
    EXPECT_TRUE(r.empty());
}

}  // namespace
