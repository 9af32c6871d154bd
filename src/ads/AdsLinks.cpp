// The adverts' half of the facade (core/Links.h): the bonus manager and the rewarded-advert
// controller as other areas reach them.
#include "ads/ADBonusManager.h"
#include "ads/RewardedAdController.h"
#include "ads/VideoAdController.h"
#include "core/Bonuses.h"
#include "core/Links.h"

namespace links {

void RequestRewardedAdvert(int rewardType) {
    if (auto* c = RewardedAdController::instance)
        c->OnBtnViewAdClicked(rewardType);
    else
        Info("광고 연결에 실패했습니다.", "Ad failed to load");
}

// Gives -1 when there is no controller, while SetAdvertType silently drops its value in that case.
int AdvertType() {
    if (auto* c = RewardedAdController::instance) return c->adType;
    return -1;
}

void SetAdvertType(int rewardType) {
    if (auto* c = RewardedAdController::instance) c->adType = rewardType;
}

// The critical bonus comes first whatever order they began in: with 120 s and 45.5 s left the list
// is {0, 120}, {1, 45.5}. The dollar cooldown is left out.
std::vector<RunningBonus> RunningBonuses() {
    std::vector<RunningBonus> running;
    if (auto* b = ADBonusManager::instance) {
        if (b->doubleCrt) running.push_back({0, b->crtTime});
        if (b->doubleSpeed) running.push_back({1, b->spdTime});
    }
    return running;
}

// Without a bonus manager nothing is offered, even with an advert loaded. The second provider is
// asked only when the first has no loaded advert.
bool BonusOffered() {
    if (!ADBonusManager::instance) return false;
    const auto* c = RewardedAdController::instance;
    if (c && c->rewardedAd && c->rewardedAd->IsLoaded()) return true;
    return Engine::Get().adverts().second().IsReady(VideoAdController::rewarded_video_id);
}

// With no manager the answer is false, so a caller goes on as if the bonus were idle.
bool TellIfBonusBusy(int bonusType) {
    if (auto* b = ADBonusManager::instance) return b->TellIfBusy(bonusType);
    return false;
}

void GrantBonus(int bonusType) {
    GrantBonusRow(bonusType);
}

// Read once when the advert is asked for and again when it pays, so the two ids can be compared.
// An unknown type or an absent receiver gives 0, which GrantAdvertReward refuses.
uint64_t AdvertReceiver(int rewardType) {
    const bonuses::Row* row = bonuses::Find(rewardType);
    if (row && row->receiver == bonuses::Receiver::Gacha) return GachaAdvertReceiver();
    if (row && row->receiver == bonuses::Receiver::Offline) return OfflineAdvertReceiver();
    const Component* receiver = nullptr;
    if (row && row->receiver == bonuses::Receiver::Bonuses) receiver = ADBonusManager::instance;
    return receiver && receiver->gameObject ? receiver->gameObject->id() : 0;
}

}  // namespace links
