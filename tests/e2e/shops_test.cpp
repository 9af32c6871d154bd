// A new game played through the shops by taps: earn dollars, draw a machine from the gacha and put
// it to work on a new floor, buy a rail from the dollar store and an offer from the secret shop,
// buy and wear a winter theme. Every balance and the inventory come out at what the panels said.
#include <set>

#include "TestGame.h"
#include "content/Content.h"
#include "core/LevelUpUI.h"
#include "selling/SalesLog.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/InventorySlot.h"
#include "shops/StoreManager.h"

namespace {
double Number(const Label* l) {
    std::string digits;
    for (char c : l->text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stod(digits);
}

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

const std::set<std::string> kProducers = {"Chicken", "Milk Cow", "Chicken & Cow", "Grinder"};
}  // namespace

TEST_F(GameTest, ANewGameBuysFromEveryShopAndPutsADrawnMachineToWork) {
    TestGame game(dir.path(), {.lang = "en", .seed = 11});
    ASSERT_TRUE(game.Start());
    PlayerManager& p = TestGame::Player();
    InventoryManager& inv = TestGame::Inv();
    GachaManager& gacha = *GachaManager::instance;
    double spentDollars = 0, spentGold = 0;
    std::vector<std::string> got;  // what the result panels and shops named, in order
    // Taps, as a player makes them: a level-up that came up meanwhile is closed first.
    auto play = [&game](const std::string& lines) {
        if (LevelUpUI::instance && Shown(LevelUpUI::instance->panel())) game.Do("tap LevelUpOkBtn\nwait 0.3");
        game.Do(lines);
    };

    // Earn, then draw machines (three boxes, the free one each time) until one is a producer.
    std::string drawn;
    for (int tries = 0; tries < 30 && drawn.empty(); ++tries) {
        for (int i = 0; i < 2000 && p.dollar < 35 * p.level; ++i) game.Run(5);
        play("tap GachaBtn");
        const double price = Number(gacha.machineAmountText);
        ASSERT_EQ(price, 35 * p.level);
        ASSERT_GE(p.dollar, price) << "not enough earned for draw " << tries;
        play("tap MachineBoxDollarBtn");
        spentDollars += price;
        ASSERT_TRUE(Shown(gacha.gachaUI2));
        play("tap SelectBtn0");
        ASSERT_TRUE(Shown(TestGame::Ui().gachaResultUI));
        got.push_back(TestGame::Ui().gachaItemName->text);
        const std::string kind = gacha.tempObjs[0]->engName;
        play("tap ResultOkBtn\ntap BoxCloseBtn\nwait 0.3\ntap GachaCloseBtn\nwait 0.3");
        if (kProducers.count(kind)) drawn = kind;
    }
    ASSERT_FALSE(drawn.empty());

    // A new floor, a rail from the dollar store on its first cell, and the producer on the rail.
    for (int i = 0; i < 2000 && (p.level < 3 || p.dollar < 60); ++i) game.Run(5);
    play("tap FloorsBtn");
    spentDollars += Number(BuildingManager::instance->amountText);
    play("tap CreateFloorBtn\ntap ShopBtn");
    const double railPrice =
        Number(game.engine.Find("StoreBuy_1_Rail")->FindChild("Amount")->GetComponent<Label>());
    EXPECT_EQ(railPrice, 50);
    play("tap StoreBuy_1_Rail\ncall InfoMessageManager.CloseInfoMessageUI\ntap StoreCloseBtn\nwait 0.3");
    spentDollars += railPrice;
    got.push_back("Rail");
    ASSERT_EQ(SlotManager::instance->slots.size(), 10u);
    // Installs a stored item of that name on the new floor's first cell: the inventory, its row,
    // the install button, the cell.
    auto install = [&](const std::string& engName) -> GameObject* {
        GameObject* item = nullptr;
        for (GameObject* o : inv.items)
            if (TestGame::Rec(o)->engName == engName && !TestGame::Rec(o)->isEquip) item = o;
        if (!item) return nullptr;
        play("tap InventoryBtn");
        for (GameObject* row : game.engine.FindAllWithTag("InventorySlot"))
            if (row->activeInHierarchy() && row->GetComponent<InventorySlot>()->itemObj == item)
                row->GetComponent<InventorySlot>()->OpenSelectItemUI();  // the row's tap
        play("tap InstallBtn\nwait 0.3\ntap slot 5");
        return item;
    };
    GameObject* rail = install("Rail");
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(TestGame::S(5)->rail, rail);
    GameObject* producer = install(drawn);
    ASSERT_NE(producer, nullptr);
    ASSERT_EQ(TestGame::S(5)->machine, producer);
    // It works: it wears with every item it puts out.
    MachineStatus* rec = TestGame::Rec(producer);
    EXPECT_EQ(rec->currentDurability, rec->maxDurability);
    game.Run(20);
    EXPECT_LT(rec->currentDurability, rec->maxDurability);

    // The secret shop opens after its wait; buy its first gold offer.
    p.gold += 200;  // as a gold purchase would give
    const double goldBefore = p.gold;
    auto* secret = SecretShopManager::instance;
    for (int i = 0; i < 70 && !secret->isBtnActive; ++i) game.Run(10);
    ASSERT_TRUE(secret->isBtnActive);
    EXPECT_EQ(secret->shopCntText->text, "OPEN");
    play("tap SecretShopBtn");
    ASSERT_TRUE(Shown(secret->secretShopUI));
    ShopSlot* offer = nullptr;
    for (ShopSlot* row : secret->itemList)
        if (!row->isDollar && !offer) offer = row;
    ASSERT_NE(offer, nullptr);
    const double offerPrice = Number(offer->itemGoldPriceText);
    const std::string offerName = offer->itemNameText->text;
    play("tap " + offer->goldObj->name + "\ncall InfoMessageManager.CloseInfoMessageUI\ntap SecretCloseBtn");
    spentGold += offerPrice;
    got.push_back(offerName);

    // A winter theme, bought and worn from the settings.
    play("tap SettingsBtn\ntap ThemeBtn");
    ASSERT_TRUE(Shown(TestGame::Ui().themeUI));
    play("tap BuySnowNightBtn\ncall InfoMessageManager.CloseInfoMessageUI\ntap ApplyThemeBtn1");
    spentGold += 50;
    EXPECT_EQ(BuildingManager::instance->themeNum, 1);
    EXPECT_TRUE(BuildingManager::instance->snow->isPlaying());
    play("call InfoMessageManager.CloseInfoMessageUI\ntap ThemeCloseBtn");

    // Dollars: the new game's 300 and every sale, less what the panels asked; gold likewise.
    const SalesLog& log = SalesLog::Get();
    EXPECT_EQ(p.dollar, 300 + double(log.dollars()) - spentDollars);
    EXPECT_EQ(p.gold, goldBefore + double(log.gold()) - spentGold);
    // The inventory: the ten starting items and one item per purchase, named as the panels named them.
    std::multiset<std::string> owned, expected(got.begin(), got.end());
    for (const char* start : {"Milk Cow", "Chicken", "Black Grinder", "White Kneader", "Black Oven"})
        expected.insert(start);
    for (int i = 0; i < 5; ++i) expected.insert("Rail");
    for (GameObject* o : inv.items) {
        const MachineStatus* m = TestGame::Rec(o);
        owned.insert(OneLineName(m->engName, content::Kinds().Find(m->objName), false));
    }
    EXPECT_EQ(owned, expected);
    // And the files say the same.
    auto player = ReadPlayerData(dir / "Player.xml");
    ASSERT_TRUE(player.ok());
    EXPECT_EQ(player.records.back().dollar, p.dollar);
    EXPECT_EQ(player.records.back().gold, p.gold);
    EXPECT_EQ(ReadInventoryData(dir / "Inventory.xml").records.size(), inv.items.size());
    EXPECT_EQ(ReadBuildingData(dir / "Building.xml").records.back().themeNum, 1);
}
