/*
 * Fills a JSON object with a machine's live values: the record names the kind, the kind's row
 * writes its own keys, and rate and smoke are added after it.
 */
#include "machines/MachineState.h"

#include "board/MachineStatus.h"
#include "core/Behaviours.h"
#include "machines/MachineCommon.h"

void DescribeMachineCounters(GameObject* machine, nlohmann::json& out) {
    auto* m = machine ? machine->GetComponent<MachineStatus>() : nullptr;
    if (!m) return;
    if (const BehaviourRow* row = BehaviourOfKind(m->objName); row && row->describe)
        row->describe(machine, out);
    // Loops without an event have no meaningful rate to report.
    if (auto* a = machine::WorkAnimationOf(machine); a && !a->eventName.empty()) out["rate"] = a->speed;
    if (m->smokeParticle) out["smoking"] = m->smokeParticle->isPlaying();
}
