/*
 * Asks the second provider for a rewarded video and turns its result into a reward, a message or a
 * log line. ShowRewarded marks the request pending and hands the provider a callback that knows
 * the controller only by its game object's id. HandleShowResult then pays from type and receiver,
 * which therefore have to be set before the showing. The result may come after a scene change, so
 * the callback looks the controller up again through instance.
 */
#include "ads/VideoAdController.h"

#include "ads/RewardedAdController.h"
#include "core/Links.h"
#include "platform/Reflect.h"

void VideoAdController::Awake() {
    instance = this;  // a later one replaces an earlier one
}

void VideoAdController::Start() {
    Initialize();
}

void VideoAdController::Initialize() {
    service_ = &Engine::Get().adverts();
#if defined(__APPLE__)
    service_->second().Initialize(ios_game_id);
#else
    service_->second().Initialize(android_game_id);
#endif
}

void VideoAdController::OnDestroy() {
    // A controller already replaced by a later one must not clear the pointer to its successor.
    if (instance == this) instance = nullptr;
}

void VideoAdController::ShowRewarded() {
    // Also true while service_ is still null, when a request comes before Start.
    if (service_ != &Engine::Get().adverts()) Initialize();  // the providers were replaced
    adverts::VideoProvider& provider = Engine::Get().adverts().second();
    if (!provider.IsReady(rewarded_video_id)) {
        AdvertLog("AD FAIL");
        links::Info("광고 연결에 실패했습니다.", "Ad failed to load");
        return;
    }
    pending_ = true;
    // The id is captured instead of this, because the controller may be gone when the provider
    // answers.
    const uint64_t id = gameObject->id();
    provider.Show(rewarded_video_id, [id](adverts::ShowResult result) {
        if (VideoAdController* v = instance; v && v->gameObject->id() == id)
            v->HandleShowResult(result);
        else
            AdvertLog(std::string("video ") + adverts::ShowResultName(result) + " after its scene was left");
    });
}

void VideoAdController::HandleShowResult(adverts::ShowResult result) {
    switch (result) {
        case adverts::ShowResult::Failed:
            AdvertLog("The ad failed to be shown.", true);
            // The stand-in was the last way to an advert: without a word the tap seems lost.
            if (pending_) links::Info("광고 연결에 실패했습니다.", "Ad failed to load");
            break;
        case adverts::ShowResult::Skipped:
            AdvertLog("The ad was skipped before reaching the end.");
            break;
        case adverts::ShowResult::Finished:
            AdvertLog("The ad was successfully shown.");
            // One reward per video this controller showed.
            if (pending_) GrantAdvertReward(type, receiver);
            break;
    }
    // Cleared after each result, so a second Finished for the same showing pays nothing.
    pending_ = false;
}

BW_REFLECT(VideoAdController) {
    r.field("type", &VideoAdController::type);
    r.op("ShowRewarded", &VideoAdController::ShowRewarded);
}
