#pragma once
#include <cstdint>

#include "platform/Adverts.h"
#include "platform/Engine.h"

// Rewarded adverts, second provider: a rewarded video shown when the first provider has nothing
// ready. Only a finished video is rewarded. One per play scene; a later one replaces the earlier.
class VideoAdController : public Component {
  public:
    BW_INSTANCE(VideoAdController);
    int type = 0;           // the reward type of the pending request, copied from RewardedAdController
    uint64_t receiver = 0;  // and the receiver it was asked for

    static constexpr const char* android_game_id = BAKEWORKS_ANDROID_GAME_ID;
    static constexpr const char* ios_game_id = BAKEWORKS_IOS_GAME_ID;
    static constexpr const char* rewarded_video_id = BAKEWORKS_REWARDED_VIDEO_ID;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowRewarded();
    void HandleShowResult(adverts::ShowResult result);

  private:
    void Initialize();
    adverts::Service* service_ = nullptr;  // the providers this controller initialised
    bool pending_ = false;                 // a video this controller showed has not given its result yet
};
