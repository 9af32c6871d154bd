// The stand's half of the facade (core/Links.h).
#include <algorithm>

#include "content/Content.h"
#include "core/Links.h"
#include "selling/SalesStandManager.h"
#include "ui/Localization.h"

namespace links {

void RefreshSalesSpace() {
    if (auto* m = SalesStandManager::instance) m->RefreshSpace();
}

// Names the families that can be stocked at the present level but have no bread in stock; without
// stand space the list is empty.
std::vector<std::string> EmptyStandFamilies() {
    std::vector<std::string> empty;
    const SalesStandManager* stand = SalesStandManager::instance;
    if (!stand || stand->maxSpace <= 0) return empty;
    const float level = Level();
    std::vector<std::pair<std::string, long long>> families;  // in the bread table's order
    // The second bound guards against counts being shorter than the current table.
    for (int i = 0; i < SalesStandManager::Breads() && size_t(i) < stand->counts.size(); ++i) {
        const ItemEntry* e = content::Items().Find(SalesStandManager::BreadAt(i));
        if (!e || !e->stockWindow || !e->stockWindow->Contains(level)) continue;
        auto it = std::find_if(families.begin(), families.end(),
                               [&](const auto& f) { return f.first == e->family; });
        // insert may move the elements, so its returned iterator replaces the old one.
        if (it == families.end()) it = families.insert(families.end(), {e->family, 0});
        it->second += stand->counts[size_t(i)];
    }
    // Counts are judged per family: breads at 0 and 3 sum to 3 and keep the family off the list.
    for (const auto& [family, count] : families) {
        if (count > 0) continue;
        // An item named like the family supplies the localized name; otherwise the raw family name
        // is used.
        const ItemEntry* plain = content::Items().Find(family);
        empty.push_back(plain ? Tr(plain->korName, plain->engName) : family);
    }
    return empty;
}

bool StandInstalled() {
    const SalesStandManager* stand = SalesStandManager::instance;
    return stand && stand->maxSpace > 0;
}

}  // namespace links
