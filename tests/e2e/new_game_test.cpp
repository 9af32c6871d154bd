// A new game left running: the starting line makes breads and sells them, and the player's
// dollars and experience move by exactly what the sales paid.
#include "TestGame.h"
#include "selling/SalesLog.h"

using NewGame = GameTest;

TEST_F(NewGame, ANewGameSellsBreadsWithinTwoMinutes) {
    TestGame game(dir.path(), {.seed = 7});
    ASSERT_TRUE(game.Start());
    PlayerManager& p = TestGame::Player();
    const double startDollars = p.dollar;
    ASSERT_EQ(startDollars, 300);
    game.Run(120);

    const SalesLog& log = SalesLog::Get();
    ASSERT_GT(log.count(), 10);
    // Dollars: 300 plus every sale, nothing else (a new game has no other income).
    EXPECT_EQ(p.dollar, startDollars + double(log.dollars()));
    EXPECT_EQ(log.dollars(), log.exp());
    long long fromLog = 0;
    for (const SaleRecord& s : log.sales()) {
        fromLog += s.amount;
        // Each sale's experience payment: +amount, or a level-up that drops the surplus.
        if (s.levelAfter == s.levelBefore)
            EXPECT_EQ(s.expAfter, s.expBefore + s.amount) << s.time;
        else
            EXPECT_EQ(s.expAfter, 0) << s.time;
        EXPECT_EQ(s.name, "Baguette");
        EXPECT_EQ(s.amount, 1);
    }
    EXPECT_EQ(fromLog, log.dollars());  // fewer than 200 sales: the log holds them all
    EXPECT_GT(p.level, 1);
    // The board and inventory files were kept up to date along the way.
    EXPECT_TRUE(std::filesystem::exists(dir / "Slot.xml"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Inventory.xml"));
}
