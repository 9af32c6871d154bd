// The dough and bread choice panels: lock covers by level, marks, requirement labels, and what
// a choice does to the kneader or oven.
#include "flow/FlowTestKit.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/RecipePanels.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "ui/UIManager.h"

namespace {
class PanelTest : public LineTest {
  protected:
    UIManager* hud = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        // The HUD manager is created before the panels, and creation is flushed before the frame
        // in which the managers look for it.
        hud = engine->CreateObject("HUD")->AddComponent<UIManager>();
        BuildRecipePanels(*engine);
        engine->FlushCreation();
        Frames(1);  // the panel managers hand their panels to the HUD manager
    }
    static int ShownCount(const std::vector<GameObject*>& v) {
        int n = 0;
        for (GameObject* o : v) n += o->activeSelf();
        return n;
    }
    // The lists follow recipe order, so the index found tells which recipe is marked: 3 stands for
    // Dough4.
    static int FirstShown(const std::vector<GameObject*>& v) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i]->activeSelf()) return int(i);
        return -1;
    }
};

TEST_F(PanelTest, TheHudManagerHoldsBothPanelsAndTheRequirementLabels) {
    ASSERT_NE(hud->selectDoughUI, nullptr);
    ASSERT_NE(hud->selectBreadUI, nullptr);
    // These compare pointers, so the HUD must hold the managers' own panels and not copies.
    EXPECT_EQ(hud->selectDoughUI, DoughManager::instance->panel);
    EXPECT_EQ(hud->selectBreadUI, BreadManager::instance->panel);
    EXPECT_NE(hud->eggCntText, nullptr);
    EXPECT_FALSE(hud->selectDoughUI->activeSelf());
    // A cell with a mark for every recipe, a lock cover on each but the first.
    EXPECT_EQ(DoughManager::instance->selectedImgs.size(), content::Items().doughs.size());
    // With no cover for the first recipe, lockDoughs[i] belongs to recipe i + 1.
    EXPECT_EQ(DoughManager::instance->lockDoughs.size(), content::Items().doughs.size() - 1);
    EXPECT_EQ(BreadManager::instance->selectedImgs.size(), content::Items().breads.size());
    EXPECT_EQ(BreadManager::instance->lockBreads.size(), content::Items().breads.size() - 1);
}

// Recipes whose unlocking level lies above `level`.
template <class Recipe>
int Locked(const std::vector<Recipe>& recipes, float level) {
    int n = 0;
    // The comparison is strict, so a recipe opens at exactly its level: one that unlocks at 5
    // counts as locked at 4.5 and not at 5.
    for (const Recipe& r : recipes) n += level < float(r.unlockLevel);
    return n;
}

TEST_F(PanelTest, ACoverStaysOnEachRecipeWhoseLevelThePlayerHasNotReached) {
    GameObject* oven = Place("1_Oven_Black", 4);
    GameObject* kneader = Place("1_Kneader_White", 3);
    const auto& doughs = content::Items().doughs;
    const auto& breads = content::Items().breads;
    // With fewer locked recipes the loop could pass without covering anything.
    ASSERT_GT(Locked(doughs, 1), 1);
    ASSERT_GT(Locked(breads, 1), 1);
    // The levels only rise, and fractions such as 4.5 and 9.5 sit just below whole levels, to
    // catch rounding up.
    for (float level : {1.f, 4.5f, 5.f, 9.5f, 10.f, 95.f, 100.f}) {
        SCOPED_TRACE(level);
        player->level = level;
        // Covers are compared after the panel is opened, so the level has to be set first.
        OpenRecipeChoiceFor(kneader);
        EXPECT_EQ(ShownCount(DoughManager::instance->lockDoughs), Locked(doughs, level));
        // Covers lift in recipe order: the first lifted while later ones stay.
        if (Locked(doughs, level) > 0 && Locked(doughs, level) < int(doughs.size()) - 1) {
            // Cover 0 belongs to the second recipe. The condition skips the levels where all
            // covers are up or all are gone, since neither says anything about order.
            EXPECT_FALSE(DoughManager::instance->lockDoughs[0]->activeSelf());
        }
        OpenRecipeChoiceFor(oven);
        EXPECT_EQ(ShownCount(BreadManager::instance->lockBreads), Locked(breads, level));
    }
    // Opening the oven's panel leaves the kneader's panel open.
    EXPECT_TRUE(hud->selectDoughUI->activeSelf());
    EXPECT_TRUE(hud->selectBreadUI->activeSelf());
    // At level 100 every bread can be chosen, the last one too.
    ASSERT_EQ(Locked(breads, 100), 0);
    // The oven was the last machine a panel was opened for, so the choice goes to it.
    BreadManager::instance->SelectBreadBtn(breads.back().bread);
    EXPECT_EQ(Rec(oven)->productionItemName, breads.back().bread);
}

TEST_F(PanelTest, OpeningAKneadersPanelReappliesItsDough) {
    GameObject* kneader = Place("1_Kneader_White", 3);
    Frames(1);
    // The record is written directly, so labels, mark and picture can only follow from opening the
    // panel.
    Rec(kneader)->productionItemName = "Dough4";
    OpenRecipeChoiceFor(kneader);
    // Dough4 needs four of each ingredient.
    for (Label* l : {hud->eggCntText, hud->flourCntText, hud->milkCntText}) EXPECT_EQ(l->text, "4EA");
    EXPECT_EQ(ShownCount(DoughManager::instance->selectedImgs), 1);
    EXPECT_EQ(FirstShown(DoughManager::instance->selectedImgs), 3);
    EXPECT_EQ(kneader->GetComponent<KneaderController>()->selectItemImg->sprite,
              "assets/art/items/Dough4.svg");

    // A dough button: no level check, nothing saved; another name clears the marks only.
    DoughManager::instance->SelectDoughtBtn("Dough10");
    // The button writes the name it is given to the record, and the player's level was not raised
    // for this.
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough10");
    EXPECT_EQ(hud->milkCntText->text, "10EA");
    EXPECT_EQ(FirstShown(DoughManager::instance->selectedImgs), 9);
    DoughManager::instance->SelectDoughtBtn("Baguette");
    // A bread name is stored as well. It matches no dough, so no mark is shown and the labels keep
    // the 10EA of Dough10.
    EXPECT_EQ(Rec(kneader)->productionItemName, "Baguette");
    EXPECT_EQ(ShownCount(DoughManager::instance->selectedImgs), 0);
    EXPECT_EQ(hud->milkCntText->text, "10EA");
}

TEST_F(PanelTest, EveryBreadButtonEmptiesTheOvenButOnlyAnOpenBreadIsChosen) {
    GameObject* oven = Place("1_Oven_Black", 4);
    Frames(1);
    auto* o = oven->GetComponent<OvenController>();
    // Level 12 opens Macaroon and Stick but not Cookie, which the table below relies on.
    player->level = 12;
    OpenRecipeChoiceFor(oven);
    // Nothing has been pressed yet, so this is the oven's starting bread, made from one Dough1.
    EXPECT_EQ(BreadManager::instance->reqItemCntText->text, "1EA");
    EXPECT_EQ(BreadManager::instance->reqItemImg->sprite, "assets/art/items/Dough1.svg");
    EXPECT_EQ(FirstShown(BreadManager::instance->selectedImgs), 0);

    struct Case {
        const char* press;
        const char* product;  // afterwards
        const char* dough;    // the needed dough shown
        int mark;             // the mark shown, -1 none
    };
    // Macaroon is pressed twice to show that choosing the current bread again still empties the
    // oven. Cookie is locked: the product and its needed dough stay at Macaroon's, but the mark
    // goes out and the stored doughs are lost.
    for (Case c : {Case{"Macaroon", "Macaroon", "Dough2", 2}, Case{"Macaroon", "Macaroon", "Dough2", 2},
                   Case{"Cookie", "Macaroon", "Dough2", -1}, Case{"Stick", "Stick", "Dough1", 1}}) {
        // Refilled before each press, so a zero afterwards is the work of that press.
        o->doughCnt = 3;
        BreadManager::instance->SelectBreadBtn(c.press);
        EXPECT_EQ(Rec(oven)->productionItemName, c.product) << c.press;
        EXPECT_EQ(o->doughCnt, 0) << c.press;
        EXPECT_EQ(BreadManager::instance->reqItemImg->sprite,
                  std::string("assets/art/items/") + c.dough + ".svg");
        EXPECT_EQ(FirstShown(BreadManager::instance->selectedImgs), c.mark) << c.press;
    }
    // The oven shows its bread with that bread's picture proportions.
    const Transform& t = o->selectItemImg->gameObject->transform;
    // Stick was the last press, so these are its proportions: wide and flat, with x and y scaled
    // separately.
    EXPECT_FLOAT_EQ(t.localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(t.localScale.y, 0.4f);
    EXPECT_EQ(o->selectItemImg->sprite, "assets/art/items/Stick.svg");
    EXPECT_EQ(o->doughImg->sprite, "assets/art/items/Dough1.svg");
}

TEST_F(PanelTest, AButtonChoosesItsProductAndALockCoverKeepsAPressOff) {
    GameObject* kneader = Place("1_Kneader_White", 3);
    Frames(1);
    // Level 25 lies above what Dough3 needs and below the 40 of Dough5.
    player->level = 25;
    OpenRecipeChoiceFor(kneader);
    Frames(15);  // past the pop-in
    // Presses by screen position and not by calling the cell's button, so whatever lies on top at
    // that point gets the click. This is how a lock cover can keep a press from the button beneath
    // it.
    auto press = [&](const std::string& dough) {
        GameObject* cell = hud->selectDoughUI->FindChild(dough);
        GameObject* button = cell->FindChild("Button");
        Vec2 at = Input::CanvasToScreen(button->WorldPosition());
        // ButtonAt may find nothing, and then the press does nothing.
        if (Button* b = ButtonAt(*engine, at)) b->Click();
    };
    press("Dough3");
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough3");
    press("Dough5");  // opens at level 40
    // The refused press also leaves the earlier choice in place.
    EXPECT_EQ(Rec(kneader)->productionItemName, "Dough3");
    hud->CloseSelectDoughUI();
    EXPECT_FALSE(hud->selectDoughUI->activeSelf());
}
}  // namespace
