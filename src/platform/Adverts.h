#pragma once
// The platform's rewarded-advert service: two providers behind the few operations the game needs.
//
// - The first keeps adverts as objects: one is made for an ad unit, loaded with a request and shown
//   once, reporting through six callbacks (loaded, failed to load, opening, failed to show, closed,
//   reward earned).
// - The second shows named placements and reports one result (failed, skipped or finished).
//
// No advert network is reachable from this game, so the service is local: its adverts are a
// full-screen card that the game draws (AdvertStage), shown for kLocalAdvertSeconds of game time.
// A card closed before its time earns nothing. Every callback runs on the main thread, from the
// engine's frame or from the call that caused it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace adverts {

constexpr double kLocalAdvertSeconds = 5.0;  // how long a local advert shows
constexpr double kLocalLoadSeconds = 1.0;    // how long the first provider takes to load one

struct AdRequest {};  // a request with no options

// What the first provider pays for a watched advert; the game only logs it.
struct Reward {
    double amount = 0;
    std::string type;
};

// An advert of the first provider. The sender of every callback is the advert itself.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    std::function<void(RewardedAd&sender)> onAdLoaded, onAdOpening, onAdClosed;
    std::function<void(RewardedAd&sender, const std::string&message)> onAdFailedToLoad, onAdFailedToShow;
    std::function<void(RewardedAd& sender, const Reward& reward)> onUserEarnedReward;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class RewardedProvider {
  public:
    virtual ~RewardedProvider() = default;
    // Reports completion through `onComplete`, later (never from inside the call).
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

enum class ShowResult { Failed, Skipped, Finished };
const char* ShowResultName(ShowResult r);

class VideoProvider {
  public:
    virtual ~VideoProvider() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // `onResult` is called once, later.
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) = 0;
};

// Where a local advert is shown: the game's full-screen card.
class AdvertStage {
  public:
    virtual ~AdvertStage() = default;
    // Shows a card for `seconds`. The stage calls `closed` once, when the player closes it, early
    // or not. False when it cannot show one now (one is showing already).
    virtual bool Open(double seconds, std::function<void()> closed) = 0;
};

// How each local provider behaves, for trying the failure paths: "ready"; "unready" (the first
// never finishes loading, the second is never ready); "failing" (the first's loads fail, the
// second's showings fail).
enum class Mode { Ready, Unready, Failing };
struct Settings {
    Mode first = Mode::Ready;
    Mode second = Mode::Ready;
};
// "first=unready,second=failing", either part optional; "" is all ready. False with a message
// naming what is wrong.
bool ParseSettings(std::string_view text, Settings& out, std::string& error);
std::string SettingsText(const Settings& s);
const char* ModeName(Mode m);

// What the providers are doing, for the console's state.
struct Status {
    bool initialized = false;  // first provider
    int loading = 0;           // first-provider adverts being loaded
    int loaded = 0;            // first-provider adverts loaded and not shown
    bool videoInitialized = false;
    bool showing = false;  // a card of either provider is up
};

// The two providers of this run.
class Service {
  public:
    virtual ~Service() = default;
    virtual RewardedProvider& first() = 0;
    virtual VideoProvider& second() = 0;
    virtual void SetStage(AdvertStage* stage) = 0;  // nullptr: no card can show
    virtual Settings settings() const = 0;
    virtual Status status() const = 0;
};

// The local service; `settings` decide how its two providers behave.
std::unique_ptr<Service> MakeLocalService(const Settings& settings = {});

}  // namespace adverts
