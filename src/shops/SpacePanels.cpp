// The shops' panels the board's panels open: the inventory's expansion (more places for dollars or
// gold) and the building's new floor (with the way to its looks).
#include "core/Links.h"
#include "core/SceneParts.h"
#include "shops/BuildingManager.h"
#include "shops/InventoryManager.h"
#include "ui/Widgets.h"

using ui::ButtonStyle;

// Builds the panel and hands it to the manager together with the two price labels, which start
// empty. The manager has to exist by then: without it the panel is made but no field points to it,
// and RaiseExpansionPanel cannot find it.
void BuildInventoryExpansionPanel(GameObject* canvas) {
    // The callbacks look the manager up at each press instead of keeping im, so they hold no
    // pointer that could outlive it.
    auto close = [] {
        if (auto* im = InventoryManager::instance) im->CloseInvenExpansionUI();
    };
    ui::Panel p = ui::MakePanel(canvas, "InvenExpansionUI", {560, 560}, "Expand Inventory", close);
    auto* im = InventoryManager::instance;
    ui::Picture(p.card, "Icon", {0, 120}, {120, 120}, "assets/art/ui/btn_inventory.svg");
    Label* info = ui::KeyedText(p.card, "Info", {0, 18}, "Add 1 space to your inventory.", 28);
    info->maxWidth = 480;
    // The two buy buttons stand 250 apart and are 220 wide, which leaves 30 between them.
    Button* dollar = ui::TextButton(
        p.card, "BuyDollarBtn", {-125, -130}, {220, 110}, "",
        [] {
            if (auto* m = InventoryManager::instance) m->BuySpaceDollar();
        },
        ButtonStyle::Primary, 30);
    ui::Picture(dollar->gameObject, "Icon", {-70, 0}, {48, 48}, "assets/art/fx/dollar.svg");
    Label* dollarText = ui::Text(dollar->gameObject, "BuyDollarText", {18, 0}, "", 32, palette::kTextLight,
                                 TextAlign::Center, FontFace::Title);
    Button* gold = ui::TextButton(
        p.card, "BuyGoldBtn", {125, -130}, {220, 110}, "",
        [] {
            if (auto* m = InventoryManager::instance) m->BuySpaceGold();
        },
        ButtonStyle::Secondary, 30);
    ui::Picture(gold->gameObject, "Icon", {-70, 0}, {48, 48}, "assets/art/fx/gold.svg");
    Label* goldText = ui::Text(gold->gameObject, "BuyGoldText", {18, 0}, "", 32, palette::kTextLight,
                               TextAlign::Center, FontFace::Title);
    if (im) {
        im->InvenExpansionUI = p.root;
        im->buyDollarText = dollarText;
        im->buyGoldText = goldText;
    }
}

// The price label on the buy button starts empty and goes to the manager along with the panel at
// the end, so the manager must exist before this is called for either to be reachable.
void BuildFloorPanel(GameObject* canvas) {
    auto* building = BuildingManager::instance;
    auto close = [] {
        if (auto* b = BuildingManager::instance) b->CloseExtensionBuildingUI();
    };
    ui::Panel p = ui::MakePanel(canvas, "ExtensionBuildingUI", {560, 680}, "Add Floor", close);
    ui::Picture(p.card, "Icon", {0, 130}, {130, 130}, "assets/art/ui/btn_floors.svg");
    Label* info = ui::KeyedText(p.card, "Info", {0, 10}, "Add a floor with 5 more cells.", 28);
    info->maxWidth = 480;
    Button* buy = ui::TextButton(
        p.card, "CreateFloorBtn", {0, -150}, {300, 110}, "",
        [] {
            if (auto* b = BuildingManager::instance) b->CreateFloor();
        },
        ButtonStyle::Primary, 30);
    buy->operation = "BuildingManager.CreateFloor";
    ui::Picture(buy->gameObject, "Icon", {-95, 0}, {52, 52}, "assets/art/fx/dollar.svg");
    Label* amount = ui::Text(buy->gameObject, "AmountText", {25, 0}, "", 36, palette::kTextLight,
                             TextAlign::Center, FontFace::Title);
    // The building's looks are chosen here too.
    ui::TextButton(
        p.card, "ThemesBtn", {0, -270}, {300, 88}, "Themes",
        [] {
            // This panel is closed first, so that it is not left up together with the themes.
            if (auto* b = BuildingManager::instance) b->CloseExtensionBuildingUI();
            links::OpenThemes();
        },
        ButtonStyle::Secondary, 30);
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    if (building) {
        building->extensionBuildingUI = p.root;
        building->amountText = amount;
    }
}

// Lifts the panel 30 over kPanel, the order the floor panel is given, so it stands above panels on
// that layer. Does nothing until BuildInventoryExpansionPanel has run with a manager present.
void RaiseExpansionPanel() {
    if (auto* im = InventoryManager::instance; im && im->InvenExpansionUI)
        ui::SetSortingOrder(im->InvenExpansionUI, ui::layer::kPanel + 30);
}
