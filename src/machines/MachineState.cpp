/*
 * Adds the counters and switches of a machine's behaviour components to a JSON object. Each
 * component is looked up separately, so a machine without one simply lacks its keys. The machine
 * is only read, and keys already in the object stay unless a block writes the same name.
 */
#include "machines/MachineState.h"

#include "board/MachineStatus.h"
#include "machines/FountainController.h"
#include "machines/KneaderController.h"
#include "machines/MachineCommon.h"
#include "machines/OvenController.h"
#include "machines/Producers.h"
#include "machines/WindController.h"

void DescribeMachineCounters(GameObject* machine, nlohmann::json& out) {
    if (!machine) return;
    if (auto* k = machine->GetComponent<KneaderController>()) {
        out["eggCnt"] = k->eggCnt;
        out["flourCnt"] = k->flourCnt;
        out["milkCnt"] = k->milkCnt;
        // Kneader, oven and treasure box share this key, so on an object with two of them the
        // later block's value would stand.
        out["isCrt"] = k->isCrt;
    }
    if (auto* o = machine->GetComponent<OvenController>()) {
        out["doughCnt"] = o->doughCnt;
        out["isCrt"] = o->isCrt;
    }
    if (auto* w = machine->GetComponent<WindController>()) out["windOn"] = w->windOn();
    if (auto* p = machine->GetComponent<PillarController>()) out["isStart"] = p->isStart;
    if (auto* t = machine->GetComponent<TreasureBoxController>()) out["isCrt"] = t->isCrt;
    if (auto* f = machine->GetComponent<FountainController>()) out["type"] = f->type;
    if (auto* c = machine->GetComponent<ChickenCowController>()) {
        out["productItem1"] = c->productItem1;
        out["productItem2"] = c->productItem2;
    }
    // The rate is reported only for an animation that has an event name.
    if (auto* a = machine::WorkAnimationOf(machine); a && !a->eventName.empty()) out["rate"] = a->speed;
    if (auto* m = machine->GetComponent<MachineStatus>(); m && m->smokeParticle)
        out["smoking"] = m->smokeParticle->isPlaying();
}
