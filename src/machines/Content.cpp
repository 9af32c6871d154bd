/*
 * Each accessor loads its catalogue and keeps it; asking for the machines loads the items first,
 * since LoadCatalogue takes them.
 */
#include "machines/Content.h"

#include <memory>

#include "platform/Paths.h"

namespace {
ContentOptions Options() {
    ContentOptions o;
    o.assetsRoot = Paths::DataRoot();
    return o;
}
}  // namespace

const ItemCatalogue& ItemContent() {
    static std::unique_ptr<ItemCatalogue> items;
    // Still null after a load that threw, so the next call reads again.
    if (!items)
        items = std::make_unique<ItemCatalogue>(LoadItems(Paths::DataFile("content/items.json"), Options()));
    return *items;
}

const Catalogue& CatalogueContent() {
    static std::unique_ptr<Catalogue> catalogue;
    if (!catalogue)
        catalogue = std::make_unique<Catalogue>(
            LoadCatalogue(Paths::DataFile("content/catalogue.json"), ItemContent(), Options()));
    return *catalogue;
}
