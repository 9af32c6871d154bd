// The board's half of the facade (core/Links.h): what other areas ask of the slots.
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Links.h"

namespace links {

void SaveBoard() {
    if (auto* s = SlotManager::instance) s->Save();
}

void RepairAllMachines() {
    if (auto* s = SlotManager::instance) s->AllRepairMachine();
}

void LoadBoard() {
    if (auto* s = SlotManager::instance) s->Load();
}

int WornMachines() {
    int worn = 0;
    if (auto* board = SlotManager::instance)
        for (Slot* s : board->slots)
            if (auto* m = s && s->machine ? s->machine->GetComponent<MachineStatus>() : nullptr)
                worn += m->maxDurability > 0 && m->currentDurability < 1;
    return worn;
}

}  // namespace links
