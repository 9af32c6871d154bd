/*
 * Reads the player's settings from the key-value store, hands them to the systems that use them
 * and writes each change back. Load fills the fields, mending some bad values on the way, and then
 * calls Apply, which passes on the whole set at once. A setter therefore only changes its field,
 * calls Apply where the setting has a receiver there, and saves its own key. Two settings differ:
 * the interface scale has a trial value beside the kept one, and the language goes through
 * SwitchLanguage instead of Apply.
 */
#include "core/GameSettings.h"

#include <iostream>
#include <limits>
#include <string>

#include "core/Links.h"
#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveBook.h"
#include "ui/Localization.h"
#include "ui/Numbers.h"
#include "ui/Widgets.h"

void GameSettings::Awake() {
    // An instance that is not held stops here, before it registers a reload or reads the store.
    if (!HoldPersistentInstance(this)) return;
    // A restored save brings its own settings.
    static const bool reloads = (saves::AddReload([] {
                                     // The static initialiser registers this once per process,
                                     // however often Awake runs. The callback asks for `instance`
                                     // each time, as the component it was registered from may be
                                     // gone by then.
                                     if (instance) instance->Load();
                                 }),
                                 true);
    (void)reloads;
    Load();
}

void GameSettings::OnDestroy() {
    // A surplus copy being destroyed must not clear the pointer to the one in use.
    if (instance == this) instance = nullptr;
}

namespace {
// The stored value of `key`, or `fallback` when it is missing; a value `valid` refuses (out of
// range, a text) is replaced by `fallback` in the store too, quietly.
int ReadChecked(std::string_view key, int fallback, bool (*valid)(int)) {
    KeyValueStore& store = Prefs();
    // A missing key is left missing: a new game gets the fallback without a write. A key that
    // exists but cannot be read goes on to be mended.
    if (!store.HasKey(key) && !store.Unreadable(key)) return fallback;
    // A default no setting uses, so "no integer here" can be told from a stored number, 0
    // included.
    constexpr int kNone = std::numeric_limits<int>::min();
    const int v = store.GetInt(key, kNone);
    if (v != kNone && valid(v)) return v;
    // For example, a stored InterfaceScale of 95 is refused, 100 is written over it and 100 is
    // returned. A failed save is only logged; the run still uses the fallback.
    store.SetInt(key, fallback);
    if (FileStatus st = store.Save(); !st)
        std::cerr << "bakeworks: cannot save " << key << ": " << st.message << "\n";
    return fallback;
}
}  // namespace

// Only the listed steps count, not the range between them: 110 passes, 105 does not.
bool GameSettings::ValidScale(int percent) {
    for (int s : kScaleSteps)
        if (s == percent) return true;
    return false;
}

void GameSettings::Load() {
    // Anything but 1 (a missing key, a text, a stray number) is the default, off.
    batterySaver = Prefs().GetInt(kBatterySaverKey, 0) == 1;
    reducedMotion = Prefs().GetInt(kReducedMotionKey, 0) == 1;
    // On unless switched off: anything but 0 keeps it.
    machineStatus = Prefs().GetInt(kMachineStatusKey, 1) != 0;
    numberForm = ReadChecked(kNumberFormKey, 0, [](int v) { return v >= 0 && v < ui::kNumberForms; });
    // Both values are set, so loading again also ends a scale on trial.
    interfaceScale = savedScale = ReadChecked(kInterfaceScaleKey, 100, &ValidScale);
    colourSafe = ReadChecked(kColourSafeKey, 0, [](int v) { return v == 0 || v == 1; }) == 1;
    reducedHints = ReadChecked(kReducedHintsKey, 0, [](int v) { return v == 0 || v == 1; }) == 1;
    // A stray value is the system's language, as on the first start.
    language = ReadChecked(kLanguageKey, kSystemLanguage,
                           [](int v) { return v >= kSystemLanguage && v <= kEnglish; });
    Apply();
    // Switches only when a language is already running, as after a restored save, when no "--lang"
    // was given and when the choice means another language. Without the last check each reload
    // would switch to the language already shown.
    if (const std::string running = RunningLanguage();
        !running.empty() && LocalizationManager::requestedLanguage.empty() && running != LanguageOf(language))
        SwitchLanguage(LanguageOf(language));
}

std::string GameSettings::LanguageOf(int choice) {
    return choice == kKorean ? "kr" : choice == kEnglish ? "en" : LocalizationManager::SystemLanguage();
}

// An unknown number falls back to the system's language and is saved as that, where SetNumberForm
// and TryInterfaceScale refuse one and change nothing.
void GameSettings::SetLanguage(int choice) {
    if (choice != kKorean && choice != kEnglish) choice = kSystemLanguage;
    language = choice;
    Save(kLanguageKey, choice);
    // A choice in the settings outlasts "--lang" from here on: the player asked for it.
    LocalizationManager::requestedLanguage.clear();
    SwitchLanguage(LanguageOf(choice));
}

void GameSettings::SetNumberForm(int form) {
    if (form < 0 || form >= ui::kNumberForms) {
        std::cerr << "bakeworks: no number form " << form << " (0 grouped, 1 short, 2 scientific)\n";
        return;
    }
    numberForm = form;
    Apply();
    Save(kNumberFormKey, form);
}

// Leaves `savedScale` and the store alone. With 100 kept, trying 125 shows 125; Revert returns to
// 100, while Keep makes 125 the kept value and writes it.
void GameSettings::TryInterfaceScale(int percent) {
    if (!ValidScale(percent)) {
        std::cerr << "bakeworks: no interface scale " << percent << " % (80, 90, 100, 110, 125 or 150)\n";
        return;
    }
    interfaceScale = percent;
    Apply();
}

void GameSettings::KeepInterfaceScale() {
    savedScale = interfaceScale;
    Save(kInterfaceScaleKey, interfaceScale);
}

void GameSettings::RevertInterfaceScale() {
    interfaceScale = savedScale;
    Apply();
}

void GameSettings::SetColourSafe(bool on) {
    colourSafe = on;
    Apply();
    Save(kColourSafeKey, on ? 1 : 0);
}

void GameSettings::ToggleColourSafe() {
    SetColourSafe(!colourSafe);
}

// No Apply here or in SetMachineStatus: Apply hands neither of these fields to anyone.
void GameSettings::SetReducedHints(bool on) {
    reducedHints = on;
    Save(kReducedHintsKey, on ? 1 : 0);
}

void GameSettings::ToggleReducedHints() {
    SetReducedHints(!reducedHints);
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

// Passes on every setting, changed or not, so it can be called after any change. During a trial it
// passes the trial scale, which another setter's call therefore does not undo.
void GameSettings::Apply() {
    Engine::Get().input().batterySaver = batterySaver;
    Animator::SetInstant(reducedMotion);
    // Compared before the new form is set; afterwards the two would always be equal and the
    // amounts would keep their old look.
    const bool formChanged = ui::CurrentNumberForm() != ui::NumberForm(numberForm);
    ui::SetNumberForm(ui::NumberForm(numberForm));
    // Percent to factor: 125 becomes 1.25.
    ui::SetInterfaceScale(interfaceScale / 100.f);
    ui::SetColourSafe(colourSafe);
    // The HUD's amounts are written when they change: written again in the new form.
    if (formChanged) links::RefreshPlayerTexts();
}

void GameSettings::Save(std::string_view key, int value) {
    KeyValueStore& store = Prefs();
    store.SetInt(key, value);
    // A failed write stays pending in the store and goes out with its next save.
    if (FileStatus st = store.Save(); !st)
        std::cerr << "bakeworks: cannot save " << key << ": " << st.message << "\n";
}

// Changes belong to the operations: they also apply or save the value, which a bare write to a
// field would not.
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
    r.field("numberForm", &GameSettings::numberForm, false);
    r.field("interfaceScale", &GameSettings::interfaceScale, false);
    r.field("colourSafe", &GameSettings::colourSafe, false);
    r.op("SetNumberForm", &GameSettings::SetNumberForm);
    r.op("TryInterfaceScale", &GameSettings::TryInterfaceScale);
    r.op("KeepInterfaceScale", &GameSettings::KeepInterfaceScale);
    r.op("RevertInterfaceScale", &GameSettings::RevertInterfaceScale);
    r.op("SetColourSafe", &GameSettings::SetColourSafe);
    r.op("ToggleColourSafe", &GameSettings::ToggleColourSafe);
    r.field("reducedHints", &GameSettings::reducedHints, false);  // SetReducedHints also saves it
    r.op("SetReducedHints", &GameSettings::SetReducedHints);
    r.op("ToggleReducedHints", &GameSettings::ToggleReducedHints);
    r.field("language", &GameSettings::language, false);  // SetLanguage also saves and applies it
    r.op("SetLanguage", &GameSettings::SetLanguage);
    r.op("Load", &GameSettings::Load);
}
