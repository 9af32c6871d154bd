// The shops' half of the facade (core/Links.h): the inventory, the building and the gacha as other
// areas reach them.
#include <algorithm>

#include "board/MachineStatus.h"
#include "core/Links.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/InventoryManager.h"
#include "shops/StoreManager.h"

namespace links {

std::vector<GameObject*> PlacedItems() {
    std::vector<GameObject*> placed;
    if (auto* inv = InventoryManager::instance)
        for (GameObject* o : inv->items)
            if (auto* m = o->GetComponent<MachineStatus>(); m && m->isEquip) placed.push_back(o);
    return placed;
}

// The box's own test (on offer still?) is the gacha's.
void GachaAdBtn(int box) {
    if (auto* g = GachaManager::instance) g->AdBtn(box);
}

std::vector<GameObject*> OwnedItems() {
    return InventoryManager::instance ? InventoryManager::instance->items : std::vector<GameObject*>{};
}

std::optional<int> CurrentFloor() {
    if (auto* b = BuildingManager::instance) return b->currentFloor;
    return std::nullopt;
}

int ThemesOwned() {
    auto* b = BuildingManager::instance;
    return b ? int(b->hasSnowCityNight) + int(b->hasSnowCityDay) : 0;
}

uint64_t GachaAdvertReceiver() {
    auto* g = GachaManager::instance;
    return g && g->gameObject ? g->gameObject->id() : 0;
}

void OpenShop() {
    if (auto* s = StoreManager::instance) s->OpenShopBtn();
}

void OpenFloorPanel() {
    if (auto* b = BuildingManager::instance) b->OpenExtensionBuildingUI();
}

int FloorOf(const GameObject* object) {
    const BuildingManager* b = BuildingManager::instance;
    if (!b) return -1;
    for (const GameObject* o = object; o; o = o->parent()) {
        auto it = std::find(b->floors.begin(), b->floors.end(), o);
        if (it != b->floors.end()) return int(it - b->floors.begin());
    }
    return -1;
}

void LoadBuilding() {
    if (auto* b = BuildingManager::instance) b->Load();
}

void LoadInventory() {
    if (auto* i = InventoryManager::instance) i->Load();
}

int InventoryCapacity() {
    if (auto* i = InventoryManager::instance) return i->maxSpace;
    return -1;
}

void SetInventoryCapacity(int places) {
    if (auto* i = InventoryManager::instance) i->maxSpace = places;
}

}  // namespace links
