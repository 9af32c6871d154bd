// Repairing, retrieving and selling placed and stored items.
#include "BoardTestKit.h"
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
