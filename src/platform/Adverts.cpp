/*
 * Simulates two advert providers on the engine's clock, with the game's AdvertStage drawing the
 * card. Both providers and the adverts they make hold one Shared record, whose showing flag keeps
 * them from putting up two cards at once. The first provider's adverts move through a small state
 * machine from loading to spent, while the second goes straight from a readiness check to a card
 * and one result. Delayed calls carry a weak token, so a call whose owner has been destroyed is
 * dropped. A stage must be set before either can show a card.
 */
#include "platform/Adverts.h"

#include <utility>
#include <vector>

#include "platform/Engine.h"

namespace adverts {

const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    // Reached only by a value outside the enum, which is reported as a failure.
    return "failed";
}

const char* ModeName(Mode m) {
    switch (m) {
        case Mode::Ready:
            return "ready";
        case Mode::Unready:
            return "unready";
        case Mode::Failing:
            return "failing";
    }
    return "ready";
}

// Parses into a local copy and assigns it at the end, so a failed parse leaves `out` untouched. A
// part that is not named keeps its default, ready.
bool ParseSettings(std::string_view text, Settings& out, std::string& error) {
    Settings s;
    bool seen[2] = {false, false};
    size_t at = 0;
    // An empty text skips the loop and succeeds. The test is <= so that a trailing comma is still
    // examined: "first=failing," has size 14, `at` becomes 14, and the empty last part is
    // rejected.
    while (at <= text.size() && !text.empty()) {
        size_t comma = text.find(',', at);
        std::string_view part =
            text.substr(at, comma == std::string_view::npos ? text.size() - at : comma - at);
        size_t eq = part.find('=');
        // Without '=' the position is npos, so `who` takes the whole part; a bare "first" gets
        // index 0 and is refused by the npos test below.
        std::string_view who = part.substr(0, eq),
                         how = eq == std::string_view::npos ? "" : part.substr(eq + 1);
        int index = who == "first" ? 0 : who == "second" ? 1 : -1;
        if (index < 0 || eq == std::string_view::npos) {
            error = "expected first=MODE and/or second=MODE, got \"" + std::string(part) + "\"";
            return false;
        }
        if (seen[index]) {
            error = "\"" + std::string(who) + "\" is given twice";
            return false;
        }
        seen[index] = true;
        Mode m;
        if (how == "ready")
            m = Mode::Ready;
        else if (how == "unready")
            m = Mode::Unready;
        else if (how == "failing")
            m = Mode::Failing;
        else {
            error = "the mode of \"" + std::string(who) + "\" must be ready, unready or failing, got \"" +
                    std::string(how) + "\"";
            return false;
        }
        (index == 0 ? s.first : s.second) = m;
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    out = s;
    return true;
}

// Names both parts, so ParseSettings reads the text back to the same settings.
std::string SettingsText(const Settings& s) {
    return std::string("first=") + ModeName(s.first) + ",second=" + ModeName(s.second);
}

namespace {

// What the service and its adverts share; adverts may outlive a moment of the service's attention.
struct Shared {
    Settings settings;
    // Borrowed, not owned: whoever set it must clear it through SetStage before destroying the
    // stage.
    AdvertStage* stage = nullptr;
    bool initialized = false;
    bool videoInitialized = false;
    bool showing = false;
    // Kept by LocalRewardedAd::Become, which is why an advert's state must not be assigned
    // directly.
    int loading = 0, loaded = 0;
};

// Calls `fn` from the engine's next round of delayed calls, unless `token` has gone by then.
void Later(const std::weak_ptr<int>& token, std::function<void()> fn) {
    // With no engine there is no later round, so the call is dropped and its callback never runs.
    if (!Engine::Exists()) return;
    Engine::Get().Invoke(nullptr, 0, [token, fn = std::move(fn)] {
        if (!token.expired()) fn();
    });
}

double Now() {
    return Engine::Exists() ? Engine::Get().time() : 0;
}

bool WatchedToTheEnd(double shownAt) {
    // The small allowance absorbs rounding in the clock: a card closed after 4.9999995 s counts as
    // watched, one closed after 4.9 s does not.
    return Now() - shownAt + 1e-6 >= kLocalAdvertSeconds;
}

class LocalRewardedAd : public RewardedAd {
  public:
    LocalRewardedAd(std::shared_ptr<Shared> shared, std::string unit)
        : shared_(std::move(shared)), unit_(std::move(unit)) {}
    // Withdraws the advert from the shared counts, or clears the showing flag, whichever its state
    // had set.
    ~LocalRewardedAd() override { Become(State::Spent); }

    void LoadAd(const AdRequest&) override {
        // A repeated request while loading or loaded is ignored without a callback; the first
        // request's answer stands.
        if (state_ == State::Loading || state_ == State::Loaded) return;
        if (state_ == State::Showing || state_ == State::Spent) {
            Fail(onAdFailedToLoad, "This advert was shown already; make a new one.");
            return;
        }
        if (unit_.empty()) {
            Fail(onAdFailedToLoad, "No ad unit was given.");
            return;
        }
        Become(State::Loading);
        if (shared_->settings.first == Mode::Unready) return;  // the answer never comes
        std::weak_ptr<int> token = token_;
        Engine::Get().Invoke(nullptr, kLocalLoadSeconds, [this, token] {
            // The token is tested first because `this` may already be destroyed, and reading
            // state_ would then be invalid.
            if (token.expired() || state_ != State::Loading) return;
            if (shared_->settings.first == Mode::Failing) {
                // Back to Idle before the callback, so the handler can call LoadAd again on this
                // same advert.
                Become(State::Idle);
                // Runs a copy of the callback, so a handler that replaces it or destroys the
                // advert does not destroy the function being run.
                if (auto cb = onAdFailedToLoad)
                    cb(*this, "No fill: local adverts are set to fail (first=failing).");
                return;
            }
            Become(State::Loaded);
            if (auto cb = onAdLoaded) cb(*this);
        });
    }

    bool IsLoaded() const override { return state_ == State::Loaded; }

    void Show() override {
        if (state_ != State::Loaded) {
            Fail(onAdFailedToShow, "The advert is not loaded.");
            return;
        }
        std::weak_ptr<int> token = token_;
        // A card of either provider blocks this one, and is treated like having no stage. A
        // refusal leaves the advert Loaded, so Show can be tried again.
        AdvertStage* stage = shared_->showing ? nullptr : shared_->stage;
        if (!stage || !stage->Open(kLocalAdvertSeconds, [this, token] {
                if (!token.expired()) Closed();
            })) {
            Fail(onAdFailedToShow, "No advert can be shown now.");
            return;
        }
        Become(State::Showing);
        shared_->showing = true;
        shownAt_ = Now();
        if (auto cb = onAdOpening) cb(*this);
    }

  private:
    enum class State { Idle, Loading, Loaded, Showing, Spent };

    void Become(State next) {
        // Undoes what the old state contributed, then adds the new one's share: Loading to Loaded
        // takes loading from 1 to 0 and loaded from 0 to 1. The showing flag is only cleared here;
        // Show sets it once the stage has accepted the card.
        if (state_ == State::Loading) --shared_->loading;
        if (state_ == State::Loaded) --shared_->loaded;
        if (state_ == State::Showing) shared_->showing = false;
        state_ = next;
        if (state_ == State::Loading) ++shared_->loading;
        if (state_ == State::Loaded) ++shared_->loaded;
    }

    template <class Callback>
    void Fail(const Callback& callback, std::string message) {
        // The callback is captured by reference to the advert's own member, so a handler assigned
        // after the failing call but before delivery is still used. Later's token check keeps that
        // reference from being followed once the advert is gone.
        Later(token_, [this, &callback, message = std::move(message)] {
            if (auto cb = callback) cb(*this, message);
        });
    }

    // The player closed the card: the reward comes first, and only for a card watched to its end.
    void Closed() {
        if (state_ != State::Showing) return;
        const bool earned = WatchedToTheEnd(shownAt_);
        // Spent before any callback, which also clears the showing flag, so a handler can already
        // show another advert.
        Become(State::Spent);
        std::weak_ptr<int> token = token_;
        if (earned)
            if (auto cb = onUserEarnedReward) cb(*this, Reward{1, "reward"});
        // The reward handler may have destroyed this advert; onAdClosed can be read only if the
        // token survived.
        if (token.expired()) return;
        if (auto cb = onAdClosed) cb(*this);
    }

    std::shared_ptr<Shared> shared_;
    std::string unit_;
    State state_ = State::Idle;
    double shownAt_ = 0;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);  // gone with the advert
};

class LocalRewardedProvider : public RewardedProvider {
  public:
    explicit LocalRewardedProvider(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    void Initialize(std::function<void()> onComplete) override {
        std::shared_ptr<Shared> shared = shared_;
        Later(token_, [shared, onComplete = std::move(onComplete)] {
            shared->initialized = true;
            if (onComplete) onComplete();
        });
    }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        return std::make_unique<LocalRewardedAd>(shared_, adUnitId);
    }

  private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

class LocalVideoProvider : public VideoProvider {
  public:
    explicit LocalVideoProvider(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    // An empty id leaves the provider uninitialized, and IsReady then stays false.
    void Initialize(const std::string& gameId) override { shared_->videoInitialized = !gameId.empty(); }
    bool IsReady(const std::string& placementId) const override {
        // Failing mode still counts as ready here, so that the failure comes out as a result of
        // Show.
        return shared_->videoInitialized && !placementId.empty() && !shared_->showing &&
               shared_->settings.second != Mode::Unready;
    }
    void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override {
        // Posts the failure through Later, so the caller does not get its result while still
        // inside Show.
        auto fail = [this, onResult] {
            Later(token_, [onResult] {
                if (onResult) onResult(ShowResult::Failed);
            });
        };
        if (!IsReady(placementId) || shared_->settings.second == Mode::Failing || !shared_->stage)
            return fail();
        std::shared_ptr<Shared> shared = shared_;
        const double shownAt = Now();
        // The closing callback holds the shared record and the start time but not `this`, so the
        // result arrives even if the provider has been destroyed meanwhile.
        if (!shared_->stage->Open(kLocalAdvertSeconds, [shared, shownAt, onResult] {
                // Cleared before the result is reported, so the handler can start the next advert.
                shared->showing = false;
                if (onResult) onResult(WatchedToTheEnd(shownAt) ? ShowResult::Finished : ShowResult::Skipped);
            }))
            return fail();
        shared_->showing = true;
    }

  private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

class LocalService : public Service {
  public:
    // Both providers receive the same record, and the adverts' shared ownership keeps it valid
    // after the service itself is gone.
    explicit LocalService(const Settings& settings) : shared_(std::make_shared<Shared>()) {
        shared_->settings = settings;
        first_ = std::make_unique<LocalRewardedProvider>(shared_);
        second_ = std::make_unique<LocalVideoProvider>(shared_);
    }
    RewardedProvider& first() override { return *first_; }
    VideoProvider& second() override { return *second_; }
    void SetStage(AdvertStage* stage) override { shared_->stage = stage; }
    Settings settings() const override { return shared_->settings; }
    // Returns a snapshot; later changes do not reach a Status already taken.
    Status status() const override {
        Status s;
        s.initialized = shared_->initialized;
        s.loading = shared_->loading;
        s.loaded = shared_->loaded;
        s.videoInitialized = shared_->videoInitialized;
        s.showing = shared_->showing;
        return s;
    }

  private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<RewardedProvider> first_;
    std::unique_ptr<VideoProvider> second_;
};

}  // namespace

std::unique_ptr<Service> MakeLocalService(const Settings& settings) {
    return std::make_unique<LocalService>(settings);
}

}  // namespace adverts
