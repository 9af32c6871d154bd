// The dollar store and the secret shop: prices, the secret shop's periods, its rows and refusals.
#include <algorithm>
#include <set>

#include "TestGame.h"
#include "content/Content.h"
#include "shops/GachaManager.h"
#include "shops/StoreManager.h"
#include "ui/CameraHandler.h"

namespace {
class Shops : public GameTest {
  protected:
    static SecretShopManager& S() { return *SecretShopManager::instance; }
    static StoreManager& Store() { return *StoreManager::instance; }
    static InventoryManager& Inv() { return TestGame::Inv(); }
    static PlayerManager& P() { return TestGame::Player(); }
    static bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
    // Runs the waiting period out: the shop opens on the next frame.
    static void Open(TestGame& game) {
        S().shopCnt = 0.01f;
        game.Frames(2);
        ASSERT_TRUE(S().isOpen);
    }
    // A row of the open shop made into the given offer.
    static ShopSlot* Row(size_t i, int grade, bool dollar) {
        ShopSlot* row = S().itemList.at(i);
        row->grade = grade;
        row->isDollar = dollar;
        row->ObjDollarCheck(dollar, grade);
        return row;
    }
    static size_t IdleRows() { return ObjectPool::instance->GetPoolItem("ShopSlot")->poolList.size(); }
};
}  // namespace

TEST_F(Shops, TheDollarStoreSellsItsOffersForFiftyDollarsEvenWhenFull) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Store().OpenShopBtn();
    EXPECT_FALSE(CameraHandler::instance->bDragging);
    P().dollar = 49;
    Store().BuyItem("1_Chicken");
    EXPECT_EQ(TestGame::Info(), "The amount is not enough.");
    EXPECT_EQ(Inv().items.size(), 10u);

    Inv().maxSpace = 10;  // full: the store does not ask for space
    P().dollar = 100;
    Store().BuyItem("1_Chicken");
    Store().BuyItem("1_Oven_Black");
    EXPECT_EQ(TestGame::Info(), "Purchase completed.");
    EXPECT_EQ(P().dollar, 0);
    ASSERT_EQ(Inv().items.size(), 12u);
    EXPECT_EQ(Inv().currentSpace, 12);
    EXPECT_EQ(Inv().items[10]->name, "1_Chicken");
    EXPECT_EQ(TestGame::Rec(Inv().items[11])->equipSlotNumber, 999);
    EXPECT_EQ(ReadPlayerData(dir / "Player.xml").records.back().dollar, 0);
    EXPECT_EQ(ReadInventoryData(dir / "Inventory.xml").records.size(), 12u);

    // Only what is on offer, and only what the pool can give: nothing is paid for anything else.
    TestGame::CloseInfo();
    P().dollar = 1000;
    Store().BuyItem("3_Aircon(L)");
    EXPECT_EQ(TestGame::Info(), "This item is not available right now.");
    Store().offers.push_back("9_Nothing");
    Store().BuyItem("9_Nothing");
    EXPECT_EQ(TestGame::Info(), "This item is not available right now.");
    EXPECT_EQ(P().dollar, 1000);
    EXPECT_EQ(Inv().items.size(), 12u);
    Store().CloseShopBtn();
    EXPECT_TRUE(CameraHandler::instance->bDragging);
}

TEST_F(Shops, TheSecretShopCountsDownThenOpensForTwoMinutes) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(S().openStdTime, 600);
    S().shopCnt = 600;
    game.Frame();
    EXPECT_EQ(S().shopCntText->text, "9:59");
    S().OpenShopBtn();  // the door is locked while it waits
    EXPECT_FALSE(Shown(S().secretShopUI));
    S().shopCnt = 605.5f;
    game.Frame();
    EXPECT_EQ(S().shopCntText->text, "10:5");
    S().shopCnt = 0.99f;
    game.Frame();
    EXPECT_EQ(S().shopCntText->text, "0:0");
    EXPECT_FALSE(S().isOpen);
    game.Frames(50);
    EXPECT_TRUE(S().isOpen);
    EXPECT_TRUE(S().isBtnActive);
    EXPECT_EQ(S().shopCntText->text, "OPEN");
    EXPECT_EQ(S().shopCnt, 600);
    game.Frame();
    // The bar is on a five-minute scale: the two minutes start it at 0.4.
    EXPECT_NEAR(S().fill->fillAmount, 0.4f, 0.001f);

    S().OpenShopBtn();
    EXPECT_TRUE(Shown(S().secretShopUI));
    ASSERT_EQ(S().itemList.size(), 7u);  // every family has every grade
    std::vector<std::string> offered;
    for (size_t i = 0; i < 7; ++i) {
        ShopSlot* row = S().itemList[i];
        EXPECT_TRUE(Shown(row->gameObject));
        const CatalogueEntry* e = GachaManager::instance->Find(row->itemName);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->engName, SecretShopManager::Families()[i]);
        EXPECT_EQ(e->grade, row->grade);
        // The description, not the abilities: its first sentences, as many as three lines hold.
        const Label& info = *row->itemInfoText;
        EXPECT_EQ(e->engInfo.rfind(info.text, 0), 0u) << info.text;
        EXPECT_LE(MeasureTextLines(info.text, info.fontSize, info.face, info.maxWidth), 3) << info.text;
        EXPECT_EQ(Shown(row->dollarObj), row->isDollar);
        EXPECT_EQ(Shown(row->goldObj), !row->isDollar);
        offered.push_back(row->itemName);
    }
    // Closed and opened again in the same period: the same offers.
    S().CloseShopBtn();
    S().OpenShopBtn();
    std::vector<std::string> again;
    for (ShopSlot* row : S().itemList) again.push_back(row->itemName);
    EXPECT_EQ(again, offered);

    game.Run(60);
    EXPECT_EQ(S().openShopCntText->text, std::to_string(int(S().openShopCnt)) + "s");
    EXPECT_NEAR(S().fill->fillAmount, 0.2f, 0.01f);  // 60 s left of the bar's 300
    game.Run(61);
    EXPECT_FALSE(S().isOpen);
    EXPECT_FALSE(Shown(S().secretShopUI));
    EXPECT_TRUE(S().itemList.empty());
    EXPECT_EQ(IdleRows(), 7u);
    EXPECT_TRUE(CameraHandler::instance->bDragging);  // the shop's panel held the camera
    // The next period starts with the whole wait, and its first opening rolls new rows.
    EXPECT_GT(S().shopCnt, 598);
    Open(game);
    S().OpenShopBtn();
    EXPECT_EQ(S().itemList.size(), 7u);
}

// The store's foot tells the wait as a clock ("1:03"); the door over the board keeps its own "1:3".
TEST_F(Shops, TheStoreTellsTheSecretShopsWaitAsAClock) {
    const struct {
        const char* lang;
        float left;
        const char* notice;
        const char* door;
    } cases[] = {
        {"en", 63.5f, "Secret shop opens in 1:03", "1:3"},
        {"en", 605.5f, "Secret shop opens in 10:05", "10:5"},
        {"en", 59.5f, "Secret shop opens in 0:59", "0:59"},
        {"kr", 63.5f, "비밀 상점 오픈까지 1:03", "1:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.notice);
        TestGame game(dir.path(), {.lang = c.lang});
        ASSERT_TRUE(game.Start());
        Store().OpenShopBtn();
        S().shopCnt = c.left;
        game.Frame();
        GameObject* text = game.engine.Find("SecretNotice")->FindChild("Text");
        EXPECT_EQ(text->GetComponent<Label>()->text, c.notice);
        EXPECT_EQ(S().shopCntText->text, c.door);
    }
}

TEST_F(Shops, ABoughtOfferLeavesTheListAndEachRowGoesBackOnce) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Open(game);
    S().OpenShopBtn();
    ShopSlot* gold = Row(3, 2, false);
    ShopSlot* dollar = Row(5, 3, true);
    EXPECT_EQ(gold->itemGoldPriceText->text, "50");
    EXPECT_EQ(dollar->itemDollarPriceText->text, "300,000");
    P().gold = 50;  // exactly the price
    P().dollar = 300000;
    const std::string goldItem = gold->itemName, dollarItem = dollar->itemName;
    gold->BuyDollarItem();  // the wrong button of a gold row sells nothing
    EXPECT_EQ(Inv().items.size(), 10u);
    gold->BuyGoldItem();
    EXPECT_EQ(TestGame::Info(), "Purchase completed.");
    dollar->BuyDollarItem();
    EXPECT_EQ(P().gold, 0);
    EXPECT_EQ(P().dollar, 0);
    ASSERT_EQ(Inv().items.size(), 12u);
    EXPECT_EQ(Inv().items[10]->name, goldItem);
    EXPECT_EQ(Inv().items[11]->name, dollarItem);
    EXPECT_FALSE(Shown(gold->gameObject));
    EXPECT_EQ(S().itemList.size(), 5u);
    for (ShopSlot* row : S().itemList) EXPECT_TRUE(Shown(row->gameObject));
    EXPECT_EQ(std::count(S().itemList.begin(), S().itemList.end(), gold), 0);
    // A second tap on a sold row finds it gone.
    P().gold = 50;
    gold->BuyGoldItem();
    EXPECT_EQ(P().gold, 50);

    game.Run(121);
    EXPECT_EQ(IdleRows(), 7u);
    const auto& idle = ObjectPool::instance->GetPoolItem("ShopSlot")->poolList;
    EXPECT_EQ(std::set<GameObject*>(idle.begin(), idle.end()).size(), idle.size());
}

TEST_F(Shops, EachPurchaseIsCountedBeforeTheNext) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Open(game);
    S().OpenShopBtn();
    Inv().maxSpace = 11;  // one free space
    P().gold = 1000;
    Row(0, 1, false)->BuyGoldItem();
    EXPECT_EQ(Inv().currentSpace, 11);
    ShopSlot* next = Row(0, 1, false);
    next->BuyGoldItem();
    EXPECT_EQ(TestGame::Info(), "Inventory is full.");
    EXPECT_TRUE(Shown(Inv().InvenExpansionUI));
    EXPECT_EQ(P().gold, 975);
    EXPECT_EQ(Inv().items.size(), 11u);
    EXPECT_TRUE(Shown(next->gameObject));
}

TEST_F(Shops, AnOfferThePoolCannotGiveCostsNothing) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Open(game);
    S().OpenShopBtn();
    ShopSlot* row = Row(1, 1, false);
    row->itemName = "9_Nothing";
    P().gold = 100;
    row->BuyGoldItem();
    EXPECT_EQ(TestGame::Info(), "This item is not available right now.");
    EXPECT_EQ(P().gold, 100);
    EXPECT_EQ(Inv().items.size(), 10u);
    EXPECT_TRUE(Shown(row->gameObject));
}

// The end of the open period closes the shop's panel; it lets the camera go only if that panel
// was what held it.
TEST_F(Shops, TheShopClosingLeavesOtherPanelsHoldingTheCamera) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Open(game);
    TestGame::Ui().OpenGachaUI();
    ASSERT_FALSE(CameraHandler::instance->bDragging);
    game.Run(121);
    EXPECT_FALSE(S().isOpen);
    EXPECT_FALSE(CameraHandler::instance->bDragging);
    EXPECT_TRUE(Shown(TestGame::Ui().gachaUI));
}

// A description longer than a row's three lines keeps its first whole sentences (the Korean
// rotating rail's runs to five lines), in both languages.
TEST_F(Shops, TheSecretShopsRowsTellTheirMachineInThreeLinesAtMost) {
    for (const char* lang : {"kr", "en"}) {
        SCOPED_TRACE(lang);
        TestGame game(dir.path(), {.lang = lang});
        ASSERT_TRUE(game.Start());
        Open(game);
        S().OpenShopBtn();
        ASSERT_FALSE(S().itemList.empty());
        for (ShopSlot* row : S().itemList) {
            const CatalogueEntry* e = GachaManager::instance->Find(row->itemName);
            ASSERT_NE(e, nullptr);
            const std::string& whole = std::string(lang) == "kr" ? e->info : e->engInfo;
            const Label& info = *row->itemInfoText;
            SCOPED_TRACE(info.text);
            EXPECT_FALSE(info.text.empty());
            EXPECT_EQ(whole.rfind(info.text, 0), 0u);
            const char after = info.text.size() < whole.size() ? whole[info.text.size()] : ' ';
            EXPECT_EQ(after, ' ') << "cut inside a sentence";
            EXPECT_LE(MeasureTextLines(info.text, info.fontSize, info.face, info.maxWidth), 3);
        }
    }
}
