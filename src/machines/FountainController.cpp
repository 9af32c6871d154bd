/*
 * Exchanges a plain bread entering the trigger for its flavoured kind, chosen by the bread's name
 * and the fountain's `type`. The old bread goes back to the pool and a pooled flavoured one takes
 * over its place and critical mark.
 */
#include "machines/FountainController.h"

#include <string>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "flow/Items.h"
#include "machines/MachineCommon.h"
#include "platform/Reflect.h"

void FountainController::Start() {
    machineStatus = RecordOfPart(gameObject);
}

// Refreshed at each enable as well, since Start alone would not cover an object switched on again.
void FountainController::OnEnable() {
    machineStatus = RecordOfPart(gameObject);
}

void FountainController::OnTriggerEnter(Collider* other) {
    GameObject* bread = other ? other->gameObject : nullptr;
    if (!bread || !bread->activeInHierarchy()) return;
    // Only the plain breads of the swap table; a flavoured bread never swaps again.
    std::string flavoured(content::Items().Swap(bread->name, type));
    if (flavoured.empty()) return;
    // At 0 the bread rides on unchanged; at 1 there is one last swap.
    if (!machineStatus || machineStatus->currentDurability < 1) return;
    // Everything is read before the bread returns to the pool, after which its state is no longer
    // ours.
    Vec2 pos = bread->WorldPosition();
    float rot = bread->transform.localRotation;
    Vec2 scale = bread->transform.localScale;
    auto* old = machine::ItemOf(bread);
    bool crt = old && old->isCrt;
    machine::ReturnToPool(bread);
    if (GameObject* swapped = machine::TakeItemAt(flavoured, nullptr)) {
        swapped->SetWorldPosition(pos);
        swapped->transform.localRotation = rot;
        swapped->transform.localScale = scale;
        // Written even when false, so a mark left from earlier use cannot survive.
        if (auto* c = machine::ItemOf(swapped)) c->isCrt = crt;
        swapped->SetActive(true);
    }
    machineStatus->DecreaseDurability(1);
}

BW_REFLECT(FountainController) {
    r.field("type", &FountainController::type);
}
