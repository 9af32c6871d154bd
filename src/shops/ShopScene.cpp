// The shops' part of the play scene: the gacha panel with its odds page, the box panel and the
// result panel; the dollar store; the secret shop with its door on the HUD; the theme panel and
// the snow; and their sections of the console's `state`. What the buttons do is the managers'
// (GachaManager, StoreManager, SecretShopManager, BuildingManager, UIManager's shops section).
#include <functional>
#include <nlohmann/json.hpp>

#include "board/StarRow.h"
#include "content/Content.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "flow/Prefabs.h"
#include "platform/Reflect.h"
#include "shops/BuildingManager.h"
#include "shops/GachaLayout.h"
#include "shops/GachaManager.h"
#include "shops/GachaOdds.h"
#include "shops/StoreManager.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/UIAnimation.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using ui::ButtonStyle;

// Over the gacha panel: its odds page and box panel; over those, the result.
constexpr int kOverGacha = ui::layer::kPanel + 10;
constexpr int kResultLayer = ui::layer::kPanel + 20;

using gacha_layout::kDollarIcon;
using gacha_layout::kGoldIcon;
using gacha_layout::kNote;
using gacha_layout::PriceButton;

Label* Key(GameObject* parent, const std::string& name, Vec2 pos, const std::string& key, float size,
           Color color = palette::kText, TextAlign align = TextAlign::Center,
           FontFace face = FontFace::Title) {
    return ui::KeyedText(parent, name, pos, key, size, color, align, face);
}

Label* Plain(GameObject* parent, const std::string& name, Vec2 pos, float size, Color color = palette::kText,
             TextAlign align = TextAlign::Center, FontFace face = FontFace::Title) {
    return ui::Text(parent, name, pos, "", size, color, align, face);
}

// A panel whose title sits on a header picture instead of the plain band.
void HeaderPicture(ui::Panel& p, Vec2 cardSize, const std::string& sprite, float titleDrop) {
    if (GameObject* band = p.card->FindChild("Header")) band->SetActive(false);
    const float w = cardSize.x - 40, h = w * 180.f / 640.f;
    const float y = cardSize.y / 2 - 20 - h / 2;
    ui::Picture(p.card, "HeaderPicture", {0, y}, {w, h}, sprite);
    // The title and the close button come after it, so they draw over it.
    for (GameObject* o : {p.title->gameObject, p.close->gameObject}) {
        o->SetParent(nullptr);
        o->SetParent(p.card);
    }
    p.title->gameObject->transform.localPosition = {0, y - titleDrop * w / 640.f};
}

GachaManager* Gacha() {
    return GachaManager::instance;
}

template <class F>
std::function<void()> WithGacha(F f) {
    return [f] {
        if (GachaManager* g = Gacha()) f(*g);
    };
}

UIManager* Hud() {
    return UIManager::instance;
}

// ---- the odds page ----

// The odds of one draw as the page shows them: machines or rails, the three-box or the single
// draw, with the kinds of one grade listed.
class GachaOddsPage : public Component {
  public:
    bool rail = false;
    bool single = false;
    int grade = 1;
    std::array<Button*, 4> tabs{};  // machines, rails, three boxes, single
    std::array<Image*, 3> gradeRows{};
    std::array<Label*, 3> gradeNormal{}, gradeGold{};
    Label* kindsTitle = nullptr;
    Label* note = nullptr;
    struct Row {
        GameObject* root;
        Image* picture;
        Label *name, *count, *normal, *gold;
        Label* keyedName = nullptr;
    };
    std::vector<Row> rows;

    void OnEnable() override { Refresh(); }
    void Choose(bool rails, bool singleDraw) {
        rail = rails;
        single = singleDraw;
        Refresh();
    }
    void ChooseGrade(int g) {
        grade = g;
        Refresh();
    }
    void Refresh();
};

void Highlight(Button* b, bool on) {
    if (!b) return;
    if (auto* im = b->gameObject->GetComponent<Image>()) im->color = on ? palette::kAccent : palette::kCream;
    if (GameObject* c = b->gameObject->FindChild("Caption"))
        if (auto* l = c->GetComponent<Label>()) l->color = on ? palette::kTextLight : palette::kText;
}

// Writes a kind's name in the player's language: the name its entries share, else (the colours
// of a grinder carry their colour in their Korean names) the kind's English name as a keyed text,
// on a label of its own made when first needed.
void NameKind(GachaOddsPage::Row& r, const gacha::KindOdds& k) {
    const std::string& first = k.entries.front()->machineName;
    bool shared = true;
    for (const CatalogueEntry* e : k.entries) shared = shared && e->machineName == first;
    r.name->gameObject->SetActive(shared);
    if (shared) r.name->text = OneLineName(IsKorean() ? first : k.engName, k.entries.front(), IsKorean());
    if (!shared && !r.keyedName) {
        r.keyedName =
            ui::KeyedText(r.root, "KeyedName", r.name->gameObject->transform.localPosition, k.engName,
                          r.name->fontSize, r.name->color, TextAlign::Left, FontFace::Body);
        r.keyedName->maxWidth = r.name->maxWidth;
    }
    if (!r.keyedName) return;
    r.keyedName->gameObject->SetActive(!shared);
    if (shared) return;
    auto* keyed = r.keyedName->gameObject->GetComponent<LocallzedText>();
    keyed->key = k.engName;
    r.keyedName->text = k.engName;
    keyed->Refresh();
}

void GachaOddsPage::Refresh() {
    const auto* g = Gacha();
    const auto odds = gacha::Odds(g ? g->gachaObjs : CatalogueList(), rail,
                                  single ? gacha::Draw::Single : gacha::Draw::Boxes);
    Highlight(tabs[0], !rail);
    Highlight(tabs[1], rail);
    Highlight(tabs[2], !single);
    Highlight(tabs[3], single);
    for (size_t i = 0; i < 3; ++i) {
        if (gradeRows[i]) gradeRows[i]->color = int(i) + 1 == grade ? palette::kGold : palette::kCream;
        if (gradeNormal[i]) gradeNormal[i]->text = gacha::Percent(odds[i].normal);
        if (gradeGold[i]) gradeGold[i]->text = gacha::Percent(odds[i].gold);
    }
    if (note)
        note->text = single ? Tr("1회 뽑기로 아이템 1개를 받습니다.", "Draw Once gives one item.")
                            : Tr("상자마다 따로 뽑습니다.", "Each box is drawn separately.");
    if (kindsTitle)
        kindsTitle->text =
            rail ? Tr(std::to_string(grade) + "등급 레일 목록", "Grade " + std::to_string(grade) + " rails")
                 : Tr(std::to_string(grade) + "등급 기계 목록",
                      "Grade " + std::to_string(grade) + " machines");
    const auto& kinds = odds[size_t(grade - 1)].kinds;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        const bool used = i < kinds.size();
        r.root->SetActive(used);
        if (!used) continue;
        const gacha::KindOdds& k = kinds[i];
        const CatalogueEntry* e = k.entries.front();
        r.picture->sprite = e->sprite;
        r.picture->size = e->isRail ? Vec2{48, 12} : Vec2{40, 40};
        NameKind(r, k);
        r.count->text = k.entries.size() > 1 ? "×" + std::to_string(k.entries.size()) : "";
        r.normal->text = gacha::Percent(k.normal);
        r.gold->text = gacha::Percent(k.gold);
    }
}

constexpr size_t kOddsRows = 13;

GameObject* BuildOddsPage(GameObject* canvas) {
    const Vec2 size{680, 1160};
    ui::Panel p = ui::MakePanel(canvas, "GachaOddsUI", size, "Odds", {}, {0, -20});
    p.close->gameObject->name = "OddsCloseBtn";
    GameObject* root = p.root;
    p.close->onClick = [root] { root->SetActive(false); };
    auto* page = p.card->AddComponent<GachaOddsPage>();
    GameObject* c = p.card;

    const char* tabKeys[4] = {"Machines", "Rails", "3 Boxes", "Draw Once"};
    // Two pairs, a wider gap between them; "Draw Once" keeps a margin inside its tab.
    const float tabXs[4] = {-244, -86, 86, 244};
    for (int i = 0; i < 4; ++i) {
        page->tabs[size_t(i)] = ui::TextButton(
            c, std::string("OddsTab") + std::to_string(i), {tabXs[i], 410}, {152, 88}, tabKeys[i],
            [page, i] {
                if (i < 2)
                    page->Choose(i == 1, page->single);
                else
                    page->Choose(page->rail, i == 3);
            },
            ButtonStyle::Plain, 24);
    }
    page->note = Plain(c, "OddsNote", {0, 337}, 22, kNote, TextAlign::Center, FontFace::Body);
    page->note->maxWidth = 600;

    Key(c, "GradeHead", {-240, 285}, "Grade", 24, kNote, TextAlign::Left);
    Key(c, "NormalHead", {130, 285}, "Dollars", 24, kNote);
    Key(c, "GoldHead", {250, 285}, "Gold", 24, kNote);
    for (int g = 1; g <= 3; ++g) {
        const float y = 225 - 88.f * (g - 1);
        Image* row = ui::Card(c, "GradeRow" + std::to_string(g), {0, y}, {620, 84}, palette::kCream, 20,
                              palette::kCardEdge, 2);
        auto* b = row->gameObject->AddComponent<Button>();
        b->size = {620, 88};
        b->pressScale = 1;
        b->onClick = [page, g] { page->ChooseGrade(g); };
        page->gradeRows[size_t(g - 1)] = row;
        auto stars = MakeStarRow(row->gameObject, "Stars", {-200, 0}, 30);
        ShowStarsCentred(stars, g);
        page->gradeNormal[size_t(g - 1)] = Plain(row->gameObject, "Normal", {130, 0}, 28);
        page->gradeGold[size_t(g - 1)] = Plain(row->gameObject, "Gold", {250, 0}, 28);
    }
    page->kindsTitle = Plain(c, "KindsTitle", {-290, -32}, 26, palette::kText, TextAlign::Left);
    for (size_t i = 0; i < kOddsRows; ++i) {
        const float y = -78 - 38.f * float(i);
        GameObject* r = ui::Node(c, "KindRow" + std::to_string(i), {0, y});
        if (i % 2 == 0) ui::Card(r, "Stripe", {0, 0}, {620, 38}, palette::kCream, 10, Color::Clear(), 0);
        GachaOddsPage::Row row{
            r,
            ui::Picture(r, "Picture", {-280, 0}, {36, 36}, ""),
            Plain(r, "Name", {-250, 0}, 22, palette::kText, TextAlign::Left, FontFace::Body),
            Plain(r, "Count", {40, 0}, 22, kNote, TextAlign::Left, FontFace::Body),
            Plain(r, "Normal", {130, 0}, 22, palette::kText, TextAlign::Center, FontFace::Body),
            Plain(r, "Gold", {250, 0}, 22, palette::kText, TextAlign::Center, FontFace::Body)};
        row.name->maxWidth = 280;
        page->rows.push_back(row);
    }
    ui::SetSortingOrder(root, kOverGacha);
    return root;
}

// ---- the gacha panel ----

// One draw section, its buttons wired to the gacha and its dollar prices kept by it.
void BuildDrawSection(GameObject* card, float y, bool rail, GachaManager* g) {
    const int normalKind = rail ? 2 : 0, goldKind = rail ? 3 : 1;
    const std::string prefix = rail ? "Rail" : "Machine";
    auto action = [&](const std::string& name) -> std::function<void()> {
        if (name == prefix + "BoxDollarBtn")
            return WithGacha([normalKind](GachaManager& m) { m.OpenGachaBG_UI(normalKind); });
        if (name == prefix + "BoxGoldBtn")
            return WithGacha([goldKind](GachaManager& m) { m.OpenGachaBG_UI(goldKind); });
        if (name == prefix + "OnceDollarBtn")
            return WithGacha(
                [rail](GachaManager& m) { rail ? m.NormalRailGachaBtn() : m.NormalMachineGachaBtn(); });
        return WithGacha([rail](GachaManager& m) { rail ? m.GoldRailGachaBtn() : m.GoldMachineGachaBtn(); });
    };
    const gacha_layout::DrawPrices prices = gacha_layout::BuildDrawSection(card, y, rail, action);
    if (g) {
        (rail ? g->railAmountText : g->machineAmountText) = prices.boxDollar;
        (rail ? g->railSingleAmountText : g->machineSingleAmountText) = prices.onceDollar;
    }
}

void BuildGachaPanel(GameObject* canvas, UIManager& m, GachaManager* g, GameObject* odds,
                     std::vector<Animator*>& motions) {
    const Vec2 size{680, 1100};
    ui::Panel p = ui::MakePanel(canvas, "GachaUI", size, "Gacha",
                                [] {
                                    if (UIManager* u = Hud()) u->CloseGachaUI();
                                },
                                {0, -10});
    m.gachaUI = p.root;
    p.close->gameObject->name = "GachaCloseBtn";
    motions.push_back(ui::CardMotion(p.root, p.card, "GachaUI_Open", "GachaUI_Close"));
    GameObject* c = p.card;
    // The odds, in the corner opposite the close button.
    Button* oddsBtn = ui::IconButton(c, "OddsBtn", {-size.x / 2 + 50, size.y / 2 - 50}, {88, 88},
                                     "assets/art/gacha/odds.svg", [odds] { odds->SetActive(true); });
    Key(oddsBtn->gameObject, "Caption", {0, -56}, "Odds", 22, palette::kText);

    gacha_layout::BuildCard(c, [&](float y, bool rail) { BuildDrawSection(c, y, rail, g); });
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
}

// ---- the box panel ----

void BuildBoxPanel(GameObject* canvas, GachaManager* g, std::vector<Animator*>& motions) {
    const Vec2 size{680, 820};
    ui::Panel p = ui::MakePanel(canvas, "GachaUI2", size, "Pick a box!",
                                WithGacha([](GachaManager& m) { m.CloseGachaBG_UI(); }));
    motions.push_back(ui::CardMotion(p.root, p.card, "GachaUI2_Open", "GachaUI2_Close"));
    p.close->gameObject->name = "BoxCloseBtn";
    GameObject* c = p.card;
    Label* hint = Plain(c, "BoxHint", {0, 270}, 26, palette::kText, TextAlign::Center, FontFace::Body);
    hint->maxWidth = 600;

    GameObject* fx = ui::Node(c, "OpenParticle", {0, 110});
    auto* particle = fx->AddComponent<ParticleEffect>();
    particle->sprite = "assets/art/fx/sparkle.svg";
    particle->loop = false;
    particle->rate = 0;
    particle->burst = 16;
    particle->spread = 40;
    particle->lifetime = 0.9f;
    particle->startSize = 30;
    particle->endSize = 8;
    particle->velocity = {0, 60};
    particle->color = {1, 0.95f, 0.7f, 1};
    fx->SetActive(false);

    Button* done =
        ui::TextButton(c, "BoxDoneBtn", {0, -170}, {260, 92}, "OK",
                       WithGacha([](GachaManager& m) { m.CloseGachaBG_UI(); }), ButtonStyle::Primary, 30);
    done->gameObject->SetActive(false);
    Label* foot = Key(c, "BoxFoot", {0, -320}, "What you open goes to your inventory.", 24, kNote,
                      TextAlign::Center, FontFace::Body);
    foot->maxWidth = 600;

    if (!g) return;
    g->gachaUI2 = p.root;
    g->closeBtn = p.close->gameObject;
    g->closeBtn->SetActive(false);
    g->boxHintText = hint;
    g->doneBtn = done->gameObject;
    g->openParticle = particle;
    for (int b = 0; b < 3; ++b) {
        const float x = -215.f + 215.f * b;
        const size_t i = size_t(b);
        g->bursts[i] = ui::Picture(c, "Burst" + std::to_string(b), {x, 110}, {230, 230},
                                   "assets/art/gacha/open_burst.svg")
                           ->gameObject;
        g->bursts[i]->SetActive(false);
        Image* boxImg = ui::Picture(c, "Box" + std::to_string(b), {x, 110}, {180, 180}, g->closeBox);
        auto* tapBox = boxImg->gameObject->AddComponent<Button>();
        tapBox->size = {180, 180};
        tapBox->onClick = WithGacha([b](GachaManager& m) { m.SelectBtn(b); });
        g->boxImgs[i] = boxImg;
        g->prizeImgs[i] = ui::Picture(boxImg->gameObject, "Prize", {0, 52}, {88, 88}, "");
        g->prizeImgs[i]->gameObject->SetActive(false);
        Image* get = ui::Card(c, "GetText" + std::to_string(b), {x, 212}, {120, 48}, palette::kGreen, 24,
                              palette::kOutline, 3);
        Key(get->gameObject, "Caption", {0, 0}, "Get!", 26, palette::kTextLight);
        g->getTexts[i] = get->gameObject;
        g->getTexts[i]->SetActive(false);

        Button* select =
            ui::TextButton(c, "SelectBtn" + std::to_string(b), {x, -50}, {190, 88}, "Free",
                           WithGacha([b](GachaManager& m) { m.SelectBtn(b); }), ButtonStyle::Primary, 30);
        select->operation = "GachaManager.SelectBtn";
        g->selectBtns[i] = select->gameObject;
        Button* ad = ui::TextButton(c, "AdBtn" + std::to_string(b), {x, -50}, {190, 88}, "Watch an ad",
                                    WithGacha([b](GachaManager& m) { m.RequestAdvert(b); }),
                                    ButtonStyle::Secondary, 25);
        ad->operation = "GachaManager.RequestAdvert";
        g->adBtns[i] = ad->gameObject;
        Button* gold = nullptr;
        Label* five =
            PriceButton(c, "GoldBarBtn" + std::to_string(b), {x, -150}, {190, 88}, kGoldIcon,
                        WithGacha([b](GachaManager& m) { m.GoldBarBtn(b); }), ButtonStyle::Primary, &gold);
        five->text = gacha::PlainPrice(gacha::kSecondBoxGold);
        gold->operation = "GachaManager.GoldBarBtn";
        g->goldBarBtns[i] = gold->gameObject;
        for (GameObject* o : {g->selectBtns[i], g->adBtns[i], g->goldBarBtns[i]}) o->SetActive(false);
    }
    ui::SetSortingOrder(p.root, kOverGacha);
    p.root->SetActive(false);
}

// ---- the result panel ----

void BuildResultPanel(GameObject* canvas, UIManager& m, std::vector<Animator*>& motions) {
    auto close = [] {
        if (UIManager* u = Hud()) u->CloseGachaResultUI();
    };
    ui::Panel p = ui::MakePanel(canvas, "GachaResultUI", {600, 860}, "Get!", close);
    m.gachaResultUI = p.root;
    p.close->gameObject->name = "ResultCloseBtn";
    motions.push_back(ui::CardMotion(p.root, p.card, "GachaResultUI_Open", "GachaResultUI_Close"));
    GameObject* c = p.card;
    ui::Picture(c, "Burst", {0, 215}, {300, 300}, "assets/art/gacha/open_burst.svg");
    m.gachaItemImg = ui::Picture(c, "GachaItemImg", {0, 215}, {190, 190}, "");
    m.grades = MakeStarRow(c, "GachaGrade", {0, 68}, 38);
    m.gachaItemName = Plain(c, "GachaItemName", {0, 20}, 34);
    m.gachaItemName->maxWidth = 540;
    m.gachaItemInfo =
        Plain(c, "GachaItemInfo", {0, -70}, 24, palette::kText, TextAlign::Center, FontFace::Body);
    m.gachaItemInfo->maxWidth = 520;
    auto chip = [c](const std::string& name, float x, const std::string& key) {
        Image* chipBg = ui::Card(c, name, {x, -205}, {200, 86}, palette::kCream, 18, palette::kCardEdge, 2);
        Key(chipBg->gameObject, "Caption", {0, 21}, key, 21, kNote);
        return Plain(chipBg->gameObject, "Value", {0, -14}, 28);
    };
    m.gachaSpeedText = chip("SpeedChip", -110, "Speed");
    m.gachaDurabilityText = chip("DurabilityChip", 110, "Durability");
    Key(c, "ResultWhere", {0, -280}, "Find it in your inventory.", 22, kNote, TextAlign::Center,
        FontFace::Body);
    ui::TextButton(c, "ResultOkBtn", {0, -360}, {260, 92}, "OK", close, ButtonStyle::Primary, 30);
    ui::SetSortingOrder(p.root, kResultLayer);
    p.root->SetActive(false);
}

// ---- the dollar store ----

// Shows the secret shop's state at the foot of the store, with a way in while it is open.
class SecretShopNotice : public Component {
  public:
    Label* text = nullptr;
    GameObject* goBtn = nullptr;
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

// The offer's row parts shared by the store and the secret shop: frame, picture, name, line.
struct OfferRow {
    GameObject* root;
    Image* picture;
    Label *name, *line;
    std::vector<GameObject*> stars;
};

// An offer's picture, grade, name and line on its row `root` (the store's and the secret shop's).
OfferRow LayOfferRow(GameObject* root, const std::string& lineName) {
    OfferRow r;
    r.root = root;
    r.picture = ui::Picture(root, "ItemImg", {-236, 0}, {86, 86}, "");
    r.stars = MakeStarRow(root, "Grade", {-150, 42}, 22);
    r.name = Plain(root, "ItemName", {-178, 15}, 27, palette::kText, TextAlign::Left);
    r.name->maxWidth = 290;
    r.line = Plain(root, lineName, {-178, -24}, 20, kNote, TextAlign::Left, FontFace::Body);
    r.line->maxWidth = 290;
    return r;
}

OfferRow MakeOfferRow(GameObject* parent, const std::string& name, Vec2 pos, const std::string& frame) {
    return LayOfferRow(ui::Picture(parent, name, pos, {600, 122}, frame)->gameObject, "ItemLine");
}

void FillOffer(OfferRow& row, const CatalogueEntry& e) {
    const bool kr = IsKorean();
    row.picture->sprite = e.sprite;
    row.picture->size = e.isRail ? Vec2{84, 21} : Vec2{86, 86};
    row.name->text = OneLineName(kr ? e.machineName : e.engName, &e, kr);
    row.line->text = kr ? e.abilInfo : e.engAbilInfo;
    ShowStarsCentred(row.stars, e.grade);
}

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
    for (size_t i = 0; i < offers.size(); ++i) {
        const CatalogueEntry* e = content::Kinds().Find(offers[i]);
        if (!e) continue;
        OfferRow row = MakeOfferRow(c, "Offer_" + offers[i], {0, 268 - 128.f * float(i)},
                                    "assets/art/shop/offer_row.svg");
        FillOffer(row, *e);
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
                            if (!secret || !secret->isBtnActive) return;
                            if (s) s->CloseShopBtn();
                            secret->OpenShopBtn();
                        },
                        ButtonStyle::Secondary, 28)
                        ->gameObject;
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    if (store) store->shopUI = p.root;
}

// ---- the secret shop ----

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

// The HUD's door to the secret shop: a countdown while it waits, "OPEN" while it is open.
void BuildSecretDoor(GameObject* canvas, SecretShopManager* shop) {
    Button* door = ui::IconButton(canvas, "SecretShopBtn", {-290, 310}, {96, 113},
                                  "assets/art/shop/secret_closed.svg", [] {
                                      if (auto* s = SecretShopManager::instance) s->OpenShopBtn();
                                  });
    door->operation = "SecretShopManager.OpenShopBtn";
    Label* count = Plain(door->gameObject, "ShopCntText", {0, -43}, 24, palette::kTextLight);
    count->maxWidth = 88;
    Image* caption =
        ui::Card(door->gameObject, "Caption", {0, -80}, {128, 36}, palette::kCard, 18, palette::kOutline, 2);
    Label* name = Key(caption->gameObject, "Text", {0, 0}, "Secret Shop", 20, palette::kText);
    name->maxWidth = 122;
    ui::SetSortingOrder(door->gameObject, ui::layer::kHud);
    // The stand's drawer lifts the first storey under the door: it steps aside meanwhile.
    ui::HideWhilePanelShown(door->gameObject, "salesStandUI");
    if (!shop) return;
    shop->doorImg = door->gameObject->GetComponent<Image>();
    shop->shopCntText = count;
}

// ---- the theme panel ----

// Keeps the theme rows' buttons true to what is owned and worn.
class ThemeRows : public Component {
  public:
    std::array<GameObject*, 3> applyBtns{}, inUse{};
    std::array<Label*, 3> status{};
    void OnEnable() override { Refresh(); }
    void Update(float) override { Refresh(); }
    void Refresh() {
        auto* b = BuildingManager::instance;
        if (!b) return;
        for (int n = 0; n < 3; ++n) {
            const size_t i = size_t(n);
            const bool owned = b->Owns(n), worn = b->themeNum == n;
            if (applyBtns[i]) applyBtns[i]->SetActive(owned && !worn);
            if (inUse[i]) inUse[i]->SetActive(worn);
            if (status[i])
                status[i]->text =
                    worn ? Tr("지금 건물에 적용된 테마입니다.", "Your building is using this theme.")
                    : owned
                        ? Tr("보유 중입니다. 언제든 적용할 수 있습니다.", "You own this: apply it any time.")
                        : Tr("50골드로 한 번 구매하면 언제든 적용할 수 있습니다.",
                             "Buy it once for 50 gold, then apply it any time.");
        }
    }
};

void BuildThemePanel(GameObject* canvas, UIManager& m) {
    const Vec2 size{640, 900};
    ui::Panel p = ui::MakePanel(canvas, "ThemeUI", size, "Themes",
                                [] {
                                    if (UIManager* u = Hud()) u->CloseThemeUI();
                                },
                                {0, -20});
    m.themeUI = p.root;
    p.close->gameObject->name = "ThemeCloseBtn";
    GameObject* c = p.card;
    auto* rows = c->AddComponent<ThemeRows>();
    const FloorsContent& floors = content::Floors();
    struct Theme {
        const char* key;
        Color sky;
    };
    const Theme themes[3] = {{"Default", Color::Hex(0xbfe3f7)},
                             {"Winter Night", Color::Hex(0x2c3d73)},
                             {"Winter Day", Color::Hex(0xd7ecfa)}};
    for (int n = 0; n < 3; ++n) {
        const size_t i = size_t(n);
        const float y = 215 - 262.f * n;
        Image* row = ui::Card(c, "ThemeRow" + std::to_string(n), {0, y}, {590, 246}, palette::kCream, 26,
                              palette::kCardEdge, 3);
        GameObject* r = row->gameObject;
        // A little building in the theme's colours.
        Image* preview =
            ui::Card(r, "Preview", {-160, 0}, {236, 210}, themes[n].sky, 18, palette::kOutline, 3);
        const auto& sprites = floors.themeSprites[i];
        ui::Picture(preview->gameObject, "Ground", {0, -70}, {228, 63}, sprites[4]);
        ui::Picture(preview->gameObject, "Storey", {0, -14}, {200, 77}, sprites[6]);
        ui::Picture(preview->gameObject, "Roof", {0, 48}, {206, 48}, sprites[2]);
        Key(r, "Name", {-28, 78}, themes[n].key, 30, palette::kText, TextAlign::Left);
        rows->status[i] = Plain(r, "Status", {-28, 24}, 22, kNote, TextAlign::Left, FontFace::Body);
        rows->status[i]->maxWidth = 290;
        Button* apply = ui::TextButton(
            r, "ApplyThemeBtn" + std::to_string(n), {148, -68}, {240, 88}, "Apply",
            [n] {
                if (auto* b = BuildingManager::instance) b->ApplyTheme(n);
            },
            ButtonStyle::Primary, 30);
        apply->operation = "BuildingManager.ApplyTheme";
        rows->applyBtns[i] = apply->gameObject;
        Image* inUse = ui::Card(r, "InUse", {148, -68}, {240, 88}, palette::kGreen, 28, palette::kOutline, 3);
        Key(inUse->gameObject, "Caption", {0, 0}, "In use", 30, palette::kTextLight);
        rows->inUse[i] = inUse->gameObject;
        if (n == 0) continue;
        Button* buy = nullptr;
        Label* price = PriceButton(
            r, n == 1 ? "BuySnowNightBtn" : "BuySnowDayBtn", {148, -68}, {240, 88}, kGoldIcon,
            [n] {
                if (auto* b = BuildingManager::instance) n == 1 ? b->BuySnowCityNight() : b->BuySnowCityDay();
            },
            ButtonStyle::Secondary, &buy);
        price->text = Tr("50 구매", "Buy 50");
        buy->operation = n == 1 ? "BuildingManager.BuySnowCityNight" : "BuildingManager.BuySnowCityDay";
        if (auto* b = BuildingManager::instance)
            (n == 1 ? b->snowNightBuyBtn : b->snowDayBuyBtn) = buy->gameObject;
    }
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    p.root->SetActive(false);
}

// Falling snow over the building, under the HUD: worn with the winter themes.
ParticleEffect* BuildSnow(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "Snow", {0, 690});
    auto* snow = o->AddComponent<ParticleEffect>();
    snow->sprite = "assets/art/fx/snowflake.svg";
    snow->rate = 7;
    snow->lifetime = 22;
    snow->startSize = snow->endSize = 20;
    snow->sizeJitter = 0.4f;
    snow->alphaJitter = 0.4f;
    snow->velocity = {0, -66};
    snow->spread = 16;
    snow->sway = 16;
    snow->emitArea = {780, 30};
    snow->fadeOverLife = false;
    snow->fadeEdge = 0.05f;
    snow->prewarm = true;
    snow->sortingOrder = ui::layer::kHud - 1;
    o->SetActive(false);
    return snow;
}

// Builds the shops' panels once the scene's managers exist.
class ShopPanels : public Component {
  public:
    void Start() override {
        UIManager* m = UIManager::instance;
        if (!m) return;
        GameObject* canvas = ui::Canvas(Engine::Get());
        std::vector<Animator*> motions;
        GameObject* odds = BuildOddsPage(canvas);
        if (GachaManager::instance) GachaManager::instance->oddsUI = odds;
        BuildGachaPanel(canvas, *m, GachaManager::instance, odds, motions);
        BuildBoxPanel(canvas, GachaManager::instance, motions);
        BuildResultPanel(canvas, *m, motions);
        BuildStorePanel(canvas, StoreManager::instance);
        BuildSecretShopPanel(canvas, SecretShopManager::instance);
        BuildSecretDoor(canvas, SecretShopManager::instance);
        BuildThemePanel(canvas, *m);
        if (auto* a = UIAnimation::instance) a->animators = motions;
        // Made before the building is loaded, which then starts it for a winter theme.
        if (auto* b = BuildingManager::instance) b->snow = BuildSnow(canvas);
    }
};
}  // namespace

void BuildShops(Engine& e) {
    GameObject* managers = e.CreateObject("ShopManagers");
    managers->AddComponent<StoreManager>();
    managers->AddComponent<SecretShopManager>();
    managers->AddComponent<UIAnimation>();
    managers->AddComponent<ShopPanels>();
}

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

// ---- state ----

namespace {
bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

nlohmann::json Names(const std::vector<const CatalogueEntry*>& list) {
    nlohmann::json a = nlohmann::json::array();
    for (const CatalogueEntry* e : list) a.push_back(e->name);
    return a;
}
}  // namespace

void InstallShopsConsole(Console&) {
    AddStateSection("gacha", [](nlohmann::json& s) {
        auto* g = GachaManager::instance;
        if (!g) {
            s["gacha"] = nullptr;
            return;
        }
        nlohmann::json boxes = nlohmann::json::array();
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
        if (secret) {
            for (ShopSlot* r : secret->itemList) {
                rows.push_back({{"itemName", r->itemName},
                                {"grade", r->grade},
                                {"isDollar", r->isDollar},
                                {"price", r->Price()},
                                {"shown", Shown(r->gameObject)}});
            }
        }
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
    });
}
