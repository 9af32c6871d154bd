// The wall clock moved between two runs of the game, its time zone changed, and stored time stamps
// that are not times: "SaveLastTime" is always written as a readable UTC time, the time away stays
// within [0, cap], its payout within [0, level x 500], and no stretch of time is paid twice.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TestGame.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"

namespace {
constexpr int64_t kHour = 3600, kDay = 86400, kYear = 365 * kDay;
constexpr int64_t kSecCap = std::numeric_limits<int32_t>::max();  // the game's own bound on time away
constexpr float kLevel = 8;
constexpr double kRevenueCap = kLevel * 500;

TEST(StoredStamp, OnlyTheTwoFormsTheGameWroteAreTimes) {
    ManualClock zone(0);
    zone.SetUtcOffset(9 * kHour);
    const std::string notTimes[] = {
        "4294969296-01-01T00:00:00Z",  // wraps to the year 2000 in a 32-bit int
        "99999999999999999999-01-01 00:00:00",
        "2026-01-05T14:03:99999999999Z",
        " 2026-01-05 14:03:22",
        "+2026-01-05 14:03:22",
        "2026-01-05T14:03:+2Z",
        "2026- 1-05 14:03:22",
        "2026-01-05\n14:03:22",
        std::string("2026-01-05\0 14:03:22", 20),
        "２０２６-01-05 14:03:22",
        "9999-12-31T23:59:60Z",
        "0001-01-00 00:00:00",
        "2026-01-05",  // a date alone
        "2026-01-05T14:03:22",
        "2026-01-05 14:03:22Z",
        "2026-01-05T14:03:22z",
        "2026-01-05T14:03:22+09:00",
        "",
        std::string(100000, '9'),
        "\xff\xfe\x00\x01",
    };
    for (const std::string& text : notTimes) EXPECT_EQ(ReadLastTime(text, zone), std::nullopt) << text;

    auto utc = ReadLastTime("2026-01-05T14:03:22Z", zone);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utc, ClockText::FromCivil(2026, 1, 5, 14, 3, 22));
    EXPECT_FALSE(utc->localForm);
    // The older local form is read in the clock's zone: 23:03 at UTC+9 is 14:03 UTC.
    auto local = ReadLastTime("2026-01-05 23:03:22", zone);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->utc, utc->utc);
    EXPECT_TRUE(local->localForm);
    // Both ends of the calendar are times, and format back as they were.
    EXPECT_EQ(FormatLastTime(ReadLastTime("0001-01-01T00:00:00Z", zone)->utc), "0001-01-01T00:00:00Z");
    EXPECT_EQ(FormatLastTime(ReadLastTime("9999-12-31T23:59:59Z", zone)->utc), "9999-12-31T23:59:59Z");
}

TEST(StoredStamp, KeptUpToADayAheadOtherwiseNow) {
    const int64_t now = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    EXPECT_EQ(NextLastTime(std::nullopt, now), now);
    EXPECT_EQ(NextLastTime(now - kYear, now), now);
    EXPECT_EQ(NextLastTime(now + kHour, now), now + kHour);
    EXPECT_EQ(NextLastTime(now + kDay, now), now + kDay);
    EXPECT_EQ(NextLastTime(now + kDay + 1, now), now);
    EXPECT_EQ(NextLastTime(ClockText::kMax, ClockText::kMin), ClockText::kMin);
}

TEST(OfflinePayout, RoundedLabelsTruncatedPaymentsWithinTheCap) {
    EXPECT_EQ(OfflineRevenueFor(1000, 8), 1000);
    EXPECT_EQ(OfflineRevenueFor(5 * 3600, 8), 4000);
    EXPECT_EQ(OfflineRevenueFor(84, 1), 10.5f);
    EXPECT_EQ(OfflinePayment(10.5f, 1), 10);
    EXPECT_EQ(OfflinePayment(10.5f, 3), 30);  // truncated first: the label shows 32
    EXPECT_EQ(OfflineRevenueFor(float(kSecCap), 3e9f), 1.5e12f);
    EXPECT_EQ(OfflinePayment(1.5e12f, 3), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(OfflineRevenueFor(0, 8), 0);
    EXPECT_EQ(OfflineRevenueFor(100, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(OfflinePayment(-5, 3), 0);
}

// Runs of the whole game at level 8, the wall clock moved (and the zone changed) between them.
class ClockBetweenRuns : public GameTest {
  protected:
    void SetUp() override {
        Paths::SetSaveFolder(dir.path().string());
        ASSERT_TRUE(WritePlayerData({PlayerData(kLevel, 0, 1000, 0, 20)}, dir / "Player.xml").ok);
    }
    // What a fresh store reads from the disk, so only what was written out counts.
    std::string StampOnDisk() {
        KeyValueStore fresh;
        EXPECT_TRUE(fresh.Open(dir.path()).ok);
        return fresh.GetString(GameManager::kLastTimeKey);
    }
    void Store(const std::string& text) {
        Prefs().SetString(GameManager::kLastTimeKey, text);
        ASSERT_TRUE(Prefs().Save().ok);
    }
    struct Result {
        int64_t sec = -1;  // as the console's state says it: an exact integer
        float revenue = -1;
        bool offered = false;
        double paid = -1;
    };
    // Starts the game with the wall clock at `utc` in zone `offset`, collects whatever is offered
    // (three times over when `advert`), plays 30 s and leaves by pause or quit.
    Result Run(int64_t utc, bool quit, bool advert = false, int64_t offset = 0) {
        TestGame game(dir.path());
        game.clock->SetUtcOffset(offset);
        game.clock->Set(utc + offset);
        EXPECT_TRUE(game.RunUntilScene("InGame"));
        game.Run(0.5);
        GameManager& g = *GameManager::instance;
        PlayerManager& p = *PlayerManager::instance;
        EXPECT_EQ(p.level, kLevel) << "the offline step ran after the player's level was loaded";
        const json away = game.Do("state").at(0)["offline"]["sec"];
        EXPECT_TRUE(away.is_number_integer()) << away;
        Result r{away.get<int64_t>(), g.revenue, g.offerOpen, 0};
        EXPECT_EQ(r.sec, g.sec);
        const double before = p.dollar;
        if (advert)
            g.OnClickAdRevenue();
        else
            g.OnClickRevenue();
        g.OnClickRevenue();  // a second tap, or a late advert reward, pays nothing more
        g.OnClickAdRevenue();
        r.paid = p.dollar - before;
        game.clock->Advance(30);
        if (quit) {
            game.engine.Quit();
        } else {
            game.engine.Pause(true);
            game.Run(0.1);
            EXPECT_EQ(g.sec, r.sec) << "coming back within a run pays nothing";
            game.engine.Pause(false);
        }
        return r;
    }
};

TEST_F(ClockBetweenRuns, TheTableOfClockMoves) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    struct Move {
        const char* what;
        const char* text;  // stored before the start when not null; else what the last run left
        int64_t start;     // the wall clock (UTC) at the start
        int64_t offset;    // the zone's offset from UTC
        bool advert;
        int64_t wantSec;
        double wantPaid;
        const char* stampAfter;  // on the disk after the run left (30 s after its start)
    };
    const Move moves[] = {
        {"first play", nullptr, t0, 0, false, 0, 0, "2026-06-01T09:00:30Z"},
        {"an hour on", nullptr, t0 + 30 + kHour, 0, false, 3600, 3600, "2026-06-01T10:01:00Z"},
        {"an hour back", nullptr, t0 + 60, 0, false, 0, 0, "2026-06-01T10:01:00Z"},
        {"forward again: only the new 100 s", nullptr, t0 + 60 + kHour + 100, 0, false, 100, 100,
         "2026-06-01T10:03:10Z"},
        {"to UTC+9 at the same moment, a minute later", nullptr, t0 + 3790 + 60, 9 * kHour, false, 60, 60,
         "2026-06-01T10:04:40Z"},
        {"back to UTC, a minute later", nullptr, t0 + 3880 + 60, 0, false, 60, 60, "2026-06-01T10:06:10Z"},
        {"ten years on, with the advert", nullptr, t0 + 3970 + 10 * kYear, 0, true, 10 * kYear,
         3 * kRevenueCap, "2036-05-29T10:06:40Z"},
        {"ten years back", nullptr, t0, 0, false, 0, 0, "2026-06-01T09:00:30Z"},
        {"to the first second of year 1", nullptr, ClockText::kMin, 0, false, 0, 0, "0001-01-01T00:00:30Z"},
        {"to the last minute of year 9999", nullptr, ClockText::kMax - 60, 0, true, kSecCap, 3 * kRevenueCap,
         "9999-12-31T23:59:29Z"},
        {"back to year 1", nullptr, ClockText::kMin, 0, false, 0, 0, "0001-01-01T00:00:30Z"},
        {"a stamp from year 1", "0001-01-01T00:00:00Z", t0, 0, false, kSecCap, kRevenueCap,
         "2026-06-01T09:00:30Z"},
        {"a stamp from year 9999", "9999-12-31T23:59:59Z", t0, 0, false, 0, 0, "2026-06-01T09:00:30Z"},
        {"an unreadable stamp", "garbage", t0 + kHour, 0, false, 0, 0, "2026-06-01T10:00:30Z"},
        {"an empty stamp", "", t0 + 2 * kHour, 0, false, 0, 0, "2026-06-01T11:00:30Z"},
        {"the older local form, at UTC+9", "2026-06-01 20:00:30", t0 + 2 * kHour + 1030, 9 * kHour, false,
         1000, 1000, "2026-06-01T11:17:40Z"},
    };
    bool quit = false;  // leave by pause and by quit in turn
    for (const Move& m : moves) {
        if (m.text) Store(m.text);
        const Result r = Run(m.start, quit = !quit, m.advert, m.offset);
        EXPECT_EQ(r.sec, m.wantSec) << m.what;
        EXPECT_EQ(r.offered, m.wantSec > GameManager::kMinSecondsAway) << m.what;
        EXPECT_EQ(r.paid, m.wantPaid) << m.what;
        EXPECT_GE(r.sec, 0) << m.what;
        EXPECT_LE(r.sec, kSecCap) << m.what;
        EXPECT_GE(r.revenue, 0) << m.what;
        EXPECT_LE(r.revenue, kRevenueCap) << m.what;
        EXPECT_EQ(StampOnDisk(), m.stampAfter) << m.what;
    }
}

TEST_F(ClockBetweenRuns, AStampThatIsNotATimeIsRewrittenAtOnceWithNoOffer) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    Prefs().SetInt(GameManager::kLastTimeKey, 123456789);  // a number where the text belongs
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    game.clock->Set(t0);
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.5);
    EXPECT_FALSE(GameManager::instance->offerOpen);
    EXPECT_EQ(StampOnDisk(), "2026-06-01T09:00:00Z") << "written at the start, before the game is left";
}
}  // namespace
