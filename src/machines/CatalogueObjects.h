#pragma once
// The templates of the catalogue's machine and rail kinds. Each is built in the slot's building units:
// the board attaches the object to a slot and gives it the placement table's local position
// and scale; the parts inside are laid out so that every kind stands on the rail line.
#include "content/Catalogue.h"
#include "platform/Engine.h"

// A fresh object of that kind (shown, not yet awake): its machine record, then what its
// behaviour's row builds (core/Behaviours.h). Throws ContentError for a behaviour with no row.
GameObject* MakeCatalogueObject(const CatalogueEntry& entry);

// Puts an object of that kind back as its template makes it: the record (durability, product,
// speeds and texts, not placed) and the counters of its behaviour (ingredients and doughs held,
// critical marks, the work loop), smoke off. Objects come back to the pool as they were sold.
void ResetToTemplate(GameObject* object, const CatalogueEntry& entry);

// Registers MakeCatalogueObject for every catalogue name (the content is read on first use);
// refuses, naming it, a kind whose behaviour no area registered.
void RegisterCatalogueObjects();

// Where things sit in a slot, in building units from the slot's centre.
namespace slotlook {
constexpr float kRailY = -45;      // centre of a rail
constexpr float kRailWidth = 102;  // the picture overlaps its neighbours a little: no seam
constexpr float kRailBodyWidth = 106;
constexpr float kRailHeight = 25;
constexpr float kBeltTop = kRailY + 10.2f;  // what items rest on
constexpr float kFeetY = -36;               // where machine pictures put their feet
}  // namespace slotlook
