// The board back from its files at start-up, and the new game's line.
#include "TestGame.h"
#include "content/Content.h"
#include "core/Links.h"
#include "flow/Rails.h"
#include "save/SaveFiles.h"

using Restore = GameTest;

namespace {
// The placed flag is derived from the slot: 999 stands for stored, any other number for placed.
// Owned(6, "2_Oven_Blue", 400, 999) is therefore stored, while Owned(0, "1_Rail", 0, 0) is placed
// in slot 0.
InventoryData Owned(int pos, const std::string& name, int durability, int slot) {
    return InventoryData(pos, name, durability, slot != 999, slot);
}
// The defaults describe an empty slot. An absent name is nullopt, which is distinct from an empty
// string: the sales stand below is written with a product of "".
SlotData Cell(int n, std::optional<std::string> rail, std::optional<std::string> machine = std::nullopt,
              bool left = false, int durability = 0, std::optional<std::string> product = std::nullopt) {
    return SlotData(n, std::move(rail), std::move(machine), left, durability, std::move(product));
}
// The owned item of that kind; nullptr when the inventory has none.
GameObject* OwnedItem(const std::string& kind) {
    // Returns the first match in list order, so it identifies an item only when its kind is owned
    // once; with several "1_Rail" it could be any of them.
    for (GameObject* o : TestGame::Inv().items)
        if (o->name == kind) return o;
    return nullptr;
}
// Builds one record for each slot, empty unless filled. A filled cell goes to the index given by
// its own slotNumber, which must be below slots because the access is unchecked; of two cells with
// the same number the later wins.
std::vector<SlotData> Board(std::vector<SlotData> filled, int slots = 5) {
    std::vector<SlotData> out;
    for (int i = 0; i < slots; ++i) out.push_back(Cell(i, std::nullopt));
    for (auto& f : filled) out[size_t(f.slotNumber)] = f;
    return out;
}
}  // namespace

TEST_F(Restore, ANewGameLaysOutTheStartingLine) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start(false));
    game.UntilRestored();
    const InventoryDefaults& start = content::NewGame();
    // An empty starting board would let the loop below pass without checking anything.
    ASSERT_FALSE(start.board.empty());
    for (const DefaultBoardSlot& cell : start.board) {
        SCOPED_TRACE(cell.slot);
        Slot* s = TestGame::S(cell.slot);
        ASSERT_NE(s->rail, nullptr);
        ASSERT_NE(s->machine, nullptr);
        EXPECT_EQ(s->rail->name, cell.rail);
        EXPECT_EQ(RailLeftCheck(s->rail), cell.leftCheck);
        EXPECT_EQ(TestGame::Rec(s->rail)->equipSlotNumber, cell.slot);
        EXPECT_EQ(s->machine->name, cell.machine);
        EXPECT_EQ(TestGame::Rec(s->machine)->productionItemName, cell.productionItemName);
        // An exact match holds only while the machine has not worked yet, so the checks follow
        // directly on UntilRestored. The saved-board test, which uses a plain Start, allows a
        // range instead.
        EXPECT_EQ(TestGame::Rec(s->machine)->currentDurability, cell.currentDurability);
        EXPECT_TRUE(s->machine->activeInHierarchy());
    }
    EXPECT_EQ(TestGame::Inv().items.size(), start.items.size());
    EXPECT_EQ(TestGame::Inv().currentSpace, int(start.items.size()));
}

TEST_F(Restore, ASavedBoardComesBackAsItWasLeft) {
    // Slot 1: a left-running rail under a chicken saved at 120 while the inventory says 300.
    // Slots 0 and 3 each hold a "1_Rail": each returns to its own slot.
    WriteInventoryData({Owned(0, "1_Rail", 0, 0), Owned(1, "1_Rail", 0, 1), Owned(2, "1_Chicken", 300, 1),
                        Owned(3, "1_Rail", 0, 3), Owned(4, "1_Kneader_Black", 80, 3),
                        Owned(5, "2_SalesStand", 90, 0), Owned(6, "2_Oven_Blue", 400, 999)},
                       dir / "Inventory.xml");
    WriteSlotData(Board({Cell(0, "1_Rail", "2_SalesStand", false, 90, ""),
                         Cell(1, "1_Rail", "1_Chicken", true, 120, "Egg1"),
                         Cell(3, "1_Rail", "1_Kneader_Black", false, 80, "Dough1")}),
                  dir / "Slot.xml");
    // Both files must be on disk before the game starts, because start-up is when they are read.
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());

    Slot* s1 = TestGame::S(1);
    ASSERT_NE(s1->rail, nullptr);
    EXPECT_TRUE(RailLeftCheck(s1->rail));
    EXPECT_TRUE(s1->arrow->flipX);
    EXPECT_EQ(TestGame::Rec(s1->machine)->productionItemName, "Egg1");
    // The saved figure wins (the chicken may have worked since: never back up to 300).
    EXPECT_LE(TestGame::Rec(s1->machine)->currentDurability, 120);
    // Together the bounds accept 101 to 120: a little wear since the start passes, while the
    // inventory's 300 or a durability lost to 0 fails.
    EXPECT_GT(TestGame::Rec(s1->machine)->currentDurability, 100);

    ASSERT_NE(TestGame::S(0)->rail, nullptr);
    ASSERT_NE(TestGame::S(3)->rail, nullptr);
    // Both rails have the same name, so comparing names would not notice one object standing in
    // two slots.
    EXPECT_NE(TestGame::S(0)->rail, TestGame::S(3)->rail);
    EXPECT_EQ(TestGame::Rec(TestGame::S(0)->rail)->equipSlotNumber, 0);
    EXPECT_EQ(TestGame::Rec(TestGame::S(3)->rail)->equipSlotNumber, 3);
    EXPECT_FALSE(TestGame::S(0)->arrow->flipX);

    // Restored where the catalogue restores each kind, which for the grade-2 stand is not where it
    // is placed.
    auto restoredAt = [](const char* kind) {
        const Placement& p = content::Kinds().Find(kind)->placement;
        return Vec2(p.RestorePosition()[0], p.RestorePosition()[1]);
    };
    // Guards the premise of the check on slot 0: without a restore position of its own, the stand
    // could not show which of the two positions was used.
    ASSERT_NE(content::Kinds().Find("2_SalesStand")->placement.restorePosition, std::nullopt);
    EXPECT_EQ(TestGame::S(3)->machine->transform.localPosition, restoredAt("1_Kneader_Black"));
    EXPECT_EQ(TestGame::S(0)->machine->transform.localPosition, restoredAt("2_SalesStand"));
    // The stored oven stays stored and hidden.
    GameObject* oven = OwnedItem("2_Oven_Blue");
    ASSERT_NE(oven, nullptr);
    EXPECT_FALSE(oven->activeSelf());
    EXPECT_FALSE(TestGame::Rec(oven)->isEquip);
    // Slot 2 was saved empty. A new game puts a rail there, so finding one would mean that the
    // starting line had been mixed into the saved board.
    EXPECT_EQ(TestGame::S(2)->rail, nullptr);
}

TEST_F(Restore, ARecordForASlotOffTheBoardIsSkipped) {
    // Two storeys make ten slots, but the file also describes slot 12.
    auto board = Board({Cell(2, "1_Rail"), Cell(9, "3_Rail")}, 13);
    // The board was built with 13 records, which is what makes index 12 valid here.
    board[12] = Cell(12, "2_Rail");
    WriteBuildingData({BuildingData(3, 0, false, false)}, dir / "Building.xml");
    WriteInventoryData({Owned(0, "1_Rail", 0, 2), Owned(1, "3_Rail", 0, 9), Owned(2, "2_Rail", 0, 12)},
                       dir / "Inventory.xml");
    WriteSlotData(board, dir / "Slot.xml");
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // The building file decides the size of the board; the 13 records of the slot file must not
    // enlarge it.
    EXPECT_EQ(SlotManager::instance->slots.size(), 10u);
    ASSERT_NE(TestGame::S(9)->rail, nullptr);
    EXPECT_EQ(TestGame::S(9)->rail->name, "3_Rail");
    // The slots on the board are still restored, up to the last one, 9: one bad record does not
    // end the restore.
    EXPECT_NE(TestGame::S(2)->rail, nullptr);
    // The rail of slot 12 is still owned, in storage.
    GameObject* rail = OwnedItem("2_Rail");
    ASSERT_NE(rail, nullptr);
    EXPECT_FALSE(rail->activeSelf());
    EXPECT_FALSE(TestGame::Rec(rail)->isEquip);
    // The inventory file said slot 12. That number has to be cleared, or the rail would count as
    // placed in a slot that does not exist.
    EXPECT_EQ(TestGame::Rec(rail)->equipSlotNumber, MachineStatus::kNotPlaced);
}

TEST_F(Restore, TheDefaultBoardPlacesOnlyWhatAPartialInventoryHolds) {
    // An inventory file but no board file.
    WriteInventoryData({Owned(0, "1_Rail", 0, 1), Owned(1, "1_Chicken", 500, 1), Owned(2, "1_Rail", 0, 3),
                        Owned(3, "1_Oven_Black", 500, 999)},
                       dir / "Inventory.xml");
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start(false));
    game.UntilRestored();
    // The starting line has a rail here, but no owned rail is recorded for slot 0, and none is
    // made up to fill the gap.
    EXPECT_EQ(TestGame::S(0)->rail, nullptr);
    ASSERT_NE(TestGame::S(1)->rail, nullptr);
    ASSERT_NE(TestGame::S(1)->machine, nullptr);
    EXPECT_EQ(TestGame::S(1)->machine->name, "1_Chicken");
    // Owned passes no product, so the recipe can only have come from the default board.
    EXPECT_EQ(TestGame::Rec(TestGame::S(1)->machine)->productionItemName, "Egg1");
    EXPECT_NE(TestGame::S(3)->rail, nullptr);
    // The rail of slot 3 returns alone, because this inventory holds no kneader to stand on it.
    EXPECT_EQ(TestGame::S(3)->machine, nullptr);
    EXPECT_EQ(TestGame::S(4)->rail, nullptr);  // the stored oven is not marked for slot 4
}

TEST_F(Restore, ADamagedBoardFileIsSetAsideAndTheGameStillStarts) {
    // With no building file the board has five slots, 0 to 4, so slot 6 of these records is not on
    // it.
    WriteInventoryData({Owned(0, "1_Rail", 0, 6), Owned(1, "1_Chicken", 200, 6)}, dir / "Inventory.xml");
    // Damaged in two ways: the root element is never closed, and the slot number is not valid
    // base64.
    WriteText(dir / "Slot.xml", "<currentSlotData><SlotData SlotNumber=\"not base64!\"/>");
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // The unreadable file is kept under a new name, so its content survives the reset.
    EXPECT_TRUE(std::filesystem::exists(dir / "Slot.xml.damaged-1"));
    EXPECT_EQ(TestGame::Told(),
              std::vector<std::string>{"Your factory layout could not be read and was reset."});
    // Nothing is lost: items of slots the reset board does not fill go back into storage.
    ASSERT_EQ(TestGame::Inv().items.size(), 2u);
    for (GameObject* o : TestGame::Inv().items) {
        EXPECT_FALSE(TestGame::Rec(o)->isEquip);
        EXPECT_EQ(TestGame::Rec(o)->equipSlotNumber, 999);
    }
}

TEST_F(Restore, DamagedInventoryAndBuildingFilesFallBackAndAreKept) {
    struct Case {
        const char* file;
        size_t items, slots;
        const char* told;
    } cases[] = {
        {"Inventory.xml", 10, 5,
         "The inventory could not be read and was reset."},                        // the new game's ten items
        {"Building.xml", 10, 5, "The building could not be read and was reset."},  // the first storey only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a folder of its own, so nothing written by the first reaches the second.
        // It is declared before the game and therefore outlives it.
        TestFolder folder;
        WriteText(folder / c.file, "<?xml version=\"1.0\"?><truncated");
        TestGame game(folder.path());
        ASSERT_TRUE(game.Start());
        // The whole list is compared: the damaged file is reported once, and the files that are
        // simply absent cause no message.
        EXPECT_EQ(TestGame::Told(), std::vector<std::string>{c.told});
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(c.file) + ".damaged-1")));
        EXPECT_EQ(TestGame::Inv().items.size(), c.items);
        EXPECT_EQ(SlotManager::instance->slots.size(), c.slots);
    }
}
