/*
 * Keeps the wear of a machine or rail object and turns it into a durability text and a smoke
 * effect. Start takes one effect from a pool and holds it in smokeParticle; zero or less
 * durability then means smoke. DecreaseDurability may start it and Repair stops it. Code that
 * writes currentDurability directly must see to the text and the smoke itself.
 */
#include "board/MachineStatus.h"

#include <string>

#include "core/Links.h"
#include "platform/Reflect.h"

void MachineStatus::Awake() {
    if (!parentDurability) currentDurability = 0;
}

void MachineStatus::Start() {
    if (parentDurability) parentDurability->SetActive(false);
    // An effect already assigned is kept, and rails take none. If the pool gives nothing,
    // smokeParticle stays null and StartSmoke and StopSmoke do nothing.
    if (!smokeParticle && !isRail) {
        if (GameObject* smoke = links::PopFromPool("Smoke")) {
            // The smoke rides with its machine: placed on the machine, it goes where the
            // machine goes and is hidden with it.
            smoke->SetParent(gameObject);
            smoke->transform.localPosition = {0, 0};
            smoke->transform.localRotation = 0;
            smoke->SetActive(false);
            smokeParticle = smoke->GetComponent<ParticleEffect>();
        }
    }
    // Repeats the check in OnEnable, because an enable before this point had no effect to play.
    if (currentDurability <= 0) StartSmoke();
}

void MachineStatus::OnEnable() {
    if (currentDurability <= 0)
        StartSmoke();
    else if (smokeParticle && smokeParticle->isPlaying())
        StopSmoke();
}

void MachineStatus::DecreaseDurability(int temp) {
    // The count is not clamped: 2 less 3 leaves -1, which is shown as such and still passes the
    // test for smoke below.
    currentDurability -= temp;
    if (durabilityText) durabilityText->text = std::to_string(currentDurability);
    links::RefreshRepairText();
    if (currentDurability <= 0) StartSmoke();
}

void MachineStatus::Repair() {
    currentDurability = maxDurability;
    if (durabilityText) durabilityText->text = std::to_string(currentDurability);
    StopSmoke();
}

void MachineStatus::StartSmoke() {
    // Further wear on a machine that already smokes returns here, so the running effect is not
    // started again.
    if (!smokeParticle || smokeParticle->isPlaying()) return;
    GameObject* smoke = smokeParticle->gameObject;
    smoke->transform.localPosition = {0, 0};
    smoke->transform.localRotation = 0;
    // The object was left inactive by Start, so it is activated before the effect plays.
    smoke->SetActive(true);
    smokeParticle->Play();
}

void MachineStatus::StopSmoke() {
    if (smokeParticle) smokeParticle->Stop();
}

BW_REFLECT(MachineStatus) {
    r.field("isRail", &MachineStatus::isRail);
    r.field("isEquip", &MachineStatus::isEquip);
    r.field("objName", &MachineStatus::objName);
    r.field("machineName", &MachineStatus::machineName);
    r.field("engName", &MachineStatus::engName);
    r.field("info", &MachineStatus::info);
    r.field("engInfo", &MachineStatus::engInfo);
    r.field("abilInfo", &MachineStatus::abilInfo);
    r.field("engAbilInfo", &MachineStatus::engAbilInfo);
    r.field("grade", &MachineStatus::grade);
    r.field("sellPrice", &MachineStatus::sellPrice);
    r.field("machineSprite", &MachineStatus::machineSprite);
    r.field("speed", &MachineStatus::speed);
    r.field("defaultSpeed", &MachineStatus::defaultSpeed);
    r.field("productionItemName", &MachineStatus::productionItemName);
    r.field("maxDurability", &MachineStatus::maxDurability);
    r.field("currentDurability", &MachineStatus::currentDurability);
    r.field("equipSlotNumber", &MachineStatus::equipSlotNumber);
    r.field("parentDurability", &MachineStatus::parentDurability);
    r.field("durabilityText", &MachineStatus::durabilityText);
    r.field("smokeParticle", &MachineStatus::smokeParticle);
    r.op("DecreaseDurability", &MachineStatus::DecreaseDurability);
}
