/*
 * Blows a wind area on and off for a placed machine and charges durability for each pulse.
 * OnEnable starts the routine and OnDisable stops it, with pulse_ holding its id, or 0 for none.
 * SetArea switches the area and the blade animation together, and windOn reads the area's own
 * active flag, so no separate state is kept.
 */
#include "machines/WindController.h"

#include "board/MachineStatus.h"
#include "machines/MachineCommon.h"
#include "platform/Animation.h"
#include "platform/Reflect.h"
#include "platform/Render.h"

void WindController::Lookup() {
    machineStatus = RecordOfPart(gameObject);
    if (!windArea)
        if (GameObject* area = gameObject->FindChild("Wind")) windArea = area->GetComponent<Collider>();
}

void WindController::Start() {
    Lookup();
}

void WindController::OnEnable() {
    Lookup();
    // Stopping first keeps two loops from running at once, which would wear the machine twice as
    // fast.
    Engine::Get().StopRoutine(pulse_);
    pulse_ = 0;
    // OnDisable can cut a pulse short and leave the area active, so it is reset here.
    SetArea(false);
    // Only a placed machine blows; one in the inventory or a shop never wears.
    if (machineStatus && machineStatus->isEquip)
        pulse_ = Engine::Get().StartRoutine(this, DecreaseDurability());
}

void WindController::OnDisable() {
    Engine::Get().StopRoutine(pulse_);
    pulse_ = 0;
}

void WindController::SetArea(bool on) {
    if (windArea) {
        windArea->gameObject->SetActive(on);
        if (on) {
            if (auto* streaks = windArea->gameObject->GetComponent<ParticleEffect>()) streaks->Play();
            // An item lying still in the area has gone to sleep and would not notice it.
            windArea->WakeBodiesInside();
        }
    }
    // The blades turn while it blows.
    if (auto* anim = machine::WorkAnimationOf(gameObject)) anim->playing = on;
}

bool WindController::windOn() const {
    return windArea && windArea->gameObject->activeSelf();
}

Routine WindController::DecreaseDurability() {
    while (true) {
        if (machineStatus && machineStatus->currentDurability >= 1) {
            SetArea(true);
            // Charged as the pulse begins, so an interrupted one still costs its point. At
            // durability 1 this is the last pulse; the loop then keeps checking every 6 s and
            // resumes once durability is back.
            machineStatus->DecreaseDurability(1);
        } else {
            SetArea(false);
        }
        co_await WaitForSeconds(5);
        SetArea(false);
        co_await WaitForSeconds(1);
    }
}

BW_REFLECT(WindController) {
    r.field("isRight", &WindController::isRight);
    r.field("windStrength", &WindController::windStrength);
    r.getter("windOn", [](WindController& w) { return w.windOn(); });
}
