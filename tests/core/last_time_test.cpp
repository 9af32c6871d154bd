#include <gtest/gtest.h>

#include <limits>

#include "TestGame.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "save/SaveFiles.h"

namespace {

TEST(ElapsedSeconds, ClampsToNoTimeAndTheCapWithoutOverflow) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t then, now, cap, want;
    };
    const Case cases[] = {
        {100, 111, 4000, 11},   {100, 100, 4000, 0},      {500, 100, 4000, 0},  // clock set back
        {0, 10000, 4000, 4000}, {kMin, kMax, 4000, 4000}, {kMax, kMin, 4000, 0},
        {-5, kMax, kMax, kMax}, {100, 200, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElapsedSeconds(c.then, c.now, c.cap), c.want) << c.then << " " << c.now;
}

TEST(ElapsedSeconds, FromAStoredStamp) {
    const int64_t now = ClockText::FromCivil(2026, 3, 1, 12, 0, 30);
    EXPECT_EQ(ElapsedSince("2026-03-01 12:00:19", now, 4000), 11);
    EXPECT_EQ(ElapsedSince("2026-02-28 12:00:30", now, 1000000), 86400);
    EXPECT_EQ(ElapsedSince("yesterday", now, 4000), std::nullopt);
}

class LastTime : public GameTest {
  protected:
    void SetUp() override { Paths::SetSaveFolder(dir.path().string()); }
    static std::string Stamp() { return Prefs().GetString(GameManager::kLastTimeKey); }
    static std::string At(int64_t t) { return ClockText::Format(t); }
};

TEST_F(LastTime, WrittenAtFirstPlayOnPauseOnQuitAndWhenThePlaySceneEnds) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    EXPECT_EQ(Stamp(), At(TestGame::kStart));  // first play: no stamp yet

    game.clock->Advance(60);
    game.engine.Pause(true);
    EXPECT_EQ(Stamp(), At(TestGame::kStart + 60));
    game.clock->Advance(60);
    game.engine.Pause(false);  // resuming writes nothing
    EXPECT_EQ(Stamp(), At(TestGame::kStart + 60));

    game.clock->Advance(30);
    game.engine.LoadScene("Tutorial");
    game.Run(0.04);
    EXPECT_EQ(Stamp(), At(TestGame::kStart + 150));

    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.engine.LoadScene("InGame");
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    game.clock->Advance(5);
    game.engine.Quit();
    EXPECT_EQ(Stamp(), At(TestGame::kStart + 155));

    // Written out, not only held in memory: a fresh store reads it back.
    KeyValueStore fresh;
    ASSERT_TRUE(fresh.Open(dir.path()).ok);
    EXPECT_EQ(fresh.GetString(GameManager::kLastTimeKey), At(TestGame::kStart + 155));
}

TEST_F(LastTime, TheNextStartMeasuresFromTheStampAndKeepsIt) {
    Prefs().SetString(GameManager::kLastTimeKey, At(TestGame::kStart - 11));
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    EXPECT_EQ(GameManager::instance->sec, 11);
    EXPECT_EQ(Stamp(), At(TestGame::kStart - 11));
}

}  // namespace
