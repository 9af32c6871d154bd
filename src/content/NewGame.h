#pragma once
// The new game's inventory and board ("content/inventory.json"). Plain data: no engine types.
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/Items.h"

struct DefaultInventoryItem {
    std::string name;
    int currentDurability = 0;
    int equipSlotNumber = 0;
};

struct DefaultBoardSlot {
    int slot = 0;
    std::string rail;  // empty: no rail
    bool leftCheck = false;
    std::string machine;  // empty: no machine
    std::string productionItemName;
    int currentDurability = 0;
};

struct InventoryDefaults {
    int maxSpace = 0;                         // capacity before the first save
    std::vector<DefaultInventoryItem> items;  // in the order they are added
    std::vector<DefaultBoardSlot> board;      // the starting line, by slot
};

InventoryDefaults LoadInventoryDefaults(const std::string& path, const Catalogue& catalogue,
                                        const ItemCatalogue& items);
