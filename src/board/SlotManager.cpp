#include "board/SlotManager.h"

#include <algorithm>

#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "content/Content.h"
#include "core/Links.h"
#include "flow/Rails.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/SaveFiles.h"
#include "save/SaveNotices.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"

void SlotManager::Awake() {
    instance = this;
}

void SlotManager::Start() {
    Engine::Get().StartRoutine(this, AutoSave());
}

void SlotManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SlotManager::AddSlot(const std::vector<Slot*>& temp) {
    // The position becomes the slot's number in the save file. If 12 slots are already there, the
    // first one added here is number 12, so changing the order of calls would move saved items to
    // other cells.
    for (Slot* s : temp) slots.push_back(s);
}

Slot* SlotManager::SlotAt(int number) const {
    // Negative numbers, such as the -1 that NumberOf gives for an unknown slot, must be caught
    // before the cast to size_t, which would turn them into a huge index.
    if (number < 0 || number >= int(slots.size())) return nullptr;
    return slots[size_t(number)];
}

int SlotManager::NumberOf(const Slot* slot) const {
    auto it = std::find(slots.begin(), slots.end(), slot);
    return it == slots.end() ? -1 : int(it - slots.begin());
}

void SlotManager::SlotRefresh() {
    auto* build = CreateSlotItemManager::instance;
    GameObject* obj = build ? build->buildObj : nullptr;
    auto* record = obj ? obj->GetComponent<MachineStatus>() : nullptr;
    if (!record) return;
    for (Slot* s : slots) {
        const bool eligible = record->isRail ? (!s->rail && !s->machine) : (s->rail && !s->machine);
        if (eligible && s->slotImg) s->slotImg->color = Slot::kEligible;
        // A stored machine may also take a placed machine's place (board/Swap.h): lit apart.
        if (!record->isRail && s->rail && s->machine && s->slotImg) s->slotImg->color = Slot::kSwappable;
    }
}

void SlotManager::InvisibleSlot() {
    for (Slot* s : slots)
        if (s->slotImg) s->slotImg->color = Slot::kCleared;
}

void SlotManager::Save() {
    if (!saveFileRead) return;
    std::vector<SlotData> records;
    records.reserve(slots.size());
    // Empty slots get a record too, so a record's place in the file equals its slot number.
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot* s = slots[i];
        SlotData d;
        d.slotNumber = int(i);
        if (s->rail) {
            d.railName = s->rail->name;
            d.leftCheck = RailLeftCheck(s->rail);
        }
        if (s->machine) {
            d.machineName = s->machine->name;
            if (auto* m = s->machine->GetComponent<MachineStatus>()) {
                d.currentDurability = m->currentDurability;
                d.productionItemName = m->productionItemName;
            } else {
                // The machine has no record to read a product from, so an empty name is stored;
                // ApplyRecords reads an unset name as empty as well.
                d.productionItemName = std::string();
            }
        }
        records.push_back(std::move(d));
    }
    const std::string file = Paths::SaveFolder() + std::string(kSlotFileName);
    ReportSave(file, WriteSlotData(records, file));
    // Goes up whatever WriteSlotData returned, so it counts attempts that got past the
    // saveFileRead check.
    ++saveCount;
}

Routine SlotManager::AutoSave() {
    // Nothing is written until start-up has loaded everything, so a half-restored board never
    // replaces the saved one.
    for (;;) {
        if (links::LoadingDone()) {
            Save();
            links::SaveInventory();
            co_await WaitForSeconds(1);
        }
        co_await NextFrame();
    }
}

void SlotManager::ApplyRecords(const std::vector<SlotData>& records) {
    auto* build = CreateSlotItemManager::instance;
    if (!build) return;
    for (const SlotData& rec : records) {
        Slot* s = SlotAt(rec.slotNumber);
        if (!s) continue;  // the range check has dropped such records already
        // By the slot number, not by the record's place in the file: the two are equal in every
        // file the board writes, and a file with a record missing or repeated still puts each
        // item where it stood.
        build->CreateLoadItem(rec.railName.value_or(""), s, rec.slotNumber);
        build->CreateLoadItem(rec.machineName.value_or(""), s, rec.slotNumber);
        if (s->rail) {
            SetRailLeftCheck(s->rail, rec.leftCheck);
            if (auto* sprite = PictureOf(s->rail)) sprite->flipX = rec.leftCheck;
            s->RailDirectionRefresh();
        }
        if (s->machine) {
            if (auto* m = s->machine->GetComponent<MachineStatus>()) {
                m->productionItemName = rec.productionItemName.value_or("");
                m->currentDurability = rec.currentDurability;
                if (m->durabilityText) m->durabilityText->text = std::to_string(rec.currentDurability);
            }
        }
    }
}

namespace {
// Items the inventory marks as placed but that found no slot (a board file reset or repaired, a
// storey lost, a kill between the board's save and the inventory's) go back to storage, so they
// can be installed or sold again instead of hiding on no slot at all.
void ReleaseUnplaced() {
    auto* board = SlotManager::instance;
    if (!board) return;
    for (GameObject* item : links::OwnedItems()) {
        auto* m = item->GetComponent<MachineStatus>();
        if (!m || !m->isEquip) continue;
        bool placed = false;
        for (Slot* s : board->slots) placed = placed || s->rail == item || s->machine == item;
        if (!placed) {
            m->isEquip = false;
            m->equipSlotNumber = MachineStatus::kNotPlaced;
        }
    }
}
}  // namespace

KindLookup CatalogueKinds() {
    return [](const std::string& name) -> std::optional<KindLimits> {
        const CatalogueEntry* e = content::Kinds().Find(name);
        if (!e) return std::nullopt;
        return KindLimits{e->isRail, e->maxDurability};
    };
}

void SlotManager::Load() {
    saveFileRead = true;
    const std::string file = Paths::SaveFolder() + std::string(kSlotFileName);
    // The building has added its storeys' slots: a record for any other slot number is dropped,
    // and its items go back to storage below.
    const BoardRules rules{int32_t(slots.size()), CatalogueKinds()};
    auto loaded = LoadWithRecovery(
        file, ReadSlotData, LoadRules<SlotData>{WriteSlotData, [rules](auto& records, Repairs& repairs) {
                                                    CheckSlots(records, repairs, rules);
                                                }});
    TellRecovery(file, loaded);
    if (loaded.useDefaults()) {
        DefaultItemAdd();
    } else {
        path = file;
        ApplyRecords(loaded.records);
    }
    ReleaseUnplaced();
}

void SlotManager::DefaultItemAdd() {
    auto* build = CreateSlotItemManager::instance;
    if (!build) return;
    const auto& board = content::NewGame().board;
    // The starting board is built in passes over the same list: rails, machines, directions, then
    // machine state. CreateLoadItem only attaches objects already in the inventory and marked for
    // d.slot, so the starting inventory has to exist before this runs.
    for (const auto& d : board)
        if (Slot* s = SlotAt(d.slot)) build->CreateLoadItem(d.rail, s, d.slot);
    for (const auto& d : board)
        if (Slot* s = SlotAt(d.slot)) build->CreateLoadItem(d.machine, s, d.slot);
    for (const auto& d : board) {
        Slot* s = SlotAt(d.slot);
        // A rail that was not found in the inventory leaves the slot without one, and its
        // direction is then skipped.
        if (!s || !s->rail) continue;
        SetRailLeftCheck(s->rail, d.leftCheck);
        if (auto* sprite = PictureOf(s->rail)) sprite->flipX = d.leftCheck;
        s->RailDirectionRefresh();
    }
    for (const auto& d : board) {
        Slot* s = SlotAt(d.slot);
        if (!s || !s->machine) continue;
        if (auto* m = s->machine->GetComponent<MachineStatus>()) {
            m->productionItemName = d.productionItemName;
            // Replaces the count the machine had in the inventory with the new-game value, after
            // the passes above have attached it.
            m->currentDurability = d.currentDurability;
            if (m->durabilityText) m->durabilityText->text = std::to_string(d.currentDurability);
        }
    }
}

void SlotManager::AllRepairMachine() {
    for (Slot* s : slots) {
        // Only machines standing on a slot are restored to full; rails and machines in storage
        // keep their durability.
        if (!s->machine) continue;
        auto* m = s->machine->GetComponent<MachineStatus>();
        if (!m) continue;
        m->currentDurability = m->maxDurability;
        if (m->durabilityText) m->durabilityText->text = std::to_string(m->currentDurability);
        // Filling the count does not end smoke that is already playing, so it is stopped here, as
        // MachineStatus::Repair does.
        m->StopSmoke();
    }
}

BW_REFLECT(SlotManager) {
    r.getter("slots", [](SlotManager& m) { return int(m.slots.size()); });
    r.field("path", &SlotManager::path);
    r.op("SlotRefresh", &SlotManager::SlotRefresh);
    r.op("InvisibleSlot", &SlotManager::InvisibleSlot);
    r.op("Save", &SlotManager::Save);
    r.op("Load", &SlotManager::Load);
    r.op("DefaultItemAdd", &SlotManager::DefaultItemAdd);
    r.op("AllRepairMachine", &SlotManager::AllRepairMachine);
}
