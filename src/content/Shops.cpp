/*
 * Builds the store's offer list and the secret shop's delay from one file, stopping at the first
 * offer that is unknown to the catalogue or repeated. The offers keep the order of the file.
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
        if (!catalogue.Find(name)) entry.FailField("name", "unknown catalogue name " + Quote(name));
        if (std::find(out.storeOffers.begin(), out.storeOffers.end(), name) != out.storeOffers.end())
            entry.FailField("name", Quote(name) + " is offered twice");
        // Moved only here, because the checks above still need the name for their messages.
        out.storeOffers.push_back(std::move(name));
    }
    if (out.storeOffers.empty()) store.FailField("offers", "needs at least one offer");
    // Checked after the loop, so an unknown seventh offer is reported by its name before the list
    // is reported as too long.
    if (int(out.storeOffers.size()) > ShopsContent::kMaxStoreOffers)
        store.FailField("offers", "holds " + std::to_string(out.storeOffers.size()) +
                                      " offers; the panel shows " +
                                      std::to_string(ShopsContent::kMaxStoreOffers) + " at most");

    // A day at most: the shop must open within a session.
    out.openStdTime = top.Object("secretShop").Number("openStdTime", 1, 86400);
    return out;
}
