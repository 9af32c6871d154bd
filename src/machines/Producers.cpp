/*
 * Runs the machines that need no ingredients: three that put out items when the work loop's event
 * calls AniCreateItem, and one that pays money from a timed routine. The item makers share their
 * lookup and their end of cycle, and each stops producing once durability is below 1. The grinder
 * takes its product from the record, the pair maker from its two fields, and the box from a
 * weighted draw. The pillar runs only while it is enabled and its record says it is equipped.
 */
#include "machines/Producers.h"

#include <string>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/Links.h"
#include "flow/Items.h"
#include "machines/MachineCommon.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "selling/FloatingText.h"
#include "ui/Numbers.h"

namespace {
// Record, animation and base rate, looked up when the machine first runs and whenever it is shown.
template <class C>
void LookUp(C& c) {
    // Works for any controller with these three members, which spares the classes a common base.
    c.machineStatus = RecordOfPart(c.gameObject);
    c.animator = machine::WorkAnimationOf(c.gameObject);
    c.defaultSpeed = machine::kBaseRate;
}

// The end of every successful cycle of a producer: wear, the new rate.
template <class C>
void EndCycle(C& c) {
    // Callers must have checked that the record is not null.
    c.machineStatus->DecreaseDurability(1);
    if (c.animator) c.animator->speed = machine::CycleRate(c.defaultSpeed);
}

// Puts out nothing when the pool has no such name; the cycle still counts.
void PutOut(const std::string& name, GameObject* entObj) {
    if (GameObject* item = machine::TakeItemAt(name, entObj)) item->SetActive(true);
}

constexpr Vec2 kNormalSize{0.7f, 0.7f};
constexpr Vec2 kCriticalSize{0.85f, 0.85f};
}  // namespace

// ---- grinder: one item per cycle ----

void GrinderController::Start() {
    LookUp(*this);
}
void GrinderController::OnEnable() {
    LookUp(*this);
}

void GrinderController::AniCreateItem() {
    if (!machineStatus || machineStatus->currentDurability < 1) return;
    // The name is read on each cycle, so a change in the record takes effect with the next item.
    PutOut(machineStatus->productionItemName, entObj);
    EndCycle(*this);
    links::SoundPlay(2);
}

// ---- chicken and cow: two items per cycle ----

void ChickenCowController::Start() {
    LookUp(*this);
}
void ChickenCowController::OnEnable() {
    LookUp(*this);
}

void ChickenCowController::AniCreateItem() {
    if (!machineStatus || machineStatus->currentDurability < 1) return;
    // Both products leave through the same exit in the same cycle, for one unit of wear.
    PutOut(productItem1, entObj);
    PutOut(productItem2, entObj);
    EndCycle(*this);
    links::SoundPlay(2);
}

// ---- treasure box: a random dough or bread ----

void TreasureBoxController::Start() {
    LookUp(*this);
}
void TreasureBoxController::OnEnable() {
    LookUp(*this);
}

void TreasureBoxController::AniCreateItem() {
    if (!machineStatus || machineStatus->currentDurability < 1) return;
    EndCycle(*this);
    isCrt = machine::CriticalRoll();
    int total = 0;
    // The draw runs from 0 to total - 1. With weights 5, 3 and 2 a draw of 6 passes the first
    // entry, becomes 1 and picks the second, so the three come out 5, 3 and 2 times in ten.
    for (auto& o : outputs) total += o.weight;
    int r = Engine::Get().random().Range(0, total);
    const TreasureOutput* pick = nullptr;
    for (auto& o : outputs) {
        if (r < o.weight) {
            pick = &o;
            break;
        }
        r -= o.weight;
    }
    if (pick) {
        if (GameObject* item = machine::TakeItemAt(pick->item, entObj)) {
            // Doughs stay at normal size whatever the roll was.
            if (content::Items().IsDough(pick->item)) {
                item->transform.localScale = kNormalSize;
            } else {
                // Every bread from the box sells as a critical; only the rolled ones look big.
                item->transform.localScale = isCrt ? kCriticalSize : kNormalSize;
                if (auto* c = machine::ItemOf(item)) c->isCrt = true;
            }
            item->SetActive(true);
        }
    }
    links::SoundPlay(2);
}

// ---- pillar: money while placed ----

void PillarController::Awake() {
    isStart = false;
}

void PillarController::OnEnable() {
    machineStatus = RecordOfPart(gameObject);
    // A machine that is not equipped earns nothing, even when its object is shown.
    if (machineStatus && machineStatus->isEquip) {
        // Set before the routine starts, because its loop tests this flag first.
        isStart = true;
        Engine::Get().StartRoutine(this, GetItem());
    }
}

// Ends the payments: GetItem leaves its loop when it next tests the flag.
void PillarController::OnDisable() {
    isStart = false;
}

Routine PillarController::GetItem() {
    // Pays first and waits afterwards, so the first payment does not need a full interval. A time
    // of 0 waits 1 second, a time of 5 waits 5.
    while (isStart) {
        links::SetNextExp(exp);
        links::SetDollar(dollar);
        links::AddTempDollar(float(dollar));
        FloatingTextController::CreateDollarFloatingText(ui::Amount(dollar), ui::Amount(exp), gameObject);
        // A zero interval would pay without end within one frame.
        co_await WaitForSeconds(time >= 1 ? time : 1);
    }
}

// There is no product field here because the grinder's product is kept in the machine's record.
BW_REFLECT(GrinderController) {
    r.field("entObj", &GrinderController::entObj);
    r.field("defaultSpeed", &GrinderController::defaultSpeed);
    r.op("AniCreateItem", &GrinderController::AniCreateItem);
}

BW_REFLECT(ChickenCowController) {
    r.field("entObj", &ChickenCowController::entObj);
    r.field("productItem1", &ChickenCowController::productItem1);
    r.field("productItem2", &ChickenCowController::productItem2);
    r.field("defaultSpeed", &ChickenCowController::defaultSpeed);
    r.op("AniCreateItem", &ChickenCowController::AniCreateItem);
}

BW_REFLECT(TreasureBoxController) {
    r.field("entObj", &TreasureBoxController::entObj);
    r.field("defaultSpeed", &TreasureBoxController::defaultSpeed);
    r.field("isCrt", &TreasureBoxController::isCrt);
    r.op("AniCreateItem", &TreasureBoxController::AniCreateItem);
}

BW_REFLECT(PillarController) {
    r.field("time", &PillarController::time);
    r.field("dollar", &PillarController::dollar);
    r.field("exp", &PillarController::exp);
    r.field("isStart", &PillarController::isStart);
}
