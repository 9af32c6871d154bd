#pragma once
#include <string_view>

#include "platform/Engine.h"

// The player's settings other than the sound levels (which keep their own file, "/Setting.xml"):
// each is one integer key of the key-value store, read when the game starts and written when the
// settings panel changes it. Lives across scenes.
class GameSettings : public Component {
  public:
    BW_INSTANCE(GameSettings);
    static constexpr std::string_view kBatterySaverKey = "BatterySaver";
    static constexpr std::string_view kReducedMotionKey = "ReducedMotion";
    static constexpr std::string_view kMachineStatusKey = "MachineStatus";
    // 0 grouped "1,234,567" (a new game's), 1 short "1.23M", 2 scientific "1.23e6" (ui/Numbers.h).
    static constexpr std::string_view kNumberFormKey = "NumberForm";
    // Percent, one of kScaleSteps; 100 for a new game.
    static constexpr std::string_view kInterfaceScaleKey = "InterfaceScale";
    // 1: the statuses' colour-safe palette; 0 (a new game's) the game's own.
    static constexpr std::string_view kColourSafeKey = "ColourSafe";
    static constexpr int kScaleSteps[] = {80, 90, 100, 110, 125, 150};
    static constexpr std::string_view kLanguageKey = "Language";
    // 1: no first-time hints; 0 (a new game's) they show, each once.
    static constexpr std::string_view kReducedHintsKey = "ReducedHints";

    // The window draws at most 30 frames a second, also on mains power.
    bool batterySaver = false;
    // Panels appear and go at once, and touches leave no mark.
    bool reducedMotion = false;
    // Placed machines that stand still wear a badge saying why; on for a new game.
    bool machineStatus = true;
    int numberForm = 0;
    // The scale shown; `savedScale` the one kept, which a scale on trial goes back to.
    int interfaceScale = 100;
    int savedScale = 100;
    bool colourSafe = false;
    bool reducedHints = false;
    // Whether this run may show first-time hints at all (RunOptions::hints): a test harness's
    // runs leave them out unless a test asks for them. Not a setting: nothing is saved.
    static inline bool hintsThisRun = true;
    // The language chosen in the settings: the system's until the player picks one. "--lang"
    // overrides it for one run.
    enum Language { kSystemLanguage = 0, kKorean = 1, kEnglish = 2 };
    int language = kSystemLanguage;

    void Awake() override;
    void OnDestroy() override;
    void Load();
    void SetBatterySaver(bool on);
    void ToggleBatterySaver();
    void SetReducedMotion(bool on);
    void ToggleReducedMotion();
    void SetMachineStatus(bool on);
    void ToggleMachineStatus();
    void SetNumberForm(int form);
    // Shows the interface at `percent` at once without keeping it: KeepInterfaceScale saves it,
    // RevertInterfaceScale goes back to the kept one (so a start after a crash has the old).
    void TryInterfaceScale(int percent);
    void KeepInterfaceScale();
    void RevertInterfaceScale();
    void SetColourSafe(bool on);
    void ToggleColourSafe();
    void SetReducedHints(bool on);
    void ToggleReducedHints();
    static bool ValidScale(int percent);
    // Saves the choice and shows every text in it at once.
    void SetLanguage(int choice);
    // "kr" or "en": what a choice means on this system.
    static std::string LanguageOf(int choice);

  private:
    void Apply();
    void Save(std::string_view key, int value);
};
