// The board and inventory auto-save: nothing before start-up ends, then both files once a second.
#include "TestGame.h"

using AutoSave = GameTest;

TEST_F(AutoSave, AutoSaveWaitsForStartUpThenWritesOnceASecond) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start(false));
    // Until the loading routine ends nothing is written, although the board is already filled.
    int frames = 0;
    while (!LoadingManager::instance->isDone) {
        EXPECT_FALSE(std::filesystem::exists(dir / "Slot.xml"));
        EXPECT_FALSE(std::filesystem::exists(dir / "Inventory.xml"));
        EXPECT_EQ(SlotManager::instance->saveCount, 0);
        EXPECT_EQ(InventoryManager::instance->saveCount, 0);
        game.Frame();
        ASSERT_LT(++frames, 1000);
    }
    // From then on, the board and the inventory together, one second (plus a frame) apart.
    std::vector<double> boardWrites;
    int lastBoard = SlotManager::instance->saveCount, lastInv = InventoryManager::instance->saveCount;
    while (boardWrites.size() < 6) {
        game.Frame();
        const int b = SlotManager::instance->saveCount, i = InventoryManager::instance->saveCount;
        if (b != lastBoard) {
            EXPECT_EQ(b, lastBoard + 1);
            EXPECT_EQ(i, lastInv + 1);  // written in the same frame
            boardWrites.push_back(game.engine.time());
        }
        lastBoard = b;
        lastInv = i;
        ASSERT_LT(game.engine.time(), 30);
    }
    for (size_t k = 1; k < boardWrites.size(); ++k)
        EXPECT_NEAR(boardWrites[k] - boardWrites[k - 1], 1.0 + TestGame::kFrame, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(dir / "Slot.xml"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Inventory.xml"));
    auto board = ReadSlotData(dir / "Slot.xml");
    ASSERT_TRUE(board.ok());
    EXPECT_EQ(board.records.size(), 5u);
}
