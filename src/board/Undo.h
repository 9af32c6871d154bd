#pragma once
// Taking the last action back: for a short while after a sale, a retrieval, a placement, a rail
// turn or a change of theme, the HUD's "Undo" button (and Ctrl+Z) puts things back as they were,
// money included, as one commit. Purchases offer none. An undo whose place was taken meanwhile (the
// slot holds something else, the money was spent, the inventory is full) is refused and told, and
// nothing changes.
#include <functional>
#include <string>

#include "board/BoardActions.h"

namespace undo {
// Seconds of game time an action can be taken back.
inline constexpr double kSeconds = 10;

struct Step {
    // Why it cannot be done now (told instead); empty: it can.
    std::function<board::Said()> refusal;
    // Puts it back; runs inside one save unit, with no new undo offered meanwhile.
    std::function<void()> apply;
    bool paid = false;  // money moves: refused when it cannot be saved now
};

// The action just done can be taken back (replacing any earlier one), unless an undo is running.
void Offer(Step step);
void Forget();
bool Offered();
double SecondsLeft();
// True while an undo puts things back (what it does offers no undo of its own).
bool Undoing();
// Takes the offered action back: true when done ("Undone." told), false when there is none or it
// was refused (told; a refusal for good forgets the offer).
bool Take();

// The offer after a board action that `Do` has just done: `before` is how things stood.
struct Before {
    board::Plan plan;
    int slot = -1;          // the slot's number, -1 for a stored object
    bool railLeft = false;  // the rail's direction before
    std::string kind;       // catalogue name of the object
    int durability = 0, maxDurability = 0;
    std::string product;        // a kneader's or oven's recipe choice
    size_t inventoryIndex = 0;  // where the object stood in the inventory's list
};
Before Capture(const board::Plan& plan);
void OfferFor(const Before& before);
}  // namespace undo
