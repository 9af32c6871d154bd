#pragma once
#include <cstdint>
#include <optional>
#include <string>

class WallClock;

// ---- The stored times of the offline revenue ----
// Stored as UTC, "2026-06-01T09:00:30Z", so that a change of time zone or of daylight saving time
// moves nothing. Games before that stored local time, "2026-06-01 18:00:30"; such a stamp is read
// once, in the zone of the clock, and rewritten in UTC.
std::string FormatLastTime(int64_t utc);
struct StoredLastTime {
    int64_t utc = 0;
    bool localForm = false;  // the older local text
};
// Nothing when the text is neither form.
std::optional<StoredLastTime> ReadLastTime(const std::string& text, const WallClock& clock);

// Seconds from `then` to `now`, clamped to [0, cap]: a clock set back counts as no time away, and
// no subtraction can overflow whatever the inputs.
int64_t ElapsedSeconds(int64_t then, int64_t now, int64_t cap);

// ---- Time away, counted from a mark that never moves back (docs/reliability.md) ----
// The mark is the latest time the game has stored (and, while the clock is behind it, moved on by
// the time played): time away is counted from it only, so a clock set back and forward again
// cannot pay the same stretch twice.

// A clock more than this behind the mark is told about once and pays nothing until it catches up;
// up to it (a network time correction, a restored backup) it only pays nothing.
constexpr int64_t kClockBehindSlack = 5 * 60;
// Time away longer than this is remembered (LongAway), so that a wrong date far ahead can be set
// right without stopping offline income until the clock reaches it.
constexpr int64_t kLongAway = 86400;
// While the clock is behind the mark, a step of the clock between two stamps of one run counts as
// time played, and moves the mark on, up to this (stamps come every 10 s in play).
constexpr int64_t kLongestPlayStep = 60;
// A save from before the mark holds only "SaveLastTime": its first start counts from it as that
// build did, unless it lies more than this ahead of the clock (then from now).
constexpr int64_t kLastTimeSlack = 86400;

// From `from` to `to`, both UTC.
struct TimeSpan {
    int64_t from = 0, to = 0;
    bool operator==(const TimeSpan&) const = default;
};
// "2026-06-01T09:00:30Z 2026-06-03T10:00:00Z"; "" for none. Reading takes only that form.
std::string FormatSpan(const std::optional<TimeSpan>& span);
std::optional<TimeSpan> ReadSpan(const std::string& text);

// What the key-value store keeps besides "SaveLastTime".
struct AwayTimes {
    int64_t mark = 0;  // "SaveLastTimeMark"
    // "SaveLastTimeLongAway": the last time away of more than kLongAway that was counted, from the
    // mark before it to the time it was counted up to.
    std::optional<TimeSpan> longAway;
    // "SaveLastTimeShift": after the clock was set back into that stretch, the clock's `from` is
    // the game's `to`, for as long as the clock stays before `to`.
    std::optional<TimeSpan> shift;
    bool behindTold = false;  // "SaveLastTimeBehindTold": the player heard the clock is behind
    bool operator==(const AwayTimes&) const = default;
};

// The game's time at the clock's `now`: the clock itself, or the clock shifted.
int64_t GameTime(const std::optional<TimeSpan>& shift, int64_t now);

enum class AwayNotice {
    None,
    Behind,   // the clock is far behind the mark: nothing until it catches up
    Shifted,  // the clock was set back into the last long time away: counted from it as it is now
};
struct AwayMeasure {
    int64_t away = 0;  // seconds away to pay for (not capped)
    AwayTimes next;    // from this start on; next.mark is the mark the run counts on from
    AwayNotice notice = AwayNotice::None;
};
// The start of the play scene at the clock's `now`, with what the store holds:
// - the clock (shifted, while a shift holds) at or past the mark less kClockBehindSlack: time away
//   is from the mark to it; a long one is remembered;
// - further behind, inside the last long time away (and no shift yet): the shift begins, so that
//   the clock as it is now stands for the end of that stretch; nothing is paid, and it is told;
// - otherwise behind: nothing is paid, and it is told once until a start finds the clock caught up.
AwayMeasure MeasureAway(const AwayTimes& stored, int64_t now);

// The run's mark at a stamp at the clock's `now`, the run's last stamp having been at `lastClock`:
// the game's time once it reaches the mark; before that the mark moves on by the clock's step
// since the last stamp (time played), a step back or one longer than kLongestPlayStep by nothing.
int64_t NextMark(int64_t runMark, int64_t lastClock, int64_t now, const std::optional<TimeSpan>& shift);
