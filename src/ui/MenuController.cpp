/*
 * Builds the recipe book panel and turns its pages. BuildMenuPanel deals the recipes out six to a
 * page, and BuildEntry draws each one, adding a cover to hideMenus and its level to hideLevels at
 * the same index when the recipe is locked. After that the page methods change pageNum and call
 * ShowPage, which carries the number over to the pages, arrows and label. SetMenu works apart from
 * paging: it takes a level and hides the covers that level has reached, on hidden pages too.
 */
#include "ui/MenuController.h"

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "platform/Reflect.h"
#include "ui/Localization.h"
#include "ui/RecipeTexts.h"
#include "ui/StatisticsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

void MenuController::Awake() {
    instance = this;
}

void MenuController::OnDestroy() {
    // Clears the shared pointer only while it still names this object, so destroying an older
    // controller after a newer one woke leaves the newer one in place.
    if (instance == this) instance = nullptr;
}

// Resets the number without touching the scene: the builder has already left the first page as the
// only active one.
void MenuController::Start() {
    pageNum = 0;
}

void MenuController::ShowPage() {
    // Hides every page first, so the page shown before need not be remembered.
    for (GameObject* p : menus)
        if (p) p->SetActive(false);
    // pageNum can also be set from outside through the reflected field. A number out of range
    // shows no page instead of reading past the list.
    if (pageNum >= 0 && pageNum < int(menus.size()) && menus[pageNum]) menus[pageNum]->SetActive(true);
    const int pages = int(menus.size());
    // Counts from one for the reader: pageNum 0 of 3 pages reads "1 / 3". With no pages the max
    // gives "1 / 1" rather than "1 / 0".
    if (pageText) pageText->text = std::to_string(pageNum + 1) + " / " + std::to_string(std::max(pages, 1));
    // The arrows go at the ends, where they would do nothing.
    if (prevBtn) prevBtn->SetActive(pageNum > 0);
    if (nextBtn) nextBtn->SetActive(pageNum < pages - 1);
}

void MenuController::DefaultMenuPage() {
    pageNum = 0;
    ShowPage();
}

void MenuController::NextBtn() {
    // The size becomes an int before 1 is taken off. As an unsigned number an empty list would
    // wrap to a huge bound, and pageNum could grow without end.
    if (pageNum < int(menus.size()) - 1) ++pageNum;
    ShowPage();
}

void MenuController::PrevBtn() {
    if (pageNum > 0) --pageNum;
    ShowPage();
}

// Walks covers and levels side by side, stopping at the shorter list. A cover of level 5 goes at
// lv 5 or above; a later call with a lower lv does not bring it back, and repeating a call changes
// nothing.
void MenuController::SetMenu(int lv) {
    // Covers only ever go: each at its recipe's level.
    for (std::size_t k = 0; k < hideMenus.size() && k < hideLevels.size(); ++k)
        if (hideMenus[k] && lv >= hideLevels[k]) hideMenus[k]->SetActive(false);
}

namespace {
constexpr int kColumns = 2, kRows = 3, kPerPage = kColumns * kRows;
// The distance between cells, not the size of a card: cards are 12 smaller each way, which leaves
// a gap of 12 between neighbours.
constexpr float kCellW = 248, kCellH = 232;

// One bread of the book: its picture and name, and the dough (with how many) that bakes it.
void BuildEntry(GameObject* page, Vec2 pos, const BreadRecipe& r, MenuController& mc) {
    const ItemCatalogue& items = content::Items();
    Image* cell = ui::Card(page, "MenuEntry", pos, {kCellW - 12, kCellH - 12}, palette::kCream, 22,
                           palette::kCardEdge, 2);
    GameObject* c = cell->gameObject;
    // The name may take two lines: the picture above it and the dough below keep clear of them.
    ui::Picture(c, "BreadImg", {0, 54}, {96, 96}, items.Sprite(r.bread));
    // Null when the catalogue has no such item. The entry then shows the raw recipe name and gets
    // no BilingualText, as there are no two names to switch between.
    const ItemEntry* bread = items.Find(r.bread);
    Label* name = ui::Text(c, "BreadName", {0, -22}, bread ? Tr(bread->korName, bread->engName) : r.bread, 24,
                           palette::kText, TextAlign::Center, FontFace::Title);
    if (bread) {
        // Follows a language change in the settings.
        auto* both = name->gameObject->AddComponent<BilingualText>();
        both->kr = bread->korName;
        both->en = bread->engName;
    }
    name->maxWidth = kCellW - 28;
    // The dough it bakes from: its picture and how many.
    ui::Picture(c, "DoughImg", {-30, -78}, {48, 48}, items.Sprite(r.dough));
    ui::Text(c, "DoughText", {-2, -78}, "×" + std::to_string(r.doughCount), 26, palette::kMuted,
             TextAlign::Left, FontFace::Title);
    // A recipe open from the start gets no cover and adds nothing to the two lists, so their
    // indexes count covers, not recipes.
    if (r.unlockLevel <= 0) return;
    // The cover: a tied parcel that tells what is coming and the level that opens it.
    Image* cover =
        ui::Picture(c, "HideMenu", {0, 0}, {kCellW - 12, kCellH - 12}, "assets/art/recipe/locked.svg");
    // The lock, name tag and level text are children of the cover, so SetMenu removes them all by
    // hiding this one object.
    GameObject* k = cover->gameObject;
    ui::Picture(k, "Lock", {0, 40}, {60, 60}, "assets/art/fx/lock.svg");
    ui::Card(k, "NameTag", {0, -26}, {kCellW - 36, 44}, palette::kCream, 14, palette::kCardEdge, 2);
    Label* coming = ui::Text(k, "ComingName", {0, -26}, bread ? Tr(bread->korName, bread->engName) : r.bread,
                             22, palette::kText, TextAlign::Center, FontFace::Title);
    coming->maxWidth = kCellW - 48;
    coming->minFontSize = 20;
    ui::Card(k, "LevelPill", {0, -74}, {kCellW - 36, 40}, palette::kText, 20, Color::Clear(), 0);
    Label* opens = ui::Text(k, "LevelText", {0, -74}, ui::OpensAtText(r.unlockLevel), 20, palette::kTextLight,
                            TextAlign::Center, FontFace::Title);
    opens->maxWidth = kCellW - 48;
    opens->minFontSize = 20;
    // Both follow a language change in the settings.
    auto* levelBoth = opens->gameObject->AddComponent<BilingualText>();
    levelBoth->kr = ui::OpensAtText(r.unlockLevel, true);
    levelBoth->en = ui::OpensAtText(r.unlockLevel, false);
    if (bread) {
        auto* both = coming->gameObject->AddComponent<BilingualText>();
        both->kr = bread->korName;
        both->en = bread->engName;
    }
    // The two lists grow together. An entry in one without the other would pair every later cover
    // with the wrong level.
    mc.hideMenus.push_back(cover->gameObject);
    mc.hideLevels.push_back(r.unlockLevel);
}
}  // namespace

MenuController* BuildMenuPanel(GameObject* canvas, UIManager& m) {
    const Vec2 size{660, 1160};
    ui::Panel p = ui::MakePanel(canvas, "MenuUI", size, "Recipes", [&m] { m.CloseMenuUI(); });
    auto* mc = p.card->AddComponent<MenuController>();
    const std::vector<BreadRecipe>& breads = content::Items().breads;
    // Rounds up: 13 breads give (13 + 5) / 6 = 3 pages. No breads give 0, raised to 1 so that the
    // book still has a page to show.
    const int pages = std::max(1, int((breads.size() + kPerPage - 1) / kPerPage));
    for (int pg = 0; pg < pages; ++pg) {
        GameObject* page = ui::Node(p.card, "MenuPage" + std::to_string(pg + 1), {0, 30});
        ui::Picture(page, "Paper", {0, 0}, {600, 800}, "assets/art/recipe/page.svg");
        for (int i = 0; i < kPerPage; ++i) {
            const size_t index = size_t(pg * kPerPage + i);
            if (index >= breads.size()) break;
            const int col = i % kColumns, row = i / kColumns;
            // The columns lie at x = -110 and 138, the rows at y = 232, 0 and -232. For i = 3, col
            // is 1 and row is 1, so the entry goes to (138, 0).
            BuildEntry(page, {(col - 0.5f) * kCellW + 14, (1 - row) * kCellH}, breads[index], *mc);
        }
        // Matches the initial pageNum of 0, as ShowPage does not run during the build.
        page->SetActive(pg == 0);
        mc->menus.push_back(page);
    }
    // The arrows are signs, not texts.
    Button* prev = ui::TextButton(
        p.card, "MenuPrevBtn", {-200, -420}, {120, 88}, "", [mc] { mc->PrevBtn(); }, ui::ButtonStyle::Plain);
    ui::Text(prev->gameObject, "Caption", {0, 0}, "<", 36, palette::kText, TextAlign::Center,
             FontFace::Title);
    Button* next = ui::TextButton(
        p.card, "MenuNextBtn", {200, -420}, {120, 88}, "", [mc] { mc->NextBtn(); }, ui::ButtonStyle::Plain);
    ui::Text(next->gameObject, "Caption", {0, 0}, ">", 36, palette::kText, TextAlign::Center,
             FontFace::Title);
    // These strings match the class and operation names registered in the reflection block below;
    // rename them together.
    prev->operation = "MenuController.PrevBtn";
    next->operation = "MenuController.NextBtn";
    mc->prevBtn = prev->gameObject;
    mc->nextBtn = next->gameObject;
    mc->pageText = ui::Text(p.card, "MenuPageText", {0, -420}, "1 / " + std::to_string(pages), 30,
                            palette::kText, TextAlign::Center, FontFace::Title);
    // Plays the guided first game again, in its own scene.
    Button* tutorial = ui::TextButton(
        p.card, "TutorialBtn", {-152, -510}, {296, 88}, "Play the tutorial again",
        [&m] { m.TutorialStart(); }, ui::ButtonStyle::Secondary, 28);
    if (GameObject* c = tutorial->gameObject->FindChild("Caption"))
        c->GetComponent<Label>()->minFontSize = 20;
    // What the factory has done: the same panel the earnings meter opens.
    Button* stats = ui::TextButton(
        p.card, "StatisticsBtn", {152, -510}, {296, 88}, "Statistics",
        [&m] {
            // The book closes first so that the two panels are not up together. It closes even
            // when there is no statistics panel to open.
            m.CloseMenuUI();
            if (StatisticsPanel::instance) StatisticsPanel::instance->OpenStatisticsUI();
        },
        ui::ButtonStyle::Primary, 28);
    stats->operation = "StatisticsPanel.OpenStatisticsUI";
    m.menuUI = p.root;
    return mc;
}

BW_REFLECT(MenuController) {
    r.field("pageNum", &MenuController::pageNum);
    r.getter("pages", [](MenuController& m) { return int(m.menus.size()); });
    r.getter("covers", [](MenuController& m) {
        int shown = 0;  // covers still over their recipe
        // A null cover adds 0. activeSelf leaves the parents out of account, so covers on pages
        // not being shown are counted too.
        for (GameObject* c : m.hideMenus) shown += c && c->activeSelf();
        return shown;
    });
    r.op("DefaultMenuPage", &MenuController::DefaultMenuPage);
    r.op("NextBtn", &MenuController::NextBtn);
    r.op("PrevBtn", &MenuController::PrevBtn);
    r.op("SetMenu", &MenuController::SetMenu);
}
