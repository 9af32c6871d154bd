// The dollar store: its offers, and the secret shop's state at its foot.
#include "board/StarRow.h"
#include "content/Content.h"
#include "shops/GachaLayout.h"
#include "shops/GachaOdds.h"
#include "shops/ShopPanels.h"
#include "shops/StoreManager.h"
#include "ui/Localization.h"
#include "ui/Pages.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using namespace shop_panels;
using gacha_layout::kDollarIcon;
using gacha_layout::kNote;
using gacha_layout::PriceButton;
using ui::ButtonStyle;

// Shows the secret shop's state at the foot of the store, with a way in while it is open.
class SecretShopNotice : public Component {
  public:
    // BuildStorePanel sets both pointers after adding the component, so Update tests them.
    Label* text = nullptr;
    GameObject* goBtn = nullptr;
    // Reads the manager afresh each frame. The button is set before the early return, so it is
    // hidden when there is no secret shop at all.
    void Update(float) override {
        auto* shop = SecretShopManager::instance;
        const bool open = shop && shop->isBtnActive;
        if (goBtn) goBtn->SetActive(open);
        if (!text || !shop) return;
        // A clock's seconds: "1:03", not the door's own "1:3".
        const std::string sec = std::to_string(shop->sec);
        const std::string left = std::to_string(shop->min) + (shop->sec < 10 ? ":0" : ":") + sec;
        text->text = open ? Tr("비밀 상점이 열렸습니다!", "The secret shop is open!")
                          : Tr("비밀 상점 오픈까지 " + left, "Secret shop opens in " + left);
    }
};

}  // namespace

namespace shop_panels {
// An offer's picture, grade, name and line on its row `root` (the store's and the secret shop's).
OfferRow LayOfferRow(GameObject* root, const std::string& lineName) {
    OfferRow r;
    r.root = root;
    // On a 600-wide row the picture ends at -193, the texts run from -178 for at most 290, to 112,
    // and the store's price button, centred at 211 and 150 wide, starts at 136. A wider text would
    // run under the button.
    r.picture = ui::Picture(root, "ItemImg", {-236, 0}, {86, 86}, "");
    r.stars = MakeStarRow(root, "Grade", {-150, 42}, 22);
    r.name = Plain(root, "ItemName", {-178, 15}, 27, palette::kText, TextAlign::Left);
    r.name->maxWidth = 290;
    r.line = Plain(root, lineName, {-178, -24}, 20, kNote, TextAlign::Left, FontFace::Body);
    r.line->maxWidth = 290;
    return r;
}
}  // namespace shop_panels

namespace {
using namespace shop_panels;

OfferRow MakeOfferRow(GameObject* parent, const std::string& name, Vec2 pos, const std::string& frame) {
    return LayOfferRow(ui::Picture(parent, name, pos, {600, 122}, frame)->gameObject, "ItemLine");
}

void FillOffer(OfferRow& row, const CatalogueEntry& e) {
    // The language is read once, when the row is filled, so its texts keep that language until it
    // is filled again.
    const bool kr = IsKorean();
    row.picture->sprite = e.sprite;
    // Rails get a box four times as wide as high, other items a square one, as in the secret
    // shop's rows.
    row.picture->size = e.isRail ? Vec2{84, 21} : Vec2{86, 86};
    row.name->text = OneLineName(kr ? e.machineName : e.engName, &e, kr);
    row.line->text = kr ? e.abilInfo : e.engAbilInfo;
    ShowStarsCentred(row.stars, e.grade);
}
}  // namespace

namespace shop_panels {
// Lists the manager's offers, or the content's own list if there is no manager, and at the end
// puts the panel in shopUI, which OpenShopBtn and CloseShopBtn show and hide. Without a manager
// that field is not set and nothing opens the panel.
void BuildStorePanel(GameObject* canvas, StoreManager* store) {
    const Vec2 size{680, 1120};
    ui::Panel p = ui::MakePanel(canvas, "ShopUI", size, "Dollar Store",
                                [] {
                                    if (auto* s = StoreManager::instance) s->CloseShopBtn();
                                },
                                {0, -10});
    HeaderPicture(p, size, "assets/art/shop/dollar_header.svg", 37);
    p.close->gameObject->name = "StoreCloseBtn";
    GameObject* c = p.card;
    const auto& offers = store ? store->offers : content::Shops().storeOffers;
    // Six rows over the notice; more go on pages of five, the arrows in the sixth row's place.
    constexpr size_t kRows = 6;
    // Up to 6 offers share one page. With 7 a page holds 5, so the second has 2, and the arrows
    // stand where the sixth row would be, at -372.
    const size_t perPage = offers.size() <= kRows ? kRows : kRows - 1;
    std::vector<std::vector<GameObject*>> pages;
    for (size_t i = 0; i < offers.size(); ++i) {
        const CatalogueEntry* e = content::Kinds().Find(offers[i]);
        if (!e) continue;
        // Rows step down 128 from 268 and start again at the top on each page: with 5 to a page, i
        // = 6 is the second row and stands at 140.
        OfferRow row = MakeOfferRow(c, "Offer_" + offers[i], {0, 268 - 128.f * float(i % perPage)},
                                    "assets/art/shop/offer_row.svg");
        if (i % perPage == 0) pages.emplace_back();
        pages.back().push_back(row.root);
        FillOffer(row, *e);
        // The callback captures its own copy of the name, because it runs after this loop's
        // variables are gone.
        const std::string name = offers[i];
        Button* buy = nullptr;
        Label* price = PriceButton(
            row.root, "StoreBuy_" + name, {211, 0}, {150, 88}, kDollarIcon,
            [name] {
                if (auto* s = StoreManager::instance) s->BuyItem(name);
            },
            ButtonStyle::Primary, &buy);
        buy->operation = "StoreManager.BuyItem";
        price->text = gacha::PlainPrice(StoreManager::kPrice);
    }
    const float pagerY = 268 - 128.f * float(kRows - 1);
    ui::MakePager(c, "Store", std::move(pages), {-250, pagerY}, {250, pagerY}, {0, pagerY}, palette::kText);
    // The way to the secret shop.
    Image* foot =
        ui::Card(c, "SecretNotice", {0, -490}, {620, 96}, palette::kCream, 24, palette::kCardEdge, 2);
    auto* notice = foot->gameObject->AddComponent<SecretShopNotice>();
    notice->text =
        Plain(foot->gameObject, "Text", {-290, 0}, 24, palette::kText, TextAlign::Left, FontFace::Body);
    notice->text->maxWidth = 420;
    notice->goBtn = ui::TextButton(
                        foot->gameObject, "SecretGoBtn", {225, 0}, {150, 88}, "Visit",
                        [] {
                            auto* s = StoreManager::instance;
                            auto* secret = SecretShopManager::instance;
                            // Tested again at the press, before anything is closed: if the shop
                            // has shut since the button was last updated, the store stays open.
                            if (!secret || !secret->isBtnActive) return;
                            // The store closes first because its close turns dragging on and the
                            // secret shop's opening turns it off. The other way round, the camera
                            // could be dragged behind the open panel.
                            if (s) s->CloseShopBtn();
                            secret->OpenShopBtn();
                        },
                        ButtonStyle::Secondary, 28)
                        ->gameObject;
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    if (store) store->shopUI = p.root;
}
}  // namespace shop_panels
