// The inventory: sort order, capacity purchases, the panels.
#include "TestGame.h"
#include "shops/InventorySlot.h"

using Inventory = GameTest;

namespace {
// Sets the fields that the expected order depends on: name, grade and whether the item is placed.
// The object's own name joins the first two, so "B" with grade 3 becomes "B3", and a case can give
// its expected order as plain strings.
GameObject* Item(Engine& e, const std::string& engName, int grade, bool placed) {
    GameObject* o = e.CreateObject(engName + std::to_string(grade));
    auto* m = o->AddComponent<MachineStatus>();
    m->engName = engName;
    m->machineName = engName;
    m->grade = grade;
    m->isEquip = placed;
    return o;
}

// Turns a list into its object names in the same order, so that a failure prints readable names
// and not pointers.
std::vector<std::string> Names(const std::vector<GameObject*>& list) {
    std::vector<std::string> out;
    for (auto* o : list) out.push_back(o->name);
    return out;
}
}  // namespace

// Being placed decides first, then the name in descending order, then the higher grade. In the
// first case B3 leads as the only placed item, and A3 comes before A1 by grade. In the second,
// Rail1 and Chicken1 lead despite their low grades, and the stored Rail2 pair precedes Oven3
// because R comes after O.
TEST(InventorySort, PlacedFirstThenNamesDescendingThenGrades) {
    Engine e;
    struct Case {
        std::vector<std::tuple<const char*, int, bool>> items;
        std::vector<std::string> sorted;
    } cases[] = {
        // The example: A (grade 1, stored), B (grade 3, placed), A (grade 3, stored).
        {{{"A", 1, false}, {"B", 3, true}, {"A", 3, false}}, {"B3", "A3", "A1"}},
        // Placed items lead even with lower names and grades; equal items keep their order.
        {{{"Oven", 3, false},
          {"Chicken", 1, true},
          {"Rail", 2, false},
          {"Rail", 2, false},
          {"Rail", 1, true}},
         {"Rail1", "Chicken1", "Rail2", "Rail2", "Oven3"}},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> list;
        for (auto& [n, g, p] : c.items) list.push_back(Item(e, n, g, p));
        InventoryManager::SortItems(list, false);
        EXPECT_EQ(Names(list), c.sorted);
    }
}

TEST_F(Inventory, BuyingASpaceRaisesTheCapacityAndThePrice) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    InventoryManager& inv = TestGame::Inv();
    ASSERT_EQ(inv.maxSpace, 20);
    inv.OpenInvenExpansionUI();
    EXPECT_EQ(inv.buyDollarText->text, "1,200");
    EXPECT_EQ(inv.buyGoldText->text, "50");

    // One dollar short. The refusal must leave the capacity alone and the panel open.
    TestGame::Player().dollar = 1199;
    inv.BuySpaceDollar();
    EXPECT_EQ(TestGame::Info(), "The amount is not enough.");
    EXPECT_EQ(inv.maxSpace, 20);
    EXPECT_TRUE(inv.InvenExpansionUI->activeSelf());

    TestGame::Player().dollar = 1200;  // exactly the price is enough
    inv.BuySpaceDollar();
    EXPECT_EQ(TestGame::Player().dollar, 0);
    EXPECT_EQ(inv.maxSpace, 21);
    EXPECT_EQ(TestGame::Info(), "Increase inventory 1.");
    EXPECT_TRUE(inv.InvenExpansionUI->activeSelf());
    // The price is refreshed while the panel stays open: the space just bought makes the next one
    // 60 dollars dearer, 1,200 to 1,260.
    EXPECT_EQ(inv.buyDollarText->text, "1,260");
    EXPECT_EQ(TestGame::Ui().itemNumText->text, "Number of items : 10 / 21");
    // The new capacity is in the player file.
    auto player = ReadPlayerData(dir / "Player.xml");
    ASSERT_TRUE(player.ok());
    EXPECT_EQ(player.records.back().maxSpace, 21);

    // Still the first gold price: the space bought for dollars raised the dollar price but not
    // this one, as 50 gold is enough and leaves nothing.
    TestGame::Player().gold = 50;
    inv.BuySpaceGold();
    EXPECT_EQ(TestGame::Player().gold, 0);
    EXPECT_EQ(inv.maxSpace, 22);
}

TEST_F(Inventory, InventoryPanelListsEachItemOnceAndOpensItsDetail) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    GameObject* stored = TestGame::AddStored("2_Rail");
    UIManager& ui = TestGame::Ui();
    ui.OpenInventoryUI();
    ui.OpenInventoryUI();  // twice: the old rows go back first
    auto rows = game.engine.FindAllWithTag("InventorySlot");
    int listed = 0;
    // Rows waiting in the pool carry the same tag, so only those whose parent is the list are
    // counted. Each match adds 1, which gives 11 for ten starting items and the added rail, where
    // rows left from the first opening would make it more.
    for (GameObject* r : rows) listed += r->parent() && r->parent()->tag == "Inventory";
    EXPECT_EQ(listed, 11);
    EXPECT_EQ(ui.itemNumText->text, "Number of items : 11 / 20");
    // The stored rail sorts after every placed item.
    EXPECT_EQ(TestGame::Inv().items.back(), stored);

    // A stored item can be installed or sold, while a placed one only offers to close the panel.
    struct Case {
        GameObject* item;
        bool buttons;
        std::string durability;
    } cases[] = {
        {stored, true, "-"},  // stored: install and sell; a rail has no durability
        {SlotManager::instance->SlotAt(1)->machine, false, ""},
    };
    for (const Case& c : cases) {
        InventorySlot* row = nullptr;
        // Finds the row by the item it stands for, since the order of the tagged objects says
        // nothing about which item a row shows.
        for (GameObject* r : game.engine.FindAllWithTag("InventorySlot"))
            if (auto* s = r->GetComponent<InventorySlot>(); s && s->itemObj == c.item) row = s;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->equiImg->activeSelf(), TestGame::Rec(c.item)->isEquip);
        row->OpenSelectItemUI();
        EXPECT_TRUE(ui.selectItemUI->activeSelf());
        EXPECT_EQ(ui.selectBtns->activeSelf(), c.buttons);
        // The close button stands in for the action buttons, so exactly one of the two is visible
        // for either sort of item.
        EXPECT_EQ(ui.closeBtn->activeSelf(), !c.buttons);
        EXPECT_EQ(ui.selectItemName->text, TestGame::Rec(c.item)->engName);
        // A case that gives no durability text expects the item's own current value, read now
        // instead of being fixed in the table.
        const std::string expected =
            c.durability.empty() ? std::to_string(TestGame::Rec(c.item)->currentDurability) : c.durability;
        EXPECT_EQ(ui.selectDurabilityText->text, expected);
        // The description must continue on a new line that opens with a colour tag; what follows
        // the tag is not checked.
        EXPECT_NE(ui.selectItemInfo->text.find("\n<color=#ff7f00>"), std::string::npos);
        // Compares the last two characters. On a text shorter than that the subtraction would wrap
        // round and substr would throw.
        EXPECT_EQ(ui.selectSpeedText->text.substr(ui.selectSpeedText->text.size() - 2), "/s");
        ui.CloseSelectItemUI();
    }
    ui.CloseInventoryUI();
    game.Frames(20);
    EXPECT_FALSE(ui.inventoryUI->activeSelf());
    // Closing must leave no row active, neither in the list nor anywhere else.
    for (GameObject* r : game.engine.FindAllWithTag("InventorySlot")) EXPECT_FALSE(r->activeInHierarchy());
}

TEST_F(Inventory, InstallingFromTheDetailPanelEntersBuildMode) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    GameObject* stored = TestGame::AddStored("1_Chicken");
    UIManager& ui = TestGame::Ui();
    ui.OpenInventoryUI();
    // The item is chosen by setting buildObj directly, without going through its row. It must be
    // set before the detail panel opens, because the panel and the install button act on it.
    TestGame::Build().buildObj = stored;
    ui.OpenSelectItemUI();
    game.Do("tap InstallBtn");
    EXPECT_TRUE(TestGame::Build().buildMode);
    // Installing keeps hold of the same object and swaps the detail panel for the cancel button,
    // which is the way out of build mode.
    EXPECT_EQ(TestGame::Build().buildObj, stored);
    EXPECT_FALSE(ui.selectItemUI->activeSelf());
    EXPECT_TRUE(ui.cancelBtn->activeSelf());
    game.Frames(20);  // the inventory panel has popped out
    game.Do("tap CancelIcon");
    EXPECT_FALSE(TestGame::Build().buildMode);
    EXPECT_FALSE(ui.cancelBtn->activeSelf());
}

// Sixteen items fill a page of the inventory; the rest go on further pages, which its arrows turn.
TEST_F(Inventory, EachPageHoldsTwelveItemsInListOrderAndTheArrowsTurnThem) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // The items each shown row of the list stands for, in the order shown.
    auto shown = [](GameObject* list) {
        std::vector<GameObject*> items;
        // The children are walked in order, which is the order shown. Rows that are inactive are
        // skipped, so the result is the current page alone.
        for (GameObject* row : list->children())
            if (row->tag == "InventorySlot" && row->activeInHierarchy())
                items.push_back(row->GetComponent<InventorySlot>()->itemObj);
        return items;
    };
    // Twelve items still fit one page and the thirteenth starts a second; 25 need three. The cases
    // must stay in ascending order, because one game serves them all and items are only ever
    // added.
    struct Case {
        size_t items;
        int pages;
    } cases[] = {{10, 1}, {12, 1}, {13, 2}, {20, 2}, {25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        while (TestGame::Inv().items.size() < c.items) TestGame::AddStored("1_Rail");
        EXPECT_EQ(game.Do("tap InventoryBtn"), std::vector<json>{});
        game.Frames(20);  // the panel's pop-in
        GameObject* list = game.engine.FindWithTag("Inventory");
        ASSERT_NE(list, nullptr);
        auto* grid = list->GetComponent<InventoryGrid>();
        ASSERT_NE(grid, nullptr);
        // A reference and not a copy, taken after the panel has opened, since opening it sorts the
        // list.
        const std::vector<GameObject*>& items = TestGame::Inv().items;  // in list order once listed
        EXPECT_EQ(grid->PageCount(), c.pages);
        // With a single page there is nothing to turn, so the arrows and the page text are hidden.
        EXPECT_EQ(grid->prevBtn->activeSelf(), c.pages > 1);
        EXPECT_EQ(grid->nextBtn->activeSelf(), c.pages > 1);
        EXPECT_EQ(grid->pageText->gameObject->activeSelf(), c.pages > 1);
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            if (page > 1) {
                EXPECT_EQ(game.Do("tap NextPageBtn"), std::vector<json>{});
            }
            // The text is kept right even when it is hidden: a single page still reads "1 / 1".
            EXPECT_EQ(grid->pageText->text, std::to_string(page) + " / " + std::to_string(c.pages));
            // Page 3 of 25 items runs from 24 to min(25, 36) = 25, so it shows one item. The end
            // is capped because the last page is often not full.
            const size_t from = size_t(page - 1) * 12, to = std::min(items.size(), from + 12);
            EXPECT_EQ(shown(list),
                      std::vector<GameObject*>(items.begin() + long(from), items.begin() + long(to)));
        }
        if (c.pages > 1) {
            EXPECT_EQ(game.Do("tap NextPageBtn"), std::vector<json>{});  // past the last page: stays
            // The page field counts from 0 and the text from 1, so the last of three pages is 2
            // here.
            EXPECT_EQ(grid->page, c.pages - 1);
            // One tap fewer than there are pages leads from the last page back to the first.
            for (int i = 1; i < c.pages; ++i) EXPECT_EQ(game.Do("tap PrevPageBtn"), std::vector<json>{});
            EXPECT_EQ(grid->pageText->text, "1 / " + std::to_string(c.pages));
            EXPECT_EQ(shown(list), std::vector<GameObject*>(items.begin(), items.begin() + 12));
        }
        TestGame::Ui().CloseInventoryUI();
        game.Frames(20);
    }
}

TEST_F(Inventory, ANameOfTwoLinesWithAVariantLineStaysInsideItsCard) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // "Air Conditioner" wraps in a card; "Oven" and "Chicken & Cow" (two lines, no variant) do not
    // need the room.
    struct Case {
        const char* kind;
        bool threeLines;
    } cases[] = {{"3_Aircon(L)", true}, {"3_Oven_Blue", false}, {"1_ChickenCow", false}};
    for (const Case& c : cases) TestGame::AddStored(c.kind);
    TestGame::Ui().OpenInventoryUI();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        InventorySlot* row = nullptr;
        // Rows without an item are skipped before their record is read, as pooled rows carry the
        // tag too. The match is by objName because the label differs from the kind's name.
        for (GameObject* r : game.engine.FindAllWithTag("InventorySlot"))
            if (auto* s = r->GetComponent<InventorySlot>();
                s && s->itemObj && TestGame::Rec(s->itemObj)->objName == c.kind)
                row = s;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->threeLines, c.threeLines);
        // The positions matter only when a wrapped name and a variant line share the card.
        if (!c.threeLines) continue;
        // Lines of the 20 px title face are 24 px apart: two name lines, the variant under them, all
        // below the picture and the placed tab and above the card's foot (the card is 176 high).
        const float line = 24;
        const float nameY = row->itemName->gameObject->transform.localPosition.y;
        const float variantY = row->itemVariant->gameObject->transform.localPosition.y;
        // Positions are centres and y grows upwards, so half the height is taken off to reach the
        // lower edge. The tab's foot is found the same way, 15 below its centre.
        const float pictureFoot =
            row->itemImg->gameObject->transform.localPosition.y - row->itemImg->size.y / 2;
        const float tabFoot = row->equiImg->transform.localPosition.y - 15;
        // The two name lines reach 24 px below their centre and the variant 12 px above its own,
        // so the centres must be at least 24 + 12 = 36 px apart, or the lines overlap.
        EXPECT_GE(nameY - variantY, 1.5f * line);
        // The top of the name is one line above its centre, and it must stay below whichever of
        // the picture and the tab reaches lower.
        EXPECT_LE(nameY + line, std::min(pictureFoot, tabFoot));
        // The card's centre is at 0, so its foot is at -176 / 2 = -88, and the variant's lower
        // edge is half a line below its centre.
        EXPECT_GE(variantY - line / 2, -88.f);
    }
}
