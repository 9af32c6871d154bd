/*
 * Builds the shop settings by matching offers and catalogue in both directions: a row must name a
 * kind sold in the store, and a kind sold in the store must have a row. The result keeps the row
 * order, and a mismatch throws.
 */
#include "content/Shops.h"

#include <algorithm>
#include <nlohmann/json.hpp>

ShopsContent LoadShops(const std::string& path, const Catalogue& catalogue) {
    const nlohmann::json doc = ReadContentFile(path);
    const ContentEntry top(path, "", doc);
    ShopsContent out;

    const ContentEntry store = top.Object("dollarStore");
    for (const ContentEntry& entry : ContentEntries(store, "offers", "name", "dollarStore.offers")) {
        std::string name = entry.NonEmptyText("name");
        const CatalogueEntry* kind = catalogue.Find(name);
        // FailField does not return, so `kind` is non-null from here on.
        if (!kind) entry.FailField("name", "unknown catalogue name " + Quote(name));
        if (!kind->inStore)
            entry.FailField("name",
                            Quote(name) + " is not sold in the store (its \"soldIn\" in the catalogue)");
        if (std::find(out.storeOffers.begin(), out.storeOffers.end(), name) != out.storeOffers.end())
            entry.FailField("name", Quote(name) + " is offered twice");
        out.storeOffers.push_back(std::move(name));
    }
    // Still refuses an empty list when the catalogue sells nothing in the store, a case the loop
    // below would let through.
    if (out.storeOffers.empty()) store.FailField("offers", "needs at least one offer");
    // Rows are already limited to store kinds without repeats, so passing this loop makes the two
    // sets equal.
    for (const CatalogueEntry& kind : catalogue.kinds) {
        if (kind.inStore &&
            std::find(out.storeOffers.begin(), out.storeOffers.end(), kind.name) == out.storeOffers.end())
            store.FailField("offers",
                            "has no row for " + Quote(kind.name) + ", sold in the store by the catalogue");
    }

    // A day at most: the shop must open within a session.
    out.openStdTime = top.Object("secretShop").Number("openStdTime", 1, 86400);
    return out;
}
