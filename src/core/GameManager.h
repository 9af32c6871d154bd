#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LastTime.h"
#include "platform/Engine.h"
#include "platform/Render.h"

class WallClock;

// The play scene's shell: "SaveLastTime", the time the game was last left, and the mark beside it
// in the key-value store; the offline revenue measured from the mark when the play scene starts
// (core/LastTime.h), offered in a panel and paid once (three times over after a rewarded advert);
// and the advert-information panel through which the three timed bonuses are had for an advert or
// for 5 gold.
class GameManager : public Component {
  public:
    BW_INSTANCE(GameManager);
    GameObject* adInfoCanvas = nullptr;      // advert-information panel of the bonuses
    Label* infoText = nullptr;               // its text
    GameObject* offlineRevenueUi = nullptr;  // offline revenue panel
    ParticleEffect* dollarParticle = nullptr;
    Label* revenueText = nullptr;    // revenue offered
    Label* adRevenueText = nullptr;  // revenue offered with an advert (three times)
    float revenue = 0;               // dollars earned while away, after the cap
    // Whole seconds away, as measured when the play scene started: 0 to 2^31 - 1, exactly (a float
    // would round the largest to 2^31).
    int32_t sec = 0;
    // Layout extras: the advert-information panel's picture and title follow the bonus; the offline
    // panel says how long the player was away.
    Image* adInfoImg = nullptr;
    Label* adInfoTitle = nullptr;
    Label* awayText = nullptr;
    Label* revenueTotalText = nullptr;
    // What the player should know on return, from what the game holds: worn machines, the stand's
    // empty families, a bonus that the closing of the game ended. Written once the board is back.
    Label* welcomeText = nullptr;
    // True while the offline offer may be collected: from the panel's showing to the first payment.
    bool offerOpen = false;

    static constexpr const char* kLastTimeKey = "SaveLastTime";  // the clock when last stamped
    // The rest of AwayTimes (core/LastTime.h).
    static constexpr const char* kMarkKey = "SaveLastTimeMark";
    static constexpr const char* kLongAwayKey = "SaveLastTimeLongAway";
    static constexpr const char* kShiftKey = "SaveLastTimeShift";
    static constexpr const char* kBehindToldKey = "SaveLastTimeBehindTold";
    // The timed bonuses running at the stamp ("1:123.5;0:40"): type and seconds left. Bonuses end
    // with the game, so these are the ones the last leave ended.
    static constexpr const char* kBonusesKey = "SaveLastTimeBonuses";
    static constexpr float kRevenuePerLevelSecond = 0.125f;
    static constexpr float kRevenueCapPerLevel = 500;
    static constexpr int kAdvertMultiplier = 3;
    static constexpr int kMinSecondsAway = 10;  // the panel needs more than this
    static constexpr double kRefreshSeconds = 10;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update(float dt) override;

    // Measures the time away and offers its revenue. Needs the player's level: the loading routine
    // runs it right after the player step.
    void OfflineRevenue();
    void OnClickRevenue();
    void OnClickAdRevenue();
    void OnClickOpenAdInfoCanvas(int _num);
    void OnClickGoldReward();
    void OnClickCloseAdInfoCanvas();

    // Leaving the game: stamps (the clock under "SaveLastTime", the mark moved on to now), writes
    // the store out and syncs every save.
    void SaveLastTime();
    // In play, about every 10 s and when the offer is collected: stamps and writes the store out,
    // so a run that is killed counts at most that much again as time away.
    void RefreshLastTime();

  private:
    // Reads the stored times into the run's, measured at the clock's now (told when `tell`): the
    // seconds away, or nothing on a first play (or a stamp that cannot be read).
    std::optional<int64_t> ReadAwayTimes(bool tell);
    void WriteLastTime();
    void ShowOffer(bool shown);
    // Pays the offer `multiplier` times over and closes it.
    void CollectOffer(int multiplier);
    void WriteWelcome();
    bool measured_ = false;  // the offline step has read the stamp of the last leave
    bool welcomeWritten_ = false;
    std::vector<std::pair<int, float>> endedBonuses_;  // type, seconds that were left
    bool read_ = false;                                // the stored times are read into the run's
    AwayTimes run_;          // what the next stamp stores; run_.mark: the run's mark
    int64_t lastClock_ = 0;  // the clock at the run's last stamp (or its start)
};

// The manager with its two panels and the coin burst, under the canvas.
GameManager* BuildGameManager(GameObject* canvas);

// The offline panel's lines on the time away: "You were away for 3 h 12 min." and how much of it
// counted ("Counted 66 of 192 minutes: ...", or all of it), in the player's language.
std::string AwayText(int64_t secondsAway, bool capped);
// Seconds of time away that the revenue counts at most (the cap over the rate: 4,000).
int64_t CountedSecondsCap();

// What the offline panel offers for `secondsAway` at `level`: sec × level × 0.125, capped at
// level × 500, in single precision.
float OfflineRevenueFor(float secondsAway, float level);
// Dollars paid for an offer: the revenue truncated first, then multiplied, within [0, 2^31 - 1].
int32_t OfflinePayment(float revenue, int multiplier);
