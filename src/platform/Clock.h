#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The local wall clock, separate from game time and injectable for tests and the console.
// Times are whole seconds of local civil time counted from 0001-01-01 00:00:00, so every
// date from year 1 to 9999 is representable without overflow.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual int64_t Now() const = 0;
};

class SystemClock : public WallClock {
  public:
    int64_t Now() const override;
};

// A clock that only moves when told to.
class ManualClock : public WallClock {
  public:
    explicit ManualClock(int64_t t) : t_(t) {}
    int64_t Now() const override { return t_; }
    void Set(int64_t t) { t_ = t; }
    void Advance(int64_t s) { t_ += s; }

  private:
    int64_t t_;
};

namespace ClockText {
// "YYYY-MM-DD HH:MM:SS".
std::string Format(int64_t t);
// Accepts "YYYY-MM-DD HH:MM:SS" (also with 'T'), and "YYYY-MM-DD". Years 1..9999.
std::optional<int64_t> Parse(const std::string& text);
int64_t FromCivil(int y, int mo, int d, int h, int mi, int s);
constexpr int64_t kMin = 0;             // 0001-01-01 00:00:00
constexpr int64_t kMax = 315537897599;  // 9999-12-31 23:59:59
}  // namespace ClockText
