#pragma once
#include "platform/Engine.h"
#include "platform/Physics.h"

class MachineStatus;

// Swaps each of the 13 toppable plain breads that rides in for its flavoured kind, in place,
// keeping its size and critical mark; one point of wear per swap.
class FountainController : public Component {
  public:
    MachineStatus* machineStatus = nullptr;
    int type = 0;  // 1 strawberry, 2 chocolate, 3 cream

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
};
