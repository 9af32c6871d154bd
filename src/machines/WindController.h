#pragma once
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Routine.h"

class MachineStatus;

// Fans, circulators and air conditioners: a wind area tagged "Wind" that pushes items sideways,
// in pulses of 5 s on and 1 s off, each pulse costing one point of durability.
class WindController : public Component {
  public:
    bool isRight = false;    // pushes towards +x
    float windStrength = 0;  // world units per physics step
    MachineStatus* machineStatus = nullptr;
    Collider* windArea = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The pulse routine (the record's operation of the same name is what it calls).
    Routine DecreaseDurability();
    bool windOn() const;

  private:
    void Lookup();
    void SetArea(bool on);
    RoutineId pulse_ = 0;
};
