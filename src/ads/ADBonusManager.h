#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Render.h"

// The advert bonuses: double speed and double critical for 300 s each, repair of every machine,
// and the dollar bonus (level x 500 dollars, then 300 s of cooldown). Had for a rewarded advert, or
// (the first three) for 5 gold in the advert-information panel. The manager only sets the two flags
// and shows its icons; rails, producers and ovens read doubleSpeed, kneaders, ovens and the
// treasure box doubleCrt, at the moment they act. Only the dollar bonus's cooldown is saved (the
// moment it ends, key "AdDollarCooldownEnds", written with the payment); the timed bonuses begin
// idle at every start.
class ADBonusManager : public Component {
  public:
    BW_INSTANCE(ADBonusManager);
    bool doubleSpeed = false;
    bool doubleCrt = false;
    bool isAdDollar = false;  // the dollar bonus's cooldown runs
    // The running state over each bonus button: the icon shown while it runs, its filling image
    // and its countdown label.
    GameObject* spdBuffIcon = nullptr;
    GameObject* crtBuffIcon = nullptr;
    GameObject* dollarIcon = nullptr;
    Image* spdImg = nullptr;
    Image* crtImg = nullptr;
    Image* dollarImg = nullptr;
    Label* spdCntText = nullptr;
    Label* crtCntText = nullptr;
    Label* dollarCntText = nullptr;
    float spdTime = kBonusSeconds;
    float crtTime = kBonusSeconds;
    float dollarTime = kBonusSeconds;

    static constexpr float kBonusSeconds = 300;
    static constexpr float kDollarPerLevel = 500;
    static constexpr std::string_view kDollarCooldownKey = "AdDollarCooldownEnds";  // UTC seconds

    void Awake() override;  // sets instance; keeps the screen awake while the game runs
    void Start() override;
    void OnDestroy() override;

    void DoubleSpeedBtn();
    void DoubleCrtBtn();
    void AllRepairBtn();
    void DollarBtn();
    // The short countdown of a remaining time given as text: "4M" for 299.9 s, "60S", "0".
    std::string SetCountText(const std::string& count) const;
    // Bonus types of the advert-information panel (0 critical, 1 speed, 2 repair all) and 7, the
    // dollar bonus: when it runs or cools down, shows the busy message and returns true.
    bool TellIfBusy(int type) const;

    // The flags as the line reads them: false when there is no bonus manager.
    static bool DoubleSpeed() { return instance && instance->doubleSpeed; }
    static bool DoubleCrt() { return instance && instance->doubleCrt; }

  private:
    struct Timed {
        bool* flag;
        float* time;
        GameObject** icon;
        Image** img;
        Label** cntText;
        const char* endKr;  // the message when it ends; none for the dollar cooldown
        const char* endEn;
    };
    Timed SpeedBonus();
    Timed CrtBonus();
    Timed DollarCooldown();
    Routine Run(Timed t);
    void Begin(Timed t);
    void TellBusy(float time) const;
};

// The seconds of dollar-bonus cooldown left at `utcNow` by the saved end `ends` (UTC seconds as
// text): 0 when it is over or the text is not a number, at most one full cooldown.
float SavedDollarCooldown(std::string_view ends, int64_t utcNow);

// A time in seconds as the countdown reads it back: the shortest text that reads back the same
// float, always with a full stop ("299.98"), whatever the locale.
std::string CountText(float seconds);
