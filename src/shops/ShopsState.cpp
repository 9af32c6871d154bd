// The shops' sections of the console's `state`: the gacha, the shops and their panels.
#include <nlohmann/json.hpp>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/InventoryManager.h"
#include "shops/StoreManager.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using ui::Shown;

// Starts from an explicit array so that an empty list prints as [] and not as null, which is what
// a default json value is. The entries must not be null.
nlohmann::json Names(const std::vector<const CatalogueEntry*>& list) {
    nlohmann::json a = nlohmann::json::array();
    for (const CatalogueEntry* e : list) a.push_back(e->name);
    return a;
}
}  // namespace

// Each callback looks its manager up when it runs, so none of them holds a pointer to a manager
// that has since gone. Without their manager the gacha, inventory and building sections write null
// under their key; shops keeps its object and nulls the missing half.
void InstallShopsConsole(Console&) {
    AddStateSection("gacha", [](nlohmann::json& s) {
        auto* g = GachaManager::instance;
        if (!g) {
            s["gacha"] = nullptr;
            return;
        }
        nlohmann::json boxes = nlohmann::json::array();
        // One turn per box; b indexes four lists side by side, so each needs at least three
        // entries.
        for (size_t b = 0; b < 3; ++b) {
            boxes.push_back({{"select", Shown(g->selectBtns[b])},
                             {"ad", Shown(g->adBtns[b])},
                             {"gold", Shown(g->goldBarBtns[b])},
                             {"opened", Shown(g->getTexts[b])}});
        }
        s["gacha"] = {{"tempObjs", Names(g->tempObjs)},
                      {"boxes", boxes},
                      {"closeBtn", Shown(g->closeBtn)},
                      {"machineAmount", g->machineAmountText ? g->machineAmountText->text : ""},
                      {"railAmount", g->railAmountText ? g->railAmountText->text : ""},
                      {"singleAmount", g->machineSingleAmountText ? g->machineSingleAmountText->text : ""}};
    });
    AddStateSection("shops", [](nlohmann::json& s) {
        auto* store = StoreManager::instance;
        auto* secret = SecretShopManager::instance;
        nlohmann::json rows = nlohmann::json::array();
        // The rows are made by OpenShopBtn and not at the moment the shop opens, so isOpen can be
        // true while offers is still [].
        if (secret) {
            for (ShopSlot* r : secret->itemList) {
                rows.push_back({{"itemName", r->itemName},
                                {"grade", r->grade},
                                {"isDollar", r->isDollar},
                                {"price", r->Price()},
                                {"shown", Shown(r->gameObject)}});
            }
        }
        // Both arms of each choice are wrapped in json because ?: needs one common type for a list
        // or an object and null.
        s["shops"] = {
            {"store", store ? nlohmann::json(store->offers) : nlohmann::json(nullptr)},
            {"secret",
             secret ? nlohmann::json{{"isOpen", secret->isOpen},
                                     {"isBtnActive", secret->isBtnActive},
                                     {"isCreateItem", secret->isCreateItem},
                                     {"shopCnt", secret->shopCnt},
                                     {"openShopCnt", secret->openShopCnt},
                                     {"shopCntText", secret->shopCntText ? secret->shopCntText->text : ""},
                                     {"offers", rows}}
                    : nlohmann::json(nullptr)}};
    });
    AddStateSection("shops.panels", [](nlohmann::json& s) {
        nlohmann::json& panels = s["panels"];
        // Made only if it is not there yet, so entries that another section has put under the same
        // key are kept.
        if (!panels.is_object()) panels = nlohmann::json::object();
        if (auto* ui = UIManager::instance) {
            panels["gachaUI"] = Shown(ui->gachaUI);
            panels["gachaResultUI"] = Shown(ui->gachaResultUI);
            panels["themeUI"] = Shown(ui->themeUI);
        }
        if (auto* g = GachaManager::instance) panels["gachaUI2"] = Shown(g->gachaUI2);
        if (auto* g = GachaManager::instance) panels["gachaOddsUI"] = Shown(g->oddsUI);
        if (auto* st = StoreManager::instance) panels["shopUI"] = Shown(st->shopUI);
        if (auto* se = SecretShopManager::instance) panels["secretShopUI"] = Shown(se->secretShopUI);
        // This panel and the floor panel are asked directly, so the pointer is tested first; until
        // the panel is built its key is left out.
        if (auto* inv = InventoryManager::instance; inv && inv->InvenExpansionUI)
            panels["InvenExpansionUI"] = inv->InvenExpansionUI->activeInHierarchy();
        if (auto* b = BuildingManager::instance; b && b->extensionBuildingUI)
            panels["extensionBuildingUI"] = b->extensionBuildingUI->activeInHierarchy();
    });
    AddStateSection("inventory", [](nlohmann::json& s) {
        auto* inv = InventoryManager::instance;
        if (!inv) {
            s["inventory"] = nullptr;
            return;
        }
        nlohmann::json items = nlohmann::json::array();
        for (GameObject* o : inv->items) {
            // An item without a MachineStatus is still listed, with durability 0, not equipped and
            // the not-placed slot number, so the array is as long as the inventory.
            auto* m = o->GetComponent<MachineStatus>();
            items.push_back({{"name", o->name},
                             {"durability", m ? m->currentDurability : 0},
                             {"isEquip", m && m->isEquip},
                             {"equipSlotNumber", m ? m->equipSlotNumber : MachineStatus::kNotPlaced}});
        }
        s["inventory"] = {{"maxSpace", inv->maxSpace}, {"currentSpace", inv->currentSpace}, {"items", items}};
    });
    AddStateSection("building", [](nlohmann::json& s) {
        auto* b = BuildingManager::instance;
        if (!b) {
            s["building"] = nullptr;
            return;
        }
        nlohmann::json storeys = nlohmann::json::array();
        // A storey's place in this array is its floor index, the same one links::FloorOf returns.
        for (GameObject* f : b->floors) storeys.push_back(f->transform.localPosition.y);
        // snow is true only while the effect exists, is active and is playing. roofY is 0 when
        // there is no roof, which a roof at height 0 would give as well.
        s["building"] = {
            {"currentFloor", b->currentFloor},
            {"maxFloor", b->maxFloor},
            {"themeNum", b->themeNum},
            {"hasSnowCityNight", b->hasSnowCityNight},
            {"hasSnowCityDay", b->hasSnowCityDay},
            {"snow", b->snow && b->snow->gameObject->activeInHierarchy() && b->snow->isPlaying()},
            {"storeys", storeys},
            {"roofY", b->roof ? b->roof->transform.localPosition.y : 0.f}};
    });
}

namespace {
using ui::PanelField;
using ui::PanelOp;
}  // namespace

// Gives each panel a name, the field that holds it and a way to close it. The member pointers name
// a field and not a panel; the panel is put there when it is built, as BuildStorePanel does with
// shopUI. The names are also keys in the shops.panels section, so a rename has to be made in both.
void RegisterShopPanels() {
    using ui::AddPanel;
    AddPanel({"InvenExpansionUI", PanelField(&InventoryManager::InvenExpansionUI),
              PanelOp(&InventoryManager::CloseInvenExpansionUI)});
    AddPanel({"extensionBuildingUI", PanelField(&BuildingManager::extensionBuildingUI),
              PanelOp(&BuildingManager::CloseExtensionBuildingUI)});
    // The odds panel is closed by hiding it directly, so both the manager and the panel are tested
    // when the callback runs.
    AddPanel({"gachaOddsUI", PanelField(&GachaManager::oddsUI), [] {
                  if (GachaManager::instance && GachaManager::instance->oddsUI)
                      GachaManager::instance->oddsUI->SetActive(false);
              }});
    AddPanel({"gachaUI2", PanelField(&GachaManager::gachaUI2), PanelOp(&GachaManager::CloseGachaBG_UI)});
    AddPanel({"shopUI", PanelField(&StoreManager::shopUI), PanelOp(&StoreManager::CloseShopBtn)});
    AddPanel({"secretShopUI", PanelField(&SecretShopManager::secretShopUI),
              PanelOp(&SecretShopManager::CloseShopBtn)});
}
