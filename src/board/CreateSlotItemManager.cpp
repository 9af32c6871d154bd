/*
 * Puts rails and machines from the inventory into the board's slots. The player's placing works on
 * buildObj and slot, which must be set beforehand, and goes through board::PlanPlace and
 * board::Do, or DoSwap for an exchange. Restoring takes another path: CreateLoadItem finds the
 * marked item, calls Attach and fills the slot's rail or machine itself. CreateSlotItem also ends
 * build mode; the two operations by name do not.
 */
#include "board/CreateSlotItemManager.h"

#include "board/BoardActions.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "board/Swap.h"
#include "content/Content.h"
#include "core/Links.h"
#include "platform/Reflect.h"

void CreateSlotItemManager::Awake() {
    instance = this;
}

void CreateSlotItemManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Only moves and shows the item; recording it in the slot's rail or machine is left to the caller.
void CreateSlotItemManager::Attach(GameObject* item, Slot* target, const CatalogueEntry& entry,
                                   bool restored) {
    const auto pos = restored ? entry.placement.RestorePosition() : entry.placement.position;
    item->SetParent(target->gameObject);
    item->transform.localPosition = {pos[0], pos[1]};
    item->transform.localScale = {entry.placement.scale[0], entry.placement.scale[1]};
    item->SetActive(true);
}

void CreateSlotItemManager::CreateSlotItem() {
    if (!buildMode) return;
    // A stored machine on a placed one takes its place; anything else is placed as usual.
    if (board::CanSwap(buildObj, slot))
        board::DoSwap(buildObj, slot);
    else
        board::Do(board::PlanPlace(buildObj, slot));
    // One tap ends build mode, placed or not.
    if (!links::EndBuildMode()) {
        // EndBuildMode returned false, so the mode is closed by hand. If buildMode stayed true,
        // the next tap would try to place again.
        buildObj = nullptr;
        buildMode = false;
        slot = nullptr;
        if (auto* sm = SlotManager::instance) sm->InvisibleSlot();
    }
}

void CreateSlotItemManager::CreateRailItem(const std::string& name) {
    PlaceChosen(name, true);
}

void CreateSlotItemManager::CreateMachineItem(const std::string& name) {
    PlaceChosen(name, false);
}

void CreateSlotItemManager::PlaceChosen(const std::string& name, bool rail) {
    // The chosen object, when it is of the kind `name` and of the kind the operation places.
    const bool fits = buildObj && buildObj->name == name &&
                      (rail ? content::Kinds().IsRail(name) : content::Kinds().IsMachine(name));
    // A misfit skips the plan altogether. Both a misfit and a failed Do still save the board and
    // inventory.
    if (!fits || !board::Do(board::PlanPlace(buildObj, slot))) board::SaveBoardAndInventory();
}

void CreateSlotItemManager::CreateLoadItem(const std::string& name, Slot* target, int slotNum) {
    if (!target) return;
    const CatalogueEntry* entry = content::Kinds().Find(name);
    if (!entry) return;
    for (GameObject* item : links::OwnedItems()) {
        auto* record = item->GetComponent<MachineStatus>();
        // Kind and slot number must both match. With two items of one kind marked 3 and 5, a call
        // for slot 5 passes over the first.
        if (item->name != name || !record || record->equipSlotNumber != slotNum) continue;
        Attach(item, target, *entry, true);
        if (entry->isRail)
            target->rail = item;
        else
            target->machine = item;
        // One item per call: a second one with the same mark is not attached.
        return;
    }
}

BW_REFLECT(CreateSlotItemManager) {
    r.field("buildMode", &CreateSlotItemManager::buildMode);
    r.getter("buildObj",
             [](CreateSlotItemManager& m) { return m.buildObj ? m.buildObj->name : std::string(); });
    r.getter("slot", [](CreateSlotItemManager& m) { return m.slot ? m.slot->Number() : -1; });
    r.op("CreateSlotItem", &CreateSlotItemManager::CreateSlotItem);
    r.op("CreateRailItem", &CreateSlotItemManager::CreateRailItem);
    r.op("CreateMachineItem", &CreateSlotItemManager::CreateMachineItem);
}
