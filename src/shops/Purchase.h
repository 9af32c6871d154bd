#pragma once
// A purchase of a new object into storage (gacha, dollar store, secret shop): plan it, show what
// the plan says, then buy.
//
//   const shops::Purchase plan = shops::PlanPurchase("1_Rail", {50, false}, false, kBought);
//   shops::Buy(plan);  // stored, recounted, charged and saved as one unit, or refused and told
//
// The object and its price reach the save files together (save/SaveUnit.h): a purchase is paid and
// delivered, or neither, whenever the game is ended.
#include <string>

#include "board/BoardActions.h"

namespace shops {

// What a purchase costs: dollars, or gold. Nothing when the amount is 0 (paid before).
struct Price {
    double amount = 0;
    bool gold = false;
};

struct Purchase {
    std::string kind;  // the catalogue kind of the new object
    Price price;
    bool allowed = false;
    board::Said said;            // told when bought, or instead when refused (empty: silent)
    bool inventoryFull = false;  // refused for want of space: the capacity panel opens
    std::string countsAs;        // a goal's count it adds one to, with the purchase (core/GoalStats.h)
};

// A new object of catalogue kind `kind` for `price`; `done` is told once it is there. With
// `needsSpace` it is refused while the inventory is full; it is refused when the balance is below
// the price and when the kind has no pool.
Purchase PlanPurchase(const std::string& kind, Price price, bool needsSpace, board::Said done = {});

// Buys an allowed plan: the object is taken from the pool (nothing is paid when there is none),
// made as its template makes it (full durability, its own product, no counters), stored unplaced,
// the inventory recounted, and charged; the inventory, the board and the player file are committed
// as one unit. Refused when that unit could not be saved now (told; nothing changes). A refused
// plan only tells its `said` (and opens the capacity panel when the inventory is full). Returns
// whether the object was bought.
bool Buy(const Purchase& plan);

}  // namespace shops
