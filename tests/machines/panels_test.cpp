// The dough and bread choice panels: lock covers by level, marks, requirement labels, the strip
// that tells of the recipe pressed or chosen, and what a choice does to the kneader or oven.
#include <functional>

#include "flow/FlowTestKit.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/RecipePanels.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "ui/UIManager.h"

namespace {
// Fixture for the panel tests: on top of the production line it puts a HUD manager and both recipe
// panels. Tests reach a panel through hud and the labels, marks and covers through the
// DoughManager and BreadManager instances, which are filled by the time SetUp returns.
class PanelTest : public LineTest {
  protected:
    UIManager* hud = nullptr;
    void SetUp() override {
        // The base set-up comes first because engine is used on the next line. The HUD manager has
        // to exist before the frame below runs, or there is nothing for the panels to be handed to
        // and hud->selectDoughUI stays null in the tests.
        LineTest::SetUp();
        hud = engine->CreateObject("HUD")->AddComponent<UIManager>();
        BuildRecipePanels(*engine);
        engine->FlushCreation();
        Frames(1);  // the panel managers hand their panels to the HUD manager
    }
    // Goes by each object's own switch, so marks and covers can be counted without regard to
    // whether the panel around them is open.
    static int ShownCount(const std::vector<GameObject*>& v) {
        int n = 0;
        for (GameObject* o : v) n += o->activeSelf();
        return n;
    }
    // The index is the place in recipe order, counted from 0: a result of 1 on the dough marks
    // means Dough2. It stops at the first one shown, so tests pair it with ShownCount where a
    // second frame would be wrong.
    static int FirstShown(const std::vector<GameObject*>& v) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i]->activeSelf()) return int(i);
        return -1;
    }
    // Presses a product's cell where a finger would, on whatever lies on top there.
    void Press(GameObject* panel, const std::string& product) {
        // The button only supplies the position. The click goes to whatever ButtonAt finds there,
        // so a lock cover lying over the cell gets the press in the button's place. The assertion
        // leaves this helper alone: after a failure the calling test runs on.
        GameObject* button = panel->FindChild(product)->FindChild("Button");
        Vec2 at = Input::CanvasToScreen(button->WorldPosition());
        Button* b = ButtonAt(*engine, at);
        ASSERT_NE(b, nullptr) << product;
        b->Click();
    }
};

// What the strip says of a recipe, for the one being made, one still locked and one open but not
// chosen, at the edges of their levels.
TEST(RecipeStripText, NamesPriceAndWhetherItIsMadeOpenOrLocked) {
    // One recipe as the strip would describe it: recipe is the one told of, chosen the one the
    // machine makes, and the last four fields are the expected text and lock state.
    struct Case {
        bool bread;
        const char* recipe;
        const char* chosen;
        float level;
        const char* name;
        const char* value;
        const char* status;
        bool locked;
    };
    // The level is compared unrounded and reaching it is enough: Tart opens at 35, so 34.9 still
    // reads locked and 35 reads open. Doughs have no selling price, hence their empty value. A
    // name from the wrong list gives empty texts and counts as not locked.
    const Case cases[] = {
        {true, "Stick", "Stick", 22, "Bread Stick", "Sells for $2 each", "Baking now", false},
        {true, "Tart", "Stick", 22, "Tart", "Sells for $8 each", "Opens at level 35", true},
        {true, "Tart", "Stick", 34.9f, "Tart", "Sells for $8 each", "Opens at level 35", true},
        {true, "Tart", "Stick", 35, "Tart", "Sells for $8 each", "Tap to bake it", false},
        {true, "Baguette", "", 0, "Baguette", "Sells for $1 each", "Tap to bake it", false},  // always open
        {true, "Dough2", "", 22, "", "", "", false},                                          // no oven bread
        {false, "Dough2", "Dough2", 22, "Dough No. 2", "", "Kneading now", false},
        {false, "Dough5", "Dough2", 22, "Dough No. 5", "", "Opens at level 40", true},
        {false, "Dough5", "Dough2", 40, "Dough No. 5", "", "Tap to knead it", false},
        {false, "Dough1", "Dough3", 0, "Dough No. 1", "", "Tap to knead it", false},
        {false, "Baguette", "", 22, "", "", "", false},  // no dough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recipe) + " at " + std::to_string(c.level));
        const RecipeStripText t = c.bread ? BreadStripText(c.recipe, c.chosen, c.level)
                                          : DoughStripText(c.recipe, c.chosen, c.level);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.status, c.status);
        EXPECT_EQ(t.locked, c.locked);
    }
}

TEST(RecipeStripText, ADoughListsTheBreadsItBakesIntoWithTheirPrices) {
    // Level 12 falls between the two breads of Dough2, so one comes back open and the other
    // locked. A locked bread stays in the list with its price, flagged rather than left out.
    const std::vector<DoughBread> two = BreadsOfDough("Dough2", 12);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].bread, "Macaroon");
    EXPECT_EQ(two[0].value, 3);
    EXPECT_FALSE(two[0].locked);
    EXPECT_EQ(two[1].bread, "Cookie");
    EXPECT_EQ(two[1].value, 4);
    EXPECT_TRUE(two[1].locked);  // opens at 15
    EXPECT_EQ(BreadsOfDough("Dough10", 100).size(), 3u);
    // An ingredient is no dough, so it yields an empty list and not an error.
    EXPECT_TRUE(BreadsOfDough("Egg1", 100).empty());
}

// Pressing the cells as a player does: the strip follows the chosen bread, a locked one pressed is
// told of (framed, its dough shown) without being chosen or emptying the oven, and the next
// choice or opening takes the frame away.
TEST_F(PanelTest, TheStripTellsOfTheChosenBreadAndOfALockedOnePressed) {
    GameObject* oven = Place("1_Oven_Black", 4);
    Frames(1);
    auto* o = oven->GetComponent<OvenController>();
    BreadManager& bm = *BreadManager::instance;
    // At 22 Stick and Croissan are open while Tart (35) and Pie (40) are still locked, which gives
    // the steps below both kinds of press.
    player->level = 22;
    // Set on the record before the panel opens, since opening is what reads the product and puts
    // the mark on it.
    Rec(oven)->productionItemName = "Stick";
    OpenRecipeChoiceFor(oven);
    Frames(15);  // past the pop-in
    struct Step {
        const char* press;  // nullptr: the panel opened again
        const char* product;
        int doughs;  // the oven's count afterwards
        const char* name;
        const char* status;
        const char* dough;  // the dough shown as needed
        int mark, peek;     // frames shown, -1 none
    };
    // The steps build on one another. Pie pressed after Tart must move the peek frame from 7 to 8,
    // not add a second one; opening again clears it; and choosing Croissan while Pie is peeked at
    // both clears the peek and moves the mark from 1 to 4.
    const Step steps[] = {
        {nullptr, "Stick", 3, "Bread Stick", "Baking now", "Dough1", 1, -1},
        {"Tart", "Stick", 3, "Tart", "Opens at level 35", "Dough4", 1, 7},
        {"Pie", "Stick", 3, "Pie", "Opens at level 40", "Dough5", 1, 8},
        {nullptr, "Stick", 3, "Bread Stick", "Baking now", "Dough1", 1, -1},
        {"Pie", "Stick", 3, "Pie", "Opens at level 40", "Dough5", 1, 8},
        {"Croissan", "Croissan", 0, "Croissant", "Baking now", "Dough3", 4, -1},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.press ? st.press : "opened again");
        // The oven holds three doughs before every step, whatever the step expects. A count of 3
        // afterwards therefore shows the press left the oven alone, and 0 shows that a real choice
        // emptied it.
        o->doughCnt = st.doughs == 0 ? 3 : st.doughs;
        if (st.press)
            Press(hud->selectBreadUI, st.press);
        else
            OpenRecipeChoiceFor(oven);
        EXPECT_EQ(Rec(oven)->productionItemName, st.product);
        EXPECT_EQ(o->doughCnt, st.doughs);
        EXPECT_EQ(bm.strip.nameText->text, st.name);
        EXPECT_EQ(bm.strip.statusText->text, st.status);
        EXPECT_EQ(bm.reqItemImg->sprite, std::string("assets/art/items/") + st.dough + ".svg");
        EXPECT_EQ(bm.reqItemNameText->text, content::Items().Find(st.dough)->engName);
        EXPECT_EQ(FirstShown(bm.selectedImgs), st.mark);
        // Counted as well as located, because FirstShown alone would miss a stale frame further
        // along.
        EXPECT_EQ(ShownCount(bm.peekImgs), st.peek < 0 ? 0 : 1);
        EXPECT_EQ(FirstShown(bm.peekImgs), st.peek);
    }
    EXPECT_EQ(bm.strip.valueText->text, "Sells for $5 each");
}

TEST_F(PanelTest, TheStripTellsOfTheChosenDoughAndOfALockedOnePressed) {
    GameObject* kneader = Place("1_Kneader_White", 3);
    Frames(1);
    DoughManager& dm = *DoughManager::instance;
    player->level = 12;
    OpenRecipeChoiceFor(kneader);
    Frames(15);
    // Gathers the strip's entries that are switched on as "picture price", so one comparison
    // checks which breads are listed, their order and that each price sits beside its own picture.
    auto breadsShown = [&] {
        std::vector<std::string> shown;
        for (const RecipeStrip::Entry& e : dm.strip.breads)
            if (e.root->activeSelf()) shown.push_back(e.picture->sprite + " " + e.valueText->text);
        return shown;
    };
    Press(hud->selectDoughUI, "Dough2");
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough2");
    EXPECT_EQ(dm.strip.nameText->text, "Dough No. 2");
    EXPECT_EQ(dm.strip.statusText->text, "Kneading now");
    EXPECT_EQ(breadsShown(),
              (std::vector<std::string>{"assets/art/items/Macaroon.svg 3", "assets/art/items/Cookie.svg 4"}));
    // The requirement labels follow the dough told of: Dough2 takes two eggs, shown as 2EA.
    EXPECT_EQ(hud->eggCntText->text, "2EA");

    Press(hud->selectDoughUI, "Dough10");  // opens at 90
    // Telling of a locked dough changes the strip and the requirement labels but not the record,
    // so the kneader goes on with Dough2.
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough2");
    EXPECT_EQ(dm.strip.nameText->text, "Dough No. 10");
    EXPECT_EQ(dm.strip.statusText->text, "Opens at level 90");
    EXPECT_EQ(breadsShown().size(), 3u);
    EXPECT_EQ(hud->milkCntText->text, "10EA");  // what it would take
    EXPECT_EQ(FirstShown(dm.peekImgs), 9);
    EXPECT_EQ(FirstShown(dm.selectedImgs), 1);  // the chosen one keeps its frame

    Press(hud->selectDoughUI, "Dough1");
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough1");
    EXPECT_EQ(dm.strip.statusText->text, "Kneading now");
    EXPECT_EQ(breadsShown(),
              (std::vector<std::string>{"assets/art/items/Baguette.svg 1", "assets/art/items/Stick.svg 2"}));
    // A real choice ends the peek at Dough10, so no peek frame may be left beside the new mark.
    EXPECT_EQ(ShownCount(dm.peekImgs), 0);
}

// A rectangle by its edges, with y growing upwards, so b is less than t. Both tests forgive half a
// unit, which keeps rounding in the layout from failing a check.
struct Box {
    float l, r, b, t;
    // An edge may stick out by up to half a unit and still count as inside.
    bool Inside(const Box& o) const {
        return l >= o.l - 0.5f && r <= o.r + 0.5f && b >= o.b - 0.5f && t <= o.t + 0.5f;
    }
    // Touching or barely crossing boxes do not overlap: with one ending at 100.4 and the next
    // starting at 100, 100 < 99.9 is false. They have to share more than half a unit in both
    // directions.
    bool Overlaps(const Box& o) const {
        return l < o.r - 0.5f && o.l < r - 0.5f && b < o.t - 0.5f && o.b < t - 0.5f;
    }
};

// Needs an object with an Image. The picture is taken as centred on its world position, and its
// size is multiplied by the world scale: 100 wide at scale 1.5 around x = 0 gives -75 to 75.
Box BoxOf(GameObject* o) {
    const auto* im = o->GetComponent<Image>();
    const Vec2 p = o->WorldPosition(), s = o->WorldScale();
    const float w = im->size.x * s.x / 2, h = im->size.y * s.y / 2;
    return {p.x - w, p.x + w, p.y - h, p.y + h};
}

// Both cards, with every cover on and the longest texts in the strip: the strip lies inside the
// card and clear of the cells and their frames, the requirement boxes and the page arrows; every
// target is a finger wide and every text at least 20 px.
TEST_F(PanelTest, TheStripKeepsClearOfTheCellsTheRequirementsAndTheArrows) {
    GameObject* oven = Place("1_Oven_Black", 4);
    GameObject* kneader = Place("1_Kneader_White", 3);
    Frames(1);
    player->level = 1;
    for (GameObject* machine : {kneader, oven}) {
        OpenRecipeChoiceFor(machine);
        const bool isOven = machine == oven;
        GameObject* panel = isOven ? hud->selectBreadUI : hud->selectDoughUI;
        SCOPED_TRACE(panel->name);
        Frames(15);
        // Peeking at these two brings up their long texts without choosing them, so neither
        // machine's product has to change for the layout check.
        if (isOven)
            BreadManager::instance->PeekBread("TwoTieredChocoCake");
        else
            DoughManager::instance->PeekDough("Dough10");
        GameObject* card = panel->FindChild("Card");
        GameObject* strip = card->FindChild("RecipeStrip");
        ASSERT_NE(strip, nullptr);
        const Box stripBox = BoxOf(strip);
        EXPECT_TRUE(stripBox.Inside(BoxOf(card)));
        std::vector<std::pair<std::string, Box>> others;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            // Returning here skips the strip's children too; otherwise its own parts could be
            // listed as things it must keep clear of.
            if (g == strip) return;
            const std::string& n = g->name;
            // Cells are recognised by the names of their parts. The parent's name goes in front
            // because every cell has parts of the same name, and a failure has to tell which cell
            // it was.
            if ((n == "Selected" || n == "Peek" || n == "Back" || n == "Header") && g->GetComponent<Image>())
                others.push_back({g->parent()->name + "/" + n, BoxOf(g)});
            // The length test comes first because size() - 7 would wrap round for a shorter name
            // and make substr throw. It also asks for at least one letter before the ending.
            if (n.size() > 7 && n.substr(n.size() - 7) == "PrevBtn") others.push_back({n, BoxOf(g)});
            if (n.size() > 7 && n.substr(n.size() - 7) == "NextBtn") others.push_back({n, BoxOf(g)});
            for (GameObject* c : g->children()) walk(c);
        };
        walk(card);
        // Without this, renamed parts would leave the list empty and the overlap loop would pass
        // having compared nothing.
        ASSERT_GT(others.size(), 10u);
        for (const auto& [name, box] : others) EXPECT_FALSE(stripBox.Overlaps(box)) << name;
        // Unlike the walk above, this one goes through the strip as well, since its texts and
        // buttons must meet the same sizes.
        std::function<void(GameObject*)> sizes = [&](GameObject* g) {
            if (auto* b = g->GetComponent<Button>()) {
                EXPECT_GE(b->size.x, 88) << g->name;
                EXPECT_GE(b->size.y, 88) << g->name;
            }
            if (auto* l = g->GetComponent<Label>(); l && !l->text.empty()) {
                // Where a label has a minimum font size, that is the figure checked, being the
                // smallest it may be drawn at: a label of 30 with a minimum of 18 fails. Empty
                // labels are passed over.
                EXPECT_GE(l->minFontSize > 0 ? l->minFontSize : l->fontSize, 20)
                    << g->name << ": " << l->text;
            }
            for (GameObject* c : g->children()) sizes(c);
        };
        sizes(card);
    }
}

TEST_F(PanelTest, TheHudManagerHoldsBothPanelsAndTheRequirementLabels) {
    ASSERT_NE(hud->selectDoughUI, nullptr);
    ASSERT_NE(hud->selectBreadUI, nullptr);
    EXPECT_EQ(hud->selectDoughUI, DoughManager::instance->panel);
    EXPECT_EQ(hud->selectBreadUI, BreadManager::instance->panel);
    EXPECT_NE(hud->eggCntText, nullptr);
    // Building the panels leaves them closed; they show once a machine's choice is opened.
    EXPECT_FALSE(hud->selectDoughUI->activeSelf());
    // A cell with a mark for every recipe, a lock cover on each but the first.
    EXPECT_EQ(DoughManager::instance->selectedImgs.size(), content::Items().doughs.size());
    EXPECT_EQ(DoughManager::instance->lockDoughs.size(), content::Items().doughs.size() - 1);
    EXPECT_EQ(BreadManager::instance->selectedImgs.size(), content::Items().breads.size());
    EXPECT_EQ(BreadManager::instance->lockBreads.size(), content::Items().breads.size() - 1);
}

// Recipes whose unlocking level lies above `level`.
template <class Recipe>
int Locked(const std::vector<Recipe>& recipes, float level) {
    int n = 0;
    // Strictly less, so a recipe opening at 5 counts as locked at 4.5 and as open at 5. The
    // panels' covers are held to the same rule below.
    for (const Recipe& r : recipes) n += level < float(r.unlockLevel);
    return n;
}

TEST_F(PanelTest, ACoverStaysOnEachRecipeWhoseLevelThePlayerHasNotReached) {
    GameObject* oven = Place("1_Oven_Black", 4);
    GameObject* kneader = Place("1_Kneader_White", 3);
    const auto& doughs = content::Items().doughs;
    const auto& breads = content::Items().breads;
    // At least two recipes of each kind must be locked at level 1, or the cover counts below would
    // prove little.
    ASSERT_GT(Locked(doughs, 1), 1);
    ASSERT_GT(Locked(breads, 1), 1);
    // Half levels come just before whole ones to catch rounding. The level is set before each
    // opening because opening the panel is what brings the covers up to date.
    for (float level : {1.f, 4.5f, 5.f, 9.5f, 10.f, 95.f, 100.f}) {
        SCOPED_TRACE(level);
        player->level = level;
        OpenRecipeChoiceFor(kneader);
        EXPECT_EQ(ShownCount(DoughManager::instance->lockDoughs), Locked(doughs, level));
        // Covers lift in recipe order: the first lifted while later ones stay.
        if (Locked(doughs, level) > 0 && Locked(doughs, level) < int(doughs.size()) - 1) {
            // The first dough has no cover, so cover 0 belongs to the second one. The condition
            // above holds when some covers have lifted and some remain.
            EXPECT_FALSE(DoughManager::instance->lockDoughs[0]->activeSelf());
        }
        OpenRecipeChoiceFor(oven);
        EXPECT_EQ(ShownCount(BreadManager::instance->lockBreads), Locked(breads, level));
    }
    // Opening the oven's choice does not close the kneader's, so both are up at the end of the
    // loop.
    EXPECT_TRUE(hud->selectDoughUI->activeSelf());
    EXPECT_TRUE(hud->selectBreadUI->activeSelf());
    // At level 100 every bread can be chosen, the last one too.
    ASSERT_EQ(Locked(breads, 100), 0);
    BreadManager::instance->SelectBreadBtn(breads.back().bread);
    EXPECT_EQ(Rec(oven)->productionItemName, breads.back().bread);
}

TEST_F(PanelTest, OpeningAKneadersPanelReappliesItsDough) {
    GameObject* kneader = Place("1_Kneader_White", 3);
    Frames(1);
    Rec(kneader)->productionItemName = "Dough4";
    OpenRecipeChoiceFor(kneader);
    // Dough4 takes four of each ingredient, so all three labels read the same.
    for (Label* l : {hud->eggCntText, hud->flourCntText, hud->milkCntText}) EXPECT_EQ(l->text, "4EA");
    EXPECT_EQ(ShownCount(DoughManager::instance->selectedImgs), 1);
    EXPECT_EQ(FirstShown(DoughManager::instance->selectedImgs), 3);
    EXPECT_EQ(kneader->GetComponent<KneaderController>()->selectItemImg->sprite,
              "assets/art/items/Dough4.svg");

    // A dough button: no level check, nothing saved; another name clears the marks only.
    DoughManager::instance->SelectDoughtBtn("Dough10");
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough10");
    EXPECT_EQ(hud->milkCntText->text, "10EA");
    EXPECT_EQ(FirstShown(DoughManager::instance->selectedImgs), 9);
    DoughManager::instance->SelectDoughtBtn("Baguette");
    EXPECT_EQ(Rec(kneader)->productionItemName, "Baguette");
    EXPECT_EQ(ShownCount(DoughManager::instance->selectedImgs), 0);
    // The unknown name was written to the record, yet the label still shows Dough10's ten: with no
    // recipe found there is nothing to replace it with.
    EXPECT_EQ(hud->milkCntText->text, "10EA");
}

TEST_F(PanelTest, EveryBreadButtonEmptiesTheOvenButOnlyAnOpenBreadIsChosen) {
    GameObject* oven = Place("1_Oven_Black", 4);
    Frames(1);
    auto* o = oven->GetComponent<OvenController>();
    // At 12 Macaroon is open and Cookie, which opens at 15, is not.
    player->level = 12;
    OpenRecipeChoiceFor(oven);
    EXPECT_EQ(BreadManager::instance->reqItemCntText->text, "1EA");
    EXPECT_EQ(BreadManager::instance->reqItemImg->sprite, "assets/art/items/Dough1.svg");
    EXPECT_EQ(FirstShown(BreadManager::instance->selectedImgs), 0);

    struct Case {
        const char* press;
        const char* product;  // afterwards
        const char* dough;    // the needed dough shown
        int mark;             // the mark shown, -1 none
    };
    // Run in this order on one oven. Macaroon pressed twice shows that choosing the same bread
    // again still empties it. Cookie is locked, so the product and the dough shown stay
    // Macaroon's, but the mark goes out. Stick then puts a mark back.
    for (Case c : {Case{"Macaroon", "Macaroon", "Dough2", 2}, Case{"Macaroon", "Macaroon", "Dough2", 2},
                   Case{"Cookie", "Macaroon", "Dough2", -1}, Case{"Stick", "Stick", "Dough1", 1}}) {
        o->doughCnt = 3;
        // Calls the button's handler directly, past any lock cover. That is why locked Cookie
        // empties the oven here, while a press on a locked cell does not.
        BreadManager::instance->SelectBreadBtn(c.press);
        EXPECT_EQ(Rec(oven)->productionItemName, c.product) << c.press;
        EXPECT_EQ(o->doughCnt, 0) << c.press;
        EXPECT_EQ(BreadManager::instance->reqItemImg->sprite,
                  std::string("assets/art/items/") + c.dough + ".svg");
        EXPECT_EQ(FirstShown(BreadManager::instance->selectedImgs), c.mark) << c.press;
    }
    // The oven shows its bread with that bread's picture proportions.
    const Transform& t = o->selectItemImg->gameObject->transform;
    EXPECT_FLOAT_EQ(t.localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(t.localScale.y, 0.4f);
    EXPECT_EQ(o->selectItemImg->sprite, "assets/art/items/Stick.svg");
    EXPECT_EQ(o->doughImg->sprite, "assets/art/items/Dough1.svg");
}

TEST_F(PanelTest, AButtonChoosesItsProductAndALockCoverKeepsAPressOff) {
    GameObject* kneader = Place("1_Kneader_White", 3);
    Frames(1);
    player->level = 25;
    OpenRecipeChoiceFor(kneader);
    Frames(15);  // past the pop-in
    auto press = [&](const std::string& dough) {
        GameObject* cell = hud->selectDoughUI->FindChild(dough);
        GameObject* button = cell->FindChild("Button");
        Vec2 at = Input::CanvasToScreen(button->WorldPosition());
        // Unlike the fixture's Press, finding no button at that point is accepted: what matters is
        // that the locked dough is not chosen, whether or not something took the press.
        if (Button* b = ButtonAt(*engine, at)) b->Click();
    };
    press("Dough3");
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough3");
    press("Dough5");  // opens at level 40
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough3");
    hud->CloseSelectDoughUI();
    EXPECT_FALSE(hud->selectDoughUI->activeSelf());
}
}  // namespace
