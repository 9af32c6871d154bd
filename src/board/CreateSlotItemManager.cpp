#include "board/CreateSlotItemManager.h"

#include "board/Links.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "content/Content.h"
#include "platform/Reflect.h"
#include "shops/InventoryManager.h"
#include "ui/UIManager.h"

void CreateSlotItemManager::Awake() {
    instance = this;
}

void CreateSlotItemManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
void SaveBoardAndInventory() {
    if (auto* sm = SlotManager::instance) sm->Save();
    if (auto* im = InventoryManager::instance) im->Save();
}
}  // namespace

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
    auto* record = buildObj ? buildObj->GetComponent<MachineStatus>() : nullptr;
    if (record && slot) {
        if (record->isRail) {
            if (!slot->rail) CreateRailItem(buildObj->name);
        } else if (!slot->rail) {
            links::Info("레일을 설치한 후에 기계를 설치할 수 있습니다. \n 레일 먼저 설치하세요.",
                        "After installing the rails, the machine can be installed.");
        } else if (!slot->machine) {
            CreateMachineItem(buildObj->name);
        }
    }
    // One tap ends build mode, placed or not.
    if (auto* ui = UIManager::instance) {
        ui->DisabledCancelBtn();
    } else {
        buildObj = nullptr;
        buildMode = false;
        slot = nullptr;
        if (auto* sm = SlotManager::instance) sm->InvisibleSlot();
    }
}

void CreateSlotItemManager::CreateRailItem(const std::string& name) {
    const CatalogueEntry* entry = content::Kinds().IsRail(name) ? content::Kinds().Find(name) : nullptr;
    auto* record = buildObj ? buildObj->GetComponent<MachineStatus>() : nullptr;
    if (entry && record && slot) {
        record->isEquip = true;
        Attach(buildObj, slot, *entry, false);
        slot->rail = buildObj;
        record->equipSlotNumber = slot->Number();
    }
    SaveBoardAndInventory();
}

void CreateSlotItemManager::CreateMachineItem(const std::string& name) {
    const CatalogueEntry* entry = content::Kinds().IsMachine(name) ? content::Kinds().Find(name) : nullptr;
    auto* record = buildObj ? buildObj->GetComponent<MachineStatus>() : nullptr;
    if (entry && record && slot) {
        record->isEquip = true;
        Attach(buildObj, slot, *entry, false);
        slot->machine = buildObj;
        record->equipSlotNumber = slot->Number();
    }
    if (auto* im = InventoryManager::instance) im->ItemNumRefresh();
    SaveBoardAndInventory();
}

void CreateSlotItemManager::CreateLoadItem(const std::string& name, Slot* target, int slotNum) {
    if (!target) return;
    const CatalogueEntry* entry = content::Kinds().Find(name);
    auto* inv = InventoryManager::instance;
    if (!entry || !inv) return;
    for (GameObject* item : inv->items) {
        auto* record = item->GetComponent<MachineStatus>();
        if (item->name != name || !record || record->equipSlotNumber != slotNum) continue;
        Attach(item, target, *entry, true);
        if (entry->isRail)
            target->rail = item;
        else
            target->machine = item;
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
