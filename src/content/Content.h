#pragma once
// The game's content: every file of content/ is read here, once per process, from the data root,
// and checked completely (pictures included). A broken file throws ContentError naming the file,
// the entry and the field; start-up stops with that message.
//
// Adding a content file: a loader beside the others (types + Load<Name>(path, ...) reading
// through content/Reader.h), then one accessor here that caches it. See docs/content.md.
#include <string>

#include "content/Catalogue.h"
#include "content/Floors.h"
#include "content/Goals.h"
#include "content/Items.h"
#include "content/Merges.h"
#include "content/NewGame.h"
#include "content/Reader.h"
#include "content/Shops.h"
#include "content/Stand.h"
#include "content/Texts.h"
#include "content/TutorialSteps.h"

namespace content {
// Each is read the first time it is asked for; later files are checked against earlier ones
// (the catalogue against the items, the new game against both).
const ItemCatalogue& Items();
const Catalogue& Kinds();
const InventoryDefaults& NewGame();
const FloorsContent& Floors();
const ShopsContent& Shops();      // checked against the catalogue
const StandContent& Stand();      // checked against the items
const TutorialSteps& Tutorial();  // checked against the catalogue
const GoalsContent& Goals();
const MergesContent& Merges();  // checked against the catalogue
}  // namespace content

// ---- Everything at once, for tests and tools that read another data root ----

struct GameContent {
    ItemCatalogue items;
    Catalogue catalogue;
    InventoryDefaults inventory;
    LocalizedText text;
    StandContent stand;
};

// Loads "content/items.json", "content/catalogue.json", "content/inventory.json",
// "content/localizedText.json" and "content/stand.json" under `dataRoot`. Throws ContentError on the first
// problem.
GameContent LoadContent(const std::string& dataRoot, const ContentOptions& options = {});
