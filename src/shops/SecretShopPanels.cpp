// The secret shop: its panel, its door on the HUD and the offer row template its rows are made from.
#include "board/StarRow.h"
#include "content/Content.h"
#include "flow/Prefabs.h"
#include "shops/GachaLayout.h"
#include "shops/ShopPanels.h"
#include "shops/StoreManager.h"
#include "ui/HudLayout.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using namespace shop_panels;
using gacha_layout::kDollarIcon;
using gacha_layout::kGoldIcon;
using gacha_layout::PriceButton;
using ui::ButtonStyle;

// Keeps the offer rows one under another in their order.
class ShopList : public Component {
  public:
    float top = 0, step = 126;
    void Update(float) override {
        float y = top;
        for (GameObject* row : gameObject->children()) {
            row->transform.localPosition = {0, y};
            y -= step;
        }
    }
};
}  // namespace

namespace shop_panels {
void BuildSecretShopPanel(GameObject* canvas, SecretShopManager* shop) {
    const Vec2 size{680, 1180};
    ui::Panel p = ui::MakePanel(canvas, "SecretShopUI", size, "Secret Shop",
                                [] {
                                    if (auto* s = SecretShopManager::instance) s->CloseShopBtn();
                                },
                                {0, -20});
    HeaderPicture(p, size, "assets/art/shop/secret_header.svg", 20);
    p.close->gameObject->name = "SecretCloseBtn";
    p.title->color = palette::kText;
    GameObject* c = p.card;
    Key(c, "TimeLeft", {-290, 348}, "Time left", 24, palette::kText, TextAlign::Left);
    Image* bar = ui::Bar(c, "Fill", {40, 348}, {300, 28}, Color::Hex(0x9b6ade));
    Label* seconds = Plain(c, "OpenShopCntText", {290, 348}, 28, palette::kText, TextAlign::Right);
    GameObject* list = ui::Node(c, "ShopSlots", {0, 0});
    list->tag = "ShopSlots";
    list->AddComponent<ShopList>()->top = 258;
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    p.root->SetActive(false);
    if (!shop) return;
    shop->secretShopUI = p.root;
    shop->slotList = list;
    shop->fill = bar;
    shop->openShopCntText = seconds;
}

// The HUD's door to the secret shop: a countdown while it waits, "OPEN" while it is open. It stands at
// the left end of the earnings row, clear of the board: over the storeys it covered the top one's
// first cell.
void BuildSecretDoor(GameObject* canvas, SecretShopManager* shop) {
    Button* door = ui::IconButton(canvas, "SecretShopBtn", {-306, ui::layout::kEarningsRowY}, {74, 88},
                                  "assets/art/shop/secret_closed.svg", [] {
                                      if (auto* s = SecretShopManager::instance) s->OpenShopBtn();
                                  });
    door->size = {96, 96};
    door->operation = "SecretShopManager.OpenShopBtn";
    Label* count = Plain(door->gameObject, "ShopCntText", {0, -33}, 22, palette::kTextLight);
    count->maxWidth = 70;
    ui::SetSortingOrder(door->gameObject, ui::layer::kHud);
    ui::PlaceOnHud(door->gameObject, ui::HudRow::Earnings, ui::HudSide::Left);
    // The stand's drawer opens over it: it steps aside meanwhile.
    ui::HideWhilePanelShown(door->gameObject, "salesStandUI");
    if (!shop) return;
    shop->doorImg = door->gameObject->GetComponent<Image>();
    shop->shopCntText = count;
}
}  // namespace shop_panels

// ---- the offer row template ----

GameObject* MakeShopSlot(Engine& e) {
    GameObject* root = e.CreateObject("ShopSlot");
    root->tag = "ShopSlot";
    root->screenSpace = true;
    auto* slot = root->AddComponent<ShopSlot>();
    auto* frame = root->AddComponent<Image>();
    frame->size = {600, 122};
    frame->sprite = "assets/art/shop/secret_row.svg";
    const OfferRow row = LayOfferRow(root, "ItemInfo");
    // The row tells what the machine is, in up to three lines: the name goes to the top, its
    // grade beside it.
    row.name->gameObject->transform.localPosition = {-178, 36};
    if (!row.stars.empty()) {
        GameObject* grade = row.stars[0]->parent();
        grade->transform.localPosition = {96, 38};
        if (auto* r = grade->GetComponent<StarRow>()) r->baseX = 96;
    }
    row.line->fontSize = 20;
    row.line->gameObject->transform.localPosition = {-178, -14};
    row.line->maxWidth = 300;
    slot->itemImg = row.picture;
    slot->grades = row.stars;
    slot->itemNameText = row.name;
    slot->itemInfoText = row.line;
    Button* gold = nullptr;
    slot->itemGoldPriceText = PriceButton(
        root, "GoldBuyBtn", {211, 0}, {150, 88}, kGoldIcon, [slot] { slot->BuyGoldItem(); },
        ButtonStyle::Secondary, &gold);
    gold->operation = "ShopSlot.BuyGoldItem";
    slot->goldObj = gold->gameObject;
    Button* dollar = nullptr;
    slot->itemDollarPriceText = PriceButton(
        root, "DollarBuyBtn", {211, 0}, {150, 88}, kDollarIcon, [slot] { slot->BuyDollarItem(); },
        ButtonStyle::Primary, &dollar);
    dollar->operation = "ShopSlot.BuyDollarItem";
    // Six digits in the same button: a smaller icon nearer the edge, smaller figures.
    slot->itemDollarPriceText->fontSize = 24;
    slot->itemDollarPriceText->gameObject->transform.localPosition = {16, 0};
    if (GameObject* icon = dollar->gameObject->FindChild("Icon")) {
        icon->transform.localPosition = {-50, 0};
        icon->GetComponent<Image>()->size = {36, 36};
    }
    slot->dollarObj = dollar->gameObject;
    ui::SetSortingOrder(root, ui::layer::kPanel);
    return root;
}

BW_PREFAB("ShopSlot") {
    return MakeShopSlot(e);
}
