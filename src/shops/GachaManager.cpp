#include "shops/GachaManager.h"

#include "content/Content.h"
#include "platform/Reflect.h"

const std::vector<const CatalogueEntry*>& CatalogueList() {
    static const std::vector<const CatalogueEntry*> list = [] {
        std::vector<const CatalogueEntry*> l;
        for (const CatalogueEntry& k : content::Kinds().kinds) l.push_back(&k);
        return l;
    }();
    return list;
}

void GachaManager::Awake() {
    instance = this;
    gachaObjs = CatalogueList();
}

void GachaManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const CatalogueEntry* GachaManager::Find(const std::string& name) const {
    for (const CatalogueEntry* k : gachaObjs)
        if (k->name == name) return k;
    return nullptr;
}

BW_REFLECT(GachaManager) {
    r.getter("gachaObjs", [](GachaManager& g) {
        std::vector<std::string> names;
        for (auto* k : g.gachaObjs) names.push_back(k->name);
        return names;
    });
}
