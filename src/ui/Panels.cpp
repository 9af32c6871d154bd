/*
 * Keeps the lists of panels, modes and Enter actions, and decides from them whether the camera may
 * be dragged and which panel is on top. Entries hold functions, not objects, so each question
 * reads the panel's root afresh. PanelUp is the shared test: SetDragging and RecheckDragging use
 * it through AnyPanelHoldingCamera, and PanelStack uses it to keep the opening order.
 * PanelStack::Track has to run regularly for Top and Names to be current.
 */
#include "ui/Panels.h"

#include <algorithm>
#include <map>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "ui/CameraHandler.h"

namespace ui {
namespace {
// Created on first use, so registration does not depend on the order in which globals are set up.
// Pointers into the table last only until an AddPanel makes it grow; PanelStack therefore works
// with names.
std::vector<PanelEntry>& Table() {
    static std::vector<PanelEntry> table;
    return table;
}

const PanelEntry* Find(const std::string& name) {
    for (const PanelEntry& e : Table())
        if (e.name == name) return &e;
    return nullptr;
}

// Reads the direction from the clip's name: one containing "Close" or "=false" is a way out. Once
// the animator stops playing, the panel no longer counts as closing.
bool Closing(const Animator* a) {
    if (!a || !a->IsPlaying()) return false;
    const std::string& clip = a->currentClip();
    return clip.find("Close") != std::string::npos || clip.find("=false") != std::string::npos;
}
}  // namespace

void AddPanel(PanelEntry entry) {
    for (PanelEntry& e : Table())
        if (e.name == entry.name) {
            // A replacement keeps the old entry's place, so the table's order does not change.
            e = std::move(entry);
            return;
        }
    Table().push_back(std::move(entry));
}

namespace {
std::vector<ModeEntry>& Modes() {
    static std::vector<ModeEntry> modes;
    return modes;
}
}  // namespace

void AddMode(ModeEntry entry) {
    for (ModeEntry& m : Modes())
        if (m.name == entry.name) {
            m = std::move(entry);
            return;
        }
    Modes().push_back(std::move(entry));
}

// When several modes are on at once, the one registered first wins.
const ModeEntry* ActiveMode() {
    for (const ModeEntry& m : Modes())
        if (m.active && m.active()) return &m;
    return nullptr;
}

const std::vector<PanelEntry>& Panels() {
    return Table();
}

const PanelEntry* FindPanel(const std::string& name) {
    return Find(name);
}

namespace {
std::map<std::string, std::function<void()>>& Confirms() {
    static std::map<std::string, std::function<void()>> confirms;
    return confirms;
}
}  // namespace

void SetPanelConfirm(const std::string& name, std::function<void()> confirm) {
    Confirms()[name] = std::move(confirm);
}

// A name set to an empty function gives null as well, so the caller can run whatever it gets. Map
// entries stay put, so the pointer survives the adding of other names.
const std::function<void()>* PanelConfirm(const std::string& name) {
    auto it = Confirms().find(name);
    return it != Confirms().end() && it->second ? &it->second : nullptr;
}

bool PanelShown(const std::string& name) {
    const PanelEntry* e = Find(name);
    GameObject* root = e && e->root ? e->root() : nullptr;
    return root && root->activeInHierarchy();
}

namespace {
class ShownWhen : public Component {
  public:
    GameObject* target = nullptr;
    std::function<bool()> when;
    void Update(float) override {
        if (target && when) target->SetActive(when());
    }
};
}  // namespace

void ShowWhile(GameObject* owner, GameObject* target, std::function<bool()> when) {
    auto* s = owner->AddComponent<ShownWhen>();
    s->target = target;
    s->when = std::move(when);
}

void HideWhilePanelShown(GameObject* target, const std::string& panel) {
    if (!target) return;
    // The check sits on a sibling of the target. On the target itself it would stop running once
    // it had hidden it, and could not show it again.
    GameObject* w = Engine::Get().CreateObject(target->name + "Watch");
    w->SetParent(target->parent());
    ShowWhile(w, target, [panel] { return !PanelShown(panel); });
}

bool PanelUp(GameObject* root) {
    if (!root || !root->activeInHierarchy()) return false;
    if (Closing(root->GetComponent<Animator>())) return false;
    // The closing motion may play on a direct child, such as the card, instead of the root, so
    // both are looked at.
    for (GameObject* c : root->children())
        if (Closing(c->GetComponent<Animator>())) return false;
    return true;
}

bool AnyPanelHoldingCamera() {
    for (const PanelEntry& e : Table())
        if (e.holdsCamera && e.root && PanelUp(e.root())) return true;
    return false;
}

bool AnyPanelUp() {
    for (const PanelEntry& e : Table())
        if ((e.close || e.holdsCamera) && e.root && PanelUp(e.root())) return true;
    return false;
}

namespace {
// Set while a request to turn dragging on waits to be settled.
bool recheck = false;

// On a panel's root: a close that asked for the camera before hiding its panel is settled the
// moment the panel goes.
class PanelWatch : public Component {
  public:
    void OnDisable() override { RecheckDragging(); }
};

void Watch(GameObject* root) {
    // Safe to repeat: a root gets one PanelWatch, however often Track passes it.
    if (root && !root->GetComponent<PanelWatch>()) root->AddComponent<PanelWatch>();
}
}  // namespace

// If a panel still holds the camera, dragging stays off and `recheck` remembers the request until
// that panel goes or the next recheck. Passing false also drops a waiting request.
void SetDragging(bool allowed) {
    // A close may ask before it hides its own panel: the camera looks again on its next frame.
    recheck = allowed;
    if (auto* c = CameraHandler::instance) c->bDragging = allowed && !AnyPanelHoldingCamera();
}

void RecheckDragging() {
    if (!recheck) return;
    recheck = false;
    if (auto* c = CameraHandler::instance) c->bDragging = !AnyPanelHoldingCamera();
}

void PanelStack::Track() {
    // Done on every call because a root may be created after its panel was registered.
    for (const PanelEntry& e : Table())
        if (e.holdsCamera && e.root) Watch(e.root());
    std::erase_if(open_, [](const std::string& name) {
        const PanelEntry* e = Find(name);
        return !e || !e->root || !PanelUp(e->root());
    });
    // Goes through the table in order, so panels that come up between two calls are stacked in
    // table order, the later on top.
    for (const PanelEntry& e : Table())
        if ((e.close || e.holdsCamera) && e.root && PanelUp(e.root()) &&
            std::find(open_.begin(), open_.end(), e.name) == open_.end())
            open_.push_back(e.name);
}

const PanelEntry* PanelStack::Top() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        const PanelEntry* e = Find(*it);
        if (!e || !e->root) continue;
        // One without a close of ours (the advert card closes itself) takes the press as it was
        // last frame; the others only while they are still up.
        if (!e->close || PanelUp(e->root())) return e;
    }
    return nullptr;
}

std::vector<std::string> PanelStack::Names() const {
    return open_;
}
}  // namespace ui
