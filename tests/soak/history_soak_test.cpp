// A simulated month of play in the history: the store stays under 2 MB, a week adds under a megabyte, and
// nothing grows without bound (a day of minutes, 30 days of hours, a row a day).
#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.h"
#include "core/History.h"

namespace fs = std::filesystem;

namespace {
// A busy minute of a built-up tower: six storeys, a dozen breads, every kind of payment.
history::Row BusyMinute(long long m) {
    history::Row r;
    r.seconds = 60;
    r.dollarsEarned = 25000 + m % 977;
    r.dollarsSpent = 4000 + m % 313;
    r.goldEarned = m % 7 == 0;
    r.goldSpent = m % 50 == 0 ? 5 : 0;
    r.exp = 24000 + m % 911;
    r.breads = 320 + m % 41;
    r.critical = 40 + m % 13;
    r.salesDollars = 24000 + m % 977;
    r.customerBreads = 12;
    r.customerDollars = 2400;
    const char* breads[] = {"Baguette",        "Croissant",      "Bagel",      "Donut",
                            "StrawberryDonut", "ChocolateDonut", "CreamDonut", "Muffin",
                            "StrawberryCake",  "ChocolateCake",  "Castella",   "Pretzel"};
    for (int i = 0; i < 12; ++i) r.byBread[breads[i]] = 20 + (m + i) % 17;
    for (int f = 0; f < 6; ++f) {
        history::FloorRow& row = r.floors[f];
        row.dollars = 4000 + (m * (f + 1)) % 500;
        row.breads = 50 + f;
        row.seconds = {250.3 + f, 40.7, 9.1 * (f % 2)};
    }
    return r;
}

uintmax_t StoreBytes(const fs::path& dir) {
    uintmax_t bytes = 0;
    for (const char* f : {"bakeworks.db", "bakeworks.db-wal", "bakeworks.db-shm"})
        if (fs::exists(dir / f)) bytes += fs::file_size(dir / f);
    return bytes;
}
}  // namespace

TEST(Soak, AMonthOfHistoryKeepsTheStoreUnderTwoMegabytes) {
    TestFolder dir(TestFolder::Medium::Memory);
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    HistoryManager& h = *HistoryManager::instance;
    const uintmax_t empty = StoreBytes(dir.path());
    long long m = 0;
    for (; m < 7 * 1440; ++m) h.Record(BusyMinute(m));
    const uintmax_t week = StoreBytes(dir.path());
    for (; m < 31 * 1440; ++m) h.Record(BusyMinute(m));
    const uintmax_t month = StoreBytes(dir.path());
    std::cout << "store: " << empty << " bytes empty, " << week << " after a week, " << month
              << " after a month\n";
    // The database's pages run about half full as rows grow in place (an hour's row all hour).
    EXPECT_LT(week - empty, 1024u * 1024) << "a week of a busy tower adds well under a megabyte";
    EXPECT_LT(month, 2u * 1024 * 1024);
    EXPECT_EQ(h.MinuteRows(), size_t(HistoryManager::kMinuteRows));
    EXPECT_EQ(h.HourRows(), size_t(HistoryManager::kHourRows));
    EXPECT_EQ(h.DayRows(), 31u);
    EXPECT_EQ(Prefs().KeysWithPrefix("History.").size(),
              size_t(HistoryManager::kMinuteRows + HistoryManager::kHourRows + 31 + 1));
}
