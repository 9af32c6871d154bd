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

    // The window draws at most 30 frames a second, also on mains power.
    bool batterySaver = false;
    // Panels appear and go at once, and touches leave no mark.
    bool reducedMotion = false;
    // Placed machines that stand still wear a badge saying why; on for a new game.
    bool machineStatus = true;

    void Awake() override;
    void OnDestroy() override;
    void Load();
    void SetBatterySaver(bool on);
    void ToggleBatterySaver();
    void SetReducedMotion(bool on);
    void ToggleReducedMotion();
    void SetMachineStatus(bool on);
    void ToggleMachineStatus();

  private:
    void Apply();
    void Save(std::string_view key, int value);
};
