/*
 * Holds at most one action that can be taken back, together with its deadline. Capture records how
 * things stand and must run before the action, since it reads the object's place and state;
 * OfferFor turns that record into a refusal test and a way back, and Offer stores them in the
 * shared `offered`. Take runs the test, then the way back, inside one save unit. While it does so
 * `undoing` is set, and offers made by the board actions it runs are dropped.
 */
#include "board/Undo.h"

#include <algorithm>

#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Links.h"
#include "flow/Rails.h"
#include "platform/Engine.h"
#include "save/SaveUnit.h"

namespace undo {
namespace {
// `until` is a moment in game time, and both it and the step count only while `active` is set.
// Assigning {} resets all three and releases what the closures captured.
struct Offered_ {
    Step step;
    double until = -1;
    bool active = false;
} offered;
bool undoing = false;

const board::Said kTaken{"그 칸에 다른 것이 놓여 있어 되돌릴 수 없습니다.",
                         "Can't undo: something else stands in that cell now."};
const board::Said kGone{"그 물건이 이제 없어 되돌릴 수 없습니다.",
                        "Can't undo: that item is no longer there."};

bool Owned(GameObject* o) {
    return links::Owns(o);
}

// The cell takes `rail`-kind objects back: a rail on an empty cell, a machine on a cell's lone rail.
bool Free(Slot* s, bool rail) {
    return s && (rail ? !s->rail : s->rail && !s->machine);
}

// Turns the rail on `s` until it points as `left` says.
void PointRail(Slot* s, bool left) {
    // At most one turn is made, and none when the direction already matches or the cell has no
    // rail.
    if (s && s->rail && RailLeftCheck(s->rail) != left) board::Do(board::PlanTurn(s));
}
}  // namespace

void Offer(Step step) {
    // Without this, the retrieval that undoes a placement could itself be offered for undoing.
    if (undoing) return;
    offered.step = std::move(step);
    offered.until = Engine::Get().time() + kSeconds;
    offered.active = true;
}

void Forget() {
    offered = {};
}

bool Offered() {
    // Expiry has no timer; it is noticed when someone asks, and Take and SecondsLeft both ask
    // here. An action offered at second 100 can still be taken at 110 and is forgotten after that.
    if (offered.active && Engine::Get().time() > offered.until) Forget();
    return offered.active;
}

double SecondsLeft() {
    return Offered() ? std::max(0.0, offered.until - Engine::Get().time()) : 0.0;
}

bool Undoing() {
    return undoing;
}

bool Take() {
    if (!Offered()) return false;
    if (board::Said why = offered.step.refusal ? offered.step.refusal() : board::Said{}; !why.empty()) {
        links::Info(why.kr, why.en);
        Forget();
        return false;
    }
    // A unit that cannot be written now: told, and the offer stays for a later try.
    if (!SavingPossible()) return false;
    // Moved out first, because Forget resets `offered` and would destroy the closure that is about
    // to run.
    Step step = std::move(offered.step);
    Forget();
    undoing = true;
    {
        SaveUnit unit;  // the money, the inventory and the board together, or none of them
        step.apply();
        board::SaveBoardAndInventory();
        links::RelistInventory();
        unit.Commit();
    }
    // Lowered after the inner block, so the save unit has ended before new offers are accepted
    // again.
    undoing = false;
    links::Info("되돌렸습니다.", "Undone.");
    return true;
}

Before Capture(const board::Plan& plan) {
    Before b;
    b.plan = plan;
    Slot* s = plan.slot ? plan.slot : board::SlotHolding(plan.object);
    // The slot is kept by number and not by pointer, and is looked up again when the undo runs.
    b.slot = s ? s->Number() : -1;
    // For a placement the slot that counts is the target; where the object was found before does
    // not matter.
    if (plan.act == board::Act::Place) b.slot = plan.slot ? plan.slot->Number() : -1;
    if (s && s->rail) b.railLeft = RailLeftCheck(s->rail);
    if (plan.object) {
        b.kind = plan.object->name;
        if (MachineStatus* m = RecordOf(plan.object)) {
            b.durability = m->currentDurability;
            b.maxDurability = m->maxDurability;
            b.product = m->productionItemName;
        }
        if (const auto at = links::OwnedIndex(plan.object)) b.inventoryIndex = *at;
    }
    return b;
}

void OfferFor(const Before& b) {
    GameObject* o = b.plan.object;
    const bool rail = RecordOf(o) && RecordOf(o)->isRail;
    // Gives null for -1, the mark of an object that was in storage, and also when there is no slot
    // manager.
    auto slot = [n = b.slot]() -> Slot* {
        return n >= 0 && SlotManager::instance ? SlotManager::instance->SlotAt(n) : nullptr;
    };
    Step step;
    switch (b.plan.act) {
        case board::Act::Place:
            // Back into storage: only while it still stands there alone.
            step.refusal = [o, slot, rail]() -> board::Said {
                Slot* s = slot();
                if (!s || (rail ? s->rail : s->machine) != o) return kGone;
                // A machine has since been put on the rail, so the retrieval plan supplies its own
                // reason for refusing.
                if (rail && s->machine) return board::PlanRetrieve(s, true).said;
                return {};
            };
            step.apply = [slot, rail] { board::Do(board::PlanRetrieve(slot(), rail)); };
            break;
        case board::Act::Turn:
            step.refusal = [o, slot]() -> board::Said {
                Slot* s = slot();
                return s && s->rail == o ? board::Said{} : kGone;
            };
            step.apply = [slot, left = b.railLeft] { PointRail(slot(), left); };
            break;
        case board::Act::Retrieve:
            step.refusal = [o, slot, rail]() -> board::Said {
                if (!Owned(o) || !RecordOf(o) || RecordOf(o)->isEquip) return kGone;
                return Free(slot(), rail) ? board::Said{} : kTaken;
            };
            // The rail must be on the cell before it can be pointed, hence placing first and
            // turning second.
            step.apply = [o, slot, rail, left = b.railLeft] {
                board::Do(board::PlanPlace(o, slot()));
                if (rail) PointRail(slot(), left);
            };
            break;
        case board::Act::Sell: {
            const int dollars = b.plan.dollars;
            step.paid = true;
            // An object sold from storage has slot -1, so no cell is tested for it. Money is: a
            // sale that paid 300 needs at least 300 dollars now.
            step.refusal = [slot, rail, dollars, placed = b.slot >= 0]() -> board::Said {
                if (placed && !Free(slot(), rail)) return kTaken;
                if (links::Dollar() < double(dollars))
                    return {"달러가 부족해 판매를 되돌릴 수 없습니다.",
                            "Can't undo the sale: not enough dollars to pay it back."};
                if (links::InventoryFull())
                    return {"창고가 가득 차 판매를 되돌릴 수 없습니다.",
                            "Can't undo the sale: the inventory is full."};
                return {};
            };
            step.apply = [b, slot, rail, dollars] {
                GameObject* back = links::PopFromPool(b.kind);
                MachineStatus* m = RecordOf(back);
                if (!m) return;
                // The very item: its durability, its recipe; unplaced until it is placed again.
                m->currentDurability = b.durability;
                m->maxDurability = b.maxDurability;
                m->productionItemName = b.product;
                if (m->durabilityText) m->durabilityText->text = std::to_string(b.durability);
                m->isEquip = false;
                m->equipSlotNumber = MachineStatus::kNotPlaced;
                back->SetActive(false);
                // The object joins the inventory before it is placed, as a retrieved one would. If
                // it was sold from storage, slot() is null and it simply stays there, at its old
                // position.
                links::InsertOwned(back, b.inventoryIndex);
                links::RefreshItemCount();
                if (Slot* s = slot()) {
                    board::Do(board::PlanPlace(back, s));
                    if (rail) PointRail(s, b.railLeft);
                }
                links::SpendDollar(double(dollars));
                links::SetDollar(0);  // writes the player file and refreshes the label
                links::RefreshSalesSpace();
            };
            break;
        }
        case board::Act::Repair:
            return;  // a repair is paid for: not taken back
    }
    Offer(std::move(step));
}
}  // namespace undo
