// The local wall clock moved between two runs of the game, and stored time stamps that are not
// times: "SaveLastTime" is always written as a readable time, the time away stays within [0, cap],
// and no stretch of time is counted twice (each start counts from the last time the game was left).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TestGame.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "save/SaveFiles.h"

namespace {
constexpr int64_t kHour = 3600, kDay = 86400, kYear = 365 * kDay;
constexpr int64_t kCap = std::numeric_limits<int32_t>::max();  // the game's own bound on time away

TEST(StoredStamp, TextThatIsNotATimeGivesNoTimeAway) {
    const int64_t now = ClockText::FromCivil(2026, 3, 1, 12, 0, 0);
    const std::string cases[] = {
        "4294969296-01-01 00:00:00",            // wraps to the year 2000 in a 32-bit int
        "99999999999999999999-01-01 00:00:00",  // past any integer
        "2026-01-05 14:03:99999999999",
        " 2026-01-05 14:03:22",
        "+2026-01-05 14:03:22",
        "2026-01-05 14:03:+2",
        "2026- 1-05 14:03:22",
        "2026-01-05\n14:03:22",
        std::string("2026-01-05\0 14:03:22", 20),
        "２０２６-01-05 14:03:22",
        "9999-12-31 23:59:60",
        "0001-01-00 00:00:00",
        std::string(100000, '9'),
        "\xff\xfe\x00\x01",
    };
    for (const std::string& stamp : cases) EXPECT_EQ(ElapsedSince(stamp, now, kCap), std::nullopt) << stamp;
    // The ends of the calendar are times, a whole calendar apart.
    EXPECT_EQ(ElapsedSince("0001-01-01 00:00:00", ClockText::kMax, kCap), kCap);
    EXPECT_EQ(ElapsedSince("9999-12-31 23:59:59", ClockText::kMin, kCap), 0);
    EXPECT_EQ(ElapsedSince("0001-01-01 00:00:00", ClockText::kMax, std::numeric_limits<int64_t>::max()),
              ClockText::kMax);
}

class ClockBetweenRuns : public GameTest {
  protected:
    void SetUp() override { Paths::SetSaveFolder(dir.path().string()); }
    // What a fresh store reads from the disk, so only what was written out counts.
    std::string StampOnDisk() {
        KeyValueStore fresh;
        EXPECT_TRUE(fresh.Open(dir.path()).ok);
        return fresh.GetString(GameManager::kLastTimeKey);
    }
    // Starts the game with the wall clock at `now`, plays a little and leaves by pause or quit.
    // Returns the seconds away the start measured.
    float Run(int64_t now, bool quit, int64_t played = 30) {
        TestGame game(dir.path());
        game.clock->Set(now);
        EXPECT_TRUE(game.RunUntilScene("InGame"));
        game.Run(0.5);
        const float away = GameManager::instance->sec;
        game.clock->Advance(played);
        if (quit) {
            game.engine.Quit();
        } else {
            game.engine.Pause(true);
            game.Run(0.1);
            EXPECT_EQ(GameManager::instance->sec, away) << "coming back within a run pays nothing";
            game.engine.Pause(false);
        }
        return away;
    }
};

TEST_F(ClockBetweenRuns, EveryStartCountsFromTheLastLeaveWithinZeroAndTheCap) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    struct Move {
        const char* what;
        int64_t to;  // the wall clock at the next start
        bool quit;
    };
    // Each start sees the clock where the row puts it; the previous run left 30 s after it started.
    const Move moves[] = {
        {"an hour on", t0 + 30 + kHour, false},
        {"an hour back", t0 + kHour, true},
        {"a day on", t0 + 2 * kDay, false},
        {"a day back", t0 + kDay, true},
        {"ten years on", t0 + 10 * kYear, false},
        {"ten years back", t0, true},
        {"to the first second of year 1", ClockText::kMin, false},
        {"to the last second of year 9999", ClockText::kMax - 60, true},
        {"back to year 1", ClockText::kMin, false},
        {"the same second again", ClockText::kMin + 30, true},
    };
    EXPECT_EQ(Run(t0, false), 0);  // first play writes the stamp
    int64_t left = t0 + 30;
    for (const Move& m : moves) {
        ASSERT_EQ(StampOnDisk(), ClockText::Format(left)) << m.what;
        const int64_t want = std::clamp<int64_t>(m.to - left, 0, kCap);  // a stamp in the future counts as 0
        const float away = Run(m.to, m.quit);
        EXPECT_EQ(away, float(want)) << m.what;
        EXPECT_GE(away, 0) << m.what;
        EXPECT_LE(away, float(kCap)) << m.what;
        left = std::min(m.to + 30, ClockText::kMax);
    }
    EXPECT_EQ(StampOnDisk(), ClockText::Format(ClockText::kMin + 60));
}

TEST_F(ClockBetweenRuns, AStartThatWasAlreadyMeasuredIsNotPaidAgain) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    Prefs().SetString(GameManager::kLastTimeKey, ClockText::Format(t0 - kDay));
    ASSERT_TRUE(Prefs().Save().ok);
    EXPECT_EQ(Run(t0, false, 0), float(kDay));
    EXPECT_EQ(Run(t0, true, 0), 0);  // the first run's leave replaced the stamp
    EXPECT_EQ(StampOnDisk(), ClockText::Format(t0));
}

TEST_F(ClockBetweenRuns, AStampThatIsNotATimeCountsAsNoTimeAndIsReplacedWhenLeft) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    const std::string stamps[] = {"garbage", "", "4294969296-01-01 00:00:00", std::string(5000, '7'),
                                  "9999-12-31 23:59:60"};
    for (const std::string& stamp : stamps) {
        Prefs().SetString(GameManager::kLastTimeKey, stamp);
        ASSERT_TRUE(Prefs().Save().ok);
        EXPECT_EQ(Run(t0, true), 0) << stamp;
        EXPECT_EQ(StampOnDisk(), ClockText::Format(t0 + 30)) << stamp;
    }
    // A number where the text belongs reads as no text.
    Prefs().SetInt(GameManager::kLastTimeKey, 123456789);
    ASSERT_TRUE(Prefs().Save().ok);
    EXPECT_EQ(Run(t0, false), 0);
    EXPECT_EQ(StampOnDisk(), ClockText::Format(t0 + 30));
}
}  // namespace
