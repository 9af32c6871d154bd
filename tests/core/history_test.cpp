// The history of play: what an hour of play records against the sales log, the storeys' machine
// time, the rows it keeps and where the chart puts them, and a damaged or moved-clock history.
#include "core/History.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "core/GameSettings.h"
#include "selling/SalesLog.h"

using history::MachineState;
using history::Row;
using history::Span;

namespace {
// Looks the manager up again on each call, since some tests build several games in turn. The
// instance must not be null, so a test calls this only after its game has started.
HistoryManager& History() {
    return *HistoryManager::instance;
}

// A played minute that earned `dollars` (and as much experience) from one bread.
Row Minute(long long dollars) {
    // Earned dollars, sales dollars and experience are all one number here, so a test can tell a
    // minute by its amount. Machine time is left unset, so these rows say nothing about worn or
    // working shares.
    Row r;
    r.seconds = 60;
    r.dollarsEarned = r.exp = r.salesDollars = dollars;
    r.breads = 1;
    r.byBread["Baguette"] = 1;
    r.floors[0].dollars = dollars;
    return r;
}

// One state's part of all the machine seconds on a storey. The result is 0 when no machine time
// was recorded, but a storey with no entry at all makes at() throw.
double Share(const Row& r, int floor, MachineState s) {
    const auto& f = r.floors.at(floor).seconds;
    const double all = f[0] + f[1] + f[2];
    return all > 0 ? f[size_t(s)] / all : 0;
}
}  // namespace

TEST_F(GameTest, AnHourOfPlayRecordsWhatTheSalesLogCounts) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // Empty slots give no record and are skipped.
    for (Slot* s : SlotManager::instance->slots)  // the line sells all hour
        if (auto* m = TestGame::Rec(s->machine)) m->currentDurability = 1000000000;
    game.Run(3600);
    const SalesLog& log = SalesLog::Get();
    ASSERT_GT(log.count(), 100) << "the starting line should sell all hour";
    const history::Totals t = History().TotalsNow();
    EXPECT_EQ(t.breads, log.count());
    EXPECT_EQ(t.dollarsEarned, log.dollars()) << "the new game's line earns from sales only";
    EXPECT_NEAR(t.seconds, 3600, 0.1);
    // The seconds are summed from frames, so the sixtieth minute may still be open when the run
    // ends; 59 closed ones are enough.
    EXPECT_GE(t.minutes, 59);
    // This sum includes the minute still being filled, which is why it can equal the log exactly.
    const Row hour = History().Sum(Span::Day);
    EXPECT_EQ(hour.salesDollars, log.dollars());
    EXPECT_GE(hour.exp, log.exp()) << "sales pay their experience, and the rails theirs";
    ASSERT_EQ(hour.floors.count(0), 1u);
    EXPECT_EQ(hour.floors.at(0).breads, log.count()) << "every bread is sold on the first storey";
    for (const auto& [name, n] : hour.byBread) {
        nlohmann::json by = log.ToJson()["totals"]["byBread"];
        ASSERT_TRUE(by.contains(name)) << name;
        EXPECT_EQ(n, by[name]["count"].get<long long>()) << name;
    }
    // The rows on the disk hold the same: a start reads them back.
    const long long dollars = History().Sum(Span::Day).dollarsEarned - History().current().dollarsEarned;
    // The open minute has no row on the disk and is lost by loading, so the expected amount was
    // taken beforehand with current() subtracted.
    game.Do("call HistoryManager.Load");
    EXPECT_EQ(History().Sum(Span::Day).dollarsEarned, dollars);
}

TEST_F(GameTest, AStoreyWithAWornMachineShowsItsWornShare) {
    // What is recorded must not depend on whether the status badges are shown, so both settings
    // expect the same shares.
    for (bool badges : {true, false}) {
        SCOPED_TRACE(badges ? "badges on" : "badges off");
        TestFolder folder;
        TestGame game(folder.path());
        ASSERT_TRUE(game.Start());
        GameSettings::instance->SetMachineStatus(badges);
        int machines = 0;
        for (Slot* s : SlotManager::instance->slots)
            if (auto* m = TestGame::Rec(s->machine)) {
                // A durability of 0 makes the first machine worn from the beginning, while the
                // others have far too much to wear out within the run.
                m->currentDurability = machines == 0 ? 0 : 1000000000;  // the first worn out
                ++machines;
            }
        ASSERT_EQ(machines, 5);
        game.Run(120);
        const Row r = History().Recent(HistoryManager::kRateMinutes);
        // With five machines over 120 s there are 600 machine seconds, 120 of them worn: a share
        // of 0.2.
        EXPECT_NEAR(Share(r, 0, MachineState::Worn), 1.0 / machines, 0.01);
        EXPECT_GT(Share(r, 0, MachineState::Working), 0.5);
    }
}

TEST_F(GameTest, TheHistoryKeepsADayOfMinutesAndAMonthOfHours) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    HistoryManager& h = History();
    // The row counts below are worked out from this starting number, and the chart sums hold only
    // if no earlier minute was recorded.
    const long long n0 = h.TotalsNow().minutes;
    ASSERT_EQ(n0, 0) << "the start takes less than a minute";
    // Two days and a bit: minute m earns m dollars.
    const long long played = 2 * 1440 + 90;
    // 2970 minutes are recorded directly, without running frames; the first earns 1 dollar and the
    // newest 2970.
    for (long long m = 0; m < played; ++m) h.Record(Minute(m + 1));
    EXPECT_EQ(h.MinuteRows(), size_t(HistoryManager::kMinuteRows));
    // A period that has only begun has its row too: 2969 / 60 + 1 gives 50 hours, and 2969 / 1440
    // + 1 gives 3 days.
    EXPECT_EQ(h.HourRows(), size_t((n0 + played - 1) / 60 + 1));
    EXPECT_EQ(h.DayRows(), size_t((n0 + played - 1) / 1440 + 1));
    // Old minutes must leave the store as well as memory, or the save would grow with play.
    EXPECT_EQ(Prefs().KeysWithPrefix("History.m.").size(), size_t(HistoryManager::kMinuteRows));
    EXPECT_EQ(h.TotalsNow().bestMinute, played);

    struct Case {
        Span span;
        size_t lastColumnMinutes;
        long long lastColumnDollars;  // the newest column: the minutes it holds added up
    };
    const long long last = played;  // the newest minute's dollars
    // An hour column is one minute, 2970 dollars. A day column is twenty: 20 * 2970 less 0 + 1 +
    // ... + 19 = 190, so 59210. As 2970 is no multiple of 20, a full last column also shows that
    // columns count back from the newest minute.
    const Case cases[] = {
        {Span::Hour, 1, last}, {Span::Day, 20, 20 * last - 190},  // last, last-1, ... last-19
    };
    for (const Case& c : cases) {
        const auto chart = h.Chart(c.span);
        ASSERT_EQ(chart.size(), size_t(HistoryManager::Columns(c.span)));
        EXPECT_NEAR(chart.back().seconds, 60.0 * c.lastColumnMinutes, 1e-6);
        EXPECT_EQ(chart.back().dollars, c.lastColumnDollars);
    }
    // The month is by hours: every minute played shows, once.
    long long month = 0;
    double seconds = 0;
    for (const history::Column& c : h.Chart(Span::Month)) {
        month += c.dollars;
        seconds += c.seconds;
    }
    // 1 + 2 + ... + 2970 = 4411935. An hour shown twice or left out between columns would change
    // this sum or the seconds.
    EXPECT_EQ(month, played * (played + 1) / 2);
    EXPECT_NEAR(seconds, 60.0 * played, 1e-6);
}

TEST_F(GameTest, EveryMinuteIsCommittedAsItCloses) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        History().Record(Minute(42));
        // No quit, no pause: what a kill leaves is the store's file as it is now.
        KeyValueStore other;
        // The copy is taken while the game still runs, so nothing written on closing can help the
        // test pass.
        const std::filesystem::path copy = dir.path() / "copy";
        std::filesystem::create_directories(copy);
        // With SQLite's write-ahead log, recent commits may be only in the -wal file, so it must
        // travel with the database. It need not exist, hence the check.
        for (const char* f : {"bakeworks.db", "bakeworks.db-wal"})
            if (std::filesystem::exists(dir.path() / f)) std::filesystem::copy_file(dir.path() / f, copy / f);
        ASSERT_TRUE(other.Open(copy).ok);
        const auto keys = other.KeysWithPrefix("History.m.");
        ASSERT_FALSE(keys.empty());
        // Rows are stored as arrays, and the element at index 2 carries this minute's 42 dollars.
        EXPECT_EQ(nlohmann::json::parse(other.GetString(keys.back()))[2], 42) << other.GetString(keys.back());
    }
}

TEST_F(GameTest, ADamagedHistoryIsSetAsideAndStartsAgainToldOnce) {
    struct Case {
        const char* what;
        const char* key;
        // Null means a copy of the valid row 2, so that only the key it is stored under is wrong.
        const char* value;
    };
    // Three minutes are recorded before the damage, giving rows 0 to 2. A row's first element is
    // its own number, so one that begins with 1 is out of place under key 0.
    const Case cases[] = {
        {"totals that are not JSON", "History.totals", "{\"minutes\": 3"},
        {"a row that is not a row", "History.m.0", "{\"n\": 1}"},
        {"a negative count", "History.m.1", "[1, 60, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, [], 1]"},
        {"a row in another's place", "History.m.0", "[1, 60, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, [], 1]"},
        {"a row beyond the totals", "History.m.99", nullptr},
        {"a key of no kind", "History.q.1", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the set-aside file's number at 1.
        TestFolder folder;
        {
            TestGame game(folder.path());
            ASSERT_TRUE(game.Start());
            for (int i = 0; i < 3; ++i) History().Record(Minute(10));
            // A key outside the history, to show that setting the history aside leaves the rest of
            // the save alone.
            Prefs().SetString("SomethingElse", "kept");
        }
        {
            KeyValueStore store;  // the damage, with the game closed
            ASSERT_TRUE(store.Open(folder.path()).ok);
            store.SetString(c.key, c.value ? std::string(c.value) : store.GetString("History.m.2"));
            ASSERT_TRUE(store.Save().ok);
        }
        {
            TestGame game(folder.path());
            ASSERT_TRUE(game.Start());
            const std::vector<std::string> told = TestGame::Told();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find("history"), std::string::npos) << told[0];
            // One bad row discards the whole history, not just that row.
            EXPECT_EQ(History().TotalsNow().minutes, 0);
            EXPECT_EQ(Prefs().GetString("SomethingElse"), "kept");
            const std::string aside = ReadText(folder.path() / "history.damaged-1");
            EXPECT_NE(aside.find(c.key), std::string::npos) << "what was set aside keeps the bad row";
            // It records afresh and says nothing more.
            History().Record(Minute(7));
            EXPECT_EQ(History().TotalsNow().minutes, 1);
        }
        {
            // The second start finds only what was recorded after the reset, so there is nothing
            // left to tell.
            TestGame game(folder.path());
            ASSERT_TRUE(game.Start());
            EXPECT_TRUE(TestGame::Told().empty());
            EXPECT_GE(History().TotalsNow().minutes, 1);
        }
    }
}

TEST_F(GameTest, MovingTheClockLeavesPlayedMinutesInOrder) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    const long long first = History().TotalsNow().minutes;
    game.Run(60);
    // Three days back, then forty forward: a history keyed by the wall clock would put these
    // minutes out of order or leave gaps.
    game.clock->Advance(-3 * 86400);
    game.Run(60);
    game.clock->Advance(40 * 86400);
    game.Run(60);
    const long long last = History().TotalsNow().minutes;
    EXPECT_EQ(last - first, 3) << "a minute of play is one row, whatever the clock says";
    // One key for each counted minute means that no row was overwritten when the clock went back.
    EXPECT_EQ(Prefs().KeysWithPrefix("History.m.").size(), size_t(last));
    // A day row stands for 1440 played minutes, not a calendar date, so these few minutes share
    // one.
    EXPECT_EQ(History().DayRows(), 1u);
}
