#include "core/LastTime.h"

#include <algorithm>

#include "platform/Clock.h"

std::string FormatLastTime(int64_t utc) {
    std::string text = ClockText::Format(utc);  // "YYYY-MM-DD HH:MM:SS"
    text[10] = 'T';
    return text + "Z";
}

std::optional<StoredLastTime> ReadLastTime(const std::string& text, const WallClock& clock) {
    // Exactly the two forms the game ever wrote, 19 characters and the 'Z' of UTC; nothing shorter
    // (the clock's parser also takes a bare date).
    if (text.size() == 20 && text[10] == 'T' && text[19] == 'Z') {
        auto t = ClockText::Parse(text.substr(0, 19));
        if (!t) return std::nullopt;
        return StoredLastTime{*t, false};
    }
    if (text.size() == 19 && text[10] == ' ') {
        auto t = ClockText::Parse(text);
        if (!t) return std::nullopt;
        return StoredLastTime{clock.UtcFromLocal(*t), true};
    }
    return std::nullopt;
}

int64_t ElapsedSeconds(int64_t then, int64_t now, int64_t cap) {
    if (cap <= 0 || now <= then) return 0;
    int64_t diff;
    if (__builtin_sub_overflow(now, then, &diff)) return cap;  // only positive overflow is possible here
    return diff < cap ? diff : cap;
}

namespace {
std::optional<int64_t> ReadUtc(const std::string& text) {
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z') return std::nullopt;
    return ClockText::Parse(text.substr(0, 19));
}
}  // namespace

std::string FormatSpan(const std::optional<TimeSpan>& span) {
    return span ? FormatLastTime(span->from) + " " + FormatLastTime(span->to) : "";
}

std::optional<TimeSpan> ReadSpan(const std::string& text) {
    if (text.size() != 41 || text[20] != ' ') return std::nullopt;
    auto from = ReadUtc(text.substr(0, 20)), to = ReadUtc(text.substr(21));
    if (!from || !to || *from >= *to) return std::nullopt;
    return TimeSpan{*from, *to};
}

int64_t GameTime(const std::optional<TimeSpan>& shift, int64_t now) {
    if (!shift || now >= shift->to) return now;
    // Every time is within the calendar, so no sum overflows; the game's time stays within it.
    return std::clamp(now + (shift->to - shift->from), ClockText::kMin, ClockText::kMax);
}

AwayMeasure MeasureAway(const AwayTimes& stored, int64_t now) {
    AwayMeasure m;
    m.next = stored;
    // A shift ends once the clock is back at or past the time it stood for.
    if (m.next.shift && now >= m.next.shift->to) m.next.shift.reset();
    const int64_t game = GameTime(m.next.shift, now);
    const int64_t mark = stored.mark;
    if (game >= mark - kClockBehindSlack) {
        m.away = ElapsedSeconds(mark, game, ClockText::kMax);
        m.next.mark = std::max(mark, game);
        if (m.away > kLongAway && !m.next.shift) m.next.longAway = TimeSpan{mark, game};
        m.next.behindTold = false;
        return m;
    }
    // Far behind the mark: nothing is paid.
    m.next.mark = mark;
    const std::optional<TimeSpan>& last = stored.longAway;
    if (!m.next.shift && last && now >= last->from && now < last->to) {
        // Back inside the last long time away: either that stretch was a wrong date and the clock
        // is right now, or the clock is wrong now. Both ways the clock as it is now stands for the
        // end of that stretch, which is paid already, and counts on from there.
        m.next.shift = TimeSpan{now, last->to};
        m.next.longAway.reset();
        m.next.behindTold = true;
        m.notice = AwayNotice::Shifted;
        return m;
    }
    if (!stored.behindTold) m.notice = AwayNotice::Behind;
    m.next.behindTold = true;
    return m;
}

int64_t NextMark(int64_t runMark, int64_t lastClock, int64_t now, const std::optional<TimeSpan>& shift) {
    const int64_t game = GameTime(shift, now);
    if (game >= runMark) return game;
    const int64_t step = now - lastClock;
    if (step > 0 && step <= kLongestPlayStep) return std::min(runMark + step, ClockText::kMax);
    return runMark;
}
