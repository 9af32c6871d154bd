#pragma once
// The game's keys: a table of actions (the HUD registers its own, other areas add theirs), each with
// the keys the player gave it, kept in the key-value store ("KeyMap"). A key does one action at
// most; a key map that cannot be read gives the standard keys back, and the player is told.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Keys.h"

namespace ui {
struct KeyAction {
    std::string id;                  // its name in the saved key map, and for the console
    std::string kr, en;              // what the keys card calls it
    int group = 0;                   // the card lists by group, then in the order added (KeyGroup)
    std::vector<KeyChord> defaults;  // the standard keys (may be none)
    std::function<void()> run;       // does nothing when it does not apply now
};
// The card's groups, top to bottom.
namespace key_group {
inline constexpr int kPanels = 0, kBoard = 1, kView = 2, kAnswers = 3, kBonuses = 4, kWindow = 5;
}
// Adds an action at the end of its group on the card (or replaces the one with that id, in its place).
void AddKeyAction(KeyAction action);
const std::vector<KeyAction>& KeyActions();
const KeyAction* FindKeyAction(std::string_view id);
}  // namespace ui

class KeyBindings : public Component {
  public:
    BW_INSTANCE(KeyBindings);
    static constexpr std::string_view kKeyMapKey = "KeyMap";

    void Awake() override;
    void OnDestroy() override;
    // Reads the saved key map (the standard keys where it says nothing).
    void Load();

    std::vector<KeyChord> KeysOf(std::string_view id) const;
    // The action `key` does now, or null.
    const ui::KeyAction* ActionOf(const KeyChord& key) const;
    // Gives `id` the one key `key`; refused (and told) when another action has it or the key is the
    // console's. Returns whether it was given.
    bool Bind(const std::string& id, const KeyChord& key);
    void TurnOff(const std::string& id);
    void RestoreDefaults();
    // Runs the action of `key`; false when it has none. While `capture` is set, the key goes there
    // instead (the card waiting for a new key).
    bool Press(const KeyChord& key);
    std::function<void(const KeyChord&)> capture;

    // For the console: key names, "" when off.
    std::string KeyNames(const std::string& id) const;
    bool BindName(const std::string& id, const std::string& keyName);

  private:
    void Save();
    // By action id, also of actions this build does not have (a newer game's): kept as saved.
    std::map<std::string, std::vector<KeyChord>, std::less<>> bound_;
    bool loaded_ = false;
};

// A saved key map read: the keys per action id (the `actions` it does not name get their standard
// keys where free), or, when it cannot be read, every action's standard keys and why.
struct KeyMapRead {
    std::map<std::string, std::vector<KeyChord>, std::less<>> bound;
    std::string problem;  // "" when it was read
};
KeyMapRead ReadKeyMap(std::string_view text, const std::vector<ui::KeyAction>& actions);
std::string WriteKeyMap(const std::map<std::string, std::vector<KeyChord>, std::less<>>& bound);
