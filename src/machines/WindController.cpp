#include "machines/WindController.h"

#include <box2d/box2d.h>

#include "board/MachineStatus.h"
#include "machines/MachineCommon.h"
#include "platform/Animation.h"
#include "platform/Reflect.h"
#include "platform/Render.h"

namespace {
// An item lying still in the area has gone to sleep, and a sleeping body does not notice an area
// that appears around it; wake those inside so the new pulse catches them.
void WakeItemsInside(Collider* area) {
    b2Body* body = area->body();
    if (!body || !body->GetFixtureList()) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    body->GetWorld()->QueryAABB(&waker, body->GetFixtureList()->GetAABB(0));
}
}  // namespace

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
    Engine::Get().StopRoutine(pulse_);
    pulse_ = 0;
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
            WakeItemsInside(windArea);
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
