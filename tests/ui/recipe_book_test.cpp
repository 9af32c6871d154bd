// The recipe book: its arrows, shown only where they turn a page, the covers its levels lift, and
// what a cover says is coming.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "content/Content.h"
#include "ui/Localization.h"
#include "ui/MenuController.h"

namespace {

class RecipeBook : public GameTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        menu = MenuController::instance;
        ASSERT_NE(menu, nullptr);
    }
    TestGame game{dir.path()};
    MenuController* menu = nullptr;
};

// Forward to the last page and back again: "<" hides on the first page, ">" on the last.
TEST_F(RecipeBook, TheArrowsHideOnTheFirstAndLastPages) {
    TestGame::Ui().OpenMenuUI();
    const int pages = int(menu->menus.size());
    ASSERT_GE(pages, 3);
    auto expectArrows = [&](int page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ASSERT_EQ(menu->pageNum, page);
        EXPECT_EQ(menu->prevBtn->activeInHierarchy(), page > 0);
        EXPECT_EQ(menu->nextBtn->activeInHierarchy(), page < pages - 1);
    };
    expectArrows(0);
    for (int page = 1; page < pages; ++page) {
        menu->NextBtn();
        expectArrows(page);
    }
    for (int page = pages - 2; page >= 0; --page) {
        menu->PrevBtn();
        expectArrows(page);
    }
}

// Each row a level reached (in order: covers only ever go) and how many covers are lifted by then,
// the first ones in unlock order; at a fifth level its own cover is already gone.
TEST_F(RecipeBook, EachFifthLevelLiftsItsCoverAsItIsReached) {
    ASSERT_EQ(menu->hideMenus.size(), 20u);
    const struct {
        float level;
        int lifted;
    } rows[] = {{1, 0}, {4.9f, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {99, 19}, {100, 20}, {130, 20}};
    for (const auto& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        TestGame::Player().level = r.level;
        TestGame::Ui().OpenMenuUI();
        for (int k = 0; k < 20; ++k) EXPECT_EQ(menu->hideMenus[size_t(k)]->activeSelf(), k >= r.lifted) << k;
        TestGame::Ui().CloseMenuUI();
    }
}

// Each cover names the bread under it and the level that lifts it, in the language shown, and
// follows a change of language while the book is open.
TEST_F(RecipeBook, ACoverNamesTheBreadToComeAndItsLevel) {
    TestGame::Player().level = 22;
    TestGame::Ui().OpenMenuUI();
    std::vector<const BreadRecipe*> locked;
    for (const BreadRecipe& r : content::Items().breads)
        if (r.unlockLevel > 0) locked.push_back(&r);
    ASSERT_EQ(locked.size(), menu->hideMenus.size());
    auto text = [](GameObject* cover, const char* name) {
        GameObject* o = cover->FindChild(name);
        return o ? o->GetComponent<Label>()->text : std::string("(no ") + name + ")";
    };
    for (bool korean : {false, true, false}) {
        LocalizationManager::instance->SetLanguage(korean ? "kr" : "en");
        for (std::size_t k = 0; k < locked.size(); ++k) {
            SCOPED_TRACE(locked[k]->bread + (korean ? " kr" : " en"));
            const ItemEntry* bread = content::Items().Find(locked[k]->bread);
            const std::string n = std::to_string(locked[k]->unlockLevel);
            EXPECT_EQ(menu->hideMenus[k]->activeSelf(), locked[k]->unlockLevel > 22);
            EXPECT_EQ(text(menu->hideMenus[k], "ComingName"), korean ? bread->korName : bread->engName);
            EXPECT_EQ(text(menu->hideMenus[k], "LevelText"),
                      korean ? n + "레벨에 열립니다" : "Opens at level " + n);
        }
    }
}

}  // namespace
