/*
 * Carries a rewarded advert from the click to the payment, asking the first provider for an advert
 * ahead of time. A click notes the reward's receiver, then shows the loaded advert, or turns to
 * the second provider's controller and requests a fresh one from the first. The provider answers
 * through the handlers, and a reward report is paid through GrantAdvertReward, which checks the
 * receiver again before GrantBonusRow grants. The showing_ flag ties a report to a showing asked
 * for here, and retired_ holds replaced adverts until the next Update.
 */
#include "ads/RewardedAdController.h"

#include <charconv>
#include <functional>
#include <iostream>

#include "ads/ADBonusManager.h"
#include "ads/VideoAdController.h"
#include "core/Bonuses.h"
#include "core/Links.h"
#include "platform/Reflect.h"

void AdvertLog(const std::string& line, bool error) {
    std::cerr << "bakeworks: adverts: " << (error ? "error: " : "") << line << "\n";
}

// What each row of the bonus table grants (core/Bonuses.h), by its number.
void GrantBonusRow(int type) {
    ADBonusManager* bonus = ADBonusManager::instance;
    // The lambdas may capture a null manager: building them does not touch it, and the check on
    // the row's receiver below returns before one that needs it is called.
    const std::pair<int, std::function<void()>> grants[] = {
        {bonuses::kCritical, [bonus] { bonus->DoubleCrtBtn(); }},
        {bonuses::kSpeed, [bonus] { bonus->DoubleSpeedBtn(); }},
        {bonuses::kRepairAll, [bonus] { bonus->AllRepairBtn(); }},
        {bonuses::kDollar, [bonus] { bonus->DollarBtn(); }},
        {bonuses::kOfflineRevenue, [] { links::CollectAdRevenue(); }},
    };
    const bonuses::Row* row = bonuses::Find(type);
    if (!row) return;
    // Gacha rows are numbered on from kGachaBox, so a type two above it calls GachaAdBtn(2).
    if (row->receiver == bonuses::Receiver::Gacha) return links::GachaAdBtn(type - bonuses::kGachaBox);
    if (row->receiver == bonuses::Receiver::Bonuses && !bonus) return;
    for (const auto& [number, grant] : grants)
        if (number == type) grant();
}

void GrantAdvertReward(int type, uint64_t receiver) {
    if (!bonuses::Find(type)) return;  // no reward of that type
    // Zero is tested first, because a missing receiver would otherwise match another missing one.
    // If the id was 12 at the click and a rebuilt scene now gives 31, nothing is paid.
    if (receiver == 0 || links::AdvertReceiver(type) != receiver) {
        AdvertLog("reward type " + std::to_string(type) + " not paid: what it was for is gone");
        return;
    }
    GrantBonusRow(type);
}

void RewardedAdController::Awake() {
    if (instance) return;  // a later controller does not replace the first
    instance = this;
    gameObject->persistent = true;
    Initialize();
}

void RewardedAdController::Initialize() {
    service_ = &Engine::Get().adverts();
    // The callback holds the object's id, not this, so an answer that comes after the controller
    // is gone, or when another has taken its place, is ignored.
    const uint64_t id = gameObject->id();
    service_->first().Initialize([id] {
        if (RewardedAdController* c = instance; c && c->gameObject->id() == id) c->RequestRewardedAd();
    });
}

void RewardedAdController::Update(float) {
    // Replaced adverts are destroyed here, not where they are replaced: HandleRewardedAdClosed
    // requests a new advert from inside the old one's own callback, which must outlive that call.
    retired_.clear();
    // Providers replaced since (the runner's settings, a test): start over with the new ones.
    if (instance == this && service_ != &Engine::Get().adverts()) {
        if (rewardedAd) retired_.push_back(std::move(rewardedAd));
        // A late reward report from the old provider's advert then finds no showing and pays
        // nothing.
        showing_ = false;
        Initialize();
    }
}

void RewardedAdController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RewardedAdController::RequestRewardedAd() {
    if (rewardedAd) retired_.push_back(std::move(rewardedAd));
    rewardedAd = Engine::Get().adverts().first().CreateRewardedAd(kAdUnitId);
    adverts::RewardedAd& ad = *rewardedAd;
    ad.onAdLoaded = [this](adverts::RewardedAd& s) { HandleRewardedAdLoaded(s); };
    ad.onAdFailedToLoad = [this](adverts::RewardedAd& s, const std::string& m) {
        HandleRewardedAdFailedToLoad(s, m);
    };
    ad.onAdOpening = [this](adverts::RewardedAd& s) { HandleRewardedAdOpening(s); };
    ad.onAdFailedToShow = [this](adverts::RewardedAd& s, const std::string& m) {
        HandleRewardedAdFailedToShow(s, m);
    };
    ad.onAdClosed = [this](adverts::RewardedAd& s) { HandleRewardedAdClosed(s); };
    ad.onUserEarnedReward = [this](adverts::RewardedAd& s, const adverts::Reward& r) {
        HandleUserEarnedReward(s, r);
    };
    ++requests;
    // Loading comes last, so that a result reported from within the call already finds its
    // handlers.
    ad.LoadAd(adverts::AdRequest{});
}

void RewardedAdController::OnBtnViewAdClicked(int num) {
    adType = num;
    OnBtnViewAdClicked();
}

void RewardedAdController::OnBtnViewAdClicked() {
    // Fixed at the click, before any advert plays, so the payment can tell whether the same
    // receiver is still there.
    receiver = links::AdvertReceiver(adType);
    VideoAdController* video = VideoAdController::instance;
    // The second controller gets the type and receiver on every click, so they are in place if
    // ShowRewarded is needed below.
    if (video) {
        video->type = adType;
        video->receiver = receiver;
    }
    if (rewardedAd && rewardedAd->IsLoaded()) {
        AdvertLog("View Ad");
        // Set before Show, because a handler called from within it reads the flag.
        showing_ = true;
        rewardedAd->Show();
        return;
    }
    AdvertLog("NOT Loaded Interstitial");
    if (video) {
        video->ShowRewarded();
    } else {
        AdvertLog("AD FAIL");
        links::Info("광고 연결에 실패했습니다.", "Ad failed to load");
    }
    // The player is served by the second provider or told of the failure, and meanwhile a new
    // advert is requested for the next click.
    RequestRewardedAd();
}

void RewardedAdController::HandleRewardedAdLoaded(adverts::RewardedAd&) {
    AdvertLog("HandleRewardedAdLoaded event received");
}

void RewardedAdController::HandleRewardedAdFailedToLoad(adverts::RewardedAd&, const std::string& message) {
    AdvertLog("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardedAdController::HandleRewardedAdOpening(adverts::RewardedAd&) {
    AdvertLog("HandleRewardedAdOpening event received");
}

void RewardedAdController::HandleRewardedAdFailedToShow(adverts::RewardedAd&, const std::string& message) {
    AdvertLog("HandleRewardedAdFailedToShow event received with message: " + message);
    // The player hears of a failure only for a showing that is still open.
    if (showing_) links::Info("광고 연결에 실패했습니다.", "Ad failed to load");
    showing_ = false;
}

void RewardedAdController::HandleRewardedAdClosed(adverts::RewardedAd&) {
    // A reward counts only if it is reported before the closing; after this line it is logged and
    // not paid.
    showing_ = false;
    AdvertLog("HandleRewardedAdClosed event received");
    RequestRewardedAd();
}

void RewardedAdController::HandleUserEarnedReward(adverts::RewardedAd&, const adverts::Reward& reward) {
    char amount[32];
    auto [end, ec] = std::to_chars(amount, amount + sizeof amount, reward.amount);
    AdvertLog("HandleRewardedAdRewarded event received for " +
              std::string(amount, ec == std::errc() ? end : amount) + " " + reward.type);
    // One reward per showing that this controller asked for, however often the provider reports.
    if (!showing_) return;
    // Cleared before granting, so a repeated report cannot pay twice. The reported amount goes
    // only to the log: the payment follows from adType.
    showing_ = false;
    GrantAdvertReward(adType, receiver);
    links::CloseAdInfoCanvas();
}

BW_REFLECT(RewardedAdController) {
    r.field("adType", &RewardedAdController::adType);
    r.getter("loaded", [](RewardedAdController& c) { return c.rewardedAd && c.rewardedAd->IsLoaded(); });
    r.getter("requests", [](RewardedAdController& c) { return c.requests; });
    r.op("OnBtnViewAdClicked",
         static_cast<void (RewardedAdController::*)(int)>(&RewardedAdController::OnBtnViewAdClicked));
    r.op("RequestRewardedAd", &RewardedAdController::RequestRewardedAd);
}
