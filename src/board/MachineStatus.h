#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/Render.h"

// The record on every machine and rail object: names and texts in both languages, grade, price,
// speeds, product, durability and placement.
class MachineStatus : public Component {
  public:
    // equipSlotNumber of an object in storage (not on the board).
    static constexpr int kNotPlaced = 999;

    bool isRail = false;
    bool isEquip = false;
    std::string objName;
    std::string machineName, engName;
    std::string info, engInfo;
    std::string abilInfo, engAbilInfo;
    int grade = 1;
    int sellPrice = 0;
    std::string machineSprite;  // picture path
    float speed = 0;
    float defaultSpeed = 0;
    std::string productionItemName;
    int maxDurability = 0;
    int currentDurability = 0;
    int equipSlotNumber = kNotPlaced;
    GameObject* parentDurability = nullptr;  // the machine's own durability display, may be absent
    Label* durabilityText = nullptr;
    ParticleEffect* smokeParticle = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void DecreaseDurability(int temp);
    // Repair: back to maxDurability, smoke stopped.
    void Repair();
    void StartSmoke();
    void StopSmoke();
};

// The record on the object itself; nullptr without one (or without an object).
inline MachineStatus* RecordOf(GameObject* o) {
    return o ? o->GetComponent<MachineStatus>() : nullptr;
}
// The record on the object or its nearest parent that has one: a machine's or rail's own parts
// (exit points, belts) carry no record of their own.
inline MachineStatus* RecordOfPart(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* m = o->GetComponent<MachineStatus>()) return m;
    return nullptr;
}
