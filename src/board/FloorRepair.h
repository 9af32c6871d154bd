#pragma once
// "Repair this floor": every worn machine of one floor back to full durability for the sum of their
// repair costs, paid and saved as one unit, or nothing.
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

class GameObject;
class Slot;

namespace board {
struct FloorRepair {
    int floor = 0;                      // 1 for the lowest; 0: the slot is on no floor
    std::vector<GameObject*> machines;  // the placed machines below their full durability
    int cost = 0;                       // the sum of their repair costs
};

// What repairing the floor that holds `slot` would take.
FloorRepair PlanFloorRepair(const Slot* slot);
// Pays and repairs, as one save unit; refused with a message (nothing worn, not enough dollars,
// no saving possible now) and nothing changed. Returns whether it was done.
bool DoFloorRepair(const FloorRepair& plan);
}  // namespace board

// The repair panel's lower part: the worn machines of the floor of the machine being repaired, with
// their summed cost, kept up to date while the panel is open, and the button that pays it.
class FloorRepairPart : public Component {
  public:
    BW_INSTANCE(FloorRepairPart);
    GameObject* part = nullptr;  // hidden for a stored machine (no floor)
    Label* summary = nullptr;    // "3 worn machines on floor 1"
    Label* cost = nullptr;       // the summed cost

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    // The button: repairs the floor of the machine the panel is open for, for what it costs now.
    void RepairFloorBtn();
    board::FloorRepair Plan() const;
};
