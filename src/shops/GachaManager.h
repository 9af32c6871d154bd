#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

struct CatalogueEntry;

// Holds the catalogue list: one template per obtainable kind, in content order. The draw
// itself comes with the gacha panels.
class GachaManager : public Component {
  public:
    BW_INSTANCE(GachaManager);
    std::vector<const CatalogueEntry*> gachaObjs;

    void Awake() override;
    void OnDestroy() override;
    // The template of catalogue name `name`, or nullptr.
    const CatalogueEntry* Find(const std::string& name) const;
};

// The catalogue list, also without a GachaManager in the scene (tests, start-up order).
const std::vector<const CatalogueEntry*>& CatalogueList();
