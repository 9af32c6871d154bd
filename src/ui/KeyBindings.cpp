/*
 * Keeps a table of registered actions and a map from action id to keys, and turns a key press into
 * a call of the action's function. Load fills the map from saved JSON through ReadKeyMap, which
 * accepts the whole text or falls back to the standard keys. After that, KeysOf is the one place
 * that decides which keys an action has, and ActionOf, Press and Bind all build on it. Bind,
 * TurnOff and RestoreDefaults change the map and save it at once. An action present with an empty
 * list is switched off, while an absent one still gets its standard keys.
 */
#include "ui/KeyBindings.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/Input.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

namespace ui {
namespace {
// Built on first call, so actions can be registered from static initializers in other files,
// whatever order those run in.
std::vector<KeyAction>& Table() {
    static std::vector<KeyAction> table;
    return table;
}
}  // namespace

// Inserting can move the elements, so a pointer from FindKeyAction or ActionOf must not be kept
// across a call to this.
void AddKeyAction(KeyAction action) {
    std::vector<KeyAction>& t = Table();
    for (KeyAction& a : t)
        if (a.id == action.id) {
            a = std::move(action);
            return;
        }
    // The first place past all equal groups: with groups 0, 0, 1, 3 in the table, a new action of
    // group 1 goes to index 3, just before the 3.
    auto at = std::upper_bound(t.begin(), t.end(), action.group,
                               [](int group, const KeyAction& a) { return group < a.group; });
    t.insert(at, std::move(action));
}

const std::vector<KeyAction>& KeyActions() {
    return Table();
}

const KeyAction* FindKeyAction(std::string_view id) {
    for (const KeyAction& a : Table())
        if (a.id == id) return &a;
    return nullptr;
}
}  // namespace ui

namespace {
// The window's console opens with this key; it is never the game's.
bool ConsoleKey(const KeyChord& k) {
    // With Ctrl or Alt held it is a different chord and can be bound like any other.
    return k.code == keys::kGrave && !k.ctrl && !k.alt;
}

using Bound = std::map<std::string, std::vector<KeyChord>, std::less<>>;

// Every action at its standard keys.
Bound Defaults(const std::vector<ui::KeyAction>& actions) {
    Bound b;
    for (const ui::KeyAction& a : actions) b[a.id] = a.defaults;
    return b;
}

// The action holding `key` in `bound`, other than `except`; "" when none.
std::string Holder(const Bound& bound, const KeyChord& key, std::string_view except = {}) {
    for (const auto& [id, ks] : bound)
        if (id != except && std::find(ks.begin(), ks.end(), key) != ks.end()) return id;
    return "";
}

}  // namespace

KeyMapRead ReadKeyMap(std::string_view text, const std::vector<ui::KeyAction>& actions) {
    KeyMapRead r;
    // Starts from a fresh result, so entries already read into `r` before the problem was found
    // are not mixed with the standard keys.
    auto fail = [&](std::string why) {
        KeyMapRead d;
        d.bound = Defaults(actions);
        d.problem = std::move(why);
        return d;
    };
    // Empty text is not a problem: reading is skipped, and the loop at the end gives out the
    // standard keys.
    if (!text.empty()) {
        // The `false` turns exceptions off: malformed text gives a discarded value, tested on the
        // next line.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return fail("the key map is not a JSON object");
        for (const auto& [id, v] : j.items()) {
            if (!v.is_array()) return fail("\"" + id + "\" does not hold a list of keys");
            std::vector<KeyChord> chords;
            for (const nlohmann::json& k : v) {
                // The type is tested first because get<std::string>() throws on a value that is
                // not a string.
                std::optional<KeyChord> c = k.is_string() ? keys::Parse(k.get<std::string>()) : std::nullopt;
                if (!c) return fail("\"" + id + "\" holds " + k.dump() + ", which is no key");
                if (ConsoleKey(*c)) return fail("\"" + id + "\" holds the console's key");
                chords.push_back(*c);
            }
            for (const KeyChord& c : chords)
                if (std::string other = Holder(r.bound, c, id); !other.empty())
                    return fail("\"" + keys::Name(c) + "\" is given to both \"" + other + "\" and \"" + id +
                                "\"");
            // The id is not checked against `actions`, so entries for unknown actions survive a
            // read and the next write.
            r.bound[id] = chords;
        }
    }
    // Actions the map does not name (new in this version) get their standard keys, where free.
    for (const ui::KeyAction& a : actions) {
        // A saved empty list counts as named, which is what keeps a switched-off action off after
        // a restart.
        if (r.bound.count(a.id)) continue;
        // If the saved map gives F1 to another action and this one's standard keys are F1 and F2,
        // it gets only F2; with both taken, it gets an empty list.
        std::vector<KeyChord>& ks = r.bound[a.id];
        for (const KeyChord& c : a.defaults)
            if (Holder(r.bound, c, a.id).empty()) ks.push_back(c);
    }
    return r;
}

std::string WriteKeyMap(const Bound& bound) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [id, ks] : bound) {
        nlohmann::json list = nlohmann::json::array();
        for (const KeyChord& k : ks) list.push_back(keys::Name(k));
        j[id] = list;
    }
    return j.dump();
}

void KeyBindings::Awake() {
    // A second instance leaves before it touches the key handler, and OnDestroy does nothing for
    // it, so the first one's handler stays in place.
    if (instance && instance != this) {
        Engine::Get().Destroy(gameObject);  // the first one stays
        return;
    }
    instance = this;
    gameObject->persistent = true;
    // Looks the instance up at each press instead of capturing `this`, so the handler holds no
    // pointer that could dangle.
    Engine::Get().input().keyHandler = [](const KeyChord& k) {
        if (KeyBindings::instance) KeyBindings::instance->Press(k);
    };
    Load();
}

void KeyBindings::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    Engine::Get().input().keyHandler = nullptr;
}

void KeyBindings::Load() {
    const std::string text = Prefs().GetString(kKeyMapKey);
    KeyMapRead r = ReadKeyMap(text, ui::KeyActions());
    bound_ = std::move(r.bound);
    loaded_ = true;
    if (!r.problem.empty()) {
        std::cerr << "bakeworks: key map: " << r.problem << "; the standard keys are used\n";
        // The damaged text is kept beside, and the standard keys written over it: told once.
        Prefs().SetString(std::string(kKeyMapKey) + ".damaged", text);
        // Comes after the damaged text is set, so the same store save carries both entries.
        Save();
        InfoMessageManager::Tell(Tr("저장된 키 설정을 읽을 수 없어 기본 키로 되돌렸습니다.",
                                    "Your saved keys could not be read, so the standard keys are back."));
    }
}

std::vector<KeyChord> KeyBindings::KeysOf(std::string_view id) const {
    if (!loaded_) {
        const ui::KeyAction* a = ui::FindKeyAction(id);
        return a ? a->defaults : std::vector<KeyChord>{};
    }
    // An entry with an empty list is returned as it is; falling through to the standard keys would
    // switch the action back on.
    auto it = bound_.find(id);
    if (it != bound_.end()) return it->second;
    // Registered after the map was read (an area's scene came later): its standard keys, where free.
    std::vector<KeyChord> ks;
    if (const ui::KeyAction* a = ui::FindKeyAction(id))
        for (const KeyChord& c : a->defaults)
            if (Holder(bound_, c, id).empty()) ks.push_back(c);
    return ks;
}

// Asks KeysOf for each action instead of searching `bound_`, so actions registered after the load
// are found too. Ids without a registered action are never returned.
const ui::KeyAction* KeyBindings::ActionOf(const KeyChord& key) const {
    for (const ui::KeyAction& a : ui::KeyActions()) {
        const std::vector<KeyChord> ks = KeysOf(a.id);
        if (std::find(ks.begin(), ks.end(), key) != ks.end()) return &a;
    }
    return nullptr;
}

bool KeyBindings::Bind(const std::string& id, const KeyChord& key) {
    if (!ui::FindKeyAction(id) || key.empty()) return false;
    if (ConsoleKey(key)) {
        InfoMessageManager::Tell(Tr("` 키는 콘솔을 엽니다. 다른 키를 골라 주세요.",
                                    "The ` key opens the console. Please choose another key."));
        return false;
    }
    // The action's own key passes: binding F1 to an action that holds F1 and F2 leaves it with F1
    // alone.
    const ui::KeyAction* other = ActionOf(key);
    if (other && other->id != id) {
        InfoMessageManager::Tell(
            Tr(keys::Name(key) + " 키는 이미 \"" + Tr(other->kr, other->en) + "\"에 쓰입니다.",
               keys::Name(key) + " already does \"" + other->en + "\"."));
        return false;
    }
    // Every action's keys are written out, so a later change of a standard key leaves this one be.
    for (const ui::KeyAction& a : ui::KeyActions()) bound_[a.id] = KeysOf(a.id);
    // An action this build does not have gives the key up: a key map never holds a key twice.
    for (auto& entry : bound_) std::erase(entry.second, key);
    bound_[id] = {key};
    Save();
    return true;
}

void KeyBindings::TurnOff(const std::string& id) {
    if (!ui::FindKeyAction(id)) return;
    for (const ui::KeyAction& a : ui::KeyActions()) bound_[a.id] = KeysOf(a.id);
    // Emptied, not erased: without an entry, KeysOf would hand out the standard keys again.
    bound_[id].clear();
    Save();
}

void KeyBindings::RestoreDefaults() {
    // Replaces the whole map, so entries of actions that are not registered go as well.
    bound_ = Defaults(ui::KeyActions());
    Save();
}

bool KeyBindings::Press(const KeyChord& key) {
    if (capture) {
        // Copied and cleared before the call, so one capture takes one key, and the callback can
        // set `capture` again without destroying the function that is running.
        auto c = capture;
        capture = nullptr;
        c(key);
        return true;
    }
    const ui::KeyAction* a = ActionOf(key);
    // An action without a function counts as no action, so the caller sees the key as unused.
    if (!a || !a->run) return false;
    a->run();
    return true;
}

std::string KeyBindings::KeyNames(const std::string& id) const {
    std::string out;
    for (const KeyChord& k : KeysOf(id)) out += (out.empty() ? "" : " / ") + keys::Name(k);
    return out;
}

bool KeyBindings::BindName(const std::string& id, const std::string& keyName) {
    std::optional<KeyChord> k = keys::Parse(keyName);
    // An unreadable name gives false without a notice; the refusals that reach the player come
    // from Bind.
    return k && Bind(id, *k);
}

void KeyBindings::Save() {
    KeyValueStore& store = Prefs();
    store.SetString(kKeyMapKey, WriteKeyMap(bound_));
    // A failed write stays pending in the store and goes out with its next save.
    if (FileStatus st = store.Save(); !st)
        std::cerr << "bakeworks: cannot save the keys: " << st.message << "\n";
}

// Bind itself takes a KeyChord, so the operation offered here is BindName, which takes the key as
// text.
BW_REFLECT(KeyBindings) {
    r.op("KeyNames", &KeyBindings::KeyNames);
    r.op("BindName", &KeyBindings::BindName);
    r.op("TurnOff", &KeyBindings::TurnOff);
    r.op("RestoreDefaults", &KeyBindings::RestoreDefaults);
}
