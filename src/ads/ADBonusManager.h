#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Render.h"

// The advert bonuses of the bonus table (core/Bonuses.h): double speed and double critical for a
// while, repair of every machine, and the dollar bonus (level x 500 dollars, then a cooldown). Had
// for a rewarded advert, or (those with a gold price) for gold in the advert-information panel.
// The manager only sets the two flags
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
    float spdTime = 0;  // set from the table when the manager starts
    float crtTime = 0;
    float dollarTime = 0;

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
    // A bonus of the table by its number: when its flag is set (it runs or cools down), shows the
    // busy message and returns true.
    bool TellIfBusy(int type) const;
    // The length of a bonus of the table (its row's seconds); 0 for a number without a flag.
    static float Seconds(int type);

    // The flags as the line reads them: false when there is no bonus manager.
    static bool DoubleSpeed() { return instance && instance->doubleSpeed; }
    static bool DoubleCrt() { return instance && instance->doubleCrt; }

  private:
    // A row's flag and what shows it, by the flag's name; the row gives its length and its end.
    struct Timed {
        bool* flag = nullptr;
        float* time = nullptr;
        GameObject** icon = nullptr;
        Image** img = nullptr;
        Label** cntText = nullptr;
        float seconds = 0;
        std::string endKr, endEn;  // the message when it ends; none for a cooldown
    };
    Timed TimedOf(int type);
    // Starts the bonus of a row with a flag: refused while the flag is set.
    void Start(int type);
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
