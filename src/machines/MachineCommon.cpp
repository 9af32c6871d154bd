/*
 * Holds the steps item-making machines share: fetching an item from the pool and placing it,
 * rolling for a critical, setting the loop's rate and giving items back.
 */
#include "machines/MachineCommon.h"

#include "ads/ADBonusManager.h"
#include "board/MachineStatus.h"
#include "core/Links.h"
#include "flow/Items.h"
#include "platform/Random.h"

namespace machine {

WorkAnimation* WorkAnimationOf(GameObject* o) {
    return o ? o->GetComponentInChildren<WorkAnimation>(true) : nullptr;
}

GameObject* TakeItemAt(const std::string& name, GameObject* entObj) {
    GameObject* item = links::PopFromPool(name);
    if (!item) return nullptr;
    if (entObj) {
        item->SetWorldPosition(entObj->WorldPosition());
        // Local rotation is relative to the parent, so an exit at 90 under a parent turned by 30
        // needs a local 60.
        float parentRot = item->parent() ? item->parent()->WorldRotation() : 0.f;
        item->transform.localRotation = entObj->WorldRotation() - parentRot;
    }
    return item;
}

CookingIngredientsController* ItemOf(GameObject* item) {
    return item ? item->GetComponent<CookingIngredientsController>() : nullptr;
}

bool CriticalRoll() {
    // Without the bonus no random number is drawn.
    return ADBonusManager::DoubleCrt() && Engine::Get().random().Range(0, 100) <= 49;
}

float CycleRate(float defaultSpeed) {
    return ADBonusManager::DoubleSpeed() ? defaultSpeed + 0.3f : defaultSpeed;
}

// The item's own name selects the sub-pool.
bool ReturnToPool(GameObject* item) {
    return item && links::PushToPool(item->name, item);
}

}  // namespace machine
