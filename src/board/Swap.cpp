#include "board/Swap.h"

#include "board/BoardActions.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/Undo.h"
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
    // Its undo puts both back (not only the placement): the newcomer into storage, the other on its cell.
    undo::Step step;
    step.refusal = [stored, placed, slot]() -> Said {
        auto* m = placed->GetComponent<MachineStatus>();
        if (slot->machine != stored || !m || m->isEquip)
            return {"그 사이에 바뀌어 교체를 되돌릴 수 없습니다.",
                    "Can't undo the swap: things have moved since."};
        return {};
    };
    step.apply = [placed, slot] {
        Do(PlanRetrieve(slot, false));
        Do(PlanPlace(placed, slot));
    };
    undo::Offer(std::move(step));
    links::Info("교체되었습니다.", "Swapped.");
    return true;
}
}  // namespace board
