#pragma once
// The whole game in the play scene, with the advert bonuses, their buttons and panels, and the two
// local advert providers (ready unless a test says otherwise); the providers' log is captured.
#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "ads/ADBonusManager.h"
#include "ads/AdvertCard.h"
#include "ads/RewardedAdController.h"
#include "ads/VideoAdController.h"
#include "core/GameManager.h"
#include "platform/Adverts.h"
#include "platform/Input.h"
#include "selling/SalesLog.h"

class AdsGame : public TestGame {
  public:
    explicit AdsGame(const std::filesystem::path& dir, const std::string& lang = "en",
                     adverts::Settings settings = {})
        : TestGame(dir, {.lang = lang}) {
        engine.SetAdverts(adverts::MakeLocalService(settings));
    }
    // Into the play scene, past the loading routine, with the first advert loaded (when it can be).
    bool StartPlaying() {
        if (!Start()) return false;
        Run(adverts::kLocalLoadSeconds + 0.1);
        CloseInfo();
        return true;
    }
    static ADBonusManager& Bonus() { return *ADBonusManager::instance; }
    static GameManager& Shell() { return *GameManager::instance; }
    static AdvertCard& Card() { return *AdvertCard::instance; }
    static bool CardShown() { return AdvertCard::instance && AdvertCard::instance->showing(); }
    // Runs the card to its end and closes it with its close button, as a player who waits.
    void WatchToTheEnd() {
        Run(adverts::kLocalAdvertSeconds + 0.05);
        Do("tap AdvertCloseBtn");
    }
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    // The player's dollars less what the line's sales paid since the play scene was built: what
    // the bonuses and offers paid (the line keeps selling while a test runs).
    static double BesidesSales() { return Player().dollar - double(SalesLog::Get().dollars()); }
};

// Captures the game's log (standard error) while it lives.
class LogCapture {
  public:
    LogCapture() { ::testing::internal::CaptureStderr(); }
    ~LogCapture() {
        if (!taken_) ::testing::internal::GetCapturedStderr();
    }
    std::string Take() {
        taken_ = true;
        return ::testing::internal::GetCapturedStderr();
    }

  private:
    bool taken_ = false;
};

using AdsTest = GameTest;
