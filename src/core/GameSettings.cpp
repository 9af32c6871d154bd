#include "core/GameSettings.h"

#include <iostream>
#include <string>

#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveBook.h"

void GameSettings::Awake() {
    if (instance && instance != this) {
        Engine::Get().Destroy(gameObject);  // the first one stays
        return;
    }
    instance = this;
    gameObject->persistent = true;
    // A restored save brings its own settings.
    static const bool reloads = (saves::AddReload([] {
                                     if (instance) instance->Load();
                                 }),
                                 true);
    (void)reloads;
    Load();
}

void GameSettings::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameSettings::Load() {
    // Anything but 1 (a missing key, a text, a stray number) is the default, off.
    batterySaver = Prefs().GetInt(kBatterySaverKey, 0) == 1;
    reducedMotion = Prefs().GetInt(kReducedMotionKey, 0) == 1;
    // On unless switched off: anything but 0 keeps it.
    machineStatus = Prefs().GetInt(kMachineStatusKey, 1) != 0;
    Apply();
}

void GameSettings::SetBatterySaver(bool on) {
    batterySaver = on;
    Apply();
    Save(kBatterySaverKey, on ? 1 : 0);
}

void GameSettings::ToggleBatterySaver() {
    SetBatterySaver(!batterySaver);
}

void GameSettings::SetReducedMotion(bool on) {
    reducedMotion = on;
    Apply();
    Save(kReducedMotionKey, on ? 1 : 0);
}

void GameSettings::ToggleReducedMotion() {
    SetReducedMotion(!reducedMotion);
}

void GameSettings::SetMachineStatus(bool on) {
    machineStatus = on;
    Save(kMachineStatusKey, on ? 1 : 0);
}

void GameSettings::ToggleMachineStatus() {
    SetMachineStatus(!machineStatus);
}

void GameSettings::Apply() {
    Engine::Get().input().batterySaver = batterySaver;
    Animator::SetInstant(reducedMotion);
}

void GameSettings::Save(std::string_view key, int value) {
    KeyValueStore& store = Prefs();
    store.SetInt(key, value);
    // A failed write stays pending in the store and goes out with its next save.
    if (FileStatus st = store.Save(); !st)
        std::cerr << "bakeworks: cannot save " << key << ": " << st.message << "\n";
}

BW_REFLECT(GameSettings) {
    r.field("batterySaver", &GameSettings::batterySaver, false);  // SetBatterySaver also saves it
    r.op("SetBatterySaver", &GameSettings::SetBatterySaver);
    r.op("ToggleBatterySaver", &GameSettings::ToggleBatterySaver);
    r.field("reducedMotion", &GameSettings::reducedMotion, false);
    r.field("machineStatus", &GameSettings::machineStatus, false);
    r.op("SetReducedMotion", &GameSettings::SetReducedMotion);
    r.op("ToggleReducedMotion", &GameSettings::ToggleReducedMotion);
    r.op("SetMachineStatus", &GameSettings::SetMachineStatus);
    r.op("ToggleMachineStatus", &GameSettings::ToggleMachineStatus);
    r.op("Load", &GameSettings::Load);
}
