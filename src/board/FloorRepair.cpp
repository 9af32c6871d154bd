/*
 * Repairs all worn machines of one floor in a single purchase. PlanFloorRepair works out the
 * floor, its machines and the price without changing anything; DoFloorRepair pays for such a plan,
 * repairs and saves. FloorRepairPart stores no plan: it makes a new one on each Update for the
 * texts and another when the button is pressed, so the price paid follows the wear at that moment.
 */
#include "board/FloorRepair.h"

#include "board/BoardActions.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Links.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "save/SaveUnit.h"
#include "ui/Localization.h"
#include "ui/Numbers.h"

namespace board {
namespace {
GameObject* StoreyOf(const Slot* slot) {
    GameObject* slots = slot && slot->gameObject ? slot->gameObject->parent() : nullptr;
    return slots ? slots->parent() : nullptr;
}
}  // namespace

FloorRepair PlanFloorRepair(const Slot* slot) {
    FloorRepair plan;
    GameObject* storey = StoreyOf(slot);
    if (!storey || !SlotManager::instance) return plan;
    std::vector<GameObject*> storeys;  // in the order their slots come: the lowest first
    for (const Slot* s : SlotManager::instance->slots) {
        GameObject* here = StoreyOf(s);
        if (!here) continue;
        // A storey is counted whenever it differs from the one before, so the slots of a floor
        // must stand together in the list. Slots on storeys A, A, B, B make B floor 2.
        if (storeys.empty() || storeys.back() != here) storeys.push_back(here);
        if (here != storey) continue;
        plan.floor = int(storeys.size());
        auto* m = s->machine ? s->machine->GetComponent<MachineStatus>() : nullptr;
        // Empty places, rails and machines that cost nothing to repair are left out, so a floor
        // can have a number and still no machines.
        if (!m || m->isRail || RepairCost(m) <= 0) continue;
        plan.machines.push_back(s->machine);
        plan.cost += RepairCost(m);
    }
    return plan;
}

bool DoFloorRepair(const FloorRepair& plan) {
    if (plan.machines.empty()) {
        links::Info("이 층에는 수리할 기계가 없습니다.", "Nothing on this floor needs repair.");
        return false;
    }
    // An exact balance is enough: with a cost of 30, 30 dollars pass and 29.5 are refused.
    if (links::Dollar() < double(plan.cost)) {
        links::Info("금액이 부족합니다.", "The amount is not enough.");
        return false;
    }
    // Checked before any money is taken, so a refusal leaves the balance and the machines as they
    // were.
    if (!SavingPossible()) return false;
    SaveUnit unit;  // the dollars and every machine's durability reach the files together
    links::SpendDollar(double(plan.cost));
    links::SetDollar(0);  // writes the player file and refreshes the label
    for (GameObject* o : plan.machines)
        if (auto* m = o->GetComponent<MachineStatus>()) m->Repair();
    // Has to follow the loop, so that the restored durability is what gets saved.
    SaveBoardAndInventory();
    unit.Commit();
    links::Info("수리가 완료되었습니다.", "Repair completed.");
    return true;
}
}  // namespace board

void FloorRepairPart::Awake() {
    instance = this;
}

void FloorRepairPart::OnDestroy() {
    if (instance == this) instance = nullptr;
}

board::FloorRepair FloorRepairPart::Plan() const {
    // A stored machine sits in no slot, and the plan then keeps floor 0, which hides the part in
    // Update.
    return board::PlanFloorRepair(board::SlotHolding(board::RepairTarget()));
}

void FloorRepairPart::Update(float) {
    const board::FloorRepair plan = Plan();
    if (part) part->SetActive(plan.floor > 0);
    if (plan.floor <= 0) return;
    const std::string floor = std::to_string(plan.floor), n = std::to_string(plan.machines.size());
    if (summary)
        summary->text =
            plan.machines.empty()
                ? Tr(floor + "층에는 닳은 기계가 없습니다.", "No worn machines on floor " + floor + ".")
                : Tr(floor + "층의 닳은 기계 " + n + "대를 모두 수리합니다.",
                     "Repairs all " + n + " worn machines on floor " + floor + ".");
    if (cost) cost->text = ui::Amount(plan.cost);
}

void FloorRepairPart::RepairFloorBtn() {
    // After a refusal the panel stays open, with the message already shown by DoFloorRepair.
    if (!board::DoFloorRepair(Plan())) return;
    links::CloseRepairPanel();
    links::RefreshRepairText();  // the durability figures of the panels still open
}

BW_REFLECT(FloorRepairPart) {
    r.op("RepairFloorBtn", &FloorRepairPart::RepairFloorBtn);
    r.getter("floor", [](FloorRepairPart& p) { return p.Plan().floor; });
    r.getter("cost", [](FloorRepairPart& p) { return p.Plan().cost; });
    r.getter("machines", [](FloorRepairPart& p) { return int(p.Plan().machines.size()); });
}
