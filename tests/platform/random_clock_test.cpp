// The seedable random source and the wall clock's text form.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

// Checks the number ranges and repeatability of Random, and ClockText's conversion between text
// and seconds counted from 0001-01-01. The random tests use fixed seeds, so a failure can be
// repeated. For the clock, a table of known moments pins down absolute values, a walk over every
// day shows that Format and Parse undo each other, and a list of bad texts marks what Parse must
// refuse.
struct RangeCase {
    int min, max;
};

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, NeverReturnsMaxAndCoversEveryValue) {
    const auto [lo, hi] = GetParam();
    Random r(42);
    std::set<int> seen;
    // The widest range has 100 values, so each is expected about 200 times; a value missing after
    // this many draws points to the range and not to chance.
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LT(v, hi);
        seen.insert(v);
    }
    // The checks above keep each draw within lo to hi - 1, so reaching hi - lo distinct values
    // means that all of them came up.
    EXPECT_EQ(int(seen.size()), hi - lo);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomRange,
                         ::testing::Values(RangeCase{0, 2}, RangeCase{0, 10}, RangeCase{1, 61},
                                           RangeCase{-3, 4}, RangeCase{0, 100}));

TEST(Random, DegenerateAndExtremeRanges) {
    Random r(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(r.Range(5, 5), 5);
        EXPECT_EQ(r.Range(9, 3), 9) << "an empty range gives its lower bound";
        // The distance between these bounds is 2^32 - 1, too large for an int, so the span has to
        // be computed in a wider or unsigned type.
        EXPECT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX);
        float f = r.Range(0.25f, 0.75f);
        EXPECT_GE(f, 0.25f);
        // The float range may return its upper bound, unlike the int range.
        EXPECT_LE(f, 0.75f);
    }
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(2026), b(2026), c(2027);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 1000000);
        ASSERT_EQ(x, b.Range(0, 1000000)) << "draw " << i;
        // Draws from `c` on every pass, even once a difference is found. Single draws from two
        // seeds may coincide, so one difference anywhere is enough.
        differs |= x != c.Range(0, 1000000);
    }
    EXPECT_TRUE(differs) << "another seed gives another sequence";
    a.Seed(5);
    b.Seed(5);
    EXPECT_EQ(a.Next(), b.Next());
}

// ---- clock text --------------------------------------------------------------------------------

struct Moment {
    const char* text;
    int64_t seconds;  // from 0001-01-01 00:00:00
};

class ClockMoments : public ::testing::TestWithParam<Moment> {};

TEST_P(ClockMoments, ParseAndFormatRoundTrip) {
    const Moment& m = GetParam();
    auto t = ClockText::Parse(m.text);
    ASSERT_TRUE(t.has_value()) << m.text;
    EXPECT_EQ(*t, m.seconds) << m.text;
    EXPECT_EQ(ClockText::Format(*t), m.text);
}

constexpr int64_t kDay = 86400;
constexpr int64_t kEpoch = 62135596800;  // 1970-01-01, 719162 days after 0001-01-01

// Many rows sit on either side of a boundary. 2000-02-29 is day 11016 after the epoch and
// 2000-03-01 is day 11017, so 2000 counts as a leap year; 2100-03-01 at day 47541 leaves no room
// for a 29 February in 2100.
INSTANTIATE_TEST_SUITE_P(Dates, ClockMoments,
                         ::testing::Values(Moment{"0001-01-01 00:00:00", 0}, Moment{"0001-01-01 00:00:01", 1},
                                           Moment{"0001-12-31 23:59:59", 365 * kDay - 1},
                                           Moment{"0002-01-01 00:00:00", 365 * kDay},
                                           Moment{"1969-12-31 23:59:59", kEpoch - 1},
                                           Moment{"1970-01-01 00:00:00", kEpoch},
                                           Moment{"2000-02-29 12:00:00", kEpoch + 11016 * kDay + 12 * 3600},
                                           Moment{"2000-03-01 00:00:00", kEpoch + 11017 * kDay},
                                           Moment{"2024-02-29 23:59:59", kEpoch + 19783 * kDay - 1},
                                           Moment{"2100-03-01 00:00:00", kEpoch + 47541 * kDay},
                                           Moment{"9999-12-31 23:59:59", ClockText::kMax}));

TEST(ClockText, EveryDayFromYearOneToNineThousandNineHundredNinetyNineRoundTrips) {
    // One moment in every day, at a second that walks through the day.
    int64_t days = ClockText::kMax / kDay + 1;
    // 9999 years of 365 days plus 2424 leap days. kMax is the last second of the last day, so the
    // division gives 3652058 and the added 1 counts that day too.
    EXPECT_EQ(days, 3652059);
    for (int64_t d = 0; d < days; ++d) {
        // Each day's time is 7919 s (2:11:59) later than the day before, wrapping at midnight: day
        // 11 gives 87109 - 86400 = 709 s, or 00:11:49. The remainder keeps t inside day d, so it
        // cannot pass kMax.
        int64_t t = d * kDay + (d * 7919) % kDay;
        std::string text = ClockText::Format(t);
        auto back = ClockText::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, t) << text;
    }
}

TEST(ClockText, AcceptsTheDateAloneAndTheTSeparator) {
    // A date without a time means midnight.
    EXPECT_EQ(ClockText::Parse("2026-01-05"), ClockText::Parse("2026-01-05 00:00:00"));
    EXPECT_EQ(ClockText::Parse("2026-01-05T14:03:22"), ClockText::Parse("2026-01-05 14:03:22"));
}

TEST(ClockText, RejectsBadText) {
    // Covers missing parts, extra characters, years outside 1 to 9999 and fields just past their
    // range. 1900 and 2100 divide by 100 but not by 400, so they have no 29 February.
    for (const char* bad : {"",
                            "garbage",
                            "2026",
                            "2026-01",
                            "2026-01-05 14:03",
                            "2026-01-05 14:03:22 ",
                            "2026-01-05x14:03:22",
                            "2026-01-05 14:03:22Z",
                            "2023-02-29 00:00:00",
                            "1900-02-29",
                            "2100-02-29",
                            "0000-12-31 00:00:00",
                            "10000-01-01 00:00:00",
                            "-001-01-01",
                            "2026-13-01",
                            "2026-00-10",
                            "2026-04-31",
                            "2026-01-00",
                            "2026-01-05 24:00:00",
                            "2026-01-05 12:60:00",
                            "2026-01-05 12:00:60",
                            "2026-01-05 -1:00:00"})
        EXPECT_FALSE(ClockText::Parse(bad).has_value()) << '"' << bad << '"';
}

}  // namespace
