// The inventory's filters and sorts, and its page, which stays after a sale or a placement.
#include "TestGame.h"
#include "board/BoardActions.h"
#include "shops/InventorySlot.h"

namespace {
class InventoryView : public GameTest {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }
    // The names of the rows shown on the open page, in the order shown.
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (GameObject* row : Engine::Get().FindWithTag("Inventory")->children())
            if (row->tag == "InventorySlot" && row->activeInHierarchy())
                out.push_back(row->GetComponent<InventorySlot>()->itemObj->name);
        return out;
    }
    static InventoryGrid& Grid() {
        return *Engine::Get().FindWithTag("Inventory")->GetComponent<InventoryGrid>();
    }
    TestGame game{dir.path()};
};

TEST_F(InventoryView, FiltersKeepTheirItemsAndSortsOrderThem) {
    // A list of its own, in this order; worn as a share of the full durability.
    struct Item {
        const char* name;
        bool placed;
        double durability;  // share of the full
    };
    const Item list[] = {{"1_Oven_Black", true, 0.5}, {"2_Oven_Blue", false, 1},
                         {"1_Chicken", false, 0.1},   {"3_Rail", false, 0},
                         {"1_Rail", true, 0},         {"2_Kneader_Pink", false, 0.9}};
    std::vector<GameObject*> items;
    for (const Item& it : list) {
        GameObject* o = TestGame::AddStored(it.name);
        auto* m = TestGame::Rec(o);
        m->isEquip = it.placed;  // only the record is read
        m->currentDurability = int(m->maxDurability * it.durability);
        items.push_back(o);
    }
    using IM = InventoryManager;
    struct Case {
        int sort, filter;
        std::vector<std::string> names;
    } cases[] = {
        {IM::kUsualOrder,
         IM::kAll,
         {"1_Oven_Black", "2_Oven_Blue", "1_Chicken", "3_Rail", "1_Rail", "2_Kneader_Pink"}},
        {IM::kUsualOrder, IM::kPlaced, {"1_Oven_Black", "1_Rail"}},
        {IM::kUsualOrder, IM::kStored, {"2_Oven_Blue", "1_Chicken", "3_Rail", "2_Kneader_Pink"}},
        {IM::kUsualOrder, IM::kMachines, {"1_Oven_Black", "2_Oven_Blue", "1_Chicken", "2_Kneader_Pink"}},
        {IM::kUsualOrder, IM::kRails, {"3_Rail", "1_Rail"}},
        // The catalogue's kinds: rails, the chicken, kneaders, ovens; the higher grade first.
        {IM::kByKind,
         IM::kAll,
         {"3_Rail", "1_Rail", "1_Chicken", "2_Kneader_Pink", "2_Oven_Blue", "1_Oven_Black"}},
        {IM::kByGrade,
         IM::kAll,
         {"3_Rail", "2_Kneader_Pink", "2_Oven_Blue", "1_Rail", "1_Chicken", "1_Oven_Black"}},
        // The most worn first; rails, which never wear, last, in the order they came.
        {IM::kByDurability,
         IM::kAll,
         {"1_Chicken", "1_Oven_Black", "2_Kneader_Pink", "2_Oven_Blue", "3_Rail", "1_Rail"}},
        {IM::kByDurability, IM::kStored, {"1_Chicken", "2_Kneader_Pink", "2_Oven_Blue", "3_Rail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sort " + std::to_string(c.sort) + ", filter " + std::to_string(c.filter));
        std::vector<std::string> names;
        for (GameObject* o : IM::Arrange(items, c.sort, c.filter)) names.push_back(o->name);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(InventoryView, TheChipsChooseWhatTheGridShowsAndASecondTapUndoesASort) {
    for (const char* name : {"1_Chicken", "2_Oven_Blue"}) TestGame::AddStored(name);
    game.Do("tap InventoryBtn");
    game.Frames(20);
    game.Do("tap FilterStoredBtn");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2_Oven_Blue", "1_Chicken"}));
    game.Do("tap SortKindBtn");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1_Chicken", "2_Oven_Blue"}));
    game.Do("tap SortKindBtn");
    EXPECT_EQ(TestGame::Inv().sortBy, InventoryManager::kUsualOrder);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2_Oven_Blue", "1_Chicken"}));
    game.Do("tap FilterAllBtn");
    EXPECT_EQ(Shown().size(), 12u);  // a full first page
    // The count line still counts everything owned.
    EXPECT_EQ(TestGame::Ui().itemNumText->text, "Number of items : 12 / 20");
}

TEST_F(InventoryView, ThePageStaysAfterASaleOrAPlacement) {
    while (TestGame::Inv().items.size() < 30) TestGame::AddStored("1_Rail");
    TestGame::Inv().maxSpace = 40;
    struct Case {
        const char* name;
        std::function<void()> act;  // from the detail panel of the first item on page 2
        int page;                   // the page after, counted from 0
    } cases[] = {
        {"a sale", [] { TestGame::Ui().InvenItemSell(); }, 1},
        {"a placement (the panel closes; the next opening is on the same page)",
         [] {
             TestGame::Ui().CreateSelectItem();
             TestGame::S(0)->BuildItem();  // a rail on a slot that has one: nothing placed
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Do("tap InventoryBtn");
        game.Frames(20);
        // The inventory opens on the page it was left on: to page 2 from there.
        for (int i = 0; i < 5 && Grid().page > 0; ++i) game.Do("tap PrevPageBtn");
        game.Do("tap NextPageBtn");
        ASSERT_EQ(Grid().page, 1);
        for (GameObject* row : Engine::Get().FindWithTag("Inventory")->children())
            if (row->tag == "InventorySlot" && row->activeInHierarchy()) {
                game.Tap(row);
                break;
            }
        ASSERT_TRUE(TestGame::Ui().selectItemUI->activeInHierarchy());
        c.act();
        game.Frames(20);
        TestGame::CloseInfo();
        if (!TestGame::Ui().inventoryUI->activeInHierarchy()) game.Do("tap InventoryBtn");
        game.Frames(20);
        EXPECT_EQ(Grid().page, c.page);
        TestGame::Ui().CloseSelectItemUI();
        TestGame::Ui().CloseInventoryUI();
        game.Frames(20);
    }
}
}  // namespace
