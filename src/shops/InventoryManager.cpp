/*
 * Keeps the list of owned machines and rails in step with the inventory save file and the
 * on-screen listing, and sells extra capacity. Loading fills the list from saved records or, when
 * those cannot be used, from the new-game content, and until it has run no save is written.
 * Listing returns the old rows to the pool, which also refreshes the count and saves, then sorts
 * the owned list itself, and lastly builds rows for the items the filter lets through. A purchase
 * checks the money and whether saving is possible before it spends, then raises the capacity
 * through a step both currencies share.
 */
#include "shops/InventoryManager.h"

#include <algorithm>

#include "board/MachineStatus.h"
#include "board/SlotManager.h"
#include "content/Content.h"
#include "core/Links.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/SaveFiles.h"
#include "save/SaveNotices.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"
#include "save/SaveUnit.h"
#include "shops/GachaManager.h"
#include "shops/InventorySlot.h"
#include "ui/Localization.h"
#include "ui/Numbers.h"
#include "ui/UIManager.h"

namespace {
// Dollar price per unit of present capacity: at 20 spaces the next one costs 20 * 60 = 1200, and
// at 21 it costs 1260. The gold price stays flat.
constexpr int kSpaceDollarFactor = 60;
constexpr int kSpaceGoldPrice = 50;

GameObject* PopItem(const std::string& name) {
    return links::PopFromPool(name);
}

// Changes the value and its label together, so the number shown cannot lag behind. The label may
// be absent; m may not be null.
void SetDurability(MachineStatus* m, int durability) {
    m->currentDurability = durability;
    if (m->durabilityText) m->durabilityText->text = std::to_string(durability);
}
}  // namespace

void InventoryManager::Awake() {
    instance = this;
    maxSpace = content::NewGame().maxSpace;
}

// Clears the shared pointer only while it still refers to this object, so destroying an old
// manager after another has run Awake leaves the newer one registered.
void InventoryManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Appends to `items` without clearing it, so the list should be empty beforehand. Only the placed
// flag and slot number are restored here; nothing is put on the board.
void InventoryManager::ApplyRecords(const std::vector<InventoryData>& records) {
    for (const InventoryData& rec : records) {
        if (!rec.itemName) continue;
        // The scan goes on after a match, so one record yields one item only as long as catalogue
        // names are unique.
        for (const CatalogueEntry* entry : CatalogueList()) {
            if (entry->name != *rec.itemName) continue;
            GameObject* item = PopItem(entry->name);
            auto* m = item ? item->GetComponent<MachineStatus>() : nullptr;
            // Covers both an object the pool could not supply and one without a MachineStatus;
            // either way the record adds nothing.
            if (!m) continue;
            SetDurability(m, rec.currentDurability);
            m->isEquip = rec.isEquip;
            m->equipSlotNumber = rec.equipSlotNumber;
            items.push_back(item);
        }
    }
}

void InventoryManager::Load() {
    saveFileRead = true;
    const std::string file = Paths::SaveFolder() + std::string(kInventoryFileName);
    // An older list may mark items for slots that now hold others: the board puts those back
    // into storage when it is restored.
    const InventoryRules rules{CatalogueKinds()};
    // The check receives the records by reference and can correct them before they are used,
    // noting what it did in repairs.
    auto loaded = LoadWithRecovery(
        file, ReadInventoryData,
        LoadRules<InventoryData>{WriteInventoryData, [rules](auto& records, Repairs& repairs) {
                                     CheckInventory(records, repairs, rules);
                                 }});
    TellRecovery(file, loaded);
    if (!loaded.useDefaults()) {
        // Set only when saved records are used; a start from the new-game content leaves `path` as
        // it was.
        path = file;
        ApplyRecords(loaded.records);
    } else {
        for (const auto& d : content::NewGame().items)
            DefaultAddItem(d.name, d.currentDurability, d.equipSlotNumber);
    }
    // Neither way of filling the list updates the count, so it is taken once here, after both
    // branches.
    currentSpace = int(items.size());
    if (InvenExpansionUI) InvenExpansionUI->SetActive(false);
}

// Adds a starting item already marked as placed in the given slot. A name outside the catalogue
// adds nothing, and the caller must bring currentSpace up to date.
void InventoryManager::DefaultAddItem(const std::string& name, int durability, int slot) {
    for (const CatalogueEntry* entry : CatalogueList()) {
        if (entry->name != name) continue;
        GameObject* item = PopItem(name);
        auto* m = item ? item->GetComponent<MachineStatus>() : nullptr;
        if (!m) continue;
        SetDurability(m, durability);
        m->isEquip = true;
        m->equipSlotNumber = slot;
        items.push_back(item);
    }
}

// Writes the whole list in its present order, the index being each record's first value. Entries
// must not be null, since each is dereferenced.
void InventoryManager::Save() {
    if (!saveFileRead) return;
    std::vector<InventoryData> records;
    records.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto* m = items[i]->GetComponent<MachineStatus>();
        // Loading matches this object name against the catalogue, so renaming an item's object
        // would lose it on the next load. An item without a MachineStatus is written with
        // durability 0 and as not placed.
        records.emplace_back(int(i), items[i]->name, m ? m->currentDurability : 0, m && m->isEquip,
                             m ? m->equipSlotNumber : MachineStatus::kNotPlaced);
    }
    const std::string file = Paths::SaveFolder() + std::string(kInventoryFileName);
    ReportSave(file, WriteInventoryData(records, file));
    // Counts attempts, whatever result was reported for the write.
    ++saveCount;
}

// Reads the stored count rather than the list's size, so currentSpace must be refreshed first, as
// ItemNumRefresh does.
std::string InventoryManager::ItemNumText() const {
    return Tr("아이템 수 : ", "Number of items : ") + std::to_string(currentSpace) + " / " +
           std::to_string(maxSpace);
}

void InventoryManager::ItemNumRefresh() {
    currentSpace = int(items.size());
    if (auto* ui = UIManager::instance; ui && ui->itemNumText) ui->itemNumText->text = ItemNumText();
    Save();
}

// Names run in descending order too. Stored items A grade 1, A grade 3 and B grade 2 come out as
// B2, A3, A1; if A1 were placed, it would move to the front.
void InventoryManager::SortItems(std::vector<GameObject*>& list, bool korean) {
    auto grade = [](GameObject* o) {
        auto* m = o->GetComponent<MachineStatus>();
        return m ? m->grade : 0;
    };
    auto name = [korean](GameObject* o) -> std::string {
        auto* m = o->GetComponent<MachineStatus>();
        return m ? (korean ? m->machineName : m->engName) : std::string();
    };
    auto placed = [](GameObject* o) {
        auto* m = o->GetComponent<MachineStatus>();
        return m && m->isEquip;
    };
    // Each pass is stable, so the last one decides first: placed items, then names, then grades.
    std::stable_sort(list.begin(), list.end(),
                     [&](GameObject* a, GameObject* b) { return grade(a) > grade(b); });
    std::stable_sort(list.begin(), list.end(),
                     [&](GameObject* a, GameObject* b) { return name(a) > name(b); });
    std::stable_sort(list.begin(), list.end(),
                     [&](GameObject* a, GameObject* b) { return placed(a) && !placed(b); });
}

namespace {
// The position of a kind's group in the catalogue: kinds that share a kind word (the grades and
// colours of one machine) share the place of the first of them.
int KindRank(const MachineStatus* m) {
    // 1 << 20 is far beyond any catalogue position, so items with no matching kind sort last.
    if (!m) return 1 << 20;
    const auto& kinds = content::Kinds().kinds;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].engName == m->engName) return int(i);
    return 1 << 20;
}
}  // namespace

std::vector<GameObject*> InventoryManager::Arrange(const std::vector<GameObject*>& list, int sortBy,
                                                   int filterBy) {
    std::vector<GameObject*> out;
    for (GameObject* o : list) {
        auto* m = o ? o->GetComponent<MachineStatus>() : nullptr;
        // Dropping entries without a MachineStatus, even when the filter is kAll, is what lets the
        // comparators below dereference rec() unchecked.
        if (!m) continue;
        // A filter value outside the known ones falls through to true and keeps everything.
        const bool keep = filterBy == kPlaced     ? m->isEquip
                          : filterBy == kStored   ? !m->isEquip
                          : filterBy == kMachines ? !m->isRail
                          : filterBy == kRails    ? m->isRail
                                                  : true;
        if (keep) out.push_back(o);
    }
    auto rec = [](GameObject* o) { return o->GetComponent<MachineStatus>(); };
    auto worn = [](const MachineStatus* m) {
        // The share of durability left; rails, which never wear, after every machine.
        return m->maxDurability > 0 ? double(m->currentDurability) / m->maxDurability : 2.0;
    };
    if (sortBy == kByKind)
        std::stable_sort(out.begin(), out.end(), [&](GameObject* a, GameObject* b) {
            // Kind position ascends while grade descends: ranks 2 and 5 put the 2 first, and
            // within one rank grade 3 precedes grade 1.
            const int ka = KindRank(rec(a)), kb = KindRank(rec(b));
            return ka != kb ? ka < kb : rec(a)->grade > rec(b)->grade;
        });
    else if (sortBy == kByGrade)
        std::stable_sort(out.begin(), out.end(), [&](GameObject* a, GameObject* b) {
            if (rec(a)->grade != rec(b)->grade) return rec(a)->grade > rec(b)->grade;
            return KindRank(rec(a)) < KindRank(rec(b));
        });
    else if (sortBy == kByDurability)
        std::stable_sort(out.begin(), out.end(),
                         [&](GameObject* a, GameObject* b) { return worn(rec(a)) < worn(rec(b)); });
    return out;
}

void InventoryManager::SetSort(int sort) {
    // With sort 2 active, passing 2 again gives 0; a value out of range gives 0 as well.
    sortBy = sort == sortBy || sort < kUsualOrder || sort > kByDurability ? kUsualOrder : sort;
    if (auto* grid = Engine::Get().FindWithTag("Inventory")) {
        // Reset before listing, because the grid's Layout otherwise keeps the current page.
        if (auto* g = grid->GetComponent<InventoryGrid>()) g->page = 0;
    }
    ListItems();
}

void InventoryManager::SetFilter(int filter) {
    // Unlike the sort, choosing the active filter again leaves it on.
    filterBy = filter < kAll || filter > kRails ? kAll : filter;
    if (auto* grid = Engine::Get().FindWithTag("Inventory")) {
        if (auto* g = grid->GetComponent<InventoryGrid>()) g->page = 0;
    }
    ListItems();
}

void InventoryManager::ListItems() {
    // This saves before the sort below, so a changed order reaches the file only with the next
    // save.
    RemoveListItems();
    SortItems(items, IsKorean());
    Engine& e = Engine::Get();
    GameObject* list = e.FindWithTag("Inventory");
    const bool kr = IsKorean();
    // Arrange returns a separate vector, so the player's filter and sort never drop or reorder
    // entries in `items`.
    for (GameObject* item : Arrange(items, sortBy, filterBy)) {
        GameObject* rowObj = links::PopFromPool("InventorySlot");
        auto* row = rowObj ? rowObj->GetComponent<InventorySlot>() : nullptr;
        if (!row) continue;
        rowObj->SetParent(list);
        rowObj->transform.localPosition = {0, 0};
        rowObj->transform.localScale = {1, 1};
        row->itemObj = item;
        row->SetEquipImg();
        auto* m = item->GetComponent<MachineStatus>();
        if (m) {
            row->SetName(kr ? m->machineName : m->engName, content::Kinds().VariantOf(m->objName, kr));
            if (row->itemImg) {
                row->itemImg->sprite = m->machineSprite;
                row->itemImg->size = row->PictureSize(m->isRail);
            }
            row->SetGrade(m->grade);
        }
        // Every row is switched on here; Layout afterwards places them and hides those of other
        // pages.
        rowObj->SetActive(true);
    }
    // The page the player was on stays (after a sale, a placement, a reopening), as far as it
    // still exists.
    if (auto* grid = list ? list->GetComponent<InventoryGrid>() : nullptr) grid->Layout();
}

void InventoryManager::RemoveListItems() {
    for (GameObject* row : Engine::Get().FindAllWithTag("InventorySlot")) {
        // Rows idle in the pool are already back; rows of other pages are hidden but still listed.
        const bool listed = row->parent() && row->parent()->tag == "Inventory";
        if (row->destroyed() || (!row->activeSelf() && !listed)) continue;
        links::PushToPool("InventorySlot", row);
    }
    // Runs even when no row was found, so closing or rebuilding the listing always refreshes the
    // count and calls Save.
    ItemNumRefresh();
}

// Takes the pointer out of the list and leaves the object itself alone. The count and its label
// stay unchanged until ItemNumRefresh runs.
void InventoryManager::RemoveItem(GameObject* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    Save();
}

void InventoryManager::OpenInvenExpansionUI() {
    if (InvenExpansionUI) InvenExpansionUI->SetActive(true);
    SetBuyText();
}

void InventoryManager::CloseInvenExpansionUI() {
    if (InvenExpansionUI) InvenExpansionUI->SetActive(false);
}

void InventoryManager::SetBuyText() {
    if (buyDollarText) buyDollarText->text = ui::Amount(double(maxSpace) * kSpaceDollarFactor);
    if (buyGoldText) buyGoldText->text = ui::Amount(kSpaceGoldPrice);
}

void InventoryManager::BuySpaceDollar() {
    // Worked out before the purchase raises maxSpace, so the charge matches the price SetBuyText
    // showed for the present capacity.
    const double price = double(maxSpace * kSpaceDollarFactor);
    if (links::Dollar() < price) {
        links::Info("금액이 부족합니다.", "The amount is not enough.");
        return;
    }
    // Stops before any money is taken; past this point the purchase runs to its end.
    if (!SavingPossible()) return;
    SaveUnit unit;  // the price and the space reach the files together
    links::SpendDollar(price);
    AddBoughtSpace();
}

void InventoryManager::BuySpaceGold() {
    const double price = double(kSpaceGoldPrice);
    if (links::Gold() < price) {
        links::Info("금액이 부족합니다.", "The amount is not enough.");
        return;
    }
    if (!SavingPossible()) return;
    SaveUnit unit;  // the price and the space reach the files together
    links::SpendGold(price);
    AddBoughtSpace();
}

// Expects the price to be paid already and the caller's SaveUnit to be still in scope, so that
// these writes belong to the same unit as the spending.
void InventoryManager::AddBoughtSpace() {
    maxSpace += 1;
    Save();
    links::SavePlayer();  // the player file holds the capacity
    ItemNumRefresh();
    // Reopened so that the panel shows the next dollar price.
    CloseInvenExpansionUI();
    links::Info("창고가 1칸 증가하였습니다.", "Increase inventory 1.");
    OpenInvenExpansionUI();
}

BW_REFLECT(InventoryManager) {
    r.field("maxSpace", &InventoryManager::maxSpace);
    r.field("currentSpace", &InventoryManager::currentSpace);
    // Exposes names instead of object pointers, in the list's current order, which changes
    // whenever the listing sorts it.
    r.getter("items", [](InventoryManager& m) {
        std::vector<std::string> names;
        for (auto* o : m.items) names.push_back(o->name);
        return names;
    });
    r.field("InvenExpansionUI", &InventoryManager::InvenExpansionUI);
    r.field("buyDollarText", &InventoryManager::buyDollarText);
    r.field("buyGoldText", &InventoryManager::buyGoldText);
    r.field("path", &InventoryManager::path);
    r.op("Load", &InventoryManager::Load);
    r.op("DefaultAddItem", &InventoryManager::DefaultAddItem);
    r.op("Save", &InventoryManager::Save);
    r.op("ItemNumRefresh", &InventoryManager::ItemNumRefresh);
    r.op("ListItems", &InventoryManager::ListItems);
    r.op("RemoveListItems", &InventoryManager::RemoveListItems);
    r.op("OpenInvenExpansionUI", &InventoryManager::OpenInvenExpansionUI);
    r.op("CloseInvenExpansionUI", &InventoryManager::CloseInvenExpansionUI);
    r.op("SetBuyText", &InventoryManager::SetBuyText);
    r.op("BuySpaceDollar", &InventoryManager::BuySpaceDollar);
    r.op("BuySpaceGold", &InventoryManager::BuySpaceGold);
    r.field("sortBy", &InventoryManager::sortBy, false);
    r.field("filterBy", &InventoryManager::filterBy, false);
    r.op("SetSort", &InventoryManager::SetSort);
    r.op("SetFilter", &InventoryManager::SetFilter);
}
