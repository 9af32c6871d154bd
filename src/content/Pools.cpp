/*
 * Turns the pool list file into checked PoolEntry values: one pass over the entries, then one over
 * the names that must appear. Both passes share the `seen` set, which holds the names read,
 * including those left out of the result.
 */
#include "content/Pools.h"

#include <nlohmann/json.hpp>
#include <set>

#include "content/Content.h"

// A name added here must also be listed in the pool file, or LoadPoolList throws.
const std::vector<std::string> kEffectPoolNames = {"Smoke",         "Dollar",        "Gold",         "Touch",
                                                   "DollarText",    "CriDollarText", "Q_DollarText", "Floor",
                                                   "InventorySlot", "ShopSlot"};

std::vector<PoolEntry> LoadPoolList(const std::string& path,
                                    const std::function<bool(const std::string&)>& registered) {
    const nlohmann::json doc = ReadContentFile(path);
    ContentEntry top(path, "", doc);
    std::vector<PoolEntry> out;
    std::set<std::string> seen;
    for (const ContentEntry& entry : ContentEntries(top, "pools", "name")) {
        PoolEntry p;
        p.name = entry.NonEmptyText("name");
        p.count = entry.Int("count", 0, 1000);
        p.optional = entry.Has("optional") && entry.Bool("optional");
        // Recorded before the registration check, so an optional entry without a template still
        // counts as listed: "ShopSlot" with optional true and no template satisfies require()
        // below, yet is absent from the returned list.
        if (!seen.insert(p.name).second) entry.Fail("the name is listed twice");
        if (!registered(p.name)) {
            if (p.optional) continue;
            entry.Fail("no template is registered under this name");
        }
        out.push_back(p);
    }
    auto require = [&](std::string_view name) {
        if (!seen.count(std::string(name)))
            throw ContentError(path + ": no entry for \"" + std::string(name) +
                               "\" (the game asks the pool for it)");
    };
    for (const ItemEntry& item : content::Items().items) require(item.name);
    for (const CatalogueEntry& kind : content::Kinds().kinds) require(kind.name);
    for (auto& n : kEffectPoolNames) require(n);
    return out;
}
