#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The wall clock, separate from game time and injectable for tests and the console. Times are
// whole seconds of civil time counted from 0001-01-01 00:00:00, so every date from year 1 to 9999
// is representable without overflow: Now() in local time, UtcNow() in UTC, which a change of time
// zone or of daylight saving time does not move.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual int64_t Now() const = 0;
    virtual int64_t UtcNow() const = 0;
    // A local time of this clock's zone in UTC (with the zone's offset at that date where known).
    virtual int64_t UtcFromLocal(int64_t local) const = 0;
};

class SystemClock : public WallClock {
  public:
    int64_t Now() const override;
    int64_t UtcNow() const override;
    int64_t UtcFromLocal(int64_t local) const override;
};

// A clock that only moves when told to. Its zone is a fixed offset from UTC (0 unless set).
class ManualClock : public WallClock {
  public:
    explicit ManualClock(int64_t local) : t_(local) {}
    int64_t Now() const override { return t_; }
    int64_t UtcNow() const override { return ClampTime(t_ - offset_); }
    int64_t UtcFromLocal(int64_t local) const override { return ClampTime(local - offset_); }
    void Set(int64_t local) { t_ = local; }
    void Advance(int64_t s) { t_ += s; }
    // Moves to another zone at the same moment: the local time jumps, UTC does not.
    void SetUtcOffset(int64_t seconds) {
        t_ += seconds - offset_;
        offset_ = seconds;
    }
    int64_t utcOffset() const { return offset_; }

  private:
    static int64_t ClampTime(int64_t t);
    int64_t t_;
    int64_t offset_ = 0;
};

namespace ClockText {
// "YYYY-MM-DD HH:MM:SS".
std::string Format(int64_t t);
// Accepts "YYYY-MM-DD HH:MM:SS" (also with 'T'), and "YYYY-MM-DD". Years 1..9999.
std::optional<int64_t> Parse(const std::string& text);
int64_t FromCivil(int y, int mo, int d, int h, int mi, int s);
int64_t YearOf(int64_t t);
constexpr int64_t kMin = 0;             // 0001-01-01 00:00:00
constexpr int64_t kMax = 315537897599;  // 9999-12-31 23:59:59
}  // namespace ClockText
