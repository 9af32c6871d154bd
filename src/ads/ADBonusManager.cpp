#include "ads/ADBonusManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Bonuses.h"
#include "core/GoalStats.h"
#include "core/Links.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveUnit.h"
#include "ui/Widgets.h"

float SavedDollarCooldown(std::string_view ends, int64_t utcNow) {
    int64_t end = 0;
    auto [ptr, ec] = std::from_chars(ends.data(), ends.data() + ends.size(), end);
    if (ends.empty() || ec != std::errc() || ptr != ends.data() + ends.size()) return 0;
    if (end <= utcNow) return 0;
    // A clock put back cannot make the wait longer than one cooldown.
    const int64_t left = end - utcNow;
    const float cooldown = ADBonusManager::Seconds(bonuses::kDollar);
    return left >= int64_t(cooldown) ? cooldown : float(left);
}

// The buffer is ample for the shortest form of a float. Non-finite values come out as words such
// as "inf", which SetCountText turns into "0".
std::string CountText(float seconds) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    return ec == std::errc() ? std::string(text, end) : "0";
}

namespace {
using ui::Show;

// A whole number of seconds, halves to the even neighbour (199.5 -> 200, 200.5 -> 200).
long long RoundedSeconds(float t) {
    // NaN and infinity have no whole number to convert to; they count as 0.
    if (!std::isfinite(t)) return 0;
    // The clamp keeps the value inside the range of long long, where the cast is defined.
    return (long long)std::nearbyint(std::clamp(double(t), -1e15, 1e15));
}
}  // namespace

// The newest manager becomes the instance.
void ADBonusManager::Awake() {
    instance = this;
    Engine::Get().input().keepScreenAwake = true;
}

float ADBonusManager::Seconds(int type) {
    const bonuses::Row* row = bonuses::Find(type);
    return row && !row->flag.empty() ? row->seconds : 0;
}

ADBonusManager::Timed ADBonusManager::TimedOf(int type) {
    const bonuses::Row* row = bonuses::Find(type);
    if (!row) return {};
    Timed t;
    if (row->flag == "doubleSpeed")
        t = {&doubleSpeed, &spdTime, &spdBuffIcon, &spdImg, &spdCntText, 0, {}, {}};
    if (row->flag == "doubleCrt") t = {&doubleCrt, &crtTime, &crtBuffIcon, &crtImg, &crtCntText, 0, {}, {}};
    if (row->flag == "isAdDollar")
        t = {&isAdDollar, &dollarTime, &dollarIcon, &dollarImg, &dollarCntText, 0, {}, {}};
    t.seconds = row->seconds;
    t.endKr = row->endKr;
    t.endEn = row->endEn;
    return t;
}

void ADBonusManager::Start() {
    Show(spdBuffIcon, false);
    Show(crtBuffIcon, false);
    Show(crtCntText ? crtCntText->gameObject : nullptr, false);
    for (const bonuses::Row& row : bonuses::Table())
        if (float* time = TimedOf(row.number).time) *time = row.seconds;
    // A restart must not hand out the dollar bonus again: its cooldown goes on from where the
    // wall clock says it stands.
    const float left =
        SavedDollarCooldown(Prefs().GetString(kDollarCooldownKey), Engine::Get().clock().UtcNow());
    if (left > 0) {
        dollarTime = left;
        isAdDollar = true;
        Begin(TimedOf(bonuses::kDollar));
    }
}

// A manager that has already been replaced must not clear its successor's entry.
void ADBonusManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// DoubleSpeedCR, DoubleCrtCR and DollarCR: one step per frame, the first at once.
Routine ADBonusManager::Run(Timed t) {
    // Counted in double from the frames' exact lengths, so 300 s of frames end the bonus on the
    // frame they add up, not a few frames off as float steps would drift.
    double left = *t.time;
    for (;;) {
        if (*t.time != float(left)) left = *t.time;  // set from outside (the console)
        left -= ExactSeconds(Engine::Get().deltaTime());
        *t.time = float(left);
        if (Image* img = *t.img) img->fillAmount = std::clamp(1.f - *t.time / t.seconds, 0.f, 1.f);
        if (Label* l = *t.cntText) l->text = SetCountText(CountText(*t.time));
        if (*t.time <= 0) {
            *t.flag = false;
            *t.time = t.seconds;
            Show(*t.icon, false);
            Show(*t.cntText ? (*t.cntText)->gameObject : nullptr, false);
            if (!t.endEn.empty()) links::Info(t.endKr, t.endEn);
            co_return;
        }
        *t.flag = true;
        co_await NextFrame();
    }
}

void ADBonusManager::Begin(Timed t) {
    if (!t.flag) return;
    Show(*t.icon, true);
    Show(*t.cntText ? (*t.cntText)->gameObject : nullptr, true);
    Engine::Get().StartRoutine(this, Run(t));
}

void ADBonusManager::TellBusy(float time) const {
    const std::string n = std::to_string(RoundedSeconds(time));
    links::Info(n + "초 후에 사용이 가능합니다.", "Available after " + n + " second");
}

bool ADBonusManager::TellIfBusy(int type) const {
    const Timed t = const_cast<ADBonusManager*>(this)->TimedOf(type);
    const bool busy = t.flag && *t.flag;
    if (busy) TellBusy(*t.time);
    return busy;
}

void ADBonusManager::Start(int type) {
    const Timed t = TimedOf(type);
    if (!t.flag) return;
    if (*t.flag) return TellBusy(*t.time);
    Begin(t);
    goal_stats::Add("bonuses");
    const bonuses::Row* row = bonuses::Find(type);
    links::Info(row->beginKr, row->beginEn);
}

void ADBonusManager::DoubleSpeedBtn() {
    Start(bonuses::kSpeed);
}

void ADBonusManager::DoubleCrtBtn() {
    Start(bonuses::kCritical);
}

void ADBonusManager::AllRepairBtn() {
    // No flag and no cooldown: every call repairs, saves and tells.
    links::RepairAllMachines();
    goal_stats::Add("bonuses");
    links::SaveBoard();
    links::RefreshRepairText();
    const bonuses::Row* row = bonuses::Find(bonuses::kRepairAll);
    links::Info(row->beginKr, row->beginEn);
}

void ADBonusManager::DollarBtn() {
    if (isAdDollar) return TellBusy(dollarTime);
    const float amount = links::Level() * kDollarPerLevel;  // in single precision, as the game pays it
    {
        SaveUnit unit;  // the payment and the end of its cooldown reach the disk together
        links::GrantDollar(double(amount));
        links::SavePlayer();
        const int64_t ends = Engine::Get().clock().UtcNow() + int64_t(Seconds(bonuses::kDollar));
        Prefs().SetString(kDollarCooldownKey, std::to_string(ends));
        goal_stats::Add("bonuses");
    }
    Begin(TimedOf(bonuses::kDollar));
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", double(amount));
    links::Info(std::string(digits) + "달러가 지급되었습니다.", "Dollar.");
}

std::string ADBonusManager::SetCountText(const std::string& count) const {
    // Exactly "0" stays bare; other readable times carry a unit, so a last step of -0.01 s reads
    // "0S".
    if (count == "0") return "0";
    // Read in the one form CountText writes, never through the locale: a decimal comma cannot
    // turn 299.98 into 299 or 29998.
    double x = 0;
    auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), x);
    // The whole text must be a number: "12x" stops before its end and gives "0".
    if (ec != std::errc() || end != count.data() + count.size() || !std::isfinite(x)) return "0";
    const char* suffix = "S";
    // Strictly above 60, so 60 s is still "60S" and 61 s is "1M". Minutes are cut, not rounded:
    // 119 s is also "1M".
    if (x > 60) {
        x /= 60;
        suffix = "M";
    }
    return std::to_string((long long)std::trunc(std::clamp(x, -1e15, 1e15))) + suffix;
}

// Gives the console its names for the fields and operations. Writing spdTime while the bonus runs
// moves its end, as Run takes the new value over; writing it while idle sets the length of the
// next bonus.
BW_REFLECT(ADBonusManager) {
    r.field("doubleSpeed", &ADBonusManager::doubleSpeed);
    r.field("doubleCrt", &ADBonusManager::doubleCrt);
    r.field("isAdDollar", &ADBonusManager::isAdDollar);
    r.field("spdBuffIcon", &ADBonusManager::spdBuffIcon);
    r.field("crtBuffIcon", &ADBonusManager::crtBuffIcon);
    r.field("dollarIcon", &ADBonusManager::dollarIcon);
    r.field("spdImg", &ADBonusManager::spdImg);
    r.field("crtImg", &ADBonusManager::crtImg);
    r.field("dollarImg", &ADBonusManager::dollarImg);
    r.field("spdCntText", &ADBonusManager::spdCntText);
    r.field("crtCntText", &ADBonusManager::crtCntText);
    r.field("dollarCntText", &ADBonusManager::dollarCntText);
    r.field("spdTime", &ADBonusManager::spdTime);
    r.field("crtTime", &ADBonusManager::crtTime);
    r.field("dollarTime", &ADBonusManager::dollarTime);
    r.op("DoubleSpeedBtn", &ADBonusManager::DoubleSpeedBtn);
    r.op("DoubleCrtBtn", &ADBonusManager::DoubleCrtBtn);
    r.op("AllRepairBtn", &ADBonusManager::AllRepairBtn);
    r.op("DollarBtn", &ADBonusManager::DollarBtn);
    r.op("SetCountText", &ADBonusManager::SetCountText);
}
