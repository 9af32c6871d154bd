// A stored machine takes a placed machine's place in one tap of build mode; the placed one goes
// back into storage, and both files say so after a restart.
#include "board/Swap.h"

#include "TestGame.h"
#include "board/BoardActions.h"

namespace {
class Swapping : public GameTest {
  protected:
    void SetUp() override { ASSERT_TRUE(game->Start()); }
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>(dir.path());
};

TEST_F(Swapping, AStoredMachineTakesAPlacedMachinesPlaceInOneTap) {
    struct Case {
        const char* stored;
        int slot;
        bool swapped;
        const char* told;
    } cases[] = {
        {"2_Oven_Blue", 4, true, "Swapped."},  // another oven for the oven
        {"1_Chicken", 3, true, "Swapped."},    // any machine for any machine
        {"1_Rail", 2, false, ""},              // a rail never takes a machine's place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameObject* stored = TestGame::AddStored(c.stored);
        GameObject* placed = TestGame::S(c.slot)->machine;
        GameObject* rail = TestGame::S(c.slot)->rail;
        const size_t owned = TestGame::Inv().items.size();
        TestGame::ChooseForInstall(stored);
        // The placed machines are lit apart from the cells it may simply go to.
        EXPECT_EQ(TestGame::S(c.slot)->slotImg->color == Slot::kSwappable, c.swapped);
        game->Do("tap slot " + std::to_string(c.slot) + "\nframes 2");
        EXPECT_FALSE(TestGame::Build().buildMode);
        EXPECT_EQ(TestGame::Info(), c.told);
        TestGame::CloseInfo();
        EXPECT_EQ(TestGame::S(c.slot)->machine, c.swapped ? stored : placed);
        EXPECT_EQ(TestGame::S(c.slot)->rail, rail);  // the rail stays
        EXPECT_EQ(TestGame::Rec(stored)->isEquip, c.swapped);
        EXPECT_EQ(TestGame::Rec(placed)->isEquip, !c.swapped);
        EXPECT_EQ(TestGame::Rec(placed)->equipSlotNumber, c.swapped ? MachineStatus::kNotPlaced : c.slot);
        if (c.swapped) {
            EXPECT_EQ(TestGame::Rec(stored)->equipSlotNumber, c.slot);
        }
        EXPECT_FALSE(placed->activeSelf() && c.swapped);
        EXPECT_EQ(TestGame::Inv().items.size(), owned);  // nothing bought or lost
    }
    // After a restart the board and the inventory agree: the new machines stand, the old are stored.
    game.reset();
    game = std::make_unique<TestGame>(dir.path());
    ASSERT_TRUE(game->Start());
    EXPECT_EQ(TestGame::S(4)->machine->name, "2_Oven_Blue");
    EXPECT_EQ(TestGame::S(3)->machine->name, "1_Chicken");
    int storedOvens = 0, storedKneaders = 0;
    for (GameObject* o : TestGame::Inv().items) {
        if (TestGame::Rec(o)->isEquip) continue;
        storedOvens += o->name == "1_Oven_Black";
        storedKneaders += o->name == "1_Kneader_White";
    }
    EXPECT_EQ(storedOvens, 1);
    EXPECT_EQ(storedKneaders, 1);
}

TEST_F(Swapping, OnlyAStoredMachineOntoAPlacedOneIsASwap) {
    GameObject* placedOven = TestGame::S(4)->machine;
    struct Case {
        const char* name;
        GameObject* stored;
        Slot* slot;
        bool can;
    } cases[] = {
        {"a stored machine onto a placed one", TestGame::AddStored("1_Chicken"), TestGame::S(4), true},
        {"a placed machine", TestGame::S(0)->machine, TestGame::S(4), false},
        {"onto itself", placedOven, TestGame::S(4), false},
        {"a stored rail", TestGame::AddStored("1_Rail"), TestGame::S(4), false},
        {"onto a slot with no machine", TestGame::AddStored("1_Chicken"), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board::CanSwap(c.stored, c.slot), c.can);
        if (!c.can) {
            EXPECT_FALSE(board::DoSwap(c.stored, c.slot));
        }
    }
    EXPECT_EQ(TestGame::S(4)->machine, placedOven);
}
}  // namespace
