// Repairing, retrieving and selling placed and stored items.
#include "BoardTestKit.h"
#include "board/BoardActions.h"
#include "ui/CameraHandler.h"

namespace {
class Care : public BoardTest {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }
    // Opens slot n's panels as a tap does.
    void Select(int n) { BoardGame::S(n)->BuildItem(); }
    BoardGame game{dir.path()};
};
}  // namespace

TEST_F(Care, RepairCostsTheMissingDurability) {
    struct Case {
        double dollars;
        bool repaired;
        const char* message;
    } cases[] = {
        {380, true, "Repair completed."},  // exactly the cost of 120 of 500
        {379, false, "The amount is not enough."},
    };
    UIManager& ui = BoardGame::Ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dollars);
        Select(1);
        MachineStatus* m = BoardGame::Rec(BoardGame::S(1)->machine);
        ASSERT_EQ(m->maxDurability, 500);
        m->currentDurability = 120;
        BoardGame::Player().dollar = c.dollars;
        ui.OpenRepairUI();
        EXPECT_TRUE(ui.repairUI->activeSelf());
        EXPECT_EQ(ui.repairAmountText->text, "380");
        const int board = SlotManager::instance->saveCount, inv = InventoryManager::instance->saveCount;
        ui.RepairMachineBtn();
        EXPECT_EQ(BoardGame::Info(), c.message);
        EXPECT_EQ(m->currentDurability, c.repaired ? 500 : 120);
        EXPECT_EQ(BoardGame::Player().dollar, c.repaired ? 0 : c.dollars);
        EXPECT_EQ(ui.repairUI->activeSelf(), !c.repaired);
        if (c.repaired) {
            EXPECT_EQ(ui.slotItemMachineDurabilityText->text, "500");
        }
        EXPECT_EQ(SlotManager::instance->saveCount, board + 1);  // saved either way
        EXPECT_EQ(InventoryManager::instance->saveCount, inv + 1);
        ui.CloseRepairUI();
        ui.CloseSlotItemInfoUI();
    }
    // A stored rail has no repair: the cost reads "-" and no panel opens.
    BoardGame::Build().buildObj = BoardGame::AddStored("1_Rail");
    ui.OpenInvenRepairUI();
    EXPECT_EQ(ui.repairAmountText->text, "-");
    EXPECT_FALSE(ui.repairUI->activeSelf());
}

TEST_F(Care, AWornMachineFollowsOnAnOpenPanel) {
    Select(1);
    UIManager& ui = BoardGame::Ui();
    ui.OpenRepairUI();
    MachineStatus* m = BoardGame::Rec(BoardGame::S(1)->machine);
    m->DecreaseDurability(7);
    EXPECT_EQ(ui.slotItemMachineDurabilityText->text, std::to_string(m->currentDurability));
    EXPECT_EQ(ui.repairAmountText->text, std::to_string(m->maxDurability - m->currentDurability));
}

TEST_F(Care, SellingAPlacedMachinePaysAndLeavesTheRail) {
    Select(2);
    GameObject* machine = BoardGame::S(2)->machine;
    const int price = BoardGame::Rec(machine)->sellPrice;
    const double dollars = BoardGame::Player().dollar;
    BoardGame::Ui().OpenYesOrNo_Machine();
    BoardGame::Ui().SellMachine();
    EXPECT_EQ(BoardGame::Player().dollar, dollars + price);
    EXPECT_EQ(BoardGame::Info(), "It's sold.");
    EXPECT_EQ(BoardGame::S(2)->machine, nullptr);
    EXPECT_NE(BoardGame::S(2)->rail, nullptr);
    EXPECT_EQ(BoardGame::Inv().currentSpace, 9);
    EXPECT_FALSE(machine->activeSelf());
    EXPECT_FALSE(BoardGame::Ui().yesOrNoUI_machine->activeSelf());
    EXPECT_FALSE(BoardGame::Ui().slotItemUI->activeSelf());
    // The sold object is the pool's again.
    EXPECT_EQ(ObjectPool::instance->PopFromPool(machine->name), machine);
}

TEST_F(Care, ARetrievedMachineIsStoredAndCanBePlacedAgain) {
    Select(4);
    GameObject* oven = BoardGame::S(4)->machine;
    BoardGame::Ui().RetrieveMachine();
    EXPECT_EQ(BoardGame::Info(), "Retrieve");
    EXPECT_EQ(BoardGame::S(4)->machine, nullptr);
    EXPECT_FALSE(oven->activeSelf());
    EXPECT_FALSE(BoardGame::Rec(oven)->isEquip);
    EXPECT_EQ(BoardGame::Rec(oven)->equipSlotNumber, 999);
    EXPECT_EQ(BoardGame::Inv().items.size(), 10u);
    // The pool never hands out the retrieved object.
    GameObject* other = ObjectPool::instance->PopFromPool(oven->name);
    EXPECT_NE(other, oven);

    BoardGame::CloseInfo();
    BoardGame::ChooseForInstall(oven);
    BoardGame::S(4)->BuildItem();
    EXPECT_EQ(BoardGame::S(4)->machine, oven);
    EXPECT_TRUE(oven->activeInHierarchy());
    EXPECT_EQ(BoardGame::Rec(oven)->equipSlotNumber, 4);
}

TEST_F(Care, ARailUnderAMachineStaysPut) {
    Select(3);
    CameraHandler::instance->bDragging = false;
    BoardGame::Ui().RetrieveRail();
    EXPECT_EQ(BoardGame::Info(), "Remove the machine installed in the rail first.");
    EXPECT_TRUE(CameraHandler::instance->bDragging);  // dragging is back even so
    EXPECT_NE(BoardGame::S(3)->rail, nullptr);
    BoardGame::Ui().OpenYesOrNo_Rail();
    BoardGame::Ui().SellRail();
    EXPECT_EQ(BoardGame::Info(), "Sell the machine installed on the rail first.");
    EXPECT_NE(BoardGame::S(3)->rail, nullptr);
    EXPECT_FALSE(BoardGame::Ui().yesOrNoUI_rail->activeSelf());
}

TEST_F(Care, AllRepairRestoresEveryPlacedMachine) {
    for (int i = 0; i < 5; ++i) BoardGame::Rec(BoardGame::S(i)->machine)->currentDurability = i * 10;
    SlotManager::instance->AllRepairMachine();
    for (int i = 0; i < 5; ++i) {
        MachineStatus* m = BoardGame::Rec(BoardGame::S(i)->machine);
        EXPECT_EQ(m->currentDurability, m->maxDurability);
        EXPECT_FALSE(m->smokeParticle && m->smokeParticle->isPlaying());
    }
}

// The board actions decide before anything changes: a plan names the object, the price or cost
// and the refusal; only Do changes the board.
TEST_F(Care, PlansChangeNothingAndDoFollowsThem) {
    GameObject* oven = BoardGame::S(4)->machine;
    GameObject* rail = BoardGame::S(4)->rail;
    const int saves = SlotManager::instance->saveCount;
    const double dollars = BoardGame::Player().dollar;
    struct Case {
        const char* what;
        board::Plan plan;
        bool allowed;
        GameObject* object;
        int dollars;
        const char* said;
    } cases[] = {
        {"sell the oven", board::PlanSell(oven), true, oven, BoardGame::Rec(oven)->sellPrice, "It's sold."},
        {"sell the rail under it", board::PlanSell(rail), false, rail, 0,
         "Sell the machine installed on the rail first."},
        {"retrieve the rail under it", board::PlanRetrieve(BoardGame::S(4), true), false, rail, 0,
         "Remove the machine installed in the rail first."},
        {"retrieve the oven", board::PlanRetrieve(BoardGame::S(4), false), true, oven, 0, "Retrieve"},
        {"place a placed oven", board::PlanPlace(oven, BoardGame::S(7)), false, oven, 0, ""},
        {"retrieve from an empty slot", board::PlanRetrieve(BoardGame::S(7), false), false, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.plan.allowed, c.allowed);
        EXPECT_EQ(c.plan.object, c.object);
        EXPECT_EQ(c.plan.dollars, c.dollars);
        EXPECT_EQ(c.plan.said.en, c.said);
    }
    EXPECT_EQ(BoardGame::S(4)->machine, oven);
    EXPECT_EQ(BoardGame::Player().dollar, dollars);
    EXPECT_EQ(SlotManager::instance->saveCount, saves);

    EXPECT_FALSE(board::Do(cases[1].plan));
    EXPECT_EQ(BoardGame::Info(), "Sell the machine installed on the rail first.");
    EXPECT_EQ(SlotManager::instance->saveCount, saves);  // a refusal writes nothing
    EXPECT_TRUE(board::Do(cases[0].plan));
    EXPECT_EQ(BoardGame::S(4)->machine, nullptr);
    EXPECT_EQ(BoardGame::Player().dollar, dollars + cases[0].dollars);
    EXPECT_EQ(SlotManager::instance->saveCount, saves + 1);
}

// The inventory's sell button sells a placed object too (the console can reach it): the slot
// lets go of it, so the board never refers to an object the pool has taken back.
TEST_F(Care, SellingAPlacedObjectFromTheInventoryEmptiesItsSlot) {
    GameObject* kneader = BoardGame::S(3)->machine;
    BoardGame::Build().buildObj = kneader;
    BoardGame::Ui().InvenItemSell();
    EXPECT_EQ(BoardGame::Info(), "It's sold.");
    EXPECT_EQ(BoardGame::S(3)->machine, nullptr);
    EXPECT_EQ(BoardGame::Build().buildObj, nullptr);
    EXPECT_EQ(BoardGame::Inv().items.size(), 9u);
    EXPECT_EQ(BoardGame::Rec(kneader)->equipSlotNumber, MachineStatus::kNotPlaced);
    auto board = ReadSlotData(game.File("Slot.xml"));
    ASSERT_TRUE(board.ok()) << board.message;
    EXPECT_FALSE(board.records[3].machineName.has_value());
}
