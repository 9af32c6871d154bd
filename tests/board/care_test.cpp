// Repairing, retrieving and selling placed and stored items.
#include "TestGame.h"
#include "ads/ADBonusManager.h"
#include "board/BoardActions.h"
#include "board/BoardPanels.h"
#include "machines/MachineCommon.h"
#include "selling/SalesLog.h"
#include "shops/BuildingManager.h"
#include "shops/InventorySlot.h"
#include "ui/CameraHandler.h"

namespace {
class Care : public GameTest {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }
    // Opens slot n's panels as a tap does.
    void Select(int n) { TestGame::S(n)->BuildItem(); }
    TestGame game{dir.path()};
};
}  // namespace

TEST_F(Care, RepairCostsTheMissingDurability) {
    struct Case {
        int below;  // dollars short of the cost
        bool repaired;
        const char* message;
    } cases[] = {
        {0, true, "Repair completed."},  // exactly the cost
        {1, false, "The amount is not enough."},
    };
    UIManager& ui = TestGame::Ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        Select(1);
        MachineStatus* m = TestGame::Rec(TestGame::S(1)->machine);
        ASSERT_GT(m->maxDurability, 120);
        m->currentDurability = 120;
        const int cost = m->maxDurability - 120;
        const double dollars = cost - c.below;
        TestGame::Player().dollar = dollars;
        ui.OpenRepairUI();
        EXPECT_TRUE(ui.repairUI->activeSelf());
        EXPECT_EQ(ui.repairAmountText->text, std::to_string(cost));
        const int board = SlotManager::instance->saveCount, inv = InventoryManager::instance->saveCount;
        ui.RepairMachineBtn();
        EXPECT_EQ(TestGame::Info(), c.message);
        EXPECT_EQ(m->currentDurability, c.repaired ? m->maxDurability : 120);
        EXPECT_EQ(TestGame::Player().dollar, c.repaired ? 0 : dollars);
        EXPECT_EQ(ui.repairUI->activeSelf(), !c.repaired);
        if (c.repaired) {
            EXPECT_EQ(ui.slotItemMachineDurabilityText->text, std::to_string(m->maxDurability));
        }
        EXPECT_EQ(SlotManager::instance->saveCount, board + 1);  // saved either way
        EXPECT_EQ(InventoryManager::instance->saveCount, inv + 1);
        ui.CloseRepairUI();
        ui.CloseSlotItemInfoUI();
    }
    // A stored rail has no repair: the cost reads "-" and no panel opens.
    TestGame::Build().buildObj = TestGame::AddStored("1_Rail");
    ui.OpenInvenRepairUI();
    EXPECT_EQ(ui.repairAmountText->text, "-");
    EXPECT_FALSE(ui.repairUI->activeSelf());
}

TEST_F(Care, AWornMachineFollowsOnAnOpenPanel) {
    Select(1);
    UIManager& ui = TestGame::Ui();
    ui.OpenRepairUI();
    MachineStatus* m = TestGame::Rec(TestGame::S(1)->machine);
    m->DecreaseDurability(7);
    EXPECT_EQ(ui.slotItemMachineDurabilityText->text, std::to_string(m->currentDurability));
    EXPECT_EQ(ui.repairAmountText->text, std::to_string(m->maxDurability - m->currentDurability));
}

TEST_F(Care, SellingAPlacedMachinePaysAndLeavesTheRail) {
    Select(2);
    GameObject* machine = TestGame::S(2)->machine;
    const int price = TestGame::Rec(machine)->sellPrice;
    const double dollars = TestGame::Player().dollar;
    TestGame::Ui().OpenYesOrNo_Machine();
    TestGame::Ui().SellMachine();
    EXPECT_EQ(TestGame::Player().dollar, dollars + price);
    EXPECT_EQ(TestGame::Info(), "It's sold.");
    EXPECT_EQ(TestGame::S(2)->machine, nullptr);
    EXPECT_NE(TestGame::S(2)->rail, nullptr);
    EXPECT_EQ(TestGame::Inv().currentSpace, 9);
    EXPECT_FALSE(machine->activeSelf());
    EXPECT_FALSE(TestGame::Ui().yesOrNoUI_machine->activeSelf());
    EXPECT_FALSE(TestGame::Ui().slotItemUI->activeSelf());
    // The sold object is the pool's again.
    EXPECT_EQ(ObjectPool::instance->PopFromPool(machine->name), machine);
}

TEST_F(Care, ARetrievedMachineIsStoredAndCanBePlacedAgain) {
    Select(4);
    GameObject* oven = TestGame::S(4)->machine;
    TestGame::Ui().RetrieveMachine();
    EXPECT_EQ(TestGame::Info(), "Retrieve");
    EXPECT_EQ(TestGame::S(4)->machine, nullptr);
    EXPECT_FALSE(oven->activeSelf());
    EXPECT_FALSE(TestGame::Rec(oven)->isEquip);
    EXPECT_EQ(TestGame::Rec(oven)->equipSlotNumber, 999);
    EXPECT_EQ(TestGame::Inv().items.size(), 10u);
    // The pool never hands out the retrieved object.
    GameObject* other = ObjectPool::instance->PopFromPool(oven->name);
    EXPECT_NE(other, oven);

    TestGame::CloseInfo();
    TestGame::ChooseForInstall(oven);
    TestGame::S(4)->BuildItem();
    EXPECT_EQ(TestGame::S(4)->machine, oven);
    EXPECT_TRUE(oven->activeInHierarchy());
    EXPECT_EQ(TestGame::Rec(oven)->equipSlotNumber, 4);
}

// Retrieved and placed again while double speed runs, a machine keeps its own base rate: once the
// bonus is over it works at the rate of one never moved.
TEST_F(Care, AMachineMovedDuringDoubleSpeedSlowsDownWithTheOthersWhenItEnds) {
    auto rate = [](GameObject* m) { return machine::WorkAnimationOf(m)->speed; };
    // Runs until `m` has finished a work cycle (its wear counts them); false after two minutes.
    auto cycle = [&](GameObject* m) {
        const int before = TestGame::Rec(m)->currentDurability;
        for (int i = 0; i < 6000; ++i) {
            game.Frame();
            if (TestGame::Rec(m)->currentDurability < before) return true;
        }
        return false;
    };
    GameObject* oven = TestGame::S(4)->machine;
    GameObject* chicken = TestGame::S(1)->machine;
    GameObject* cow = TestGame::S(0)->machine;  // never moved
    ADBonusManager& bonus = *ADBonusManager::instance;
    bonus.DoubleSpeedBtn();
    TestGame::CloseInfo();
    for (GameObject* m : {oven, chicken}) {
        SCOPED_TRACE(m->name);
        const int slot = TestGame::Rec(m)->equipSlotNumber;
        for (int move = 0; move < 2; ++move) {
            ASSERT_TRUE(cycle(m));
            EXPECT_FLOAT_EQ(rate(m), 1.3f) << "before move " << move;
            Select(slot);
            TestGame::Ui().RetrieveMachine();
            TestGame::CloseInfo();
            TestGame::ChooseForInstall(m);
            TestGame::S(slot)->BuildItem();
            TestGame::CloseInfo();
            ASSERT_EQ(TestGame::S(slot)->machine, m);
            ASSERT_TRUE(cycle(m));
            EXPECT_FLOAT_EQ(rate(m), 1.3f) << "move " << move;
        }
    }
    ASSERT_TRUE(bonus.doubleSpeed) << "the moves took longer than the bonus";
    for (int i = 0; i < 20000 && bonus.doubleSpeed; ++i) game.Frame();
    ASSERT_FALSE(bonus.doubleSpeed);
    TestGame::CloseInfo();
    for (GameObject* m : {oven, chicken, cow}) {
        SCOPED_TRACE(m->name);
        ASSERT_TRUE(cycle(m));
        EXPECT_FLOAT_EQ(rate(m), 1);
    }
}

TEST_F(Care, ARailUnderAMachineStaysPut) {
    Select(3);
    CameraHandler::instance->bDragging = false;
    TestGame::Ui().RetrieveRail();
    EXPECT_EQ(TestGame::Info(), "Remove the machine installed in the rail first.");
    EXPECT_FALSE(CameraHandler::instance->bDragging);  // the slot's panel is still up
    EXPECT_NE(TestGame::S(3)->rail, nullptr);
    TestGame::Ui().OpenYesOrNo_Rail();
    TestGame::Ui().SellRail();
    EXPECT_EQ(TestGame::Info(), "Sell the machine installed on the rail first.");
    EXPECT_NE(TestGame::S(3)->rail, nullptr);
    EXPECT_FALSE(TestGame::Ui().yesOrNoUI_rail->activeSelf());
}

TEST_F(Care, AllRepairRestoresEveryPlacedMachine) {
    for (int i = 0; i < 5; ++i) TestGame::Rec(TestGame::S(i)->machine)->currentDurability = i * 10;
    SlotManager::instance->AllRepairMachine();
    for (int i = 0; i < 5; ++i) {
        MachineStatus* m = TestGame::Rec(TestGame::S(i)->machine);
        EXPECT_EQ(m->currentDurability, m->maxDurability);
        EXPECT_FALSE(m->smokeParticle && m->smokeParticle->isPlaying());
    }
}

// The board actions decide before anything changes: a plan names the object, the price or cost
// and the refusal; only Do changes the board.
TEST_F(Care, PlansChangeNothingAndDoFollowsThem) {
    GameObject* oven = TestGame::S(4)->machine;
    GameObject* rail = TestGame::S(4)->rail;
    const int saves = SlotManager::instance->saveCount;
    const double dollars = TestGame::Player().dollar;
    struct Case {
        const char* what;
        board::Plan plan;
        bool allowed;
        GameObject* object;
        int dollars;
        const char* said;
    } cases[] = {
        {"sell the oven", board::PlanSell(oven), true, oven, TestGame::Rec(oven)->sellPrice, "It's sold."},
        {"sell the rail under it", board::PlanSell(rail), false, rail, 0,
         "Sell the machine installed on the rail first."},
        {"retrieve the rail under it", board::PlanRetrieve(TestGame::S(4), true), false, rail, 0,
         "Remove the machine installed in the rail first."},
        {"retrieve the oven", board::PlanRetrieve(TestGame::S(4), false), true, oven, 0, "Retrieve"},
        {"place a placed oven", board::PlanPlace(oven, TestGame::S(7)), false, oven, 0, ""},
        {"retrieve from an empty slot", board::PlanRetrieve(TestGame::S(7), false), false, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.plan.allowed, c.allowed);
        EXPECT_EQ(c.plan.object, c.object);
        EXPECT_EQ(c.plan.dollars, c.dollars);
        EXPECT_EQ(c.plan.said.en, c.said);
    }
    EXPECT_EQ(TestGame::S(4)->machine, oven);
    EXPECT_EQ(TestGame::Player().dollar, dollars);
    EXPECT_EQ(SlotManager::instance->saveCount, saves);

    EXPECT_FALSE(board::Do(cases[1].plan));
    EXPECT_EQ(TestGame::Info(), "Sell the machine installed on the rail first.");
    EXPECT_EQ(SlotManager::instance->saveCount, saves);  // a refusal writes nothing
    EXPECT_TRUE(board::Do(cases[0].plan));
    EXPECT_EQ(TestGame::S(4)->machine, nullptr);
    EXPECT_EQ(TestGame::Player().dollar, dollars + cases[0].dollars);
    EXPECT_EQ(SlotManager::instance->saveCount, saves + 1);
}

// The inventory's sell button sells a placed object too (the console can reach it): the slot
// lets go of it, so the board never refers to an object the pool has taken back.
TEST_F(Care, SellingAPlacedObjectFromTheInventoryEmptiesItsSlot) {
    GameObject* kneader = TestGame::S(3)->machine;
    TestGame::Build().buildObj = kneader;
    TestGame::Ui().InvenItemSell();
    EXPECT_EQ(TestGame::Info(), "It's sold.");
    EXPECT_EQ(TestGame::S(3)->machine, nullptr);
    EXPECT_EQ(TestGame::Build().buildObj, nullptr);
    EXPECT_EQ(TestGame::Inv().items.size(), 9u);
    EXPECT_EQ(TestGame::Rec(kneader)->equipSlotNumber, MachineStatus::kNotPlaced);
    auto board = ReadSlotData(game.File("Slot.xml"));
    ASSERT_TRUE(board.ok()) << board.message;
    EXPECT_FALSE(board.records[3].machineName.has_value());
}

namespace {
// The three files hold what the game holds: the player's dollars, each slot's rail and machine, each
// owned item with where it is placed.
void ExpectSavedAsHeld(const TestGame& game) {
    auto player = ReadPlayerData(game.File("Player.xml"));
    ASSERT_TRUE(player.ok()) << player.message;
    EXPECT_EQ(player.records.at(0).dollar, TestGame::Player().dollar);
    auto board = ReadSlotData(game.File("Slot.xml"));
    ASSERT_TRUE(board.ok()) << board.message;
    ASSERT_EQ(board.records.size(), SlotManager::instance->slots.size());
    for (size_t i = 0; i < board.records.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const Slot* s = SlotManager::instance->slots[i];
        EXPECT_EQ(board.records[i].railName, s->rail ? std::optional(s->rail->name) : std::nullopt);
        EXPECT_EQ(board.records[i].machineName, s->machine ? std::optional(s->machine->name) : std::nullopt);
    }
    auto inv = ReadInventoryData(game.File("Inventory.xml"));
    ASSERT_TRUE(inv.ok()) << inv.message;
    ASSERT_EQ(inv.records.size(), TestGame::Inv().items.size());
    for (size_t i = 0; i < inv.records.size(); ++i) {
        const MachineStatus* m = TestGame::Rec(TestGame::Inv().items[i]);
        EXPECT_EQ(inv.records[i].itemName, TestGame::Inv().items[i]->name);
        EXPECT_EQ(inv.records[i].isEquip, m->isEquip);
        EXPECT_EQ(inv.records[i].equipSlotNumber, m->equipSlotNumber);
    }
}

bool Owned(GameObject* o) {
    const auto& items = TestGame::Inv().items;
    return std::find(items.begin(), items.end(), o) != items.end();
}
}  // namespace

// Selling and retrieving as the player does, with the panels' buttons, one after another on the new
// game's line: what each pays, what it says, and that all three files hold the outcome.
TEST_F(Care, EachSaleAndRetrievalByItsButtonsPaysTellsAndSaves) {
    enum class Outcome { Sold, Stored, Unchanged };
    struct Case {
        const char* what;
        // Whose panels open with a tap (a kneader's or oven's recipe choice covers its rail's card);
        // -1: the inventory's, on the oven stored by then.
        int slot;
        bool rail;
        const char* press;    // on the open panel
        const char* confirm;  // on the confirmation that opens, if any
        Outcome outcome;
        const char* said;
    } cases[] = {
        {"sell a placed machine", 2, false, "SellMachineBtn", "YesBtn", Outcome::Sold, "It's sold."},
        {"sell a rail alone", 2, true, "SellRailBtn", "YesBtn", Outcome::Sold, "It's sold."},
        {"decline to sell", 1, false, "SellMachineBtn", "NoBtn", Outcome::Unchanged, ""},
        {"sell a rail under a machine", 1, true, "SellRailBtn", "YesBtn", Outcome::Unchanged,
         "Sell the machine installed on the rail first."},
        {"retrieve a rail under a machine", 1, true, "RetrieveRailBtn", "", Outcome::Unchanged,
         "Remove the machine installed in the rail first."},
        {"retrieve a placed machine", 4, false, "RetrieveMachineBtn", "", Outcome::Stored, "Retrieve"},
        {"retrieve a rail alone", 4, true, "RetrieveRailBtn", "", Outcome::Stored, "Retrieve"},
        {"sell a stored machine", -1, false, "InvenSellBtn", "YesBtn", Outcome::Sold, "It's sold."},
    };
    GameObject* oven = TestGame::S(4)->machine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = c.slot < 0 ? oven
                             : c.rail   ? TestGame::S(c.slot)->rail
                                        : TestGame::S(c.slot)->machine;
        ASSERT_NE(object, nullptr);
        const int price = TestGame::Rec(object)->sellPrice;
        const double dollars = TestGame::Player().dollar;
        const long long breads = SalesLog::Get().dollars();  // the line sells meanwhile
        if (c.slot >= 0) {
            EXPECT_EQ(game.Do("tap slot " + std::to_string(c.slot)), std::vector<json>{});
        } else {
            EXPECT_EQ(game.Do("tap InventoryBtn"), std::vector<json>{});
            game.Frames(20);  // the panel's pop-in
            GameObject* row = nullptr;
            for (GameObject* r : game.engine.FindAllWithTag("InventorySlot"))
                if (r->activeInHierarchy() && r->GetComponent<InventorySlot>()->itemObj == object) row = r;
            ASSERT_NE(row, nullptr);
            game.Tap(row);
        }
        EXPECT_EQ(game.Do(std::string("tap ") + c.press), std::vector<json>{});
        if (*c.confirm) {
            const std::string question = "Sell it for $" + std::to_string(price) + "?";
            EXPECT_EQ(TestGame::Info(), "");
            bool asked = false;
            for (Label* l : {BoardPanels::instance->yesNoMachineText, BoardPanels::instance->yesNoRailText,
                             BoardPanels::instance->yesNoInvenText})
                asked = asked || (l->gameObject->activeInHierarchy() && l->text == question);
            EXPECT_TRUE(asked) << question;
            EXPECT_EQ(game.Do(std::string("tap ") + c.confirm), std::vector<json>{});
        }
        EXPECT_EQ(TestGame::Info(), c.said);
        const double paid = TestGame::Player().dollar - dollars - double(SalesLog::Get().dollars() - breads);
        EXPECT_EQ(paid, c.outcome == Outcome::Sold ? price : 0);
        EXPECT_EQ(Owned(object), c.outcome != Outcome::Sold);
        const bool placed = c.outcome == Outcome::Unchanged && c.slot >= 0;
        EXPECT_EQ(TestGame::Rec(object)->isEquip, placed);
        if (c.slot >= 0) {
            EXPECT_EQ(c.rail ? TestGame::S(c.slot)->rail : TestGame::S(c.slot)->machine,
                      placed ? object : nullptr);
        }
        ExpectSavedAsHeld(game);
        if (!TestGame::Info().empty()) {
            EXPECT_EQ(game.Do("tap InfoOkBtn"), std::vector<json>{});
        }
        EXPECT_EQ(game.Do("scene"), (std::vector<json>{{{"scene", "InGame"}}}));
        game.Ui().CloseSlotItemInfoUI();
        game.Ui().CloseInventoryUI();
        game.Frames(20);
    }
}

// The repair panel repairs the machine whose cost it showed, whatever happened to the selection
// meanwhile; a machine sold meanwhile is not repaired, nor is anything charged.
TEST_F(Care, TheRepairPanelRepairsTheMachineItWasOpenedFor) {
    UIManager& ui = TestGame::Ui();
    MachineStatus* chicken = TestGame::Rec(TestGame::S(1)->machine);
    MachineStatus* grinder = TestGame::Rec(TestGame::S(2)->machine);
    chicken->currentDurability = 400;
    grinder->currentDurability = 300;
    TestGame::Player().dollar = 1000;
    Select(1);
    ui.OpenRepairUI();
    EXPECT_EQ(ui.repairAmountText->text, "100");
    // The slot panel closes and another slot is tapped before the confirm.
    ui.CloseSlotItemInfoUI();
    Select(2);
    grinder->DecreaseDurability(5);  // the open panel still shows the chicken's cost
    EXPECT_EQ(ui.repairAmountText->text, "100");
    ui.RepairMachineBtn();
    EXPECT_EQ(chicken->currentDurability, 500);
    EXPECT_EQ(grinder->currentDurability, 295);
    EXPECT_EQ(TestGame::Player().dollar, 900);
    EXPECT_EQ(ui.slotItemMachineDurabilityText->text, "295");  // the grinder's panel is left alone

    // Retrieved meanwhile, it is still the player's: repaired in storage.
    TestGame::CloseInfo();
    ui.CloseSlotItemInfoUI();
    chicken->currentDurability = 450;
    Select(1);
    ui.OpenRepairUI();
    ui.RetrieveMachine();
    TestGame::CloseInfo();
    ui.RepairMachineBtn();
    EXPECT_EQ(chicken->currentDurability, 500);
    EXPECT_EQ(TestGame::Player().dollar, 850);

    // Sold meanwhile: the confirm closes the panel and charges nothing.
    TestGame::CloseInfo();
    grinder->currentDurability = 100;
    Select(2);
    ui.OpenRepairUI();
    EXPECT_EQ(ui.repairAmountText->text, "400");
    ui.SellMachine();
    TestGame::CloseInfo();
    const double dollars = TestGame::Player().dollar;
    const int saves = SlotManager::instance->saveCount;
    ui.RepairMachineBtn();
    EXPECT_EQ(TestGame::Player().dollar, dollars);
    EXPECT_EQ(grinder->currentDurability, 100);
    EXPECT_FALSE(ui.repairUI->activeSelf());
    EXPECT_TRUE(TestGame::Info().empty());
    EXPECT_EQ(SlotManager::instance->saveCount, saves);
}

// A durability above the maximum (an edited or old save) costs nothing to repair and pays nothing.
TEST_F(Care, ARepairNeverPaysThePlayer) {
    MachineStatus* m = TestGame::Rec(TestGame::S(1)->machine);
    m->currentDurability = m->maxDurability + 250;
    TestGame::Player().dollar = 40;
    EXPECT_EQ(board::RepairCost(m), 0);
    EXPECT_EQ(board::PlanRepair(TestGame::S(1)->machine).dollars, 0);
    Select(1);
    TestGame::Ui().OpenRepairUI();
    EXPECT_EQ(TestGame::Ui().repairAmountText->text, "0");
    TestGame::Ui().RepairMachineBtn();
    EXPECT_EQ(TestGame::Info(), "Repair completed.");
    EXPECT_EQ(TestGame::Player().dollar, 40);
    EXPECT_EQ(m->currentDurability, m->maxDurability);
}

// A slot without a machine: the durability refresh passes it by and retrieving it does nothing.
TEST_F(Care, ASlotWithoutAMachineIsPassedBy) {
    TestGame::Grant(3, 100);
    BuildingManager::instance->CreateFloor();
    TestGame::CloseInfo();
    GameObject* rail = TestGame::AddStored("1_Rail");
    TestGame::ChooseForInstall(rail);
    TestGame::S(6)->BuildItem();
    Select(6);  // the rail alone
    UIManager& ui = TestGame::Ui();
    ui.slotItemMachineUI->SetActive(true);  // as if the machine card had stayed up
    ui.repairUI->SetActive(true);
    ui.SetRepairText();
    TestGame::Rec(TestGame::S(0)->machine)->DecreaseDurability(3);  // any wear refreshes the panels
    const int saves = SlotManager::instance->saveCount;
    ui.RetrieveMachine();
    EXPECT_EQ(TestGame::S(6)->rail, rail);
    EXPECT_EQ(TestGame::Inv().items.size(), 11u);
    EXPECT_EQ(SlotManager::instance->saveCount, saves);
    EXPECT_TRUE(TestGame::Info().empty());
    // With nothing selected at all, neither crashes.
    TestGame::Build().slot = nullptr;
    ui.SetRepairText();
    ui.RetrieveMachine();
    EXPECT_TRUE(TestGame::Info().empty());
}
