/*
 * Carries items along the conveyor: the contact callbacks turn each resting item upright, push it
 * sideways and hand out experience when a bread arrives, while two routines move the rail itself,
 * one turning it and one lifting it. The turning routine reads the same leftCheck that steers the
 * items, so SetRailLeftCheck changes both. Each exit is noted with its time, because the next
 * enter decides from that note whether the bread is a new arrival.
 */
#include "flow/Rails.h"

#include "ads/ADBonusManager.h"
#include "board/MachineStatus.h"
#include "core/Links.h"
#include "core/World.h"
#include "platform/Reflect.h"

RailController* RailOf(GameObject* rail) {
    return rail ? rail->GetComponent<RailController>() : nullptr;
}

bool RailLeftCheck(GameObject* rail) {
    RailController* r = RailOf(rail);
    return r && r->leftCheck;
}

void SetRailLeftCheck(GameObject* rail, bool left) {
    if (RailController* r = RailOf(rail)) r->leftCheck = left;
}

void RailController::Start() {
    machineStatus = RecordOfPart(gameObject);
}

void RailController::OnEnable() {
    machineStatus = RecordOfPart(gameObject);
}

namespace {
constexpr double kSameArrival = 0.25;  // seconds
}

void RailController::OnCollisionEnter(const Collision& c) {
    if (!c.gameObject || c.gameObject->tag != "Bread" || defaultRail) return;
    double now = Engine::Get().time();
    bool again = false;
    // A bread that left at 10.00 s and is back at 10.10 s is still the same arrival and pays
    // nothing; back at 10.30 s it pays again.
    for (const Left& l : justLeft_)
        again = again || (l.item == c.gameObject->id() && now - l.time < kSameArrival);
    if (!again) links::SetNextExp(exp);
}

void RailController::OnCollisionExit(const Collision& c) {
    if (!c.gameObject || c.gameObject->tag != "Bread") return;
    double now = Engine::Get().time();
    // Drops expired entries and this item's older one, so the list holds at most one entry per
    // item and stays short without a timer.
    std::erase_if(justLeft_, [&](const Left& l) {
        return now - l.time >= kSameArrival || l.item == c.gameObject->id();
    });
    justLeft_.push_back({c.gameObject->id(), now});
}

void RailController::OnCollisionStay(const Collision& c) {
    GameObject* item = c.gameObject;
    if (!item || item->layer != world::kItemLayer || !item->activeInHierarchy()) return;
    if (!machineStatus || !machineStatus->isRail) return;
    // Upright first, so the item's own axes are the world's.
    item->transform.localRotation = item->parent() ? -item->parent()->WorldRotation() : 0.f;
    moveVelocity = leftCheck ? Vec2{-1, 0} : Vec2{1, 0};
    float speed = machineStatus->speed * (ADBonusManager::DoubleSpeed() ? 2.f : 1.f);
    float step = speed * Engine::Get().fixedDeltaTime() * world::kWorldUnit;
    item->SetWorldPosition(item->WorldPosition() + moveVelocity * step);
}

void RotatingRail::OnEnable() {
    rotationZ = 0;
    speed = 100;
    railController = gameObject->GetComponentInChildren<RailController>(true);
    Engine::Get().StartRoutine(this, Rotation());
}

void RotatingRail::SetAngle(float degrees) {
    gameObject->transform.localRotation = degrees;
}

Routine RotatingRail::Rotation() {
    Engine& e = Engine::Get();
    while (true) {
        // Read again on every pass, so a switch takes effect in mid-turn: from -90 the angle then
        // climbs through 0 to 180.
        bool left = railController && railController->leftCheck;
        if (!left) {
            rotationZ -= speed * e.deltaTime();
            // At 100 degrees per second half a turn takes 1.8 s. SetAngle(-180) cuts off the
            // overshoot, and restarting from 0 keeps the angle within one half turn.
            if (rotationZ < -180) {
                SetAngle(-180);
                co_await WaitForSeconds(2);
                rotationZ = 0;
                co_await NextFrame();
                continue;
            }
        } else {
            rotationZ += speed * e.deltaTime();
            if (rotationZ > 180) {
                SetAngle(180);
                co_await WaitForSeconds(2);
                rotationZ = 0;
                co_await NextFrame();
                continue;
            }
        }
        SetAngle(rotationZ);
        co_await NextFrame();
    }
}

void UpDownRail::Start() {
    i = gameObject->transform.localPosition.y;
    Engine::Get().StartRoutine(this, Test());
}

Routine UpDownRail::Test() {
    while (true) {
        Vec2& pos = gameObject->transform.localPosition;
        if (isUp) {
            // The step is per frame, not per second: going from 0 to 2 takes about 200 frames,
            // whatever the frame rate.
            i += 0.01f;
            pos = {pos.x, i};
            if (i >= 2) {
                co_await WaitForSeconds(2);
                isUp = false;
            }
        } else {
            i -= 0.01f;
            pos = {pos.x, i};
            if (i <= 0) {
                co_await WaitForSeconds(2);
                isUp = true;
            }
        }
        co_await NextFrame();
    }
}

BW_REFLECT(RailController) {
    r.field("leftCheck", &RailController::leftCheck);
    r.field("defaultRail", &RailController::defaultRail);
    r.field("exp", &RailController::exp);
}

BW_REFLECT(RotatingRail) {
    r.field("rotationZ", &RotatingRail::rotationZ);
    r.field("speed", &RotatingRail::speed);
}

BW_REFLECT(UpDownRail) {
    r.field("isUp", &UpDownRail::isUp);
    r.field("i", &UpDownRail::i);
}
