/*
 * Converts between civil dates and seconds since 0001-01-01, and reads the system clock in that
 * form. Text and calendar fields become a day number plus the seconds of the day, and Format takes
 * the same path backwards. The date arithmetic counts years from 1 March, so a leap day falls at
 * the end of a year. Range checks sit at the edges, in Parse, Format and the clamps; the helpers
 * between them trust their input.
 */
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace {
// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the year before.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0..399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Gives the days before a month counted from March: April is month 1, (153 + 2) / 5 = 31, the
    // length of March. For 2000-03-01 doy and doe are 0 and era is 5, so the result is 730485 -
    // 306 = 730179.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // days count from 0000-03-01; 0001-01-01 is 306 days later
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 306;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula: day 31 gives 157 / 153 = 1, April, and the next line gives
    // day 1.
    int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y += m <= 2;
}

bool ValidDate(int y, int mo, int d) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1) return false;
    // 2000 is a leap year and 1900 is not, so 29 February passes only for the first.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
}
}  // namespace

int64_t ClockText::YearOf(int64_t t) {
    int64_t y;
    int m, d;
    CivilFromDays(t / 86400, y, m, d);
    return y;
}

// Checks nothing: an hour of 24 simply runs into the next day. Callers pass fields that are
// already valid.
int64_t ClockText::FromCivil(int y, int mo, int d, int h, int mi, int s) {
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::string ClockText::Format(int64_t t) {
    // Clamping keeps the year at four digits and the value non-negative; with a negative t,
    // division and remainder would round towards zero and give wrong fields.
    if (t < kMin) t = kMin;
    if (t > kMax) t = kMax;
    int64_t days = t / 86400, rem = t % 86400;
    int64_t y;
    int m, d;
    CivilFromDays(days, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d %02d:%02d:%02d", (long long)y, m, d, int(rem / 3600),
                  int(rem / 60 % 60), int(rem % 60));
    return buf;
}

std::optional<int64_t> ClockText::Parse(const std::string& text) {
    // Read by hand, digit by digit: scanf's %d would take signs and spaces, and wrap a number too
    // long for an int (a stored "4294969296-01-01" read back as the year 2000).
    size_t p = 0;
    // Reads one to `most` digits and fails if another digit follows, so "12345-01-01" is refused
    // and "2024-1-5" is accepted. Four digits at most cannot overflow an int.
    auto number = [&](int most, int& out) {
        const size_t start = p;
        int v = 0;
        while (p < text.size() && p - start < size_t(most) && text[p] >= '0' && text[p] <= '9')
            v = v * 10 + (text[p++] - '0');
        out = v;
        return p > start && !(p < text.size() && text[p] >= '0' && text[p] <= '9');
    };
    // Moves on only when it matches, so a failed try for ' ' can be followed by one for 'T' at the
    // same place.
    auto separator = [&](char c) {
        if (p >= text.size() || text[p] != c) return false;
        ++p;
        return true;
    };
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!number(4, y) || !separator('-') || !number(2, mo) || !separator('-') || !number(2, d))
        return std::nullopt;
    // A date alone means midnight; once anything follows it, the full time is required.
    if (p < text.size()) {
        if (!separator(' ') && !separator('T')) return std::nullopt;
        if (!number(2, h) || !separator(':') || !number(2, mi) || !separator(':') || !number(2, s))
            return std::nullopt;
    }
    if (p != text.size()) return std::nullopt;
    if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s);
}

namespace {
// tm counts years from 1900 and months from 0. A leap second, 60, is folded into 59, the highest
// second Parse accepts.
int64_t FromTm(const std::tm& t) {
    return ClockText::FromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                t.tm_sec > 59 ? 59 : t.tm_sec);
}
}  // namespace

// Near either end of the range the zone offset can carry a UTC time outside it: kMin in a zone one
// hour ahead would be -3600.
int64_t ManualClock::ClampTime(int64_t t) {
    return t < ClockText::kMin ? ClockText::kMin : t > ClockText::kMax ? ClockText::kMax : t;
}

int64_t SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FromTm(local);
}

int64_t SystemClock::UtcNow() const {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return FromTm(utc);
}

int64_t SystemClock::UtcFromLocal(int64_t local) const {
    int64_t days = local / 86400, rem = local % 86400;
    std::tm t{};
    // The zone's rules at that date (daylight saving time included) where the C library knows them.
    const int64_t y = ClockText::YearOf(local);
    if (y >= 1902 && y <= 9999) {
        t.tm_year = int(y - 1900);
        t.tm_mon = 0;
        // The day of the year is given as a day of January, which mktime normalises: 1 February
        // goes in as 32 January.
        t.tm_mday = 1 + int(days - ClockText::FromCivil(int(y), 1, 1, 0, 0, 0) / 86400);
        t.tm_hour = int(rem / 3600);
        t.tm_min = int(rem / 60 % 60);
        t.tm_sec = int(rem % 60);
        // A negative value leaves it to mktime to decide whether daylight saving applied at that
        // date.
        t.tm_isdst = -1;
        std::time_t when = std::mktime(&t);
        std::tm utc{};
        // mktime reports failure as -1, and then the present offset below is used instead.
        if (when != std::time_t(-1) && gmtime_r(&when, &utc)) return FromTm(utc);
    }
    // Otherwise today's offset.
    const int64_t utc = local - (Now() - UtcNow());
    // The offset is local minus UTC, 7200 in a zone two hours ahead, and taking it off near the
    // ends of the range could leave it.
    return utc < ClockText::kMin ? ClockText::kMin : utc > ClockText::kMax ? ClockText::kMax : utc;
}
