#include "core/GameManager.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "core/Links.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveUnit.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

// ---- "SaveLastTime" ----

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

int64_t NextLastTime(std::optional<int64_t> stored, int64_t now) {
    if (stored && *stored > now && *stored - now <= kLastTimeSlack) return *stored;
    return now;
}

int64_t ElapsedSeconds(int64_t then, int64_t now, int64_t cap) {
    if (cap <= 0 || now <= then) return 0;
    int64_t diff;
    if (__builtin_sub_overflow(now, then, &diff)) return cap;  // only positive overflow is possible here
    return diff < cap ? diff : cap;
}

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
    if (!(pay > 0)) return 0;
    return pay >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                              : int32_t(pay);
}

namespace {
// "1 h 23 min", "5 min", "42 s": how long the player was away.
std::string AwayText(int64_t seconds) {
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    std::string kr, en;
    if (h > 0) {
        kr = std::to_string(h) + "시간" + (m > 0 ? " " + std::to_string(m) + "분" : "");
        en = std::to_string(h) + " h" + (m > 0 ? " " + std::to_string(m) + " min" : "");
    } else if (m > 0) {
        kr = std::to_string(m) + "분";
        en = std::to_string(m) + " min";
    } else {
        kr = std::to_string(s) + "초";
        en = std::to_string(s) + " s";
    }
    return Tr(kr + " 동안 자리를 비웠습니다.", "You were away for " + en + ".");
}

const char* const kBonusSprites[] = {"assets/art/ui/bonus_critical.svg", "assets/art/ui/bonus_speed.svg",
                                     "assets/art/ui/bonus_repair.svg"};
const char* const kBonusTitles[][2] = {
    {"2배 크리티컬", "Double Critical"}, {"2배 속도", "Double Speed"}, {"전체 수리", "Repair All"}};
}  // namespace

// ---- the manager ----

void GameManager::Awake() {
    instance = this;
}

void GameManager::Start() {
    if (adInfoCanvas) adInfoCanvas->SetActive(false);
    // In the play scene the loading routine measures right after the player step; a scene without
    // one (a fixture) measures here.
    if (!measured_ && !LoadingManager::instance) OfflineRevenue();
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
    if (paused) SaveLastTime();
}

void GameManager::OnApplicationQuit() {
    SaveLastTime();
}

void GameManager::OfflineRevenue() {
    measured_ = true;
    KeyValueStore& store = Prefs();
    const WallClock& clock = Engine::Get().clock();
    const int64_t now = clock.UtcNow();
    std::optional<StoredLastTime> stored;
    if (store.HasKey(kLastTimeKey)) {
        const std::string text = store.GetString(kLastTimeKey);
        stored = ReadLastTime(text, clock);
        if (!stored)
            std::cerr << "bakeworks: " << kLastTimeKey << " is not a time (" << Console::Quote(text)
                      << "); it counts as missing\n";
    }
    if (adInfoCanvas) adInfoCanvas->SetActive(false);
    if (!stored) {
        // First play, or a stamp that cannot be read: no time away, and a good stamp from now on.
        sec = 0;
        revenue = 0;
        SaveLastTime();
        return;
    }
    if (stored->utc > now + kLastTimeSlack) {
        std::cerr << "bakeworks: " << kLastTimeKey << " lies more than a day ahead of the clock; replaced\n";
        WriteLastTime();
    } else if (stored->localForm) {
        store.SetString(kLastTimeKey, FormatLastTime(stored->utc));  // the same moment, in UTC from now on
        if (FileStatus st = store.Save(); !st)
            std::cerr << "bakeworks: cannot save " << kLastTimeKey << ": " << st.message << "\n";
    }
    const int64_t away = ElapsedSeconds(stored->utc, now, std::numeric_limits<int32_t>::max());
    sec = int32_t(away);
    const float level = PlayerManager::instance ? PlayerManager::instance->level : 1.f;
    revenue = OfflineRevenueFor(sec, level);
    if (revenueText) revenueText->text = ui::Amount(revenue);
    if (revenueTotalText) revenueTotalText->text = ui::Amount(revenue);
    if (adRevenueText) adRevenueText->text = ui::Amount(double(revenue) * kAdvertMultiplier);
    if (awayText) {
        std::string text = AwayText(away);
        if (revenue >= level * kRevenueCapPerLevel)
            text += Tr("\n(최대 66분까지 쌓입니다)", "\n(Earnings stop after 66 minutes.)");
        awayText->text = text;
    }
    if (sec > kMinSecondsAway) ShowOffer(true);
}

void GameManager::ShowOffer(bool shown) {
    offerOpen = shown;
    if (offlineRevenueUi) offlineRevenueUi->SetActive(shown);
    links::SetDragging(!shown);
}

void GameManager::OnClickRevenue() {
    // Once, and only while the offer shows: a late or repeated call pays nothing.
    if (!offerOpen) return;
    CollectOffer(1);
}

void GameManager::CollectOffer(int multiplier) {
    if (!SavingPossible()) return;  // the offer stays, to be collected once it can be saved
    if (dollarParticle) dollarParticle->Play();
    {
        // The payment and the new stamp reach the disk together: a kill never pays twice.
        SaveUnit unit;
        if (PlayerManager::instance) PlayerManager::instance->SetDollar(OfflinePayment(revenue, multiplier));
        RefreshLastTime();
    }
    ShowOffer(false);
}

void GameManager::OnClickAdRevenue() {
    if (!offerOpen) return;
    CollectOffer(kAdvertMultiplier);
}

void GameManager::OnClickOpenAdInfoCanvas(int _num) {
    if (adInfoCanvas) adInfoCanvas->SetActive(true);
    links::SetDragging(false);
    links::SetAdvertType(_num);
    if (_num < 0 || _num > 2) return;  // the text stays as it was
    static const char* const kTexts[][2] = {
        {"광고 시청 또는 골드로 5분간 크리티컬 버프를 획득합니다.",
         "Watch ads or earn a 5 minute critical buff with gold."},
        {"광고 시청 또는 5골드로 5분간 2배 속도 버프를 획득합니다.",
         "Watch ads or earn a 5 minute speedx2 buff with 5 gold."},
        {"광고 시청 또는 5골드로 기계를 전체 수리 합니다.",
         "Watch ads or earn a 5 minute repair buff with 5 gold."},
    };
    if (infoText) infoText->text = Tr(kTexts[_num][0], kTexts[_num][1]);
    if (adInfoImg) adInfoImg->sprite = kBonusSprites[_num];
    if (adInfoTitle) adInfoTitle->text = Tr(kBonusTitles[_num][0], kBonusTitles[_num][1]);
}

void GameManager::OnClickGoldReward() {
    const int type = links::AdvertType();
    if (type < 0 || type > 2) return;
    // A bonus that runs already is refused before anything is paid.
    if (links::TellIfBonusBusy(type)) {
        OnClickCloseAdInfoCanvas();
        return;
    }
    PlayerManager* p = PlayerManager::instance;
    if (!p || p->gold < kGoldPrice) {
        links::Info("골드가 부족합니다.", "You don't have enough gold bars.");
        return;
    }
    if (!SavingPossible()) return;
    {
        SaveUnit unit;  // the gold and what it bought (a repair of every machine) together
        p->gold -= kGoldPrice;
        p->SetGold(0);
        links::GrantBonus(type);
    }
    OnClickCloseAdInfoCanvas();
}

void GameManager::OnClickCloseAdInfoCanvas() {
    if (adInfoCanvas && adInfoCanvas->activeSelf()) links::SetDragging(true);
    if (adInfoCanvas) adInfoCanvas->SetActive(false);
}

void GameManager::WriteLastTime() {
    // The same moments suit the save files that could not be written: tried again until they are.
    RetryUnwritten();
    KeyValueStore& store = Prefs();
    const WallClock& clock = Engine::Get().clock();
    std::optional<int64_t> stored;
    if (auto s = ReadLastTime(store.GetString(kLastTimeKey), clock)) stored = s->utc;
    const std::string text = FormatLastTime(NextLastTime(stored, clock.UtcNow()));
    if (store.GetString(kLastTimeKey) != text) store.SetString(kLastTimeKey, text);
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
