#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Adverts.h"
#include "platform/Engine.h"

// Rewarded adverts, first provider: keeps one advert loaded in advance, shows it on request and
// falls back to the second provider (VideoAdController) when none is ready. Lives across scenes.
// Log lines go to the game's log (standard error), never on screen.
class RewardedAdController : public Component {
  public:
    BW_INSTANCE(RewardedAdController);
    std::unique_ptr<adverts::RewardedAd> rewardedAd;  // loaded, or being loaded, for the next showing
    int adType = 0;                                   // the reward type of the pending request

    static constexpr const char* kAdUnitId = BAKEWORKS_AD_UNIT_ID;

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void OnBtnViewAdClicked(int num);
    void OnBtnViewAdClicked();
    void RequestRewardedAd();

    void HandleRewardedAdLoaded(adverts::RewardedAd& sender);
    void HandleRewardedAdFailedToLoad(adverts::RewardedAd& sender, const std::string& message);
    void HandleRewardedAdOpening(adverts::RewardedAd& sender);
    void HandleRewardedAdFailedToShow(adverts::RewardedAd& sender, const std::string& message);
    void HandleRewardedAdClosed(adverts::RewardedAd& sender);
    void HandleUserEarnedReward(adverts::RewardedAd& sender, const adverts::Reward& reward);

    // The receiver the pending request was made for (links::AdvertReceiver of adType then).
    uint64_t receiver = 0;
    int requests = 0;  // adverts made and loaded since the start, for the console's state

  private:
    void Initialize();
    adverts::Service* service_ = nullptr;  // the providers this controller initialised
    bool showing_ = false;  // an advert this controller asked to show has not paid or closed yet
    // Adverts replaced while one of their callbacks may still be on the stack; let go next frame.
    std::vector<std::unique_ptr<adverts::RewardedAd>> retired_;
};

// The reward of the table for `type`, paid only to the receiver that was there when the advert was
// asked for (a scene change in between leaves it unpaid). Any other type pays nothing.
void GrantAdvertReward(int type, uint64_t receiver);
// What the row `type` of the bonus table grants, at once (an advert's reward, or gold's).
void GrantBonusRow(int type);

// A line of the advert providers in the game's log; `error` marks it as one.
void AdvertLog(const std::string& line, bool error = false);
