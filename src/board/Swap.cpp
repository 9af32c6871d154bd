#include "board/Swap.h"

#include "board/BoardActions.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "core/Links.h"
#include "platform/GameObject.h"
#include "save/SaveUnit.h"

namespace board {
bool CanSwap(GameObject* stored, const Slot* slot) {
    auto* m = stored ? stored->GetComponent<MachineStatus>() : nullptr;
    return m && !m->isRail && !m->isEquip && slot && slot->rail && slot->machine && slot->machine != stored;
}

bool DoSwap(GameObject* stored, Slot* slot) {
    if (!CanSwap(stored, slot)) return false;
    // The board and the inventory reach their files together: never both machines placed, or
    // neither, after a kill.
    SaveUnit unit;
    GameObject* placed = slot->machine;
    TakeOffBoard(placed);
    if (auto* m = placed->GetComponent<MachineStatus>()) m->StopSmoke();
    const Plan place = PlanPlace(stored, slot);
    Do(place);  // saves the board and the inventory into the unit and recounts the stands
    unit.Commit();
    links::Info("교체되었습니다.", "Swapped.");
    return true;
}
}  // namespace board
