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

// Gives a new list in inventory order, so a caller may change the inventory while walking it.
// Objects without a MachineStatus are left out, and with no inventory the list is empty.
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
    // The list is copied on return, so later inserts and removals do not show in it, though its
    // pointers are to the same objects.
    return InventoryManager::instance ? InventoryManager::instance->items : std::vector<GameObject*>{};
}

// Compares addresses, so another object of the same kind does not count. A null object or a
// missing inventory gives false.
bool Owns(const GameObject* object) {
    auto* im = InventoryManager::instance;
    return object && im && std::find(im->items.begin(), im->items.end(), object) != im->items.end();
}

std::optional<std::size_t> OwnedIndex(const GameObject* object) {
    auto* im = InventoryManager::instance;
    if (!im) return std::nullopt;
    // An object that is not in the list gives the list's size, not nullopt: with 4 items an
    // unknown object yields 4, which InsertOwned takes as the end.
    return std::size_t(std::find(im->items.begin(), im->items.end(), object) - im->items.begin());
}

void InsertOwned(GameObject* object, std::size_t index) {
    // The index is held to the list's size, because inserting past end() is undefined: 9 in a list
    // of 4 becomes 4 and appends. The capacity is not tested here.
    if (auto* im = InventoryManager::instance)
        im->items.insert(im->items.begin() + std::ptrdiff_t(std::min(index, im->items.size())), object);
}

void RemoveOwned(GameObject* object) {
    if (auto* im = InventoryManager::instance) im->RemoveItem(object);
}

bool InventoryFull() {
    auto* im = InventoryManager::instance;
    // At or above, since the count can pass maxSpace: InsertOwned does not test it and
    // SetInventoryCapacity can lower it. Without an inventory the answer is false.
    return im && int(im->items.size()) >= im->maxSpace;
}

void SaveInventory() {
    if (auto* im = InventoryManager::instance) im->Save();
}

void RefreshItemCount() {
    if (auto* im = InventoryManager::instance) im->ItemNumRefresh();
}

void RelistInventory() {
    if (auto* im = InventoryManager::instance) im->ListItems();
}

void ClearInventoryList() {
    if (auto* im = InventoryManager::instance) im->RemoveListItems();
}

std::optional<std::string> InventoryCountText() {
    if (auto* im = InventoryManager::instance) return im->ItemNumText();
    return std::nullopt;
}

void OpenInventoryExpansion() {
    if (auto* im = InventoryManager::instance) im->OpenInvenExpansionUI();
}

int InventoryFilter() {
    return InventoryManager::instance ? InventoryManager::instance->filterBy : -1;
}

void SetInventoryFilter(int filter) {
    if (auto* im = InventoryManager::instance) im->SetFilter(filter);
}

int InventorySort() {
    return InventoryManager::instance ? InventoryManager::instance->sortBy : -1;
}

void SetInventorySort(int sort) {
    if (auto* im = InventoryManager::instance) im->SetSort(sort);
}

std::optional<int> CurrentFloor() {
    if (auto* b = BuildingManager::instance) return b->currentFloor;
    return std::nullopt;
}

std::optional<int> Storeys() {
    if (auto* b = BuildingManager::instance) return int(b->floors.size());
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

// Climbs from the object through its parents until one is a storey, so a machine nested anywhere
// under floors[2] gives 2, and so does floors[2] itself. A null object, one outside the building
// or a missing building gives -1.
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

// Changes the limit alone: nothing is saved here, and items over a lowered limit stay in the list.
void SetInventoryCapacity(int places) {
    if (auto* i = InventoryManager::instance) i->maxSpace = places;
}

}  // namespace links
