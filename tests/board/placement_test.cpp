// Build mode, placing, direction mode.
#include "TestGame.h"
#include "content/Content.h"
#include "platform/Input.h"
#include "save/SaveFiles.h"
#include "shops/BuildingManager.h"

namespace {
// Reads the colour each slot actually shows, not build mode's own state. The match is exact, so a
// slot lit in another colour such as Slot::kSwappable is left out. Indices come out ascending,
// which lets a test compare them with a plain list.
std::vector<int> Highlighted() {
    std::vector<int> out;
    for (size_t i = 0; i < SlotManager::instance->slots.size(); ++i)
        if (SlotManager::instance->slots[i]->slotImg->color == Slot::kEligible) out.push_back(int(i));
    return out;
}

// A board of ten slots: the default line on 0-4, a bought second storey 5-9, and a rail in slot 6.
class Placing : public GameTest {
  protected:
    // The grant comes before CreateFloor, and the slot count is asserted because the tests index
    // slots 5 to 9 directly: a storey that was not added has to stop the test here, not lead to
    // reads past the end of the slots.
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        TestGame::Grant(3, 100);
        BuildingManager::instance->CreateFloor();
        ASSERT_EQ(SlotManager::instance->slots.size(), 10u);
        GameObject* rail = TestGame::AddStored("1_Rail");
        TestGame::ChooseForInstall(rail);
        TestGame::S(6)->BuildItem();
        ASSERT_EQ(TestGame::S(6)->rail, rail);
        // Closes any message from the placement, so a later Info() reads what the test itself
        // caused.
        TestGame::CloseInfo();
    }
    // dir belongs to the GameTest base, which is constructed first and destroyed last, so the
    // folder is there for the whole life of the game.
    TestGame game{dir.path()};
};
}  // namespace

TEST_F(Placing, BuildModeHighlightsOnlyTheSlotsTheItemMayGoTo) {
    struct Case {
        const char* item;
        // Slots 0 to 4 appear in no row: the default line has given them both a rail and a
        // machine. No row places its item, so each one meets the same board, with slot 6 as the
        // one bare rail.
        std::vector<int> eligible;
    } cases[] = {
        {"2_Rail", {5, 7, 8, 9}},  // a rail: slots with neither rail nor machine
        {"1_Chicken", {6}},        // a machine: slots with a rail and no machine
        {"3_DownRail", {5, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TestGame::ChooseForInstall(TestGame::AddStored(c.item));
        EXPECT_TRUE(TestGame::Build().buildMode);
        EXPECT_TRUE(TestGame::Ui().cancelBtn->activeSelf());
        EXPECT_EQ(Highlighted(), c.eligible);
        // Cancelling has to clear the colours and the mode together; it also leaves the board
        // unchanged for the next row.
        TestGame::Ui().DisabledCancelBtn();
        EXPECT_TRUE(Highlighted().empty());
        EXPECT_FALSE(TestGame::Build().buildMode);
    }
}

TEST_F(Placing, AnIneligibleTapEndsBuildModeWithoutPlacing) {
    GameObject* chicken = TestGame::AddStored("1_Chicken");
    TestGame::ChooseForInstall(chicken);
    game.Do("tap slot 7");  // no rail there
    EXPECT_EQ(TestGame::Info(), "After installing the rails, the machine can be installed.");
    EXPECT_FALSE(TestGame::Build().buildMode);
    // The chosen object must be dropped along with the mode; the flag alone would not reveal a
    // pointer left behind.
    EXPECT_EQ(TestGame::Build().buildObj, nullptr);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_FALSE(TestGame::Ui().cancelBtn->activeSelf());
    EXPECT_EQ(TestGame::S(7)->machine, nullptr);
    EXPECT_FALSE(TestGame::Rec(chicken)->isEquip);
    EXPECT_FALSE(chicken->activeSelf());

    // A rail on a slot that has one: silently nothing.
    GameObject* rail = TestGame::AddStored("1_Rail");
    // Without this the chicken's refusal could still be showing, and the empty Info() expected
    // below would say nothing about the rail's tap.
    TestGame::CloseInfo();
    TestGame::ChooseForInstall(rail);
    game.Do("tap slot 6");
    EXPECT_EQ(TestGame::Info(), "");
    EXPECT_FALSE(TestGame::Build().buildMode);
    EXPECT_FALSE(TestGame::Rec(rail)->isEquip);
}

// An object on the board is not placed a second time (the console can choose one): the slot it
// was aimed at stays as it was, and the object stays where it is. A stored rail shows the empty
// slot would have taken it.
TEST_F(Placing, WhatIsPlacedAlreadyIsNotPlacedAgain) {
    // The order of the rows matters: the first aims at slot 7 and must leave it empty, because the
    // third then fills that same slot.
    struct Case {
        const char* what;
        GameObject* object;
        int from;  // the slot that holds it; -1: stored
        int to;
    } cases[] = {
        {"the rail of slot 6, to an empty slot", TestGame::S(6)->rail, 6, 7},
        {"the chicken of slot 1, onto the bare rail of slot 6", TestGame::S(1)->machine, 1, 6},
        {"a stored rail, to the same empty slot", TestGame::AddStored("2_Rail"), -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.object, nullptr);
        // A slot holds its rail and its machine in separate fields; this picks the one that the
        // object would go into.
        const bool rail = TestGame::Rec(c.object)->isRail;
        Slot* to = TestGame::S(c.to);
        GameObject* before = rail ? to->rail : to->machine;
        TestGame::ChooseForInstall(c.object);
        // The target is set by hand and CreateSlotItem called directly, so the refusal has to come
        // from the placement itself and not from the handling of a tap.
        TestGame::Build().slot = to;
        TestGame::Build().CreateSlotItem();
        EXPECT_EQ(rail ? to->rail : to->machine, c.from < 0 ? c.object : before);
        // Where the object must end up: a stored one at its target, a placed one where it was. The
        // first row (from 6, to 7) gives 6; the third (from -1, to 7) gives 7.
        const int at = c.from < 0 ? c.to : c.from;
        EXPECT_EQ(TestGame::Rec(c.object)->equipSlotNumber, at);
        EXPECT_EQ(c.object->parent(), TestGame::S(at)->gameObject);
        // The record and the parent could be right while the old slot had lost its pointer, so the
        // holder is checked as well.
        if (c.from >= 0) {
            Slot* from = TestGame::S(c.from);
            EXPECT_EQ(rail ? from->rail : from->machine, c.object);
        }
    }
}

TEST_F(Placing, PlacingARailInSlot7MarksItAndWritesBothFilesAtOnce) {
    GameObject* rail = TestGame::AddStored("2_Rail");
    TestGame::ChooseForInstall(rail);
    TestGame::Build().slot = TestGame::S(7);
    TestGame::Build().CreateSlotItem();  // no frame passes: only the placement itself writes
    EXPECT_EQ(TestGame::S(7)->rail, rail);
    EXPECT_TRUE(TestGame::Rec(rail)->isEquip);
    EXPECT_EQ(TestGame::Rec(rail)->equipSlotNumber, 7);
    EXPECT_TRUE(rail->activeInHierarchy());
    EXPECT_EQ(rail->parent(), TestGame::S(7)->gameObject);
    const auto& placed = content::Kinds().Find("2_Rail")->placement;
    EXPECT_EQ(rail->transform.localPosition, Vec2(placed.position[0], placed.position[1]));
    EXPECT_EQ(rail->transform.localScale, Vec2(placed.scale[0], placed.scale[1]));

    auto board = ReadSlotData(game.File("Slot.xml"));
    ASSERT_TRUE(board.ok()) << board.message;
    // Asserted, not expected, since records[7] below would be out of bounds on a short list.
    ASSERT_EQ(board.records.size(), 10u);
    EXPECT_EQ(board.records[7].railName, "2_Rail");
    EXPECT_FALSE(board.records[7].machineName.has_value());
    auto inv = ReadInventoryData(game.File("Inventory.xml"));
    ASSERT_TRUE(inv.ok()) << inv.message;
    // The inventory file also lists the starting items and its order is not relied on, so the rail
    // is searched for. Name, flag and slot number must all match on one and the same record.
    bool found = false;
    for (auto& r : inv.records)
        found = found || (r.itemName == "2_Rail" && r.isEquip && r.equipSlotNumber == 7);
    EXPECT_TRUE(found);
}

TEST_F(Placing, KindsSitWhereTheCatalogueSays) {
    struct Case {
        const char* rail;
        const char* machine;
    } cases[] = {
        {"1_DownRail", "1_Kneader_Black"},
        {"3_RotatingRail", "2_SalesStand"},  // placed where it is placed, not where it is restored
        {"2_Rail", "2_MilkCow"},
    };
    // Reads the position used for placing, not RestorePosition(); for "2_SalesStand" the two are
    // separate entries in the catalogue.
    auto at = [](const char* kind) {
        const auto& p = content::Kinds().Find(kind)->placement;
        return Vec2(p.position[0], p.position[1]);
    };
    // Slot 6 already has the fixture's rail, so the three rows use slots 7, 8 and 9. A fourth row
    // would reach slot 10, which a board of ten does not have.
    int slot = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        GameObject* rail = TestGame::AddStored(c.rail);
        TestGame::ChooseForInstall(rail);
        // The rail has to go in first: a machine aimed at a slot without one is refused.
        TestGame::S(slot)->BuildItem();
        GameObject* machine = TestGame::AddStored(c.machine);
        TestGame::ChooseForInstall(machine);
        TestGame::S(slot)->BuildItem();
        ASSERT_EQ(TestGame::S(slot)->machine, machine);
        EXPECT_EQ(rail->transform.localPosition, at(c.rail));
        EXPECT_EQ(machine->transform.localPosition, at(c.machine));
        EXPECT_EQ(TestGame::Rec(machine)->equipSlotNumber, slot);
        ++slot;
    }
}

TEST_F(Placing, TurningARailTwiceRestoresItAndSavesEachTime) {
    Slot* s = TestGame::S(2);
    // In direction mode the same BuildItem call that places an item in build mode turns the slot's
    // rail instead.
    RailDirection::instance->RailDirectionBtn();
    EXPECT_TRUE(RailDirection::instance->railDirectionMode);
    // Arrows show only where there is a rail.
    EXPECT_EQ(s->arrow->color, RailDirection::kArrowShown);
    EXPECT_EQ(TestGame::S(5)->arrow->color, RailDirection::kArrowHidden);

    // The rail of slot 2 starts out running right, so the first turn sets left and the second
    // clears it.
    const bool flips[] = {true, false};
    for (bool left : flips) {
        SCOPED_TRACE(left);
        const int before = SlotManager::instance->saveCount;
        s->BuildItem();
        // Exactly one save for each turn. The file is read back inside the loop, so the first
        // turn's result is checked before the second overwrites it.
        EXPECT_EQ(SlotManager::instance->saveCount, before + 1);
        EXPECT_EQ(s->arrow->flipX, left);
        EXPECT_EQ(PictureOf(s->rail)->flipX, left);
        auto board = ReadSlotData(game.File("Slot.xml"));
        ASSERT_TRUE(board.ok());
        EXPECT_EQ(board.records[2].leftCheck, left);
    }
    // Empty slots do nothing; the cancel button ends the mode and hides every arrow.
    const int before = SlotManager::instance->saveCount;
    TestGame::S(8)->BuildItem();
    EXPECT_EQ(SlotManager::instance->saveCount, before);
    TestGame::Ui().DisabledCancelBtn();
    EXPECT_FALSE(RailDirection::instance->railDirectionMode);
    EXPECT_EQ(s->arrow->color, RailDirection::kArrowHidden);
}

TEST_F(Placing, TappingASlotOpensItsPanels) {
    game.Do("tap slot 1");
    UIManager& ui = TestGame::Ui();
    EXPECT_TRUE(ui.slotItemUI->activeSelf());
    EXPECT_TRUE(ui.slotItemMachineUI->activeSelf());
    EXPECT_TRUE(ui.slotItemRailUI->activeSelf());
    // The tap also makes this the current slot of build mode, and closing the panel must clear it
    // again, as checked further down.
    EXPECT_EQ(TestGame::Build().slot, TestGame::S(1));
    EXPECT_EQ(ui.slotItemMachineName->text, "Chicken");
    EXPECT_EQ(ui.slotItemMachineSpeed->text, "0.33/s");
    EXPECT_EQ(ui.slotItemMachineInfo->text.find("\n<color=#ff7f00>") != std::string::npos, true);
    // Compared with the live record, not a fixed number, because the chicken wears as it works.
    EXPECT_EQ(ui.slotItemMachineDurabilityText->text,
              std::to_string(TestGame::Rec(TestGame::S(1)->machine)->currentDurability));
    EXPECT_EQ(ui.slotItemRailSpeed->text, "0.5/s");
    EXPECT_EQ(ui.slotItemRailSell->text, "10");
    ui.CloseSlotItemInfoUI();
    EXPECT_EQ(TestGame::Build().slot, nullptr);

    // A rail alone shows the rail part only.
    game.Do("tap slot 6");
    EXPECT_TRUE(ui.slotItemRailUI->activeSelf());
    EXPECT_FALSE(ui.slotItemMachineUI->activeSelf());
    ui.CloseSlotItemInfoUI();
    // An empty slot does nothing.
    game.Do("tap slot 8");
    EXPECT_FALSE(ui.slotItemUI->activeSelf());
}

TEST_F(Placing, ADragAcrossTheBoardPansInsteadOfTapping) {
    TestGame::Grant(8, 1000);
    BuildingManager::instance->CreateFloor();  // a third storey: the view can move up
    // The drag starts right on slot 1, where a plain tap would open the panels; a closed panel
    // afterwards shows that the gesture was not taken for a tap.
    const Vec2 at = game.engine.input().WorldToScreen(TestGame::S(1)->gameObject->WorldPosition());
    const float cameraY = game.engine.input().cameraPosition.y;
    // x stays the same and y grows by 150, so the movement is purely vertical, the direction in
    // which the third storey gives the view room.
    game.Do("drag " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.x) + " " +
            std::to_string(at.y + 150) + " 0.3");
    EXPECT_FALSE(TestGame::Ui().slotItemUI->activeSelf());
    EXPECT_GT(game.engine.input().cameraPosition.y, cameraY);
}
