#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

#include "core/Bonuses.h"
#include "core/GoalStats.h"
#include "core/Links.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveFormat.h"
#include "save/SaveUnit.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

// The cap is reached after 500 / 0.125 = 4000 s, or 66 min 40 s, at any positive level. At level
// 3, an hour gives 3600 × 0.375 = 1350, under the cap of 1500.
float OfflineRevenueFor(float secondsAway, float level) {
    float revenue = secondsAway * (level * GameManager::kRevenuePerLevelSecond);
    const float cap = level * GameManager::kRevenueCapPerLevel;
    if (revenue >= cap) revenue = cap;
    if (!(revenue > 0)) revenue = 0;  // also NaN: a level that is not a number earns nothing
    return revenue;
}

int32_t OfflinePayment(float revenue, int multiplier) {
    const double whole =
        std::trunc(double(revenue));  // truncated first: 10.5 pays 10, and 30 with the advert
    const double pay = whole * multiplier;
    // The negated test catches NaN as well as zero and negative amounts. The upper limit is
    // compared in double, before the cast, because converting an out-of-range value to int32_t is
    // undefined.
    if (!(pay > 0)) return 0;
    return pay >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                              : int32_t(pay);
}

namespace {
// "1 h 23 min", "5 min", "42 s" and their Korean: how long.
std::pair<std::string, std::string> Span(int64_t seconds) {
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return {std::to_string(h) + "시간" + (m > 0 ? " " + std::to_string(m) + "분" : ""),
                std::to_string(h) + " h" + (m > 0 ? " " + std::to_string(m) + " min" : "")};
    if (m > 0) return {std::to_string(m) + "분", std::to_string(m) + " min"};
    return {std::to_string(s) + "초", std::to_string(s) + " s"};
}

}  // namespace

int64_t CountedSecondsCap() {
    return int64_t(GameManager::kRevenueCapPerLevel / GameManager::kRevenuePerLevelSecond);
}

std::string AwayText(int64_t seconds, bool capped) {
    const auto [kr, en] = Span(seconds);
    std::string text = Tr(kr + " 동안 자리를 비웠습니다.", "You were away for " + en + ".");
    const int64_t cap = CountedSecondsCap();
    if (capped && seconds > cap) {
        // The cap said plainly: how much of the time away earned, and why not all of it.
        const std::string counted = std::to_string(cap / 60), away = std::to_string(seconds / 60);
        text += Tr("\n" + away + "분 중 " + counted + "분이 계산되었습니다. 수익은 최대 " + counted +
                       "분까지 쌓입니다.",
                   "\nCounted " + counted + " of " + away + " minutes: earnings build up for " + counted +
                       " minutes at most.");
    } else if (capped) {  // exactly the cap
        const std::string counted = std::to_string(cap / 60);
        text += Tr(
            "\n" + counted + "분 모두 계산되었습니다. 수익은 최대 " + counted + "분까지 쌓입니다.",
            "\nAll " + counted + " minutes counted: earnings build up for " + counted + " minutes at most.");
    } else if (seconds >= 60) {
        const std::string away = std::to_string(seconds / 60);
        text += Tr("\n" + away + "분 모두 계산되었습니다.", "\nAll " + away + " minutes counted.");
    } else {
        text += Tr("\n" + std::to_string(seconds) + "초 모두 계산되었습니다.",
                   "\nAll " + std::to_string(seconds) + " seconds counted.");
    }
    return text;
}

// ---- the manager ----

void GameManager::Awake() {
    instance = this;
}

void GameManager::Start() {
    if (adInfoCanvas) adInfoCanvas->SetActive(false);
    // In the play scene the loading routine measures right after the player step; a scene without
    // one (a fixture) measures here.
    if (!measured_ && !LoadingManager::instance) OfflineRevenue();
    // The manager is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone by the time the routine
    // resumes.
    Engine::Get().StartRoutine(this, [](GameManager* self) -> Routine {
        for (;;) {
            co_await WaitForSeconds(kRefreshSeconds);
            if (self->measured_) self->RefreshLastTime();
        }
    }(this));
}

void GameManager::OnDestroy() {
    SaveLastTime();
    if (instance == this) instance = nullptr;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused)
        SaveLastTime();
    else
        lastClock_ = Engine::Get().clock().UtcNow();  // the time paused is not time played
}

void GameManager::OnApplicationQuit() {
    SaveLastTime();
}

void GameManager::Update(float) {
    // The board and the stand must be back before the panel can say what stands still.
    if (offerOpen && !welcomeWritten_ && (!LoadingManager::instance || LoadingManager::instance->isDone))
        WriteWelcome();
}

void GameManager::WriteWelcome() {
    welcomeWritten_ = true;
    std::vector<std::string> lines;
    const int worn = links::WornMachines();
    if (worn == 1)
        lines.push_back(Tr("고장 난 기계가 1대 있습니다. 수리하면 그 라인이 다시 돌아갑니다.",
                           "1 machine is worn out: its line runs again once it is repaired."));
    else if (worn > 1)
        lines.push_back(Tr(
            "고장 난 기계가 " + std::to_string(worn) + "대 있습니다. 수리하면 그 라인들이 다시 돌아갑니다.",
            std::to_string(worn) + " machines are worn out: their lines run again once they are repaired."));
    const std::vector<std::string> empty = links::EmptyStandFamilies();
    if (!empty.empty()) {
        std::string names;
        const size_t shown = std::min<size_t>(empty.size(), 3);
        for (size_t i = 0; i < shown; ++i) names += (i ? ", " : "") + empty[i];
        const std::string more = std::to_string(empty.size() - shown);
        if (empty.size() > shown) names += Tr(" 외 " + more + "종", " and " + more + " more");
        lines.push_back(Tr("판매대에 다 떨어진 빵: " + names, "Sold out at the stand: " + names));
    }
    for (const auto& [type, left] : endedBonuses_) {
        const bonuses::Row* row = bonuses::Find(type);
        if (!row) continue;
        const std::string title = Tr(row->titleKr, row->titleEn);
        const auto [kr, en] = Span(std::max<int64_t>(1, int64_t(left)));
        lines.push_back(Tr(title + " 보너스는 게임을 닫을 때 끝났습니다(" + kr + " 남아 있었습니다).",
                           "Your " + title + " bonus ended when the game closed (" + en + " were left)."));
    }
    if (lines.empty())
        lines.push_back(Tr("돌아오신 걸 환영합니다! 공장은 모두 그대로입니다.",
                           "Welcome back! Your factory is as you left it."));
    std::string text;
    for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
    if (welcomeText) welcomeText->text = text;
}

std::optional<int64_t> GameManager::ReadAwayTimes(bool tell) {
    read_ = true;
    KeyValueStore& store = Prefs();
    const WallClock& clock = Engine::Get().clock();
    const int64_t now = clock.UtcNow();
    lastClock_ = now;
    std::optional<StoredLastTime> stamp;
    if (store.HasKey(kLastTimeKey)) stamp = ReadLastTime(store.GetString(kLastTimeKey), clock);
    std::optional<StoredLastTime> mark;
    if (store.HasKey(kMarkKey)) {
        mark = ReadLastTime(store.GetString(kMarkKey), clock);
        if (mark && mark->localForm) mark.reset();  // only ever written in UTC
        if (!mark)
            std::cerr << "bakeworks: " << kMarkKey << " is not a time ("
                      << Console::Quote(store.GetString(kMarkKey)) << "); it counts as missing\n";
    }
    AwayTimes stored;
    bool oldSave = false, replaced = false;
    if (mark) {
        stored.mark = mark->utc;
        stored.longAway = ReadSpan(store.GetString(kLongAwayKey));
        stored.shift = ReadSpan(store.GetString(kShiftKey));
        stored.behindTold = store.GetInt(kBehindToldKey) != 0;
    } else if (stamp) {
        // A save from before the mark: its first start counts as that build did, from the stamp, or
        // from now when the stamp lies more than a day ahead; the mark starts there.
        oldSave = true;
        stored.mark = stamp->utc;
        if (stamp->utc > now + kLastTimeSlack) {
            std::cerr << "bakeworks: " << kLastTimeKey
                      << " lies more than a day ahead of the clock; replaced\n";
            stored.mark = now;
            replaced = true;
        }
    } else {
        if (store.HasKey(kLastTimeKey))
            std::cerr << "bakeworks: " << kLastTimeKey << " is not a time ("
                      << Console::Quote(store.GetString(kLastTimeKey)) << "); it counts as missing\n";
        run_ = AwayTimes();  // first play: no time away
        run_.mark = now;
        return std::nullopt;
    }
    AwayMeasure m = MeasureAway(stored, now);
    if (oldSave && m.notice == AwayNotice::Behind) {  // that build told nothing
        m.notice = AwayNotice::None;
        m.next.behindTold = false;
    }
    run_ = m.next;
    if (tell && m.notice == AwayNotice::Behind)
        InfoMessageManager::Tell(Tr("기기의 시계가 마지막으로 플레이한 시각보다 이릅니다. 시계가 그 시각을 "
                                    "지나면 오프라인 수익이 다시 쌓입니다.",
                                    "The device's clock is behind the time you last played. Offline "
                                    "earnings resume once it catches up."),
                                 Notice::SavedRecords);
    if (tell && m.notice == AwayNotice::Shifted)
        InfoMessageManager::Tell(Tr("기기의 시계가 뒤로 바뀌었습니다. 이제부터는 바뀐 시계로 자리를 비운 "
                                    "시간을 셉니다.",
                                    "The device's clock was set back. Time away is counted by the clock "
                                    "as it is now."),
                                 Notice::SavedRecords);
    if (oldSave) {
        // The stamp as that build left it (in UTC from now on), and the mark beside it; the time
        // away stays unpaid on the disk until the run stamps.
        store.SetString(kLastTimeKey, FormatLastTime(replaced ? now : stamp->utc));
        store.SetString(kMarkKey, FormatLastTime(stored.mark));
        if (FileStatus st = store.Save(); !st)
            std::cerr << "bakeworks: cannot save " << kLastTimeKey << ": " << st.message << "\n";
    }
    return m.away;
}

void GameManager::OfflineRevenue() {
    measured_ = true;
    if (adInfoCanvas) adInfoCanvas->SetActive(false);
    const std::optional<int64_t> measured = ReadAwayTimes(true);
    if (!measured) {
        // First play, or a stamp that cannot be read: no time away, and a good stamp from now on.
        sec = 0;
        revenue = 0;
        SaveLastTime();
        return;
    }
    const int64_t away = std::min<int64_t>(*measured, std::numeric_limits<int32_t>::max());
    sec = int32_t(away);
    {
        // Time away in all, stored with the stamp that moves the mark past it.
        KeyValueStore& store = Prefs();
        const int64_t total = int64_t(store.GetInt(kTimeAwayKey, 0)) + away;
        store.SetInt(kTimeAwayKey, int32_t(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    }
    const float level = PlayerManager::instance ? PlayerManager::instance->level : 1.f;
    revenue = OfflineRevenueFor(sec, level);
    if (revenueText) revenueText->text = ui::Amount(revenue);
    if (revenueTotalText) revenueTotalText->text = ui::Amount(revenue);
    if (adRevenueText) adRevenueText->text = ui::Amount(double(revenue) * kAdvertMultiplier);
    if (awayText) awayText->text = AwayText(away, revenue >= level * kRevenueCapPerLevel);
    // The bonuses the last leave ended, as its stamp recorded them.
    endedBonuses_.clear();
    const std::string ended = Prefs().GetString(kBonusesKey);
    for (size_t at = 0; at < ended.size();) {
        const size_t end = std::min(ended.find(';', at), ended.size());
        const std::string one = ended.substr(at, end - at);
        at = end + 1;
        int type = -1;
        float left = 0;
        if (std::sscanf(one.c_str(), "%d:%f", &type, &left) == 2 && (type == 0 || type == 1) && left > 0 &&
            left <= 3600)
            endedBonuses_.emplace_back(type, left);
    }
    welcomeWritten_ = false;
    if (welcomeText) welcomeText->text.clear();
    if (sec > kMinSecondsAway) ShowOffer(true);
}

// Sets the flag, the panel and dragging together, so the player cannot drag while the offer is up.
// The two collecting clicks test this flag, which is what makes the payment happen once.
void GameManager::ShowOffer(bool shown) {
    offerOpen = shown;
    if (offlineRevenueUi) offlineRevenueUi->SetActive(shown);
    links::SetDragging(!shown);
}

void GameManager::OnClickRevenue() {
    CollectOffer(1);
}

void GameManager::OnClickAdRevenue() {
    CollectOffer(kAdvertMultiplier);
}

void GameManager::CollectOffer(int multiplier) {
    // Once, and only while the offer shows: a late or repeated call pays nothing.
    if (!offerOpen) return;
    if (!SavingPossible()) return;  // the offer stays, to be collected once it can be saved
    if (dollarParticle) dollarParticle->Play();
    ShowOffer(false);
    {
        // The payment and the stamp that moves the mark past the time it pays for reach the disk
        // together: the one without the other pays twice, or not at all.
        SaveUnit unit;
        if (PlayerManager::instance) PlayerManager::instance->SetDollar(OfflinePayment(revenue, multiplier));
        WriteLastTime();
        if (multiplier == kAdvertMultiplier) goal_stats::Add("offlineAdvert");
    }
}

void GameManager::OnClickOpenAdInfoCanvas(int _num) {
    if (adInfoCanvas) adInfoCanvas->SetActive(true);
    links::SetDragging(false);
    links::SetAdvertType(_num);
    // Only a bonus the panel offers (one with its offer and a gold price); else the text stays.
    const bonuses::Row* row = bonuses::Find(_num);
    if (!row || row->offerEn.empty() || row->goldPrice <= 0) return;
    if (infoText) infoText->text = Tr(row->offerKr, row->offerEn);
    if (adInfoImg) adInfoImg->sprite = row->sprite;
    if (adInfoTitle) adInfoTitle->text = Tr(row->titleKr, row->titleEn);
}

void GameManager::OnClickGoldReward() {
    const int type = links::AdvertType();
    const bonuses::Row* row = bonuses::Find(type);
    if (!row || row->goldPrice <= 0) return;  // not one sold for gold
    // A bonus that runs already is refused before anything is paid.
    if (links::TellIfBonusBusy(type)) {
        OnClickCloseAdInfoCanvas();
        return;
    }
    PlayerManager* p = PlayerManager::instance;
    if (!p || p->gold < row->goldPrice) {
        links::Info("골드가 부족합니다.", "You don't have enough gold bars.");
        return;
    }
    if (!SavingPossible()) return;
    {
        SaveUnit unit;  // the gold and what it bought (a repair of every machine) together
        p->gold -= row->goldPrice;
        p->SetGold(0);
        links::GrantBonus(type);
    }
    OnClickCloseAdInfoCanvas();
}

void GameManager::OnClickCloseAdInfoCanvas() {
    // Tested before the panel is hidden: closing a panel that is not open must not turn dragging
    // back on while the offline offer holds it off.
    if (adInfoCanvas && adInfoCanvas->activeSelf()) links::SetDragging(true);
    if (adInfoCanvas) adInfoCanvas->SetActive(false);
}

void GameManager::WriteLastTime() {
    // The same moments suit the save files that could not be written: tried again until they are.
    RetryUnwritten();
    if (!read_) ReadAwayTimes(false);  // left before the offline step: what it would have counted
    KeyValueStore& store = Prefs();
    const int64_t now = Engine::Get().clock().UtcNow();
    run_.mark = NextMark(run_.mark, lastClock_, now, run_.shift);
    lastClock_ = now;
    store.SetString(kLastTimeKey, FormatLastTime(now));
    store.SetString(kMarkKey, FormatLastTime(run_.mark));
    store.SetString(kLongAwayKey, FormatSpan(run_.longAway));
    store.SetString(kShiftKey, FormatSpan(run_.shift));
    store.SetInt(kBehindToldKey, run_.behindTold ? 1 : 0);
    std::string bonuses;
    for (const links::RunningBonus& b : links::RunningBonuses()) {
        char one[32];
        std::snprintf(one, sizeof one, "%s%d:%.1f", bonuses.empty() ? "" : ";", b.type,
                      double(b.secondsLeft));
        bonuses += one;
    }
    store.SetString(kBonusesKey, bonuses);
    // Written every 10 s in play: a store that keeps failing is logged once, until it works again.
    static bool failing = false;
    FileStatus st = store.Save();
    if (!st && !failing) std::cerr << "bakeworks: cannot save " << kLastTimeKey << ": " << st.message << "\n";
    failing = !st;
}

void GameManager::RefreshLastTime() {
    WriteLastTime();
}

void GameManager::SaveLastTime() {
    WriteLastTime();
    // The game is being left: whatever was saved must now be on the disk, not only in its cache.
    if (FileStatus synced = SyncPendingWrites(); !synced)
        std::cerr << "bakeworks: cannot sync saves: " << synced.message << "\n";
}

// The operation names are the second half of the strings set on the panels' buttons, such as
// "GameManager.OnClickRevenue", so rename both together.
BW_REFLECT(GameManager) {
    r.field("adInfoCanvas", &GameManager::adInfoCanvas);
    r.field("infoText", &GameManager::infoText);
    r.field("offlineRevenueUi", &GameManager::offlineRevenueUi);
    r.field("dollarParticle", &GameManager::dollarParticle);
    r.field("revenueText", &GameManager::revenueText);
    r.field("adRevenueText", &GameManager::adRevenueText);
    r.field("revenue", &GameManager::revenue);
    r.field("sec", &GameManager::sec);
    r.field("offerOpen", &GameManager::offerOpen, false);
    r.op("OfflineRevenue", &GameManager::OfflineRevenue);
    r.op("OnClickRevenue", &GameManager::OnClickRevenue);
    r.op("OnClickAdRevenue", &GameManager::OnClickAdRevenue);
    r.op("OnClickOpenAdInfoCanvas", &GameManager::OnClickOpenAdInfoCanvas);
    r.op("OnClickGoldReward", &GameManager::OnClickGoldReward);
    r.op("OnClickCloseAdInfoCanvas", &GameManager::OnClickCloseAdInfoCanvas);
    r.op("SaveLastTime", &GameManager::SaveLastTime);
    r.op("RefreshLastTime", &GameManager::RefreshLastTime);
}
