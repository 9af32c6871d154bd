// The board's panels, laid out: the inventory and its detail panel, the capacity and floor
// purchases, the three sell confirmations, the slot information cards, repair, and the build-mode
// buttons. What the buttons do is UIManager's board section (board/UIManagerBoard.cpp).
#include "board/BoardPanels.h"

#include <functional>

#include "board/CreateSlotItemManager.h"
#include "board/FloorRepair.h"
#include "board/RailDirection.h"
#include "board/Slot.h"
#include "board/StarRow.h"
#include "core/History.h"
#include "core/Links.h"
#include "core/SceneParts.h"
#include "machines/Shortage.h"
#include "platform/Animation.h"
#include "shops/InventoryManager.h"
#include "shops/InventorySlot.h"
#include "ui/HudLayout.h"
#include "ui/Localization.h"
#include "ui/StatisticsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using ui::ButtonStyle;

// The machine card's line under the stars: what a kneader or oven waits for, while it waits, so a
// player sees which input is short without counting the overlay's figures.
// What the tapped cell's storey earned a minute over the last ten minutes of play (the history's),
// on the rail card and, while the machine is not waiting, on the machine card.
std::string FloorRate() {
    auto* b = CreateSlotItemManager::instance;
    // -1 stands for no chosen slot. Like any negative floor it gives an empty line, as does a
    // missing history.
    const int floor = b && b->slot ? HistoryManager::FloorOf(b->slot->gameObject) : -1;
    const HistoryManager* h = HistoryManager::instance;
    if (floor < 0 || !h) return {};
    const history::Row recent = h->Recent(HistoryManager::kRateMinutes);
    // A storey without an entry in these minutes earned nothing, which is shown as a rate of 0 and
    // not as an empty line.
    auto it = recent.floors.find(floor);
    const double dollars = it != recent.floors.end() ? double(it->second.dollars) : 0;
    // Dollars are divided by the seconds in the row and scaled to a minute: 300 dollars in 600
    // seconds give 30. Dividing by these seconds, not by a fixed ten minutes, keeps the rate right
    // while less time has been recorded. With no seconds at all the rate is 0, which also avoids a
    // division by zero.
    const std::string rate = stats::RateText(recent.seconds > 0 ? dollars * 60 / recent.seconds : 0);
    const std::string name = stats::FloorName(floor);
    // The line mixes words with figures, so it is put together in both languages and not looked up
    // by a key.
    return Tr(name + " 수익: 최근 10분 동안 분당 " + rate + "달러",
              name + ": " + rate + " dollars a minute over the last 10 min");
}

// Works the text out anew at each update, so the rail card follows the chosen slot and new
// earnings without being told when the panel opens.
class FloorRateLine : public Component {
  public:
    Label* label = nullptr;
    void Update(float) override {
        if (label) label->text = FloorRate();
    }
};

class WaitingLine : public Component {
  public:
    Label* label = nullptr;
    void Update(float) override {
        auto* b = CreateSlotItemManager::instance;
        // A cell without a machine has nothing to wait for and goes straight to the storey's rate.
        GameObject* machine = b && b->slot ? b->slot->machine : nullptr;
        if (!label) return;
        label->text = machine ? WaitingText(ShortOf(machine)) : std::string();
        // The colour has to be chosen before the rate fills an empty text: blue marks a waiting
        // machine, the accent colour the earnings. With the two steps swapped the earnings would
        // turn blue as well.
        label->color = label->text.empty() ? palette::kAccent : palette::kBlue;
        if (label->text.empty()) label->text = FloorRate();
    }
};

// Over the recipe choice panels, which sit just over the slot panel.
constexpr int kConfirmLayer = ui::layer::kPanel + 10;

Label* Txt(GameObject* parent, const std::string& name, Vec2 pos, const std::string& key, float size,
           Color color = palette::kText, TextAlign align = TextAlign::Center,
           FontFace face = FontFace::Body) {
    // For fixed captions, which are given by key. Labels whose words are worked out while playing
    // are made with ui::Text instead, which takes the text itself.
    return ui::KeyedText(parent, name, pos, key, size, color, align, face);
}

Button* Btn(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
            std::function<void()> onClick, ButtonStyle style = ButtonStyle::Primary, float textSize = 30) {
    // The caption is a key here as well. The callback is moved on, so the caller's copy is used
    // up.
    return ui::TextButton(parent, name, pos, size, key, std::move(onClick), style, textSize);
}

// A small figure: caption above, value below, on a cream chip. Returns the value label.
Label* Chip(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
            const std::string& icon = {}) {
    Image* chip = ui::Card(parent, name, pos, size, palette::kCream, 18, palette::kCardEdge, 2);
    // The caption's centre lies 22 under the chip's upper edge: on a chip 86 high that is 43 - 22
    // = 21 above the middle.
    Txt(chip->gameObject, "Caption", {0, size.y / 2 - 22}, key, 21, palette::kMuted, TextAlign::Center,
        FontFace::Title);
    float valueX = 0;
    if (!icon.empty()) {
        // The icon keeps to the left edge, and the value moves 14 to the right to make room. On a
        // chip 146 wide the icon's centre is at -73 + 28 = -45.
        ui::Picture(chip->gameObject, "Icon", {-size.x / 2 + 28, -14}, {32, 32}, icon);
        valueX = 14;
    }
    return ui::Text(chip->gameObject, "Value", {valueX, -14}, "", 28, palette::kText, TextAlign::Center,
                    FontFace::Title);
}

// A choice that shows whether it is the one chosen: filled when it is.
class ChosenLook : public Component {
  public:
    // Asked at each update instead of being stored, so choosing one chip also clears the look of
    // the one chosen before, with no link between them.
    std::function<bool()> chosen;
    Image* card = nullptr;
    Label* text = nullptr;
    void Update(float) override {
        const bool on = chosen && chosen();
        // card and text are used unchecked; ChoiceChip sets both before it returns, and any other
        // user of this component has to do the same.
        card->color = on ? palette::kAccent : palette::kCream;
        card->outlineColor = on ? palette::kOutline : palette::kCardEdge;
        text->color = on ? palette::kTextLight : palette::kText;
    }
};

void ChoiceChip(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
                std::function<bool()> chosen, std::function<void()> onClick) {
    Image* card = ui::Card(parent, name, pos, size, palette::kCream, size.y / 2, palette::kCardEdge, 2);
    // The button sits on the card itself and takes its size, so the whole chip answers a tap and
    // not only its caption.
    auto* b = card->gameObject->AddComponent<Button>();
    b->size = size;
    b->onClick = std::move(onClick);
    Label* text =
        Txt(card->gameObject, "Caption", {0, 0}, key, 24, palette::kText, TextAlign::Center, FontFace::Title);
    // Leaves 6 free on each side: a chip 120 wide gives its caption 108. A longer translation may
    // shrink, but not below size 20.
    text->maxWidth = size.x - 12;
    text->minFontSize = 20;
    auto* look = card->gameObject->AddComponent<ChosenLook>();
    look->chosen = std::move(chosen);
    look->card = card;
    look->text = text;
}

// A two-button confirmation card.
GameObject* YesNo(GameObject* canvas, const std::string& name, Label** message, std::function<void()> yes,
                  std::function<void()> no) {
    // Closing the panel and its Cancel button do the same, so no is used twice: passed on as it is
    // here and moved only into the button below. Moving it here would leave Cancel with nothing to
    // call. The message label starts empty and is handed back through message, for the text that
    // belongs to the sale in question.
    ui::Panel p = ui::MakePanel(canvas, name, {560, 400}, "Sell", no);
    *message =
        ui::Text(p.card, "Message", {0, 40}, "", 30, palette::kText, TextAlign::Center, FontFace::Title);
    (*message)->maxWidth = 480;
    Btn(p.card, "YesBtn", {-125, -110}, {220, 92}, "Sell", std::move(yes), ButtonStyle::Danger);
    Btn(p.card, "NoBtn", {125, -110}, {220, 92}, "Cancel", std::move(no), ButtonStyle::Plain);
    return p.root;
}

UIManager* Hud() {
    return UIManager::instance;
}

// Calls a board operation of the HUD manager once it exists.
std::function<void()> Call(void (UIManager::*op)()) {
    // The manager is looked up at the tap, not captured when the button is made. A button thus
    // works on the manager current at that moment and does nothing while there is none.
    return [op] {
        if (UIManager* m = Hud()) (m->*op)();
    };
}

// Parts the HUD manager works with are stored in f, and those BoardPanels keeps for itself in x.
// The builders below divide their parts the same way.
void BuildInventoryPanel(GameObject* canvas, UIManager& f, BoardPanels& x) {
    ui::Panel p = ui::MakePanel(canvas, "InventoryUI", {680, 1060}, "Inventory",
                                Call(&UIManager::CloseInventoryUI), {0, -20});
    f.inventoryUI = p.root;
    f.inventoryAnimator = ui::CardMotion(p.root, p.card, "InventoryUI_Open", "InventoryUI_Close");
    x.inventoryCard = p.card;

    Image* countBar =
        ui::Card(p.card, "CountBar", {-95, 382}, {450, 64}, palette::kCream, 32, palette::kCardEdge, 2);
    f.itemNumText = ui::Text(countBar->gameObject, "ItemNumText", {0, 0}, "", 27, palette::kText,
                             TextAlign::Center, FontFace::Title);
    // The bar with the count ends at x = -95 + 225 = 130 and this button begins at 228 - 90 = 138,
    // so widening either one closes the gap of 8.
    Btn(
        p.card, "ExpandBtn", {228, 382}, {180, 88}, "Expand", [] { links::OpenInventoryExpansion(); },
        ButtonStyle::Secondary, 28);

    // What the grid shows, and in which order: a row of filters, a row of sorts.
    struct Choice {
        const char* name;
        const char* key;
        int value;
    };
    const Choice filters[] = {{"FilterAllBtn", "All", InventoryManager::kAll},
                              {"FilterPlacedBtn", "Placed", InventoryManager::kPlaced},
                              {"FilterStoredBtn", "Stored", InventoryManager::kStored},
                              {"FilterMachinesBtn", "Machines", InventoryManager::kMachines},
                              {"FilterRailsBtn", "Rails", InventoryManager::kRails}};
    // The bound has to match the number of filters above. The centres run from -252 to 252 in
    // steps of 126, which leaves 6 between chips 120 wide; a sixth chip would need narrower ones.
    for (int i = 0; i < 5; ++i) {
        const Choice& c = filters[i];
        // Both callbacks copy the value, because c refers into an array that is gone when this
        // function returns, long before the first tap.
        ChoiceChip(
            p.card, c.name, {-252 + 126.f * i, 290}, {120, 88}, c.key,
            [v = c.value] { return links::InventoryFilter() == v; },
            [v = c.value] { links::SetInventoryFilter(v); });
    }
    Txt(p.card, "SortLabel", {-312, 196}, "Sort", 26, palette::kMuted, TextAlign::Left, FontFace::Title);
    const Choice sorts[] = {{"SortKindBtn", "Kind", InventoryManager::kByKind},
                            {"SortGradeBtn", "Grade", InventoryManager::kByGrade},
                            {"SortDurabilityBtn", "Durability", InventoryManager::kByDurability}};
    // The sorts follow the same pattern with centres at -130, 50 and 230, starting further right
    // to leave room for the label. Here too the bound must match the array.
    for (int i = 0; i < 3; ++i) {
        const Choice& c = sorts[i];
        ChoiceChip(
            p.card, c.name, {-130 + 180.f * i, 196}, {170, 88}, c.key,
            [v = c.value] { return links::InventorySort() == v; },
            [v = c.value] { links::SetInventorySort(v); });
    }

    GameObject* list = ui::Node(p.card, "InventoryList", {0, -138});
    list->tag = "Inventory";
    // Made before the page arrows, because their callbacks capture this pointer. The arrows and
    // the page label are handed to the grid afterwards, once they exist.
    auto* grid = list->AddComponent<InventoryGrid>();
    grid->rowsPerPage = 3;  // under the filters and sorts

    // The page arrows are signs, not texts: plain captions with no key.
    Button* prev = ui::TextButton(
        p.card, "PrevPageBtn", {-170, -465}, {110, 88}, "", [grid] { grid->PrevPage(); }, ButtonStyle::Plain);
    ui::Text(prev->gameObject, "Caption", {0, 0}, "<", 36, palette::kText, TextAlign::Center,
             FontFace::Title);
    Button* next = ui::TextButton(
        p.card, "NextPageBtn", {170, -465}, {110, 88}, "", [grid] { grid->NextPage(); }, ButtonStyle::Plain);
    ui::Text(next->gameObject, "Caption", {0, 0}, ">", 36, palette::kText, TextAlign::Center,
             FontFace::Title);
    grid->prevBtn = prev->gameObject;
    grid->nextBtn = next->gameObject;
    grid->pageText = ui::Text(p.card, "PageText", {0, -465}, "1 / 1", 30, palette::kText, TextAlign::Center,
                              FontFace::Title);
}

void BuildDetailPanel(GameObject* canvas, UIManager& f, BoardPanels& x) {
    ui::Panel p =
        ui::MakePanel(canvas, "SelectItemUI", {600, 820}, "Item Info", Call(&UIManager::CloseSelectItemUI));
    f.selectItemUI = p.root;
    GameObject* c = p.card;
    // Picture, stars, name and the variant line, then up to five lines of description over the chips.
    ui::Card(c, "PictureWell", {0, 218}, {172, 172}, palette::kCream, 36, palette::kCardEdge, 3);
    f.selectItemImg = ui::Picture(c, "SelectItemImg", {0, 220}, {156, 156}, "");
    f.selectItemGrades = MakeStarRow(c, "SelectItemGrade", {0, 108}, 36);
    f.selectItemName =
        ui::Text(c, "SelectItemName", {0, 68}, "", 36, palette::kText, TextAlign::Center, FontFace::Title);
    x.selectItemVariant = ui::Text(c, "SelectItemVariant", {0, 32}, "", 24, palette::kMuted);
    f.selectItemInfo = ui::Text(c, "SelectItemInfo", {0, -58}, "", 24, palette::kText);
    // The card is 600 wide, so wrapping at 540 leaves a margin of 30 on both sides.
    f.selectItemInfo->maxWidth = 540;
    f.selectItemSell = Chip(c, "SellChip", {-180, -180}, {170, 86}, "Price", "assets/art/fx/dollar.svg");
    f.selectSpeedText = Chip(c, "SpeedChip", {0, -180}, {170, 86}, "Speed");
    f.selectDurabilityText = Chip(c, "DurabilityChip", {180, -180}, {170, 86}, "Durability");

    // The three actions share one node, so they can be shown or hidden together. Their positions
    // count from it: y = 0 here is -305 on the card.
    GameObject* buttons = ui::Node(c, "SelectBtns", {0, -305});
    f.selectBtns = buttons;
    Btn(buttons, "InstallBtn", {-180, 0}, {170, 92}, "Install", Call(&UIManager::CreateSelectItem));
    // Kept on its own besides the group, so that Repair can be switched without touching Install
    // and Sell.
    x.selectRepairBtn = Btn(buttons, "InvenRepairBtn", {0, 0}, {170, 92}, "Repair",
                            Call(&UIManager::OpenInvenRepairUI), ButtonStyle::Secondary)
                            ->gameObject;
    Btn(buttons, "InvenSellBtn", {180, 0}, {170, 92}, "Sell", Call(&UIManager::OpenYesOrNo_Inven),
        ButtonStyle::Danger);
    // Stands in the same place as the group of actions and would cover its middle button. It
    // therefore starts hidden, and only one of the two should be shown at a time.
    f.closeBtn = Btn(c, "SelectCloseBtn", {0, -305}, {260, 92}, "Close", Call(&UIManager::CloseSelectItemUI),
                     ButtonStyle::Primary)
                     ->gameObject;
    f.closeBtn->SetActive(false);
}

// One root that fills the screen carries both cards: the machine's from y = 2 up to 562, the
// rail's from -415 up to -15. They do not overlap, so both can be open together.
void BuildSlotPanel(GameObject* canvas, UIManager& f, BoardPanels& x) {
    GameObject* root = ui::Node(canvas, "SlotItemUI");
    auto* dim = root->AddComponent<Image>();
    dim->size = {720, 1280};
    dim->color = palette::kDim;
    // Lets the dimmed area take the taps, which would otherwise go on to the board behind the
    // panel.
    dim->raycastTarget = true;
    dim->sortingOrder = ui::layer::kPanel;
    // A tap beside the cards closes the panel.
    auto* away = root->AddComponent<Button>();
    away->size = {720, 1280};
    // The button is the root of the whole panel, so the usual press effect would scale both cards
    // with it. A scale of 1 turns that off.
    away->pressScale = 1;
    // The name spells out the function bound in the next line; change the two together.
    away->operation = "UIManager.CloseSlotItemInfoUI";
    away->onClick = Call(&UIManager::CloseSlotItemInfoUI);
    f.slotItemUI = root;

    // The machine card.
    Image* mc =
        ui::Card(root, "SlotItemMachineUI", {0, 282}, {680, 560}, palette::kCard, 32, palette::kOutline, 4);
    // The card takes taps on its own empty parts. Without this they would reach the button behind
    // it and close the panel.
    mc->raycastTarget = true;
    GameObject* m = mc->gameObject;
    f.slotItemMachineUI = m;
    ui::Card(m, "Header", {0, 228}, {656, 80}, palette::kGold, 24, Color::Clear(), 0);
    Txt(m, "Title", {0, 228}, "Machine Info", 36, palette::kOutline, TextAlign::Center, FontFace::Title);
    Button* mClose = ui::IconButton(m, "CloseBtn", {300, 240}, {88, 88}, "assets/art/ui/btn_close.svg",
                                    Call(&UIManager::CloseSlotItemInfoUI));
    (void)mClose;
    ui::Card(m, "PictureWell", {-210, 80}, {190, 190}, palette::kCream, 34, palette::kCardEdge, 3);
    f.slotItemMachineImg = ui::Picture(m, "SlotItemMachineImg", {-210, 86}, {170, 170}, "");
    f.slotItemMachineGrades = MakeStarRow(m, "SlotItemMachineGrade", {-210, -36}, 30);
    f.slotItemMachineName = ui::Text(m, "SlotItemMachineName", {-90, 150}, "", 34, palette::kText,
                                     TextAlign::Left, FontFace::Title);
    f.slotItemMachineInfo =
        ui::Text(m, "SlotItemMachineInfo", {-90, 60}, "", 22, palette::kText, TextAlign::Left);
    // The text starts at x = -90 and may run to 310, which stays inside the card's right edge at
    // 340.
    f.slotItemMachineInfo->maxWidth = 400;
    Label* waiting = ui::Text(m, "SlotItemMachineWaiting", {-90, -36}, "", 24, palette::kBlue,
                              TextAlign::Left, FontFace::Title);
    waiting->maxWidth = 400;
    waiting->minFontSize = 20;
    // The label is given to this component alone and not to the HUD manager, because its text is
    // rewritten at each update and anything set from elsewhere would be lost.
    m->AddComponent<WaitingLine>()->label = waiting;
    // Four chips 146 wide share this row, 158 from centre to centre, which leaves 12 between them.
    // The fourth is the product's.
    f.slotItemMachineSell = Chip(m, "SellChip", {-240, -110}, {146, 80}, "Price", "assets/art/fx/dollar.svg");
    f.slotItemMachineSpeed = Chip(m, "SpeedChip", {-82, -110}, {146, 80}, "Speed");
    f.slotItemMachineDurabilityText = Chip(m, "DurabilityChip", {76, -110}, {146, 80}, "Durability");
    // Built by hand in the look of Chip, because it shows a picture where Chip puts a text value.
    Image* product =
        ui::Card(m, "ProductChip", {234, -110}, {146, 80}, palette::kCream, 18, palette::kCardEdge, 2);
    Txt(product->gameObject, "Caption", {0, 18}, "Product", 21, palette::kMuted, TextAlign::Center,
        FontFace::Title);
    f.slotItemMachineProductImg = ui::Picture(product->gameObject, "ProductImg", {0, -14}, {44, 44}, "");
    x.productChip = product->gameObject;
    Btn(m, "RepairBtn", {-215, -210}, {200, 88}, "Repair", Call(&UIManager::OpenRepairUI),
        ButtonStyle::Secondary);
    // Retrieving is done at once, since the machine stays the player's. Repair and Sell beside it
    // only open a panel that asks first.
    Btn(m, "RetrieveMachineBtn", {0, -210}, {200, 88}, "Retrieve", Call(&UIManager::RetrieveMachine),
        ButtonStyle::Plain);
    Btn(m, "SellMachineBtn", {215, -210}, {200, 88}, "Sell", Call(&UIManager::OpenYesOrNo_Machine),
        ButtonStyle::Danger);

    // The rail card.
    Image* rc =
        ui::Card(root, "SlotItemRailUI", {0, -215}, {680, 400}, palette::kCard, 32, palette::kOutline, 4);
    // Keeps taps on this card from closing the panel, as on the machine card.
    rc->raycastTarget = true;
    GameObject* r = rc->gameObject;
    f.slotItemRailUI = r;
    x.railCard = r;
    ui::Card(r, "Header", {0, 148}, {656, 80}, palette::kCardEdge, 24, Color::Clear(), 0);
    Txt(r, "Title", {0, 148}, "Rail Info", 36, palette::kOutline, TextAlign::Center, FontFace::Title);
    x.railClose = ui::IconButton(r, "CloseBtn", {300, 160}, {88, 88}, "assets/art/ui/btn_close.svg",
                                 Call(&UIManager::CloseSlotItemInfoUI))
                      ->gameObject;
    ui::Card(r, "PictureWell", {-230, 20}, {150, 120}, palette::kCream, 28, palette::kCardEdge, 3);
    f.slotItemRailImg = ui::Picture(r, "SlotItemRailImg", {-230, 20}, {130, 130}, "");
    f.slotItemRailGrades = MakeStarRow(r, "SlotItemRailGrade", {-230, -66}, 26);
    f.slotItemRailName =
        ui::Text(r, "SlotItemRailName", {-130, 70}, "", 32, palette::kText, TextAlign::Left, FontFace::Title);
    f.slotItemRailInfo = ui::Text(r, "SlotItemRailInfo", {-130, 0}, "", 22, palette::kText, TextAlign::Left);
    // From x = -130 the text may run to 310, the same right margin as on the machine card.
    f.slotItemRailInfo->maxWidth = 440;
    Label* rate =
        ui::Text(r, "FloorRateText", {-130, -74}, "", 22, palette::kAccent, TextAlign::Left, FontFace::Title);
    rate->maxWidth = 440;
    rate->minFontSize = 20;
    r->AddComponent<FloorRateLine>()->label = rate;
    // The chips are narrower than the machine card's because the two buttons share their row: the
    // second chip ends at x = -40 and Retrieve begins at -18.
    f.slotItemRailSell = Chip(r, "SellChip", {-245, -140}, {130, 80}, "Price", "assets/art/fx/dollar.svg");
    f.slotItemRailSpeed = Chip(r, "SpeedChip", {-105, -140}, {130, 80}, "Speed");
    Btn(r, "RetrieveRailBtn", {67, -140}, {170, 88}, "Retrieve", Call(&UIManager::RetrieveRail),
        ButtonStyle::Plain);
    Btn(r, "SellRailBtn", {245, -140}, {170, 88}, "Sell", Call(&UIManager::OpenYesOrNo_Rail),
        ButtonStyle::Danger);

    // Back to the recipe choice of a kneader or oven, which lies over this card.
    Button* recipe = ui::TextButton(r, "RecipeTabBtn", {-236, 148}, {160, 56}, "Recipes",
                                    Call(&UIManager::ShowRecipeChoice), ButtonStyle::Plain, 26);
    recipe->operation = "UIManager.ShowRecipeChoice";
    recipe->size = {160, 88};  // a finger's target over the slim tab
    // The condition is watched from the card and not from the button, which could not bring itself
    // back once hidden. f is captured by reference, so the manager has to live as long as this
    // card.
    ui::ShowWhile(r, recipe->gameObject, [&f] { return f.RecipeChoiceAvailable(); });

    // The cards are hidden one by one as well as the root, so opening the panel takes two steps:
    // show the root, then the cards that apply. The root alone would show only the dimmed screen.
    m->SetActive(false);
    r->SetActive(false);
    root->SetActive(false);
}

void BuildRepairPanel(GameObject* canvas, UIManager& f) {
    // Low on the screen: no button that pays sits where the machine card's buttons were.
    ui::Panel p =
        ui::MakePanel(canvas, "RepairUI", {560, 700}, "Repair", Call(&UIManager::CloseRepairUI), {0, -150});
    f.repairUI = p.root;
    Txt(p.card, "Info", {0, 210}, "Restores full durability.", 28);
    Image* cost = ui::Card(p.card, "Cost", {0, 125}, {300, 76}, palette::kCream, 38, palette::kCardEdge, 2);
    ui::Picture(cost->gameObject, "Icon", {-100, 0}, {48, 48}, "assets/art/fx/dollar.svg");
    f.repairAmountText = ui::Text(cost->gameObject, "RepairAmountText", {20, 0}, "", 34, palette::kText,
                                  TextAlign::Center, FontFace::Title);
    // With the card 150 below the middle this button is centred at y = -130 on the screen, and the
    // one for the whole floor at -430. The machine card's buttons are at 282 - 210 = 72, so a
    // second tap in the same spot pays nothing.
    Btn(p.card, "RepairOkBtn", {-125, 20}, {220, 92}, "Repair", Call(&UIManager::RepairMachineBtn));
    Btn(p.card, "RepairCancelBtn", {125, 20}, {220, 92}, "Cancel", Call(&UIManager::CloseRepairUI),
        ButtonStyle::Plain);

    // The whole floor at once, with what it costs before anything is paid.
    GameObject* floor = ui::Node(p.card, "FloorRepair", {0, -180});
    // Sits on the card and not on the node it is given, so it keeps running even while that node
    // is hidden. Its two labels are set below and have to be there before it fills them.
    auto* part = p.card->AddComponent<FloorRepairPart>();
    part->part = floor;
    // Positions count from the node at -180, so the line lies at -60 on the card, under the single
    // repair's buttons, which end at -26.
    ui::Card(floor, "Divider", {0, 120}, {480, 3}, palette::kCardEdge, 1, Color::Clear(), 0);
    part->summary = ui::Text(floor, "FloorRepairInfo", {0, 68}, "", 26, palette::kText);
    part->summary->maxWidth = 480;
    part->summary->minFontSize = 22;
    Image* floorCost =
        ui::Card(floor, "FloorCost", {0, -6}, {300, 76}, palette::kCream, 38, palette::kCardEdge, 2);
    ui::Picture(floorCost->gameObject, "Icon", {-100, 0}, {48, 48}, "assets/art/fx/dollar.svg");
    part->cost = ui::Text(floorCost->gameObject, "FloorRepairAmountText", {20, 0}, "", 34, palette::kText,
                          TextAlign::Center, FontFace::Title);
    // Goes through instance at the tap, so the button does nothing when no such part is there.
    Btn(floor, "RepairFloorBtn", {0, -100}, {420, 92}, "Repair This Floor", [] {
        if (FloorRepairPart::instance) FloorRepairPart::instance->RepairFloorBtn();
    });
}

void BuildModeButtons(GameObject* canvas, UIManager& f, BoardPanels& x) {
    // Turning rails: a round button at the right, above the bottom bar.
    Button* dir = ui::IconButton(canvas, "RailDirectionBtn", {300, ui::layout::kGroundRowY}, {100, 100},
                                 "assets/art/ui/btn_direction.svg", [] {
                                     // Turning rails is RailDirection's own mode, so the tap goes
                                     // there and not through Call, which reaches only the HUD
                                     // manager.
                                     if (auto* rd = RailDirection::instance) rd->RailDirectionBtn();
                                 });
    dir->operation = "RailDirection.RailDirectionBtn";
    ui::SetSortingOrder(dir->gameObject, ui::layer::kHud);
    ui::PlaceOnHud(dir->gameObject, ui::HudRow::Ground);

    // While placing or turning: what to do, and the way out, over the earnings row (the door, the
    // meter and the view switch wait meanwhile), so that every cell stays free to tap.
    GameObject* group = ui::Node(canvas, "CancelBtn", {0, ui::layout::kEarningsRowY});
    Image* banner = ui::Card(group, "Hint", {-36, 0}, {632, 92}, palette::kCard, 42, palette::kOutline, 3);
    // Taps on the banner stop at it instead of reaching what lies behind.
    banner->raycastTarget = true;
    x.modeHint = ui::Text(banner->gameObject, "HintText", {0, 0}, "", 28, palette::kText, TextAlign::Center,
                          FontFace::Title);
    // The banner runs to x = 280, under the cancel icon that begins at 238. The text is centred at
    // -36, so at 530 wide it ends at 229, just short of the icon.
    x.modeHint->maxWidth = 530;
    Button* cancel = ui::IconButton(group, "CancelIcon", {286, 0}, {96, 96}, "assets/art/ui/btn_cancel.svg",
                                    Call(&UIManager::DisabledCancelBtn));
    cancel->operation = "UIManager.DisabledCancelBtn";
    // Five above the other HUD parts, because the group lies over the earnings row and has to
    // cover it.
    ui::SetSortingOrder(group, ui::layer::kHud + 5);
    ui::PlaceOnHud(group, ui::HudRow::Earnings, ui::HudSide::Centre, banner);
    group->SetActive(false);
    // Holds the whole group and not just the icon, so showing or hiding it takes the hint along.
    f.cancelBtn = group;
}

}  // namespace

// Builds the panels into the HUD manager once the scene's objects exist.
void BoardPanels::Start() {
    UIManager* m = UIManager::instance;
    // The panels are of use only through the manager's fields, so without a manager none are
    // built.
    if (!m) return;
    GameObject* canvas = ui::Canvas(Engine::Get());
    BoardPanels& x = *this;
    BuildModeButtons(canvas, *m, x);
    BuildSlotPanel(canvas, *m, x);
    BuildInventoryPanel(canvas, *m, x);
    // Built after the inventory, whose items it describes, so that on their shared layer it lies
    // over it.
    BuildDetailPanel(canvas, *m, x);
    BuildRepairPanel(canvas, *m);
    // The three confirmations look alike and differ in the sale that Sell runs, the function that
    // closes them and the label that receives the message. Each needs its own label, as the texts
    // are set separately.
    m->yesOrNoUI_machine = YesNo(canvas, "YesOrNoUI_machine", &x.yesNoMachineText,
                                 Call(&UIManager::SellMachine), Call(&UIManager::CloseYesOrNo_Machine));
    m->yesOrNoUI_rail = YesNo(canvas, "YesOrNoUI_rail", &x.yesNoRailText, Call(&UIManager::SellRail),
                              Call(&UIManager::CloseYesOrNo_Rail));
    m->yesOrNoUI_inven = YesNo(canvas, "YesOrNoUI_inven", &x.yesNoInvenText, Call(&UIManager::InvenItemSell),
                               Call(&UIManager::CloseYesOrNo_Inven));
    BuildInventoryExpansionPanel(canvas);
    BuildFloorPanel(canvas);
    // One layer per panel: later panels cover earlier ones whole, titles and close buttons too.
    for (GameObject* p : {m->slotItemUI, m->inventoryUI, m->selectItemUI})
        ui::SetSortingOrder(p, ui::layer::kPanel);
    // Confirmations open over the slot panel and the recipe choice under it.
    for (GameObject* p : {m->repairUI, m->yesOrNoUI_machine, m->yesOrNoUI_rail, m->yesOrNoUI_inven})
        ui::SetSortingOrder(p, kConfirmLayer);
    // Over every panel that opens it: the inventory, the gacha and the secret shop.
    RaiseExpansionPanel();
}

// Makes no panel itself: it only adds the component whose Start builds them. Until that has run,
// the manager's panel fields are not filled from here.
void BuildBoardPanels(Engine& e) {
    e.CreateObject("BoardPanels")->AddComponent<BoardPanels>();
}
