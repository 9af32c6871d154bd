// The board's half of the facade (core/Links.h): what other areas ask of the slots.
#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Links.h"

namespace links {

// Without a SlotManager nothing is saved. The functions below keep the same rule and answer with
// an empty list, nullptr or 0.
void SaveBoard() {
    if (auto* s = SlotManager::instance) s->Save();
}

void RepairAllMachines() {
    if (auto* s = SlotManager::instance) s->AllRepairMachine();
}

void LoadBoard() {
    if (auto* s = SlotManager::instance) s->Load();
}

// Machines come in slot order; a slot with only a rail adds nothing.
std::vector<GameObject*> PlacedMachines() {
    std::vector<GameObject*> out;
    if (auto* board = SlotManager::instance)
        for (Slot* s : board->slots)
            if (s && s->machine) out.push_back(s->machine);
    return out;
}

GameObject* OpenSlotMachine() {
    auto* b = CreateSlotItemManager::instance;
    // nullptr when no slot is chosen and also when the chosen slot has no machine.
    return b && b->slot ? b->slot->machine : nullptr;
}

void ChooseToBuild(GameObject* item) {
    if (auto* b = CreateSlotItemManager::instance) b->buildObj = item;
}

void AddStoreySlots(GameObject* storey) {
    std::vector<Slot*> slots;
    // The storey is searched before the manager is checked, so it must not be null.
    storey->GetComponentsInChildren<Slot>(slots);
    if (auto* board = SlotManager::instance) board->AddSlot(slots);
}

// Worn means less than 1 durability left of a maximum above 0: 0 of 50 counts, 1 of 50 and 0 of 0
// do not.
int WornMachines() {
    int worn = 0;
    if (auto* board = SlotManager::instance)
        for (Slot* s : board->slots)
            if (auto* m = s && s->machine ? s->machine->GetComponent<MachineStatus>() : nullptr)
                worn += m->maxDurability > 0 && m->currentDurability < 1;
    return worn;
}

}  // namespace links
