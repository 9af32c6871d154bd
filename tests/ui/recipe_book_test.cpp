// The recipe book: its arrows, shown only where they turn a page, and the covers its levels lift.
#include <gtest/gtest.h>

#include "TestGame.h"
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

}  // namespace
