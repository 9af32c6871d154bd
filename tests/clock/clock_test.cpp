// The wall clock moved between two runs of the game, its time zone changed, and stored time stamps
// that are not times: "SaveLastTime" and the mark beside it are always written as readable UTC
// times, time away is counted from the mark only, the time away stays within [0, cap], its payout
// within [0, level x 500], and no stretch of time is paid twice (docs/reliability.md).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TestGame.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"

namespace {
// A year here is a flat 365 days with no leap days, so a date some kYear on falls a few calendar
// days early: ten of them after 1 June 2026 give 29 May 2036.
constexpr int64_t kHour = 3600, kDay = 86400, kYear = 365 * kDay;
// About 68 years. MeasureAway itself does not stop at this bound: its calendar row expects the
// full ClockText::kMax. The runs of the whole game, such as the one from a year 1 stamp, expect
// the time away to be cut down to it.
constexpr int64_t kSecCap = std::numeric_limits<int32_t>::max();  // the game's own bound on time away
// At level 8 the offline revenue is one per second away, so the seconds and the payments in the
// tables below are the same number until the cap of 8 x 500 = 4,000.
constexpr float kLevel = 8;
constexpr double kRevenueCap = kLevel * 500;

TEST(StoredStamp, OnlyTheTwoFormsTheGameWroteAreTimes) {
    ManualClock zone(0);
    // A zone other than UTC makes a mix-up of the two forms show: a UTC stamp read as local time,
    // or the other way round, would come out nine hours off.
    zone.SetUtcOffset(9 * kHour);
    // Some of these have the right length or nearly so, and fail by one character: a sign, a space
    // for a digit, full-width digits, a lower-case z. The string with a NUL inside is built with
    // its length, 20, because the plain literal would end at the NUL and leave just the date,
    // which is another case in this list.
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
    // The answer has to be nullopt and not some default time: a default would be taken as a moment
    // the player left and be paid for.
    for (const std::string& text : notTimes) EXPECT_EQ(ReadLastTime(text, zone), std::nullopt) << text;

    auto utc = ReadLastTime("2026-01-05T14:03:22Z", zone);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utc, ClockText::FromCivil(2026, 1, 5, 14, 3, 22));
    EXPECT_FALSE(utc->localForm);
    // The older local form is read in the clock's zone: 23:03 at UTC+9 is 14:03 UTC.
    auto local = ReadLastTime("2026-01-05 23:03:22", zone);
    // ASSERT and not EXPECT, since the next lines dereference the optional.
    ASSERT_TRUE(local);
    EXPECT_EQ(local->utc, utc->utc);
    EXPECT_TRUE(local->localForm);
    // Both ends of the calendar are times, and format back as they were.
    EXPECT_EQ(FormatLastTime(ReadLastTime("0001-01-01T00:00:00Z", zone)->utc), "0001-01-01T00:00:00Z");
    EXPECT_EQ(FormatLastTime(ReadLastTime("9999-12-31T23:59:59Z", zone)->utc), "9999-12-31T23:59:59Z");
}

// Builds the stored state in one expression so that a table row fits on a line. Arguments left out
// mean no long time away, no shift and the player not yet told, so A(t) is a store that holds a
// mark alone. The two spans have the same type and stand side by side: swapping them compiles and
// changes the meaning of the row.
AwayTimes A(int64_t mark, std::optional<TimeSpan> longAway = {}, std::optional<TimeSpan> shift = {},
            bool told = false) {
    AwayTimes a;
    a.mark = mark;
    a.longAway = longAway;
    a.shift = shift;
    a.behindTold = told;
    return a;
}

// The rules at one start, without the game: each row what the store holds, the clock, and what is
// counted, what the store holds from then on and what is told.
TEST(AwayTimes, TheRulesAtAStart) {
    const int64_t t = ClockText::FromCivil(2026, 6, 1, 12, 0, 0);
    // The edge of the slack is tested from both sides: exactly this far behind the mark is passed
    // over in silence, one second more is told.
    const int64_t kMin5 = kClockBehindSlack;
    using N = AwayNotice;
    // It is over a day long, the least that counts as long: an absence of exactly kDay leaves no
    // span in the rows below, kDay + 1 does.
    const TimeSpan week{t - 7 * kDay, t};  // a long time away, counted up to t
    struct Row {
        const char* what;
        AwayTimes stored;
        int64_t now;
        int64_t away;
        // The whole state is compared, so a row also checks what must stay. When the clock is
        // behind, the mark has to be kept: moving it back to the clock would let the same stretch
        // be paid again once the clock is put right.
        AwayTimes next;
        N notice;
    };
    // A shift maps the clock by the length of its span. With the shift {t - kDay, t} and the clock
    // at t - kDay + 3630, the shifted time is t + 3630; the mark is t + 30, so 3,600 s are counted
    // and the mark goes to t + 3630. The stored mark is in shifted time and the span in the store
    // is left as it was. At the span's end the clock has caught up by itself and the shift is
    // dropped.
    const Row rows[] = {
        {"the clock past the mark", A(t), t + 100, 100, A(t + 100), N::None},
        {"at the mark", A(t), t, 0, A(t), N::None},
        {"five minutes behind: nothing, not told", A(t), t - kMin5, 0, A(t), N::None},
        {"a second more: told", A(t), t - kMin5 - 1, 0, A(t, {}, {}, true), N::Behind},
        {"still behind: told once", A(t, {}, {}, true), t - kDay, 0, A(t, {}, {}, true), N::None},
        {"caught up: told again the next time", A(t, {}, {}, true), t + 5, 5, A(t + 5), N::None},
        {"within the slack, after being told", A(t, {}, {}, true), t - 60, 0, A(t), N::None},
        {"a day away is not long", A(t), t + kDay, kDay, A(t + kDay), N::None},
        {"longer is remembered", A(t), t + kDay + 1, kDay + 1, A(t + kDay + 1, TimeSpan{t, t + kDay + 1}),
         N::None},
        {"a later long one replaces it", A(t, week), t + 2 * kDay, 2 * kDay,
         A(t + 2 * kDay, TimeSpan{t, t + 2 * kDay}), N::None},
        {"a short one keeps it", A(t, week), t + 3600, 3600, A(t + 3600, week), N::None},
        {"back inside the long one: shifted, nothing paid", A(t + 600, week), t - kDay, 0,
         A(t + 600, {}, TimeSpan{t - kDay, t}, true), N::Shifted},
        {"at its first second", A(t, week), t - 7 * kDay, 0, A(t, {}, TimeSpan{t - 7 * kDay, t}, true),
         N::Shifted},
        {"before it: behind", A(t, week), t - 7 * kDay - 1, 0, A(t, week, {}, true), N::Behind},
        {"a shift counts by the shifted clock", A(t + 30, {}, TimeSpan{t - kDay, t}), t - kDay + 3630, 3600,
         A(t + 3630, {}, TimeSpan{t - kDay, t}), N::None},
        {"in a shift, the clock back again: behind", A(t + 30, {}, TimeSpan{t - kDay, t}), t - 2 * kDay, 0,
         A(t + 30, {}, TimeSpan{t - kDay, t}, true), N::Behind},
        {"in a shift, no long time away is remembered", A(t, {}, TimeSpan{t - 3 * kDay, t}), t - 1,
         3 * kDay - 1, A(t + 3 * kDay - 1, {}, TimeSpan{t - 3 * kDay, t}), N::None},
        {"no second shift inside one", A(t + kDay, week, TimeSpan{t - kDay, t}), t - 3 * kDay, 0,
         A(t + kDay, week, TimeSpan{t - kDay, t}, true), N::Behind},
        {"the clock back at the shift's end: it ends", A(t + 30, {}, TimeSpan{t - kDay, t}), t, 0, A(t + 30),
         N::None},
        {"past its end: counted by the clock alone", A(t + 30, {}, TimeSpan{t - kDay, t}), t + 130, 100,
         A(t + 130), N::None},
        {"the ends of the calendar", A(ClockText::kMin), ClockText::kMax, ClockText::kMax,
         A(ClockText::kMax, TimeSpan{ClockText::kMin, ClockText::kMax}), N::None},
        {"a shift cannot leave the calendar",
         A(ClockText::kMax, {}, TimeSpan{ClockText::kMin, ClockText::kMax - 1}), ClockText::kMax - 2, 0,
         A(ClockText::kMax, {}, TimeSpan{ClockText::kMin, ClockText::kMax - 1}), N::None},
    };
    for (const Row& r : rows) {
        // A clock found inside the remembered long time away turns that span into a shift from the
        // current clock to the span's old end, and clears the long one. This start pays nothing,
        // but later hours count again; without it the player would earn nothing until the clock
        // reached the far-off mark.
        const AwayMeasure m = MeasureAway(r.stored, r.now);
        EXPECT_EQ(m.away, r.away) << r.what;
        // The told flag is part of this state. It is set with the notice and cleared once the
        // clock is within the slack again, which is what keeps a clock that stays behind from
        // being reported at each start.
        EXPECT_EQ(m.next, r.next) << r.what;
        EXPECT_EQ(m.notice, r.notice) << r.what;
    }
}

// With the clock behind, a mark that stood still would let time spent playing be paid later as
// time away. So NextMark adds the step since the last clock reading to the mark, if that step can
// be play: not backwards and not longer than kLongestPlayStep.
TEST(AwayTimes, TheMarkMovesOnByTimePlayedWhileTheClockIsBehind) {
    const int64_t t = ClockText::FromCivil(2026, 6, 1, 12, 0, 0);
    // The shift adds one day to a clock inside it. A reading of t - kDay + 15 stands for t + 15,
    // which is past the run's mark of t + 5, so the mark takes the shifted time.
    const std::optional<TimeSpan> none, shift = TimeSpan{t - kDay, t};
    struct Row {
        const char* what;
        int64_t runMark, lastClock, now;
        std::optional<TimeSpan> shift;
        int64_t want;
    };
    // The step limit applies just while the clock is behind. At or past the mark an hour's step is
    // taken whole, as the pause row shows, while behind it one second over kLongestPlayStep adds
    // nothing. In the last row kMax - 5 plus ten seconds stops at kMax, as a later mark could not
    // be written as a stamp.
    const Row rows[] = {
        {"the clock at or past the mark: the clock", t, t, t + 10, none, t + 10},
        {"a pause absorbed, as before", t, t, t + 3600, none, t + 3600},
        {"behind: ten seconds played", t, t - kDay, t - kDay + 10, none, t + 10},
        {"behind: a minute", t, t - kDay, t - kDay + kLongestPlayStep, none, t + kLongestPlayStep},
        {"behind: a longer step is not play", t, t - kDay, t - kDay + kLongestPlayStep + 1, none, t},
        {"behind: a step back", t, t - kDay, t - kDay - 10, none, t},
        {"in a shift, by its time", t + 5, t - kDay + 5, t - kDay + 15, shift, t + 15},
        {"the shift's end passed in the run: the clock", t + 5, t - kDay + 5, t + 20, shift, t + 20},
        {"within the calendar", ClockText::kMax - 5, 0, 10, none, ClockText::kMax},
    };
    for (const Row& r : rows) EXPECT_EQ(NextMark(r.runMark, r.lastClock, r.now, r.shift), r.want) << r.what;
}

// The stored text is two stamps with one space between, the first earlier than the second. A
// backwards or empty span must read as nothing, since a shift made from it would move the clock
// back or not at all. No span is written as the empty string, which reads back as no span.
TEST(AwayTimes, SpansAreTwoUtcStampsOrNothing) {
    const TimeSpan s{ClockText::FromCivil(2026, 6, 1, 9, 0, 30),
                     ClockText::FromCivil(2036, 5, 29, 10, 6, 40)};
    EXPECT_EQ(FormatSpan(s), "2026-06-01T09:00:30Z 2036-05-29T10:06:40Z");
    EXPECT_EQ(ReadSpan(FormatSpan(s)), s);
    EXPECT_EQ(FormatSpan(std::nullopt), "");
    // The stamps inside a span must be in the UTC form. The older local form is refused here
    // though ReadLastTime takes it for a single stamp.
    for (const char* text :
         {"", "2026-06-01T09:00:30Z", "2026-06-01T09:00:30Z  2036-05-29T10:06:40Z",
          "2036-05-29T10:06:40Z 2026-06-01T09:00:30Z",  // backwards
          "2026-06-01T09:00:30Z 2026-06-01T09:00:30Z",  // empty
          "2026-06-01 09:00:30 2036-05-29T10:06:40Z", "garbage garbage garbage garbage garbage"})
        EXPECT_EQ(ReadSpan(text), std::nullopt) << text;
}

// The values expected here amount to seconds x level / 8, at most level x 500. For 84 s at level 1
// that is 10.5; for five hours at level 8 it would be 18,000 and is cut to 4,000. The cap is
// therefore reached after 4,000 s whatever the level.
TEST(OfflinePayout, RoundedLabelsTruncatedPaymentsWithinTheCap) {
    EXPECT_EQ(OfflineRevenueFor(1000, 8), 1000);
    EXPECT_EQ(OfflineRevenueFor(5 * 3600, 8), 4000);
    EXPECT_EQ(OfflineRevenueFor(84, 1), 10.5f);
    EXPECT_EQ(OfflinePayment(10.5f, 1), 10);
    // The order of the steps matters: 10.5 is truncated to 10 and then tripled to 30, whereas
    // tripling first would give 31.5 and pay 31.
    EXPECT_EQ(OfflinePayment(10.5f, 3), 30);  // truncated first: the label shows 32
    EXPECT_EQ(OfflineRevenueFor(float(kSecCap), 3e9f), 1.5e12f);
    // Three times 1.5e12 does not fit a 32-bit integer, so the payment stops at the largest one
    // instead of overflowing.
    EXPECT_EQ(OfflinePayment(1.5e12f, 3), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(OfflineRevenueFor(0, 8), 0);
    // A NaN fails every ordered comparison, so a plain limit check could let it through; the
    // result has to be 0. A negative revenue likewise pays 0 and takes nothing from the player.
    EXPECT_EQ(OfflineRevenueFor(100, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(OfflinePayment(-5, 3), 0);
}

// Runs of the whole game at level 8, the wall clock moved (and the zone changed) between them.
class ClockBetweenRuns : public GameTest {
  protected:
    void SetUp() override {
        Paths::SetSaveFolder(dir.path().string());
        // Written once for the whole table. The later runs load what the run before saved, so the
        // level has to stay 8 throughout for the expected sums to hold.
        ASSERT_TRUE(WritePlayerData({PlayerData(kLevel, 0, 1000, 0, 20)}, dir / "Player.xml").ok);
    }
    // What a fresh store reads from the disk, so only what was written out counts.
    std::string StampOnDisk() { return OnDisk(GameManager::kLastTimeKey); }
    std::string OnDisk(const char* key) {
        KeyValueStore fresh;
        EXPECT_TRUE(fresh.Open(dir.path()).ok);
        return fresh.GetString(key);
    }
    // A save folder as today's build left it: "SaveLastTime" alone.
    void StoreOldSave(const std::string& text) {
        // Time away is counted from the mark, so a mark left by the run before would win over the
        // old stamp, and a left-over span or told flag would change the outcome too.
        for (const char* key : {GameManager::kMarkKey, GameManager::kLongAwayKey, GameManager::kShiftKey,
                                GameManager::kBehindToldKey})
            Prefs().DeleteKey(key);
        Prefs().SetString(GameManager::kLastTimeKey, text);
        ASSERT_TRUE(Prefs().Save().ok);
    }
    struct Result {
        int64_t sec = -1;  // as the console's state says it: an exact integer
        float revenue = -1;
        bool offered = false;
        double paid = -1;
        AwayNotice told = AwayNotice::None;
        std::string awayText = {};  // the offer's line on how long the player was away
    };
    // Starts the game with the wall clock at `utc` in zone `offset`, collects whatever is offered
    // (three times over when `advert`), plays 30 s and leaves by pause or quit.
    Result Run(int64_t utc, bool quit, bool advert = false, int64_t offset = 0) {
        // Each run builds its own game on the same folder, so the next one starts from what this
        // one saved.
        TestGame game(dir.path());
        game.clock->SetUtcOffset(offset);
        // The manual clock is set by its local reading, hence the added offset. The row that moves
        // to UTC+9 starts at 10:05:40 UTC, which is set as 19:05:40, and the stamp written 30 s
        // later is still 10:06:10Z.
        game.clock->Set(utc + offset);
        EXPECT_TRUE(game.Start());  // the notices show when the loading routine ends
        GameManager& g = *GameManager::instance;
        PlayerManager& p = *PlayerManager::instance;
        // The revenue and its cap both depend on the level, so working them out before the player
        // is loaded would pay by the wrong one.
        EXPECT_EQ(p.level, kLevel) << "the offline step ran after the player's level was loaded";
        const json away = game.Do("state").at(0)["offline"]["sec"];
        // A 32-bit float cannot hold 2147483647 exactly and would give 2147483648, so the state
        // has to carry an integer for the bound to be checked to the second.
        EXPECT_TRUE(away.is_number_integer()) << away;
        Result r{away.get<int64_t>(), g.revenue, g.offerOpen, 0};
        r.awayText = g.awayText ? g.awayText->text : "";
        EXPECT_EQ(r.sec, g.sec);
        // The notices are known by their wording. If a text changes without these two phrases, the
        // result stays None and the rows that expect a notice fail. A run that shows a second
        // notice, of either kind, fails at the check inside.
        for (const std::string& told : TestGame::Told()) {
            const bool behind = told.find("clock is behind the time you last played") != std::string::npos;
            const bool shifted = told.find("clock was set back") != std::string::npos;
            if (behind || shifted) {
                EXPECT_EQ(r.told, AwayNotice::None) << "told once: " << told;
                r.told = behind ? AwayNotice::Behind : AwayNotice::Shifted;
            }
        }
        // The balance carries over from run to run, so the payment is measured as a difference.
        // The buttons are pressed even when nothing is offered, which is how the row with ten
        // seconds away shows that no offer means no payment.
        const double before = p.dollar;
        if (advert)
            g.OnClickAdRevenue();
        else
            g.OnClickRevenue();
        g.OnClickRevenue();  // a second tap, or a late advert reward, pays nothing more
        g.OnClickAdRevenue();
        r.paid = p.dollar - before;
        // One step of 30 s, short enough to count as play. It moves the mark on by 30 s even when
        // the clock is behind it.
        game.clock->Advance(30);
        // Both ways of leaving must write the stamp and the mark out, as the table reads them from
        // the disk after either.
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

// Each row one run (30 s of play); what it offered and paid, what it told, and what the store holds
// on the disk after it: "SaveLastTime" (the clock), the mark, the last long time away and the shift.
TEST_F(ClockBetweenRuns, TheTableOfClockMoves) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    const int64_t noon = ClockText::FromCivil(2026, 6, 1, 12, 0, 0);
    // Exactly 10 x kYear after the mark the row before leaves, 12:12:30, so the time away comes
    // out as a round figure.
    const int64_t later = noon + 10 * kYear + 12 * 60 + 30;  // ten years on: 2036-05-29 12:12:30
    using N = AwayNotice;
    struct Move {
        const char* what;
        // A null pointer and "" are different here: null goes on from the last run's store, ""
        // stores an empty stamp.
        const char* oldSave = nullptr;  // "SaveLastTime" alone, as today's build left it; else the last run's
        int64_t start = 0;              // the wall clock (UTC) at the start
        int64_t offset = 0;             // the zone's offset from UTC
        bool advert = false;
        int64_t sec = 0;
        double paid = 0;
        bool capped = false;  // the revenue stopped at its cap: the offer says so
        N told = N::None;
        const char* stamp = "";  // on the disk after the run left (30 s after its start)
        const char* mark = "";
        const char* longAway = "";
        const char* shift = "";
    };
    // The rows form a chain: a start is reckoned from the mark the row before left, so a row put
    // in or taken out changes what the following ones expect, up to the next oldSave. For example,
    // the mark is 10:02:00 after the second start behind the clock; the next start at 10:03:40
    // then counts 100 s, not the 91 minutes and more since the clock's own stamp would suggest
    // otherwise.
    const Move moves[] = {
        {.what = "first play", .start = t0, .stamp = "2026-06-01T09:00:30Z", .mark = "2026-06-01T09:00:30Z"},
        {.what = "an hour on",
         .start = t0 + 30 + kHour,
         .sec = 3600,
         .paid = 3600,
         .stamp = "2026-06-01T10:01:00Z",
         .mark = "2026-06-01T10:01:00Z"},
        {.what = "an hour back: nothing, told; the 30 s played move the mark on",
         .start = t0 + 60,
         .told = N::Behind,
         .stamp = "2026-06-01T09:01:30Z",
         .mark = "2026-06-01T10:01:30Z"},
        {.what = "still behind ten minutes later: not told again",
         .start = t0 + 690,
         .stamp = "2026-06-01T09:12:00Z",
         .mark = "2026-06-01T10:02:00Z"},
        {.what = "forward again: only the new 100 s",
         .start = t0 + kHour + 220,
         .sec = 100,
         .paid = 100,
         .stamp = "2026-06-01T10:04:10Z",
         .mark = "2026-06-01T10:04:10Z"},
        {.what = "two minutes back: nothing, not told (within the five minutes)",
         .start = t0 + kHour + 130,
         .stamp = "2026-06-01T10:02:40Z",
         .mark = "2026-06-01T10:04:40Z"},
        {.what = "to UTC+9 at the same moment, a minute later",
         .start = t0 + kHour + 340,
         .offset = 9 * kHour,
         .sec = 60,
         .paid = 60,
         .stamp = "2026-06-01T10:06:10Z",
         .mark = "2026-06-01T10:06:10Z"},
        {.what = "back to UTC, a minute later",
         .start = t0 + kHour + 430,
         .sec = 60,
         .paid = 60,
         .stamp = "2026-06-01T10:07:40Z",
         .mark = "2026-06-01T10:07:40Z"},
        {.what = "at noon: the full 4,000",
         .start = noon,
         .sec = 6740,
         .paid = kRevenueCap,
         .capped = true,
         .stamp = "2026-06-01T12:00:30Z",
         .mark = "2026-06-01T12:00:30Z"},
        {.what = "the clock two days back: nothing, told",
         .start = noon + 30 - 2 * kDay,
         .told = N::Behind,
         .stamp = "2026-05-30T12:01:00Z",
         .mark = "2026-06-01T12:01:00Z"},
        {.what = "then to 12:01: nothing (the minute since noon was played)",
         .start = noon + 60,
         .stamp = "2026-06-01T12:01:30Z",
         .mark = "2026-06-01T12:01:30Z"},
        {.what = "to the first second of year 1: nothing, told",
         .start = ClockText::kMin,
         .told = N::Behind,
         .stamp = "0001-01-01T00:00:30Z",
         .mark = "2026-06-01T12:02:00Z"},
        {.what = "back to ten minutes after the last play: only the ten minutes",
         .start = noon + 12 * 60,
         .sec = 600,
         .paid = 600,
         .stamp = "2026-06-01T12:12:30Z",
         .mark = "2026-06-01T12:12:30Z"},
        {.what = "ten years on, with the advert",
         .start = later,
         .advert = true,
         .sec = 10 * kYear,
         .paid = 3 * kRevenueCap,
         .capped = true,
         .stamp = "2036-05-29T12:13:00Z",
         .mark = "2036-05-29T12:13:00Z",
         .longAway = "2026-06-01T12:12:30Z 2036-05-29T12:12:30Z"},
        {.what = "set right, an hour after the last real play: nothing, told, shifted",
         .start = noon + 12 * 60 + 30 + kHour,
         .told = N::Shifted,
         .stamp = "2026-06-01T13:13:00Z",
         .mark = "2036-05-29T12:13:00Z",
         .shift = "2026-06-01T13:12:30Z 2036-05-29T12:12:30Z"},
        {.what = "an hour on by the clock as it is now: the hour",
         .start = noon + 12 * 60 + 60 + 2 * kHour,
         .sec = 3600,
         .paid = 3600,
         .stamp = "2026-06-01T14:13:30Z",
         .mark = "2036-05-29T13:13:30Z",
         .shift = "2026-06-01T13:12:30Z 2036-05-29T12:12:30Z"},
        {.what = "the clock back two days in the shift: nothing, told",
         .start = noon + 12 * 60 + 90 + 2 * kHour - 2 * kDay,
         .told = N::Behind,
         .stamp = "2026-05-30T14:14:00Z",
         .mark = "2036-05-29T13:14:00Z",
         .shift = "2026-06-01T13:12:30Z 2036-05-29T12:12:30Z"},
        {.what = "to the last minute of year 9999, with the advert: the shift ends",
         .start = ClockText::kMax - 60,
         .advert = true,
         .sec = kSecCap,
         .paid = 3 * kRevenueCap,
         .capped = true,
         .stamp = "9999-12-31T23:59:29Z",
         .mark = "9999-12-31T23:59:29Z",
         .longAway = "2036-05-29T13:14:00Z 9999-12-31T23:58:59Z"},
        {.what = "back to year 1, before that long time away: nothing, told",
         .start = ClockText::kMin,
         .told = N::Behind,
         .stamp = "0001-01-01T00:00:30Z",
         .mark = "9999-12-31T23:59:59Z",
         .longAway = "2036-05-29T13:14:00Z 9999-12-31T23:58:59Z"},
        {.what = "today's save, a stamp from year 1",
         .oldSave = "0001-01-01T00:00:00Z",
         .start = t0,
         .sec = kSecCap,
         .paid = kRevenueCap,
         .capped = true,
         .stamp = "2026-06-01T09:00:30Z",
         .mark = "2026-06-01T09:00:30Z",
         .longAway = "0001-01-01T00:00:00Z 2026-06-01T09:00:00Z"},
        {.what = "today's save, a stamp from year 9999: replaced, as today",
         .oldSave = "9999-12-31T23:59:59Z",
         .start = t0,
         .stamp = "2026-06-01T09:00:30Z",
         .mark = "2026-06-01T09:00:30Z"},
        {.what = "today's save, a stamp half a day ahead: kept, not told, as today",
         .oldSave = "2026-06-01T21:00:00Z",
         .start = t0,
         .stamp = "2026-06-01T09:00:30Z",
         .mark = "2026-06-01T21:00:30Z"},
        {.what = "its next start, still behind: told",
         .start = t0 + kHour,
         .told = N::Behind,
         .stamp = "2026-06-01T10:00:30Z",
         .mark = "2026-06-01T21:01:00Z"},
        {.what = "past it: from the mark",
         .start = t0 + 12 * kHour + 160,
         .sec = 100,
         .paid = 100,
         .stamp = "2026-06-01T21:03:10Z",
         .mark = "2026-06-01T21:03:10Z"},
        {.what = "today's save, an unreadable stamp",
         .oldSave = "garbage",
         .start = t0 + kHour,
         .stamp = "2026-06-01T10:00:30Z",
         .mark = "2026-06-01T10:00:30Z"},
        {.what = "today's save, an empty stamp",
         .oldSave = "",
         .start = t0 + 2 * kHour,
         .stamp = "2026-06-01T11:00:30Z",
         .mark = "2026-06-01T11:00:30Z"},
        {.what = "the older local form, at UTC+9",
         .oldSave = "2026-06-01 20:00:30",
         .start = t0 + 2 * kHour + 1030,
         .offset = 9 * kHour,
         .sec = 1000,
         .paid = 1000,
         .stamp = "2026-06-01T11:17:40Z",
         .mark = "2026-06-01T11:17:40Z"},
        {.what = "ten seconds away: no offer",
         .start = t0 + 2 * kHour + 1060 + 10,
         .sec = 10,
         .stamp = "2026-06-01T11:18:20Z",
         .mark = "2026-06-01T11:18:20Z"},
        {.what = "eleven seconds away: the offer",
         .start = t0 + 2 * kHour + 1100 + 11,
         .sec = 11,
         .paid = 11,
         .stamp = "2026-06-01T11:19:01Z",
         .mark = "2026-06-01T11:19:01Z"},
        {.what = "a second short of the cap (at level 8, 4,000 s)",
         .start = t0 + 2 * kHour + 1141 + 3999,
         .sec = 3999,
         .paid = 3999,
         .stamp = "2026-06-01T12:26:10Z",
         .mark = "2026-06-01T12:26:10Z"},
        {.what = "exactly the cap",
         .start = t0 + 3 * kHour + 1570 + 4000,
         .sec = 4000,
         .paid = kRevenueCap,
         .capped = true,
         .stamp = "2026-06-01T13:33:20Z",
         .mark = "2026-06-01T13:33:20Z"},
    };
    bool quit = false;  // leave by pause and by quit in turn
    for (const Move& m : moves) {
        if (m.oldSave) StoreOldSave(m.oldSave);
        // The flag is flipped in the call, so the first row quits, the second pauses, and so on.
        // Adding a row swaps the way of leaving for all rows after it.
        const Result r = Run(m.start, quit = !quit, m.advert, m.offset);
        EXPECT_EQ(r.sec, m.sec) << m.what;
        // The limit itself gives no offer: the rows with 10 s and 11 s away stand on either side
        // of it.
        EXPECT_EQ(r.offered, m.sec > 10) << m.what << ": offered after more than 10 s away";
        EXPECT_EQ(r.paid, m.paid) << m.what;
        EXPECT_EQ(r.told, m.told) << m.what;
        // The cap of 4,000 s is 66 minutes and 40 seconds, given in whole minutes. The line must
        // appear from exactly 4,000 s on and be missing at 3,999 s.
        EXPECT_EQ(r.awayText.find("earnings build up for 66 minutes at most.") != std::string::npos, m.capped)
            << m.what << ": " << r.awayText;
        EXPECT_GE(r.sec, 0) << m.what;
        EXPECT_LE(r.sec, kSecCap) << m.what;
        EXPECT_GE(r.revenue, 0) << m.what;
        EXPECT_LE(r.revenue, kRevenueCap) << m.what;
        // The stamp follows the clock even when that has gone back, while the mark stays ahead.
        // Comparing both shows that the two are kept apart.
        EXPECT_EQ(OnDisk(GameManager::kLastTimeKey), m.stamp) << m.what;
        EXPECT_EQ(OnDisk(GameManager::kMarkKey), m.mark) << m.what;
        EXPECT_EQ(OnDisk(GameManager::kLongAwayKey), m.longAway) << m.what;
        EXPECT_EQ(OnDisk(GameManager::kShiftKey), m.shift) << m.what;
    }
}

TEST_F(ClockBetweenRuns, AStampThatIsNotATimeIsRewrittenAtOnceWithNoOffer) {
    const int64_t t0 = ClockText::FromCivil(2026, 6, 1, 9, 0, 0);
    Prefs().SetInt(GameManager::kLastTimeKey, 123456789);  // a number where the text belongs
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    game.clock->Set(t0);
    // The game is neither paused nor quit in this test, so the stamp found on the disk at the end
    // can come from the start alone.
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.5);
    EXPECT_FALSE(GameManager::instance->offerOpen);
    // The stamp equals the start time to the second. Left as it was, the unusable value would be
    // met again at the next start and the time away before that would be lost too.
    EXPECT_EQ(StampOnDisk(), "2026-06-01T09:00:00Z") << "written at the start, before the game is left";
}
}  // namespace
