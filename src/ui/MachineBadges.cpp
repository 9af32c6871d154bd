/*
 * Judges every machine on the board each frame as working, waiting or worn, shows the matching
 * badge, and reports the time spent in each state to the history. Update takes the state from
 * Judge, which keeps a Watch per machine id and measures waiting on the clock now_. The badge
 * object under the machine is also the record of what is shown: StatusOf reads it back from there
 * and doesn't judge again.
 */
#include "ui/MachineBadges.h"

#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Behaviours.h"
#include "core/GameSettings.h"
#include "core/History.h"
#include "core/World.h"
#include "platform/Reflect.h"
#include "platform/Render.h"

namespace {
constexpr const char* kBadgeName = "StatusBadge";

// The badge under the machine's root, made on first need beside its picture's top-right corner.
SpriteRenderer* BadgeOf(GameObject* machine, bool create) {
    // The badge is recognised by its name among the direct children, so no other child of a
    // machine may be called that.
    for (GameObject* c : machine->children())
        if (c->name == kBadgeName) return c->GetComponent<SpriteRenderer>();
    if (!create) return nullptr;
    GameObject* pic = nullptr;
    for (GameObject* c : machine->children())
        if (c->name == "Picture") pic = c;
    auto* picture = pic ? pic->GetComponent<SpriteRenderer>() : nullptr;
    // Without a picture there is nothing to place the badge by, so none is made; the next frame
    // that needs one tries again.
    if (!picture) return nullptr;
    GameObject* b = Engine::Get().CreateObject(kBadgeName);
    b->SetParent(machine);
    // Centre at 80 % of the picture's width and 15 % of its height from the top.
    const Vec2 size = picture->size;
    // Offsets count from the picture's centre with y upwards: 0.5 + 0.3 = 0.8 of the width, 0.5 -
    // 0.35 = 0.15 from the top. A 200 by 100 picture puts the badge at (60, 35).
    b->transform.localPosition = pic->transform.localPosition + Vec2{size.x * 0.3f, size.y * 0.35f};
    auto* sr = b->AddComponent<SpriteRenderer>();
    sr->size = size * 0.32f;
    sr->sortingOrder = world::order::kSmoke + 1;  // over the smoke of a worn machine
    return sr;
}
}  // namespace

MachineBadges::Status MachineBadges::Judge(GameObject* machine) {
    Watch& w = watch_[machine->id()];
    // The lookups are done once per machine. found is set even when there is no MachineStatus, so
    // such a machine isn't searched again every frame.
    if (!w.found) {
        w.found = true;
        w.status = machine->GetComponent<MachineStatus>();
        w.behaviour = w.status ? BehaviourOfKind(w.status->objName) : nullptr;
    }
    auto* ms = w.status;
    if (!ms) return Status::Working;
    // Worn is tested before waiting and wins over it. A machine with a maxDurability of 0 never
    // counts as worn.
    if (ms->maxDurability > 0 && ms->currentDurability < 1) return Status::Worn;
    // Producers, fountains and the rest never wait.
    if (!w.behaviour || !w.behaviour->intake) return Status::Working;
    const Intake in = w.behaviour->intake(machine, *ms);
    // Any change in the counted intake restarts the waiting time, so a machine that is still being
    // supplied doesn't count as waiting.
    if (w.counters != in.counted) {
        w.counters = in.counted;
        w.since = now_;
    }
    // If kWaitSeconds were 5 and the counters last changed at 10, a machine that can't make
    // anything would show as waiting from 15 on. As soon as it can make something it is working
    // again, with no delay.
    return !in.canMake && now_ - w.since >= kWaitSeconds ? Status::Waiting : Status::Working;
}

MachineBadges::Status MachineBadges::StatusOf(GameObject* machine) const {
    // A hidden badge means working. This is what the player sees, so with badges switched off in
    // the settings every machine reads as working here, though the history still gets the real
    // state.
    if (SpriteRenderer* b = machine ? BadgeOf(machine, false) : nullptr; b && b->gameObject->activeSelf())
        return b->sprite.find("worn") != std::string::npos ? Status::Worn : Status::Waiting;
    return Status::Working;
}

void MachineBadges::Update(float dt) {
    // Advances even while there is no SlotManager; the since times in the watches are on this same
    // clock.
    now_ += dt;
    if (!SlotManager::instance) return;
    // Badges are shown when no settings object exists.
    const bool on = !GameSettings::instance || GameSettings::instance->machineStatus;
    HistoryManager* history = HistoryManager::instance;
    for (Slot* slot : SlotManager::instance->slots) {
        GameObject* machine = slot ? slot->machine : nullptr;
        if (!machine) continue;
        // Judged with the badges off too: the statistics count each storey's time in each state.
        const Status judged = Judge(machine);
        if (history)
            history->NoteMachine(HistoryManager::FloorOf(slot->gameObject),
                                 judged == Status::Worn      ? history::MachineState::Worn
                                 : judged == Status::Waiting ? history::MachineState::Waiting
                                                             : history::MachineState::Working,
                                 dt);
        const Status s = on ? judged : Status::Working;
        // Created only for a machine in trouble, so one that has always worked carries no extra
        // object. Switching the setting off turns the state into Working, which hides existing
        // badges by the same path.
        SpriteRenderer* badge = BadgeOf(machine, s != Status::Working);
        if (!badge) continue;
        if (s != Status::Working)
            badge->sprite =
                s == Status::Worn ? "assets/art/ui/badge_worn.svg" : "assets/art/ui/badge_waiting.svg";
        // The object is hidden and not destroyed, ready for the next time; its old sprite doesn't
        // matter while it is inactive.
        badge->gameObject->SetActive(s != Status::Working);
    }
}

void MachineBadges::Awake() {
    instance = this;
}

void MachineBadges::OnDestroy() {
    if (instance == this) instance = nullptr;
}

BW_REFLECT(MachineBadges) {
    // By slot number: "waiting", "worn", or "" (working, or no machine).
    r.getter("badges", [](MachineBadges& m) {
        std::vector<std::string> out;
        if (!SlotManager::instance) return out;
        // Empty slots add an entry too, which keeps each position in the result equal to the
        // position in slots.
        for (Slot* slot : SlotManager::instance->slots) {
            const MachineBadges::Status s = m.StatusOf(slot ? slot->machine : nullptr);
            out.push_back(s == MachineBadges::Status::Waiting ? "waiting"
                          : s == MachineBadges::Status::Worn  ? "worn"
                                                              : "");
        }
        return out;
    });
}
