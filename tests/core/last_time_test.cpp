/*
 * Checks how time away from the game is measured and when the last-time stamp and its companion
 * mark are written. The tests put values in the store before building a game, then move the wall
 * clock with Advance and the frames with Run. These two are independent, so an expected stamp is
 * the start time plus the advances made so far. Some checks read the store the game itself uses,
 * while others open a second one on the same folder to see what has reached the disk.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestGame.h"
#include "core/GameManager.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"

namespace {

TEST(ElapsedSeconds, ClampsToNoTimeAndTheCapWithoutOverflow) {
    // Subtracting these two extremes directly would overflow a signed 64-bit integer, which is
    // undefined behaviour in C++.
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t then, now, cap, want;
    };
    // The plain case is 111 - 100 = 11; 10000 is cut to the cap of 4000, and a later `then` gives
    // 0. From -5 to the maximum is 5 more than the type can hold, so the cap is the answer.
    const Case cases[] = {
        {100, 111, 4000, 11},   {100, 100, 4000, 0},      {500, 100, 4000, 0},  // clock set back
        {0, 10000, 4000, 4000}, {kMin, kMax, 4000, 4000}, {kMax, kMin, 4000, 0},
        {-5, kMax, kMax, kMax}, {100, 200, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElapsedSeconds(c.then, c.now, c.cap), c.want) << c.then << " " << c.now;
}

class LastTime : public GameTest {
  protected:
    // The folder is set before any game exists, because several tests write to Prefs first.
    void SetUp() override { Paths::SetSaveFolder(dir.path().string()); }
    static std::string Stamp() { return Prefs().GetString(GameManager::kLastTimeKey); }
    static std::string At(int64_t t) { return FormatLastTime(t); }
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
    // The scene change needs frames to take effect, and the stamp is written as the play scene
    // ends: 60 + 60 + 30 = 150 s after the start.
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
    // Measuring must not overwrite the stamp; otherwise a run killed right after its start would
    // lose these 11 seconds.
    EXPECT_EQ(Stamp(), At(TestGame::kStart - 11));
}

}  // namespace

namespace {
// What a fresh store reads from the disk: what a run that is killed now would leave.
std::string OnDisk(const std::filesystem::path& dir, const char* key) {
    // A separate store sees only what was saved, not values the running game still holds in
    // memory.
    KeyValueStore fresh;
    EXPECT_TRUE(fresh.Open(dir).ok);
    return fresh.GetString(key);
}
std::string StampOnDisk(const std::filesystem::path& dir) {
    return OnDisk(dir, GameManager::kLastTimeKey);
}

TEST_F(LastTime, RefreshedAboutEveryTenSecondsInPlaySoAKilledRunIsNotCountedAgain) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    for (int i = 0; i < 3; ++i) {
        game.clock->Advance(100);
        // The engine's time decides when a refresh is due, but the value written is the wall
        // clock's: 100, 200, then 300 s after the start.
        game.Run(GameManager::kRefreshSeconds);
        EXPECT_EQ(StampOnDisk(dir.path()), At(game.clock->Now())) << i;
    }
}

TEST_F(LastTime, CollectingTheOfferRefreshesTheStampAtOnce) {
    Prefs().SetString(GameManager::kLastTimeKey, At(TestGame::kStart - 1000));
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    ASSERT_TRUE(GameManager::instance->offerOpen);
    EXPECT_EQ(StampOnDisk(dir.path()), At(TestGame::kStart - 1000)) << "kept until the offer is taken";
    // Only the stamp was stored beforehand, so the start has given the mark the same moment.
    EXPECT_EQ(OnDisk(dir.path(), GameManager::kMarkKey), At(TestGame::kStart - 1000));
    game.clock->Advance(3);
    // No frame runs between the click and the checks, so the click itself must save both values.
    GameManager::instance->OnClickRevenue();
    EXPECT_EQ(StampOnDisk(dir.path()), At(TestGame::kStart + 3));
    EXPECT_EQ(OnDisk(dir.path(), GameManager::kMarkKey), At(TestGame::kStart + 3));
}

TEST_F(LastTime, WhileTheClockIsBehindTheMarkTimePlayedMovesItOnAndTimePausedDoesNot) {
    const int64_t mark = TestGame::kStart + 3600;  // the clock was set back an hour
    Prefs().SetString(GameManager::kLastTimeKey, At(mark));
    Prefs().SetString(GameManager::kMarkKey, At(mark));
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // The clock reads an hour before the stamp, which counts as no time away, so nothing is
    // offered.
    EXPECT_FALSE(GameManager::instance->offerOpen);
    game.clock->Advance(10);
    game.Run(GameManager::kRefreshSeconds);
    // The mark does not drop back to the clock; it moves on by the time played, while the stamp
    // follows the clock even when that is earlier.
    EXPECT_EQ(OnDisk(dir.path(), GameManager::kMarkKey), At(mark + 10)) << "10 s played";
    EXPECT_EQ(StampOnDisk(dir.path()), At(TestGame::kStart + 10)) << "the clock as it is";
    game.engine.Pause(true);
    game.clock->Advance(40);
    game.engine.Pause(false);
    game.clock->Advance(5);
    game.Run(GameManager::kRefreshSeconds);
    // Counting the pause as well would give mark + 55 instead of mark + 15.
    EXPECT_EQ(OnDisk(dir.path(), GameManager::kMarkKey), At(mark + 15)) << "5 s more played, 40 s paused";
}

TEST_F(LastTime, TheOlderLocalFormIsReadOnceInTheClocksZoneAndRewrittenInUtc) {
    // Written by an older game at 18:00 local time in UTC+9: 09:00 UTC, 1000 s before the start.
    const int64_t then = TestGame::kStart - 1000;
    Prefs().SetString(GameManager::kLastTimeKey, ClockText::Format(then + 9 * 3600));
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    // The offset must be in place before the play scene reads the stamp, since the old text does
    // not name its zone.
    game.clock->SetUtcOffset(9 * 3600);
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    // Read as UTC, the text would lie 32400 - 1000 = 31400 s after the start, and the time away
    // would come out as 0.
    EXPECT_EQ(GameManager::instance->sec, 1000);
    // Only the form changes: the rewrite keeps the old moment and does not move it up to the
    // present.
    EXPECT_EQ(StampOnDisk(dir.path()), At(then)) << "the same moment, in UTC";
}
}  // namespace
