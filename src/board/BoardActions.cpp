/*
 * Carries out the player's actions on the board in two steps: a Plan function decides and names
 * the refusal, then Do applies the plan. Do looks only at plan.allowed and does not check the
 * rules again, so a plan has to be used before the slot, the object or the balance changes. Slots,
 * the objects' records and the balance change first, and the saves follow. A sale or a repair runs
 * inside one SaveUnit, the other acts without one.
 */
#include "board/BoardActions.h"

#include <algorithm>
#include <optional>

#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "board/Undo.h"
#include "content/Content.h"
#include "core/GoalStats.h"
#include "core/Links.h"
#include "flow/Rails.h"
#include "machines/CatalogueObjects.h"
#include "save/SaveUnit.h"

namespace board {
namespace {

// Allowed starts from this too: Plan's defaults leave allowed false and dollars 0.
Plan Refused(Act act, GameObject* object, Slot* slot, Said said = {}) {
    Plan p;
    p.act = act;
    p.object = object;
    p.slot = slot;
    p.said = std::move(said);
    return p;
}

Plan Allowed(Act act, GameObject* object, Slot* slot, Said said = {}, int dollars = 0) {
    Plan p = Refused(act, object, slot, std::move(said));
    p.allowed = true;
    p.dollars = dollars;
    return p;
}

void Tell(const Said& said) {
    // Only the English text decides whether there is something to tell, so a message needs it to
    // be shown at all.
    if (!said.empty()) links::Info(said.kr, said.en);
}

void RefreshItemCount() {
    links::RefreshItemCount();
}

const Said kShort{"금액이 부족합니다.", "The amount is not enough."};

const Said kRetrieved{"회수 되었습니다.", "Retrieve"};
const Said kSold{"판매 되었습니다.", "It's sold."};

GameObject* repairTarget = nullptr;

bool Owned(GameObject* o) {
    return links::Owns(o);
}
}  // namespace

int RepairCost(const MachineStatus* record) {
    // With a maximum of 100 and 30 left the cost is 70; with 120 left of 100 the difference of -20
    // becomes 0.
    return record ? std::max(0, record->maxDurability - record->currentDurability) : 0;
}

void SetRepairTarget(GameObject* object) {
    repairTarget = object;
}

GameObject* RepairTarget() {
    // Ownership is asked at each read, so a target that left the player's hands by another way
    // than a sale in Do is forgotten here.
    if (!Owned(repairTarget)) repairTarget = nullptr;
    return repairTarget;
}

void SaveBoardAndInventory() {
    if (auto* sm = SlotManager::instance) sm->Save();
    links::SaveInventory();
}

Slot* SlotHolding(GameObject* object) {
    // Null has to be turned away first: it would match the first slot with an empty rail or
    // machine place.
    if (!object || !SlotManager::instance) return nullptr;
    for (Slot* s : SlotManager::instance->slots)
        if (s->rail == object || s->machine == object) return s;
    return nullptr;
}

void TakeOffBoard(GameObject* object) {
    if (!object) return;
    // The conditional yields the slot's own rail or machine pointer, so the assignment empties
    // just the place that held the object.
    if (Slot* s = SlotHolding(object)) (s->rail == object ? s->rail : s->machine) = nullptr;
    object->SetActive(false);
    object->SetParent(nullptr);
    if (auto* m = RecordOf(object)) {
        m->isEquip = false;
        m->equipSlotNumber = MachineStatus::kNotPlaced;
    }
}

// ---- deciding ----

Plan PlanPlace(GameObject* stored, Slot* slot) {
    MachineStatus* m = RecordOf(stored);
    // The name must be in the catalogue here, because Do dereferences the entry it looks up for
    // the placing without a check.
    if (!m || !slot || m->isEquip || !content::Kinds().Find(stored->name))
        return Refused(Act::Place, stored, slot);
    if (m->isRail) return slot->rail ? Refused(Act::Place, stored, slot) : Allowed(Act::Place, stored, slot);
    if (!slot->rail) {
        return Refused(Act::Place, stored, slot,
                       {"레일을 설치한 후에 기계를 설치할 수 있습니다. \n 레일 먼저 설치하세요.",
                        "After installing the rails, the machine can be installed."});
    }
    return slot->machine ? Refused(Act::Place, stored, slot) : Allowed(Act::Place, stored, slot);
}

Plan PlanTurn(Slot* slot) {
    GameObject* rail = slot ? slot->rail : nullptr;
    return rail ? Allowed(Act::Turn, rail, slot) : Refused(Act::Turn, nullptr, slot);
}

Plan PlanRetrieve(Slot* slot, bool rail) {
    if (!slot) return Refused(Act::Retrieve, nullptr, nullptr);
    if (!rail) {
        return slot->machine ? Allowed(Act::Retrieve, slot->machine, slot, kRetrieved)
                             : Refused(Act::Retrieve, nullptr, slot);
    }
    if (slot->machine) {
        return Refused(Act::Retrieve, slot->rail, slot,
                       {"레일 위에 설치된 기계를 회수해야\n레일을 회수할 수 있습니다.",
                        "Remove the machine installed in the rail first."});
    }
    return slot->rail ? Allowed(Act::Retrieve, slot->rail, slot, kRetrieved)
                      : Refused(Act::Retrieve, nullptr, slot);
}

Plan PlanSell(GameObject* object) {
    MachineStatus* m = RecordOf(object);
    if (!m) return Refused(Act::Sell, object, nullptr);
    Slot* slot = SlotHolding(object);
    // A machine passes this test even on a rail, since only the rail's own sale would leave
    // something standing on nothing.
    if (slot && slot->rail == object && slot->machine) {
        return Refused(Act::Sell, object, slot,
                       {"레일 위에 설치된 기계를 판매해야\n레일을 판매할 수 있습니다.",
                        "Sell the machine installed on the rail first."});
    }
    // slot is null for a stored object, which tells Do that there is nothing to take off the
    // board.
    return Allowed(Act::Sell, object, slot, kSold, m->sellPrice);
}

Plan PlanRepair(GameObject* object) {
    MachineStatus* m = RecordOf(object);
    if (!m) return Refused(Act::Repair, object, SlotHolding(object));
    const int cost = RepairCost(m);
    // A balance equal to the cost is enough: 70 dollars pay for a repair of 70.
    if (links::Dollar() < double(cost)) return Refused(Act::Repair, object, SlotHolding(object), kShort);
    return Allowed(Act::Repair, object, SlotHolding(object), {"수리가 완료되었습니다.", "Repair completed."},
                   cost);
}

// ---- doing ----

bool Do(const Plan& plan) {
    if (!plan.allowed) {
        Tell(plan.said);
        return false;
    }
    // Money moves with a sale or a repair: refused, not half done, when it cannot be saved.
    const bool paid = plan.act == Act::Sell || plan.act == Act::Repair;
    if (paid && !SavingPossible()) return false;
    // The rest keeps today's two saves: a kill between them is mended at the next start (an item
    // marked placed on no slot goes back to storage), and a store that cannot be opened stops nothing.
    std::optional<SaveUnit> unit;
    // Opened before the first change and committed after the last save, so the writes of the
    // balance, the inventory and the board all fall inside it.
    if (paid) unit.emplace();
    // How things stood, for taking it back (an undo's own steps offer none).
    const bool undoable = plan.act != Act::Repair && !undo::Undoing();
    std::optional<undo::Before> before;
    // Captured before the switch, since the acts below overwrite the slot and the record. It is
    // offered to the player only after everything has been saved.
    if (undoable) before = undo::Capture(plan);
    GameObject* o = plan.object;
    MachineStatus* m = RecordOf(o);
    switch (plan.act) {
        case Act::Place: {
            const CatalogueEntry* entry = content::Kinds().Find(o->name);
            m->isEquip = true;
            CreateSlotItemManager::Attach(o, plan.slot, *entry, false);
            (m->isRail ? plan.slot->rail : plan.slot->machine) = o;
            m->equipSlotNumber = plan.slot->Number();
            RefreshItemCount();
            break;
        }
        case Act::Turn: {
            // The flag is flipped once and both pictures take their side from it, so the rail and
            // the slot's arrow cannot disagree.
            const bool left = !RailLeftCheck(o);
            SetRailLeftCheck(o, left);
            if (auto* s = PictureOf(o)) s->flipX = left;
            if (plan.slot->arrow) plan.slot->arrow->flipX = left;
            break;
        }
        case Act::Retrieve:
            TakeOffBoard(o);
            m->StopSmoke();
            RefreshItemCount();
            break;
        case Act::Sell:
            // A stored object has no slot to leave. The two lines below reset its record in either
            // case.
            if (plan.slot) TakeOffBoard(o);
            m->isEquip = false;
            m->equipSlotNumber = MachineStatus::kNotPlaced;
            m->StopSmoke();
            // The amount is added to the balance; it does not replace it.
            links::SetDollar(plan.dollars);
            links::RemoveOwned(o);
            // A sold object is the pool's again, so it is not left behind unowned.
            links::PushToPool(o->name, o);
            // The object is no longer the player's, so neither the build choice nor the repair
            // panel may keep pointing at it.
            if (auto* b = CreateSlotItemManager::instance; b && b->buildObj == o) b->buildObj = nullptr;
            if (repairTarget == o) repairTarget = nullptr;
            RefreshItemCount();
            break;
        case Act::Repair:
            links::SpendDollar(double(plan.dollars));
            links::SetDollar(0);  // writes the player file and refreshes the label
            m->Repair();
            break;
    }
    // The goals' counts of what the player did, written with it.
    if (plan.act == Act::Place) goal_stats::Add("placed");
    if (plan.act == Act::Turn) goal_stats::Add("railsTurned");
    if (plan.act == Act::Repair) goal_stats::Add("repairs");
    SaveBoardAndInventory();
    if (unit) unit->Commit();
    // The sales stands recount their shared stock space when one comes or goes.
    if (plan.act != Act::Turn && plan.act != Act::Repair && !m->isRail) links::RefreshSalesSpace();
    if (before) undo::OfferFor(*before);
    Tell(plan.said);
    return true;
}
}  // namespace board
