// The gacha's panels: the gacha panel with its draw sections, its odds page, the box panel and the
// result panel.
#include <algorithm>
#include <functional>

#include "board/StarRow.h"
#include "content/Content.h"
#include "shops/GachaLayout.h"
#include "shops/GachaManager.h"
#include "shops/GachaOdds.h"
#include "shops/ShopPanels.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using namespace shop_panels;
using ui::ButtonStyle;

// Over the gacha panel: its odds page and box panel; over those, the result.
constexpr int kOverGacha = ui::layer::kPanel + 10;
// Above the box panel, because opening a box brings up the result while that panel is still open.
constexpr int kResultLayer = ui::layer::kPanel + 20;

using gacha_layout::kGoldIcon;
using gacha_layout::kNote;
using gacha_layout::PriceButton;

GachaManager* Gacha() {
    return GachaManager::instance;
}

// Wraps a button's action so that the manager is looked up at the click, not when the panel is
// built. A button that outlives its manager then does nothing instead of using a dead pointer.
template <class F>
std::function<void()> WithGacha(F f) {
    return [f] {
        if (GachaManager* g = Gacha()) f(*g);
    };
}

// ---- the odds page ----

// The odds of one draw as the page shows them: machines or rails, the three-box or the single
// draw, with the kinds of one grade listed.
class GachaOddsPage : public Component {
  public:
    bool rail = false;
    bool single = false;
    // Must stay within 1..3, since Refresh uses grade - 1 as an index into the odds.
    int grade = 1;
    std::array<Button*, 4> tabs{};  // machines, rails, three boxes, single
    std::array<Image*, 3> gradeRows{};
    std::array<Label*, 3> gradeNormal{}, gradeGold{};
    Label* kindsTitle = nullptr;
    Label* note = nullptr;
    // A grade with more kinds than rows lists them on pages.
    int kindPage = 0;
    GameObject* prevKinds = nullptr;
    GameObject* nextKinds = nullptr;
    Label* kindsPageText = nullptr;
    // BuildOddsPage fills this by position, so the order of the members matters. keyedName stands
    // last because it is left out there.
    struct Row {
        GameObject* root;
        Image* picture;
        Label *name, *count, *normal, *gold;
        // Stays null until the row first shows a kind whose entries differ in Korean name; after
        // that it is kept and reused.
        Label* keyedName = nullptr;
    };
    std::vector<Row> rows;

    // Recalculates whenever the page is enabled. Refresh checks the parts it writes to, so it can
    // also run before they have been built.
    void OnEnable() override { Refresh(); }
    // Goes back to the first page because the new list may be shorter; the chosen grade is kept.
    void Choose(bool rails, bool singleDraw) {
        rail = rails;
        single = singleDraw;
        kindPage = 0;
        Refresh();
    }
    void ChooseGrade(int g) {
        grade = g;
        kindPage = 0;
        Refresh();
    }
    // Steps without checking the ends, because Refresh clamps the page number before using it.
    void TurnKinds(int by) {
        kindPage += by;
        Refresh();
    }
    void Refresh();
};

// Recolours the button's own image and the label on its child named Caption. A button without
// either keeps that part unchanged.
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
    // front() needs at least one entry. Odds ensures this by listing the entries of every kind
    // before it adds any chances.
    const std::string& first = k.entries.front()->machineName;
    bool shared = true;
    for (const CatalogueEntry* e : k.entries) shared = shared && e->machineName == first;
    // The Korean names decide this even when English is shown. One of the two labels is visible at
    // a time: the plain one for a shared name, the keyed one otherwise.
    r.name->gameObject->SetActive(shared);
    if (shared) r.name->text = OneLineName(IsKorean() ? first : k.engName, k.entries.front(), IsKorean());
    // Made once per row, with the place, size and colour of the plain name so that the two are
    // interchangeable.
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
    // Rows are reused as pages turn, so the key may still belong to another kind and has to be
    // replaced before the keyed text is refreshed.
    keyed->key = k.engName;
    r.keyedName->text = k.engName;
    keyed->Refresh();
}

// Redraws the whole page from rail, single, grade and kindPage, so the methods that change one of
// these only need to call it afterwards.
void GachaOddsPage::Refresh() {
    // Without a manager the page falls back to GachaList, the same list that Awake copies, so the
    // odds can be shown either way.
    const auto* g = Gacha();
    const auto odds =
        gacha::Odds(g ? g->gachaObjs : GachaList(), rail, single ? gacha::Draw::Single : gacha::Draw::Boxes);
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
    // Rounds up: with 13 rows, 13 kinds give 25 / 13 = 1 page and 14 kinds give 26 / 13 = 2. The
    // outer max keeps one page for an empty grade, and the inner one avoids dividing by zero while
    // there are no rows.
    const int pages = std::max(1, int((kinds.size() + rows.size() - 1) / std::max<size_t>(rows.size(), 1)));
    kindPage = std::clamp(kindPage, 0, pages - 1);
    // Each arrow disappears at its own end of the list, and both do when everything fits on one
    // page.
    if (prevKinds) prevKinds->SetActive(pages > 1 && kindPage > 0);
    if (nextKinds) nextKinds->SetActive(pages > 1 && kindPage < pages - 1);
    if (kindsPageText) {
        kindsPageText->gameObject->SetActive(pages > 1);
        kindsPageText->text = std::to_string(kindPage + 1) + " / " + std::to_string(pages);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        // Row 2 of the second page, with 13 rows, shows kind 1 x 13 + 2 = 15, counting from 0.
        const size_t at = size_t(kindPage) * rows.size() + i;
        const bool used = at < kinds.size();
        // Rows past the last kind are hidden and skipped, so they keep their old texts unseen
        // until they are used again.
        r.root->SetActive(used);
        if (!used) continue;
        const gacha::KindOdds& k = kinds[at];
        const CatalogueEntry* e = k.entries.front();
        // The first entry's picture stands for the whole kind.
        r.picture->sprite = e->sprite;
        r.picture->size = e->isRail ? Vec2{48, 12} : Vec2{40, 40};
        NameKind(r, k);
        // Tells how many catalogue entries share this row. The percentages beside it are the sum
        // over those entries, not the chance of a single one.
        r.count->text = k.entries.size() > 1 ? "×" + std::to_string(k.entries.size()) : "";
        r.normal->text = gacha::Percent(k.normal);
        r.gold->text = gacha::Percent(k.gold);
    }
}

}  // namespace

namespace shop_panels {
// The rows that fit under the grades; a grade with more kinds pages them.
constexpr size_t kOddsRows = 13;

// Builds the page once; what changes later is written by GachaOddsPage::Refresh through the
// pointers stored here. The callbacks hold that component, which sits on the same card as their
// buttons.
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
    // Tabs 0 and 1 choose machines or rails, tabs 2 and 3 the three boxes or the single draw, and
    // each pair keeps the other's choice. Tab 3 while rails are shown gives Choose(true, true).
    // Refresh highlights by these same indexes.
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
        // Puts the three rows at 225, 137 and 49.
        const float y = 225 - 88.f * (g - 1);
        Image* row = ui::Card(c, "GradeRow" + std::to_string(g), {0, y}, {620, 84}, palette::kCream, 20,
                              palette::kCardEdge, 2);
        auto* b = row->gameObject->AddComponent<Button>();
        // Four taller than the card drawn, which matches the 88 between rows, so a tap in the gap
        // still reaches a row.
        b->size = {620, 88};
        b->pressScale = 1;
        b->onClick = [page, g] { page->ChooseGrade(g); };
        page->gradeRows[size_t(g - 1)] = row;
        auto stars = MakeStarRow(row->gameObject, "Stars", {-200, 0}, 30);
        // Set once, because a row stands for the same grade for as long as the page exists.
        ShowStarsCentred(stars, g);
        page->gradeNormal[size_t(g - 1)] = Plain(row->gameObject, "Normal", {130, 0}, 28);
        page->gradeGold[size_t(g - 1)] = Plain(row->gameObject, "Gold", {250, 0}, 28);
    }
    page->kindsTitle = Plain(c, "KindsTitle", {-290, -32}, 26, palette::kText, TextAlign::Left);
    // The kinds' pages, beside their title: arrows drawn slim between the grades and the rows,
    // a finger's target each.
    for (int by : {-1, 1}) {
        Button* b = ui::TextButton(
            c, by < 0 ? "KindsPrevBtn" : "KindsNextBtn", {by < 0 ? 200.f : 300.f, -30}, {80, 54}, "",
            [page, by] { page->TurnKinds(by); }, ButtonStyle::Plain);
        ui::Text(b->gameObject, "Caption", {0, 0}, by < 0 ? "<" : ">", 32, palette::kText, TextAlign::Center,
                 FontFace::Title);
        // Widens the area that takes the tap beyond the 80 x 54 that is drawn.
        b->size = {88, 88};
        // Stays hidden until Refresh finds more than one page.
        b->gameObject->SetActive(false);
        (by < 0 ? page->prevKinds : page->nextKinds) = b->gameObject;
    }
    page->kindsPageText = Plain(c, "KindsPageText", {120, -30}, 22, palette::kText);
    page->kindsPageText->gameObject->SetActive(false);
    for (size_t i = 0; i < kOddsRows; ++i) {
        // The last of the 13 rows lies at -78 - 12 x 38 = -534, inside the card's lower edge at
        // -580. Another row would be centred at -572 and reach past it.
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
        // The name starts at -250, so this ends it at 30, just short of the count at 40.
        row.name->maxWidth = 280;
        // The number of rows added here is also the page length that Refresh calculates with.
        page->rows.push_back(row);
    }
    ui::SetSortingOrder(root, kOverGacha);
    return root;
}

// ---- the gacha panel ----

// One draw section, its buttons wired to the gacha and its dollar prices kept by it.
void BuildDrawSection(GameObject* card, float y, bool rail, GachaManager* g) {
    // These are the kind numbers that OpenGachaBG_UI unpacks, so the two places have to change
    // together.
    const int normalKind = rail ? 2 : 0, goldKind = rail ? 3 : 1;
    const std::string prefix = rail ? "Rail" : "Machine";
    // Chooses a button's action by its name, so these strings must match the names the layout
    // passes in. A name that matches none of the three tests gets the single gold draw. The
    // returned actions copy what they need, since they are called long after this function has
    // ended.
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
    // Only the dollar labels are handed over, for SetGachaAmount to rewrite; the gold prices stay
    // as the layout made them.
    if (g) {
        (rail ? g->railAmountText : g->machineAmountText) = prices.boxDollar;
        (rail ? g->railSingleAmountText : g->machineSingleAmountText) = prices.onceDollar;
    }
}

// `odds` is the finished odds page, which the button in the corner switches on, so it has to be
// built before this panel. The card's motion is added to `motions` for the caller.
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

    // The layout supplies the height of a section and whether it is for rails; the callback builds
    // its contents and connects them to the manager.
    gacha_layout::BuildCard(c, [&](float y, bool rail) { BuildDrawSection(c, y, rail, g); });
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
}

// ---- the box panel ----

void BuildBoxPanel(GameObject* canvas, GachaManager* g, std::vector<Animator*>& motions) {
    const Vec2 size{680, 820};
    // The close button asks the manager instead of hiding the panel itself, because closing is
    // refused until the free box has been opened.
    ui::Panel p = ui::MakePanel(canvas, "GachaUI2", size, "Pick a box!",
                                WithGacha([](GachaManager& m) { m.CloseGachaBG_UI(); }));
    // GachaManager plays these two motions by name, so the strings have to match the ones it uses.
    motions.push_back(ui::CardMotion(p.root, p.card, "GachaUI2_Open", "GachaUI2_Close"));
    p.close->gameObject->name = "BoxCloseBtn";
    GameObject* c = p.card;
    Label* hint = Plain(c, "BoxHint", {0, 270}, 26, palette::kText, TextAlign::Center, FontFace::Body);
    hint->maxWidth = 600;

    GameObject* fx = ui::Node(c, "OpenParticle", {0, 110});
    auto* particle = fx->AddComponent<ParticleEffect>();
    particle->sprite = "assets/art/fx/sparkle.svg";
    // Together with a rate of 0 and a burst of 16 this gives one puff of sparkles for each Play,
    // which ShowBox calls when a box opens.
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

    // Does the same as the close button, but is shown only once the second box is open and nothing
    // is left to choose.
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
    // Off from the start, in line with the rule that CloseGachaBG_UI reads from this button.
    g->closeBtn->SetActive(false);
    g->boxHintText = hint;
    g->doneBtn = done->gameObject;
    g->openParticle = particle;
    for (int b = 0; b < 3; ++b) {
        // The boxes are centred at -215, 0 and 215, which leaves 35 between pictures 180 wide.
        const float x = -215.f + 215.f * b;
        const size_t i = size_t(b);
        g->bursts[i] = ui::Picture(c, "Burst" + std::to_string(b), {x, 110}, {230, 230},
                                   "assets/art/gacha/open_burst.svg")
                           ->gameObject;
        g->bursts[i]->SetActive(false);
        Image* boxImg = ui::Picture(c, "Box" + std::to_string(b), {x, 110}, {180, 180}, g->closeBox);
        // The whole box can be tapped as well as the button below it. It needs no switching off
        // later, because SelectBtn checks whether the free button is still on.
        auto* tapBox = boxImg->gameObject->AddComponent<Button>();
        tapBox->size = {180, 180};
        tapBox->onClick = WithGacha([b](GachaManager& m) { m.SelectBtn(b); });
        g->boxImgs[i] = boxImg;
        // Hangs on the box picture and so moves with it. It starts without a sprite; ShowBox sets
        // both sprite and size when the box opens.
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
        // Takes the same place as the free button, which works because the two are not shown
        // together: SelectBtn hides the free buttons before it shows these.
        Button* ad = ui::TextButton(c, "AdBtn" + std::to_string(b), {x, -50}, {190, 88}, "Watch an ad",
                                    WithGacha([b](GachaManager& m) { m.RequestAdvert(b); }),
                                    ButtonStyle::Secondary, 25);
        ad->operation = "GachaManager.RequestAdvert";
        g->adBtns[i] = ad->gameObject;
        Button* gold = nullptr;
        // Returns the price label and hands the button back through the last argument, so `gold`
        // may be used only after this call.
        Label* five =
            PriceButton(c, "GoldBarBtn" + std::to_string(b), {x, -150}, {190, 88}, kGoldIcon,
                        WithGacha([b](GachaManager& m) { m.GoldBarBtn(b); }), ButtonStyle::Primary, &gold);
        // Written from the same constant that GoldBarBtn charges, so label and price cannot drift
        // apart.
        five->text = gacha::PlainPrice(gacha::kSecondBoxGold);
        gold->operation = "GachaManager.GoldBarBtn";
        g->goldBarBtns[i] = gold->gameObject;
        // The buttons wait for a draw: OpenGachaBG_UI shows the free ones, and SelectBtn the other
        // two for the boxes left.
        for (GameObject* o : {g->selectBtns[i], g->adBtns[i], g->goldBarBtns[i]}) o->SetActive(false);
    }
    ui::SetSortingOrder(p.root, kOverGacha);
    p.root->SetActive(false);
}

// ---- the result panel ----

void BuildResultPanel(GameObject* canvas, UIManager& m, std::vector<Animator*>& motions) {
    // Shared by the close button and the OK button. The UIManager is looked up at the click, so
    // nothing happens when there is none.
    auto close = [] {
        if (UIManager* u = Hud()) u->CloseGachaResultUI();
    };
    ui::Panel p = ui::MakePanel(canvas, "GachaResultUI", {600, 860}, "Get!", close);
    m.gachaResultUI = p.root;
    p.close->gameObject->name = "ResultCloseBtn";
    motions.push_back(ui::CardMotion(p.root, p.card, "GachaResultUI_Open", "GachaResultUI_Close"));
    GameObject* c = p.card;
    ui::Picture(c, "Burst", {0, 215}, {300, 300}, "assets/art/gacha/open_burst.svg");
    // Only a placeholder at this point: GachaManager::Deliver sets the sprite for each item, and
    // the size too, as rails are drawn wide and machines square.
    m.gachaItemImg = ui::Picture(c, "GachaItemImg", {0, 215}, {190, 190}, "");
    m.grades = MakeStarRow(c, "GachaGrade", {0, 68}, 38);
    m.gachaItemName = Plain(c, "GachaItemName", {0, 20}, 34);
    m.gachaItemName->maxWidth = 540;
    m.gachaItemInfo =
        Plain(c, "GachaItemInfo", {0, -70}, 24, palette::kText, TextAlign::Center, FontFace::Body);
    m.gachaItemInfo->maxWidth = 520;
    // Makes a captioned box and returns only the value label, the one part that changes from item
    // to item. For a rail the durability value is a dash.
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
}  // namespace shop_panels
