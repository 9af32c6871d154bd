/*
 * Reads what a new game starts with: the inventory's size, the items in it and the board they
 * stand on. Every name is checked against the catalogues passed in, which must already be loaded.
 * The default items are read first because each board slot is then matched against them.
 */
#include "content/NewGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;

InventoryDefaults LoadInventoryDefaults(const std::string& path, const Catalogue& catalogue,
                                        const ItemCatalogue& items) {
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    InventoryDefaults out;
    out.maxSpace = top.Int("maxSpace", 1, 100000);

    // Stops at a name the catalogue does not know. It runs before the IsRail tests on the board,
    // so a misspelt name is reported as unknown and not as the wrong kind.
    auto checkKind = [&](const ContentEntry& entry, std::string_view field, const std::string& name) {
        if (!catalogue.Find(name)) entry.FailField(field, "unknown catalogue name " + Quote(name));
    };
    for (const ContentEntry& entry : ContentEntries(top, "defaultItems", "name", "defaultItems")) {
        DefaultInventoryItem item;
        item.name = entry.NonEmptyText("name");
        checkKind(entry, "name", item.name);
        item.currentDurability = entry.Int("currentDurability", 0, 1000000);
        item.equipSlotNumber = entry.Int("equipSlotNumber", 0, 998);  // every default item starts placed
        for (const DefaultInventoryItem& other : out.items) {
            // Rails and other items occupy a slot separately: slot 12 may hold one rail and one
            // machine, but a second rail there fails.
            if (other.equipSlotNumber == item.equipSlotNumber &&
                catalogue.IsRail(other.name) == catalogue.IsRail(item.name)) {
                entry.FailField("equipSlotNumber", "slot " + std::to_string(item.equipSlotNumber) +
                                                       " already holds " + Quote(other.name));
            }
        }
        out.items.push_back(std::move(item));
    }
    // Counts every default item, placed or not, so 10 items need a maxSpace of at least 10.
    if (static_cast<int>(out.items.size()) > out.maxSpace) {
        top.FailField("maxSpace", std::to_string(out.maxSpace) + " cannot hold the " +
                                      std::to_string(out.items.size()) + " default items");
    }

    // Each piece of the starting board must be a default item marked for that slot, or the
    // restore would leave the slot empty.
    auto holds = [&](const std::string& name, int slot) {
        // Name and slot must match on the same item; owning the piece for another slot is not
        // enough. It searches out.items, so that list has to be complete before the board is read.
        return std::any_of(out.items.begin(), out.items.end(), [&](const DefaultInventoryItem& i) {
            return i.name == name && i.equipSlotNumber == slot;
        });
    };
    for (const ContentEntry& entry : ContentEntries(top, "defaultBoard", "slot", "defaultBoard")) {
        DefaultBoardSlot slot;
        slot.slot = entry.Int("slot", 0, 998);
        for (const DefaultBoardSlot& other : out.board) {
            if (other.slot == slot.slot)
                entry.FailField("slot", "slot " + std::to_string(slot.slot) + " is listed twice");
        }
        slot.rail = entry.Text("rail");
        slot.leftCheck = entry.Bool("leftCheck");
        slot.machine = entry.Text("machine");
        slot.productionItemName = entry.Text("productionItemName");
        slot.currentDurability = entry.Int("currentDurability", 0, 1000000);
        // An empty rail means the slot has none, and the rail checks are skipped.
        if (!slot.rail.empty()) {
            checkKind(entry, "rail", slot.rail);
            if (!catalogue.IsRail(slot.rail)) entry.FailField("rail", Quote(slot.rail) + " is not a rail");
            if (!holds(slot.rail, slot.slot))
                entry.FailField("rail", "no default item " + Quote(slot.rail) + " for this slot");
        }
        if (!slot.machine.empty()) {
            checkKind(entry, "machine", slot.machine);
            if (catalogue.IsRail(slot.machine))
                entry.FailField("machine", Quote(slot.machine) + " is a rail");
            // Tested after the rail has been read, so a slot with a machine and an empty rail is
            // refused here.
            if (slot.rail.empty()) entry.FailField("machine", "a machine stands only on a rail");
            if (!holds(slot.machine, slot.slot)) {
                entry.FailField("machine", "no default item " + Quote(slot.machine) + " for this slot");
            }
        }
        // Looked up among the items, not in the catalogue used for rails and machines. An empty
        // name is accepted and means that no product is set.
        if (!slot.productionItemName.empty() && !items.Find(slot.productionItemName)) {
            entry.FailField("productionItemName",
                            Quote(slot.productionItemName) + " is not an item in the item catalogue");
        }
        out.board.push_back(std::move(slot));
    }
    return out;
}
