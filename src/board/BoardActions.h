#pragma once
// The rules of what the player does to the board and the inventory: place, turn, retrieve, sell
// and repair (a purchase of a new object is the shops' own: shops/Purchase.h). Panels, the slot's tap and the
// console's operations all take the same path: ask what an action would do (a plan), show what they like of
// it (a price, a cost), then do it.
//
//   const board::Plan plan = board::PlanSell(machine);
//   confirmText->text = "$" + std::to_string(plan.dollars);  // the confirmation panel
//   board::Do(plan);                                          // the "Sell" button
//
// Adding an action: one Act, one Plan... function that decides (and names the refusal), and its
// case in Do that changes the objects and saves. Panels stay free of rules. See
// docs/architecture.md.
#include <string>

class GameObject;
class MachineStatus;
class Slot;

namespace board {

enum class Act { Place, Turn, Retrieve, Sell, Repair };

// What to tell the player, in both languages; empty: nothing.
struct Said {
    std::string kr, en;
    bool empty() const { return en.empty(); }
};

// What one action would do.
struct Plan {
    Act act = Act::Place;
    GameObject* object = nullptr;  // the rail or machine acted on (nullptr: nothing to act on)
    Slot* slot = nullptr;          // where it stands, or is to go; nullptr for a stored object
    bool allowed = false;
    Said said;        // told when done, or instead when refused (empty: silent)
    int dollars = 0;  // paid to the player (Sell) or by the player (Repair)
};

// `stored` onto `slot`: a rail onto an empty slot, a machine onto a slot's rail.
Plan PlanPlace(GameObject* stored, Slot* slot);
// Turns the slot's rail (the direction mode's tap).
Plan PlanTurn(Slot* slot);
// The slot's machine, or its rail (refused while a machine stands on it), back into storage.
Plan PlanRetrieve(Slot* slot, bool rail);
// An owned object, placed or stored, for its sell price (a rail under a machine is refused).
Plan PlanSell(GameObject* object);
// Back to full durability for RepairCost dollars.
Plan PlanRepair(GameObject* object);
// maxDurability - currentDurability, never below 0 (a record edited or saved above its maximum
// would otherwise pay the player for the repair); 0 for no record.
int RepairCost(const MachineStatus* record);

// The repair panel shows a cost when it opens and is confirmed later, while the slot panel may
// close or the machine be retrieved or sold meanwhile: the object is remembered when the panel
// opens, and forgotten when it is sold or the panel closes. RepairTarget() is nullptr once it is
// gone (sold, or no longer the player's).
void SetRepairTarget(GameObject* object);
GameObject* RepairTarget();

// Does an allowed plan (changes the objects and balances, saves what changed as one unit, tells
// `said`); a refused one only tells its `said`. A sale or a repair that could not be saved now is
// not done (told). Returns whether it was done.
bool Do(const Plan& plan);

// ---- Helpers every board change shares ----

// Writes the board ("Slot.xml") and the inventory ("Inventory.xml").
void SaveBoardAndInventory();
// The slot whose rail or machine `object` is, or nullptr.
Slot* SlotHolding(GameObject* object);
// Takes a placed object off the board: off its slot, hidden and detached, marked not placed
// (MachineStatus::kNotPlaced), still owned by the inventory.
void TakeOffBoard(GameObject* object);
}  // namespace board
