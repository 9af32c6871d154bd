// The gacha: prices, the three-box draw and its second box, the single draw, refusals, and what a
// delivered object looks like.
#include <functional>
#include <map>
#include <set>

#include "TestGame.h"
#include "ads/AdsTestKit.h"
#include "board/BoardActions.h"
#include "content/Content.h"
#include "core/LevelUpUI.h"
#include "machines/KneaderController.h"
#include "shops/GachaManager.h"
#include "shops/GachaOdds.h"
#include "shops/StoreManager.h"
#include "ui/UIAnimation.h"

namespace {
// The accessors read the singleton pointers at each call, so they follow the current game even in
// tests that start several games in turn. Shown, Opened and OffersSecond judge the draw by what is
// visible on the screen, while SavedDollars reads the player file, so a test can tell money held
// in memory from money already written.
class Gacha : public GameTest {
  protected:
    static GachaManager& G() { return *GachaManager::instance; }
    static InventoryManager& Inv() { return TestGame::Inv(); }
    static PlayerManager& P() { return TestGame::Player(); }
    // A null object counts as not shown. The whole parent chain must be active, so a button left
    // switched on under a closed panel is not shown either.
    static bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
    // A box counts as open once its result text is visible. The index must be 0 to 2: there is no
    // range check, and a negative one turns into a huge size_t.
    static bool Opened(int b) { return Shown(G().getTexts[size_t(b)]); }
    // True only when both the advert and the gold button are visible. Expecting it to be false is
    // therefore the weaker check, as one hidden button is enough.
    static bool OffersSecond(int b) {
        return Shown(G().adBtns[size_t(b)]) && Shown(G().goldBarBtns[size_t(b)]);
    }
    // Takes the last record of the file on disk, so the file must exist and hold at least one
    // record.
    double SavedDollars() const { return ReadPlayerData(dir / "Player.xml").records.back().dollar; }
    // A paid machine three-box draw in dollars, the panel of any earlier one closed first.
    static void NewDraw(TestGame& game) {
        // A visible first select button means a paid draw still waits for its free box, and such a
        // draw refuses to close. Opening box 0 first lets the close on the next line work, at the
        // cost of one more delivered item.
        if (Shown(G().selectBtns[0])) G().SelectBtn(0);
        G().CloseGachaBG_UI();
        game.Frames(15);  // the panel's closing motion
        P().dollar = gacha::BoxPrice(P().level);
        // The dollars are exactly one draw's price, but gold is plentiful. A gold button that
        // wrongly works would then have something to take, and the change would show.
        P().gold = 100;
        TestGame::CloseInfo();
        G().OpenGachaBG_UI(0);
    }
};
}  // namespace

// At these levels a box draw costs 35 and a single draw 50 times the level. Floats between 2^25
// and 2^26 are 4 apart: 34,999,965 goes to the nearer 34,999,964, while 49,999,950 lies midway
// between 49,999,948 and 49,999,952 and rounds to the latter, whose last bit is even.
TEST_F(Gacha, PricesFollowTheLevelInSinglePrecision) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    struct Case {
        float level;
        double box, single;
        const char *boxLabel, *singleLabel;
    } cases[] = {
        {1, 35, 50, "35", "50"},
        {3, 105, 150, "105", "150"},
        // 34 999 965 and 49 999 950 are not floats: the prices round as the game has always had them.
        {999999, 34999964, 49999952, "34,999,964", "49,999,952"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TestGame::Grant(c.level, c.box);  // exactly the price is enough
        // The panel is opened anew in each case because the level has just changed, and the labels
        // are compared with the price at that level.
        TestGame::Ui().OpenGachaUI();
        EXPECT_EQ(G().machineAmountText->text, c.boxLabel);
        EXPECT_EQ(G().railAmountText->text, c.boxLabel);
        EXPECT_EQ(G().machineSingleAmountText->text, c.singleLabel);
        G().OpenGachaBG_UI(2);
        // The purse held exactly the labelled price, so zero shows that the label and the charge
        // are rounded alike. A charge one step higher would be refused, and one step lower would
        // leave a remainder.
        EXPECT_EQ(P().dollar, 0);
        // The free box has to be opened before the panel agrees to close, and the next case needs
        // it closed.
        G().SelectBtn(0);
        G().CloseGachaBG_UI();
        game.Frames(15);
        P().dollar = c.single;
        G().NormalMachineGachaBtn();
        EXPECT_EQ(P().dollar, 0);
        TestGame::Ui().CloseGachaResultUI();
    }
    // Ten starting items plus two deliveries, one from the boxes and one single, in each of three
    // cases: 10 + 3 * 2 = 16, still under the starting capacity of 20.
    EXPECT_EQ(Inv().items.size(), 16u);
}

TEST_F(Gacha, AFreeBoxThenOneForGoldAndTheThirdStaysShut) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(1, 35);
    // Exactly the price of a second box, so a successful purchase ends at zero.
    P().gold = 5;
    TestGame::Ui().OpenGachaUI();
    G().OpenGachaBG_UI(0);
    EXPECT_EQ(P().dollar, 0);
    EXPECT_EQ(UIAnimation::instance->lastTrigger, "GachaUI2_Open");
    ASSERT_EQ(G().tempObjs.size(), 3u);
    // While the draw is untouched each box can be picked as the free one, and no box is open or
    // offered for gold or an advert.
    for (int b = 0; b < 3; ++b) {
        EXPECT_TRUE(Shown(G().selectBtns[size_t(b)]));
        EXPECT_FALSE(OffersSecond(b) || Opened(b));
    }
    EXPECT_FALSE(Shown(G().closeBtn));
    // Until a box is open the player file keeps the money: a game ended now loses nothing.
    EXPECT_EQ(SavedDollars(), 35);

    // The name is copied before the box is opened, to show that the contents are settled when the
    // draw is paid and not when a box is tapped. The copy also outlives tempObjs, which closing
    // the panel empties.
    const std::string first = G().tempObjs[1]->name;
    G().SelectBtn(1);
    // Opening the free box is what writes the payment: the file goes from 35 to 0 here, though the
    // purse in memory was empty since the draw.
    EXPECT_EQ(SavedDollars(), 0);
    ASSERT_EQ(Inv().items.size(), 11u);
    // A delivery is appended, so the newest item is at the back of the list.
    GameObject* got = Inv().items.back();
    EXPECT_EQ(got->name, first);
    EXPECT_FALSE(got->activeSelf());
    // An item that is not placed carries 999 as its slot number, together with a false isEquip.
    // Both are checked, since they have to agree.
    EXPECT_EQ(TestGame::Rec(got)->equipSlotNumber, 999);
    EXPECT_FALSE(TestGame::Rec(got)->isEquip);
    EXPECT_EQ(TestGame::Ui().itemNumText->text, "Number of items : 11 / 20");
    EXPECT_TRUE(Shown(TestGame::Ui().gachaResultUI));
    EXPECT_EQ(TestGame::Ui().gachaItemName->text,
              OneLineName(G().tempObjs[1]->engName, G().tempObjs[1], false));
    EXPECT_TRUE(Opened(1));
    // Only the two boxes still shut go on offer; box 1 has just been opened.
    EXPECT_TRUE(OffersSecond(0) && OffersSecond(2));
    EXPECT_TRUE(Shown(G().closeBtn));

    TestGame::Ui().CloseGachaResultUI();
    const std::string second = G().tempObjs[2]->name;
    G().GoldBarBtn(2);
    EXPECT_EQ(P().gold, 0);
    ASSERT_EQ(Inv().items.size(), 12u);
    EXPECT_EQ(Inv().items.back()->name, second);
    EXPECT_TRUE(Opened(2));
    // One second box is the limit. Box 0 is still shut here, yet it loses its buttons along with
    // the others.
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(OffersSecond(b));
    EXPECT_FALSE(Opened(0));

    G().CloseGachaBG_UI();
    EXPECT_TRUE(G().tempObjs.empty());
    EXPECT_EQ(UIAnimation::instance->lastTrigger, "GachaUI2_Close");
    // The test never saves by itself, so the file shows that the deliveries were stored: 10
    // starting items, the free box and the gold box make 12.
    auto saved = ReadInventoryData(dir / "Inventory.xml");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.records.size(), 12u);
}

// Each three-box draw charges its own currency, and only that: held while the boxes are shut,
// in the player file with the free box.
TEST_F(Gacha, EachThreeBoxDrawChargesItsOwnCurrency) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Inv().maxSpace = 1000;
    struct Case {
        int kind;
        const char* what;
        // Dollar prices grow with the level, 35 * 4 = 140. The gold price is 25 here at level 4,
        // and the refusal cases at level 1 turn down 24.
        double dollars, gold;  // what it costs at level 4
    } cases[] = {
        {0, "machines for dollars", 140, 0},
        {1, "machines for gold", 0, 25},
        {2, "rails for dollars", 140, 0},
        {3, "rails for gold", 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both purses hold more than any price in the table, so a charge to the wrong currency
        // appears as a difference and not as a refusal.
        TestGame::Grant(4, 1000);
        P().gold = 100;
        // Saving first puts the uncharged 1000 dollars and 100 gold in the file. The values read
        // after the free box can then only be right if opening it saved again.
        P().Save();
        G().OpenGachaBG_UI(c.kind);
        ASSERT_EQ(G().tempObjs.size(), 3u);
        EXPECT_EQ(P().dollar, 1000 - c.dollars);
        EXPECT_EQ(P().gold, 100 - c.gold);
        G().SelectBtn(0);
        // at(0) throws if the file has no record, where plain indexing would read past the end.
        const PlayerData saved = ReadPlayerData(dir / "Player.xml").records.at(0);
        EXPECT_EQ(saved.dollar, 1000 - c.dollars);
        EXPECT_EQ(saved.gold, 100 - c.gold);
        TestGame::Ui().CloseGachaResultUI();
        G().CloseGachaBG_UI();
        game.Frames(15);
    }
}

// Until the free box is open the paid draw stays on the screen: neither its close operation nor the
// back key throws it away.
TEST_F(Gacha, APaidDrawStaysUntilItsFreeBoxIsOpen) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(1, 35);
    TestGame::Ui().OpenGachaUI();
    G().OpenGachaBG_UI(0);
    ASSERT_EQ(G().tempObjs.size(), 3u);
    // A copy of the entry pointers in box order. Comparing it after each attempt catches boxes
    // that were drawn again, reordered or cleared, and not just a panel that vanished.
    const std::vector<const CatalogueEntry*> boxes = G().tempObjs;
    const std::function<void()> closes[] = {[] { G().CloseGachaBG_UI(); },
                                            [&] {
                                                // The key press is only queued as input, so a frame
                                                // must run before the game can react to it.
                                                game.engine.input().BackKey();
                                                game.Frame();
                                            }};
    // Both attempts run against the same draw, so the second also shows that the first left
    // everything usable.
    for (const auto& close : closes) {
        close();
        game.Frames(15);
        EXPECT_TRUE(Shown(G().gachaUI2));
        EXPECT_EQ(G().tempObjs, boxes);
        for (GameObject* b : G().selectBtns) EXPECT_TRUE(Shown(b));
    }
    // The back key must not fall through to leaving the game when the panel declines to close.
    EXPECT_FALSE(game.engine.quitRequested());
    // After the refused closes the draw still works as paid: box 2 gives what it held from the
    // start, and only now does the payment reach the file.
    G().SelectBtn(2);
    ASSERT_EQ(Inv().items.size(), 11u);
    EXPECT_EQ(Inv().items.back()->name, boxes[2]->name);
    EXPECT_EQ(SavedDollars(), 0);
}

// A late or repeated advert reward, a second tap, a box that is not there: none gives anything.
TEST_F(Gacha, ABoxOpensOnlyWhileItsButtonIsOnOffer) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // The extra space is needed. The first seven cases deliver ten objects, counting the free
    // boxes that NewDraw opens to clear a pending draw, which would bring the ten starting items
    // to the usual limit of 20. The eighth draw would then be refused for lack of space.
    Inv().maxSpace = 1000;
    // In each case the first function brings a fresh draw to a legitimate state, and the second
    // makes the call that arrives too early, too late or twice. AdBtn is called directly because
    // it acts as the reward itself, without the advert that RequestAdvert would start.
    struct Case {
        const char* what;
        std::function<void()> before;  // after a fresh paid draw
        std::function<void()> late;    // must change nothing
    } cases[] = {
        {"an advert reward before the free box", [] {}, [] { G().AdBtn(0); }},
        {"gold before the free box", [] {}, [] { G().GoldBarBtn(2); }},
        {"a second free box", [] { G().SelectBtn(0); }, [] { G().SelectBtn(1); }},
        {"an advert reward for the free box", [] { G().SelectBtn(1); }, [] { G().AdBtn(1); }},
        {"a repeated advert reward",
         [] {
             G().SelectBtn(0);
             G().AdBtn(2);
         },
         [] { G().AdBtn(2); }},
        {"a late reward for the third box",
         [] {
             G().SelectBtn(0);
             G().AdBtn(2);
         },
         [] { G().AdBtn(1); }},
        {"gold after an advert",
         [] {
             G().SelectBtn(0);
             G().AdBtn(2);
         },
         [] { G().GoldBarBtn(1); }},
        {"a reward once the panel closed",
         [] {
             G().SelectBtn(0);
             G().CloseGachaBG_UI();
         },
         [] { G().AdBtn(1); }},
        {"boxes that do not exist", [] { G().SelectBtn(0); },
         [] {
             // The valid boxes are 0 to 2, so these indices lie below the range, just past it and
             // well past it. They are used with the free box already open, when a second box would
             // otherwise be allowed.
             for (int b : {-1, 3, 7}) {
                 G().AdBtn(b);
                 G().GoldBarBtn(b);
                 G().SelectBtn(b);
                 G().OpenResultGachaUI(b);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDraw(game);
        ASSERT_EQ(G().tempObjs.size(), 3u);
        c.before();
        // The counts are taken after the preparation, because that step may rightly deliver one or
        // two objects. Only what the late call changes is measured.
        const size_t items = Inv().items.size();
        const double gold = P().gold;
        c.late();
        EXPECT_EQ(Inv().items.size(), items);
        EXPECT_EQ(P().gold, gold);
    }
}

TEST_F(Gacha, WithOneFreeSpaceTheSecondBoxWaitsForMoreSpace) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // With ten starting items this leaves exactly one space, which the free box uses up.
    Inv().maxSpace = 11;
    TestGame::Grant(1, 35);
    // Twice the price of a second box, so money cannot be the reason for a refusal, and the
    // purchase at the end leaves 5.
    P().gold = 10;
    G().OpenGachaBG_UI(0);
    ASSERT_EQ(G().tempObjs.size(), 3u);
    G().SelectBtn(0);
    EXPECT_EQ(Inv().currentSpace, 11);
    TestGame::Ui().CloseGachaResultUI();
    // The gold button, the request for an advert and the reward itself each check the space. The
    // reward needs its own check because it can be called without a request before it.
    for (auto open : {&GachaManager::GoldBarBtn, &GachaManager::RequestAdvert, &GachaManager::AdBtn}) {
        // The message and the expansion panel are cleared in each round. Otherwise the second and
        // third ways would pass on what the first one left on the screen.
        TestGame::CloseInfo();
        Inv().CloseInvenExpansionUI();
        (G().*open)(1);
        EXPECT_EQ(TestGame::Info(), "Inventory is full.");
        EXPECT_TRUE(Shown(Inv().InvenExpansionUI));
        EXPECT_EQ(P().gold, 10);
        EXPECT_EQ(Inv().items.size(), 11u);
        // The refusal must not use up the offer, as the same box is bought below.
        EXPECT_TRUE(OffersSecond(1));
    }
    // With a space bought the same box opens.
    Inv().maxSpace = 12;
    // The draw was never closed, so the box bought now belongs to the draw paid at the start: 10 -
    // 5 = 5 gold left and a twelfth item.
    G().GoldBarBtn(1);
    EXPECT_EQ(P().gold, 5);
    EXPECT_EQ(Inv().items.size(), 12u);
}

TEST_F(Gacha, FourGoldDoNotOpenTheSecondBox) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(1, 35);
    // One short of the 5 gold that a second box costs.
    P().gold = 4;
    G().OpenGachaBG_UI(2);
    G().SelectBtn(2);
    TestGame::Ui().CloseGachaResultUI();
    G().GoldBarBtn(0);
    EXPECT_EQ(TestGame::Info(), "The amount is not enough.");
    EXPECT_EQ(P().gold, 4);
    EXPECT_FALSE(Opened(0));
    // Box 2 was the free one, so boxes 0 and 1 are the ones left. A refused purchase leaves both
    // on offer.
    EXPECT_TRUE(OffersSecond(0) && OffersSecond(1));
}

// The second box for an advert: watched to the end, it opens and costs nothing; with no advert to
// be had the player is told, and nothing is given or taken.
TEST_F(Gacha, AWatchedAdvertOpensTheSecondBoxAndNoAdvertOpensNothing) {
    for (const bool advertsReady : {true, false}) {
        SCOPED_TRACE(advertsReady ? "adverts ready" : "no advert");
        // Each round gets its own folder, so the second game does not load the player and
        // inventory saved by the first.
        TestFolder folder;
        // Both entries of the list get the same mode, so in the second round there is no ready one
        // to fall back on.
        const adverts::Mode mode = advertsReady ? adverts::Mode::Ready : adverts::Mode::Unready;
        AdsGame game(folder.path(), "en", {mode, mode});
        ASSERT_TRUE(game.StartPlaying());
        TestGame::Grant(1, 35);
        // Too little gold for a second box. If box 0 opens, the advert opened it, and the
        // unchanged 4 at the end shows that nothing was charged.
        P().gold = 4;
        G().OpenGachaBG_UI(2);
        G().SelectBtn(2);
        TestGame::Ui().CloseGachaResultUI();
        // Counted after the free box, so the difference below comes from the advert alone.
        const size_t items = Inv().items.size();
        G().RequestAdvert(0);
        if (advertsReady) {
            ASSERT_TRUE(AdsGame::CardShown());
            game.WatchToTheEnd();
            EXPECT_TRUE(Opened(0));
            EXPECT_FALSE(OffersSecond(1)) << "a second advert box after the first";
            EXPECT_EQ(Inv().items.size(), items + 1);
        } else {
            EXPECT_EQ(TestGame::Info(), "Ad failed to load");
            EXPECT_FALSE(Opened(0));
            // A failed advert leaves the box on offer, so the player can try again or pay in gold.
            EXPECT_TRUE(OffersSecond(0));
            EXPECT_EQ(Inv().items.size(), items);
        }
        EXPECT_EQ(P().gold, 4);
    }
}

// The colour or flavour the Korean names carry ("블랙 오븐") is in the English names too wherever a
// kind is named on its own: the machine panel, the draw result, the secret shop, the odds page. A
// row of the odds page that stands for several colours names none.
TEST_F(Gacha, EveryPanelNamesTheColourOrFlavourInBothLanguages) {
    // Each language has its own expected names, keyed by the catalogue name that does not change
    // with the language. The names are compared whole, so "Oven" is not satisfied by "Black Oven".
    const struct {
        const char* lang;
        const char* oven;  // the starting 1_Oven_Black
        std::map<std::string, std::string> fountains;
        const char* ovens;  // the odds page's row of five grade 1 ovens
    } cases[] = {
        {"en",
         "Black Oven",
         {{"1_StrawBerryCreamFountain", "Strawberry Fountain"},
          {"2_ChocoCreamFountain", "Choco Fountain"},
          {"3_WhippingCreamFountain", "Cream Fountain"}},
         "Oven"},
        {"kr",
         "블랙 오븐",
         {{"1_StrawBerryCreamFountain", "딸기 크림 분수"},
          {"2_ChocoCreamFountain", "초코 크림 분수"},
          {"3_WhippingCreamFountain", "휘핑크림 분수"}},
         "오븐"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        TestFolder folder;
        TestGame game(folder.path(), {.lang = c.lang});
        ASSERT_TRUE(game.Start());
        game.Do("tap slot 4");
        EXPECT_EQ(TestGame::Ui().slotItemMachineName->text, c.oven);
        TestGame::Ui().CloseSlotItemInfoUI();

        TestGame::Grant(1, 35);
        G().OpenGachaBG_UI(0);
        // The box is overwritten after the draw is paid and before it is opened. This works
        // because opening reads the entry from tempObjs, and it makes the result certain without
        // relying on the random draw.
        G().tempObjs[0] = G().Find("1_StrawBerryCreamFountain");
        G().SelectBtn(0);
        EXPECT_EQ(TestGame::Ui().gachaItemName->text, c.fountains.at("1_StrawBerryCreamFountain"));
        TestGame::Ui().CloseGachaResultUI();
        G().CloseGachaBG_UI();
        game.Frames(15);

        SecretShopManager& secret = *SecretShopManager::instance;
        secret.shopCnt = 0.01f;
        game.Frames(2);
        secret.OpenShopBtn();
        // The shop offers one of the three fountains, and the test does not fix which. The name is
        // therefore looked up by the row's own kind, and the count makes sure that the loop
        // compared something.
        int fountainRows = 0;
        for (ShopSlot* row : secret.itemList) {
            if (!c.fountains.count(row->itemName)) continue;
            ++fountainRows;
            EXPECT_EQ(row->itemNameText->text, c.fountains.at(row->itemName));
        }
        EXPECT_EQ(fountainRows, 1);
        secret.CloseShopBtn();

        TestGame::Ui().OpenGachaUI();
        game.Run(0.3);
        game.Do("tap OddsBtn");
        std::set<std::string> names;  // the odds page's kinds of grade 1 machines
        // Collects the visible labels whose parent's name starts with "KindRow"; rfind with
        // position 0 is a prefix test. Both label names are accepted, and the set drops repeats,
        // which does not matter as only presence is asked below.
        for (auto& o : game.engine.Objects())
            if ((o->name == "Name" || o->name == "KeyedName") && o->activeInHierarchy() && o->parent() &&
                o->parent()->name.rfind("KindRow", 0) == 0)
                names.insert(o->GetComponent<Label>()->text);
        EXPECT_TRUE(names.count(c.fountains.at("1_StrawBerryCreamFountain")))
            << ::testing::PrintToString(names);
        EXPECT_TRUE(names.count(c.ovens)) << ::testing::PrintToString(names);
        // The row for several ovens must use the plain name, so the black oven's full name may not
        // appear. The fountain above keeps its flavour because its row stands for one kind.
        EXPECT_FALSE(names.count(c.oven));
    }
}

TEST_F(Gacha, RefusedDrawsTakeNothing) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // At level 1 three boxes cost 35 dollars, a single draw 50, and either costs 25 gold, so each
    // money case is one short. The two full cases have ample money and a capacity equal to the ten
    // starting items, so only space can refuse them. The valid three-box draws are 0 to 3, which
    // makes 4 the first unknown one.
    struct Case {
        const char* what;
        int maxSpace;
        double dollars, gold;
        std::function<void()> draw;
        const char* told;
        bool expansion;
    } cases[] = {
        {"full, three boxes", 10, 1000, 100, [] { G().OpenGachaBG_UI(0); }, "Inventory is full.", true},
        {"full, single", 10, 1000, 100, [] { G().GoldRailGachaBtn(); }, "Inventory is full.", true},
        {"34 dollars", 20, 34, 0, [] { G().OpenGachaBG_UI(2); }, "The amount is not enough.", false},
        {"49 dollars", 20, 49, 0, [] { G().NormalRailGachaBtn(); }, "The amount is not enough.", false},
        {"24 gold", 20, 1000, 24, [] { G().OpenGachaBG_UI(3); }, "The amount is not enough.", false},
        {"24 gold, single", 20, 1000, 24, [] { G().GoldMachineGachaBtn(); }, "The amount is not enough.",
         false},
        {"no such draw", 20, 1000, 100, [] { G().OpenGachaBG_UI(4); }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before showed, so that its message and expansion panel are not
        // taken for this one's.
        TestGame::CloseInfo();
        Inv().CloseInvenExpansionUI();
        Inv().maxSpace = c.maxSpace;
        TestGame::Grant(1, c.dollars);
        P().gold = c.gold;
        c.draw();
        EXPECT_EQ(TestGame::Info(), c.told);
        // The offer of more space belongs to a full inventory only. A lack of money must not open
        // it.
        EXPECT_EQ(Shown(Inv().InvenExpansionUI), c.expansion);
        EXPECT_EQ(P().dollar, c.dollars);
        EXPECT_EQ(P().gold, c.gold);
        EXPECT_EQ(Inv().items.size(), 10u);
        EXPECT_FALSE(Shown(G().gachaUI2));
    }
}

// A draw that needs entries the catalogue list lacks is refused before anything is paid.
TEST_F(Gacha, ADrawWithNothingToGiveIsRefusedBeforePaying) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    G().gachaObjs.clear();
    // Leaves only grade 1 machines. That rules out both rail draws, which need rails, and the gold
    // machine draws, which need grade 2 or higher.
    for (const CatalogueEntry* e : CatalogueList())
        if (!e->isRail && e->grade == 1) G().gachaObjs.push_back(e);
    // Each lambda has a type of its own, so they are wrapped in std::function to give the list one
    // element type.
    for (auto draw : {std::function<void()>([] { G().OpenGachaBG_UI(1); }),
                      std::function<void()>([] { G().GoldMachineGachaBtn(); }),
                      std::function<void()>([] { G().OpenGachaBG_UI(2); }),
                      std::function<void()>([] { G().NormalRailGachaBtn(); })}) {
        TestGame::CloseInfo();
        // Enough of both currencies for each of the four draws, so the missing entries are the
        // only possible reason to refuse.
        TestGame::Grant(1, 1000);
        P().gold = 100;
        draw();
        EXPECT_EQ(TestGame::Info(), "This draw is not available right now.");
        EXPECT_EQ(P().dollar, 1000);
        EXPECT_EQ(P().gold, 100);
        EXPECT_TRUE(G().tempObjs.empty());
        EXPECT_FALSE(Shown(G().gachaUI2));
        EXPECT_EQ(Inv().items.size(), 10u);
    }
    // A draw whose boxes get grades the list lacks is refused whole, never paid for fewer boxes.
    Inv().maxSpace = 1000;
    // A dollar draw picks its grades at random, and this list can fill it only when all three
    // boxes get grade 1. Both outcomes have to occur within the 30 tries, or one of the two
    // branches would go unchecked.
    int refused = 0, drawn = 0;
    for (int i = 0; i < 30; ++i) {
        TestGame::CloseInfo();
        P().dollar = 35;
        G().OpenGachaBG_UI(0);
        // The purse is set to the exact price before each try, so 35 left over means refused and 0
        // means paid. There is nothing in between.
        if (P().dollar == 35) {
            ++refused;
            EXPECT_TRUE(G().tempObjs.empty());
            continue;
        }
        ++drawn;
        ASSERT_EQ(G().tempObjs.size(), 3u);
        // A paid draw has to be opened before it can be closed, or it would still be on the screen
        // in the next try.
        G().SelectBtn(0);
        G().CloseGachaBG_UI();
        game.Frames(15);
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(drawn, 0);
    // What the list holds is still drawn.
    const size_t before = Inv().items.size();
    P().dollar = 50;
    // Unlike the three-box draw, this single draw has to succeed at the first attempt with only
    // grade 1 machines in the list.
    G().NormalMachineGachaBtn();
    ASSERT_EQ(Inv().items.size(), before + 1);
    EXPECT_EQ(TestGame::Rec(Inv().items.back())->grade, 1);
}

TEST_F(Gacha, GoldBoxesNeverHoldGradeOne) {
    // A fixed seed gives the same 60 draws, or 180 boxes, in each run.
    TestGame game(dir.path(), {.lang = "en", .seed = 99});
    ASSERT_TRUE(game.Start());
    Inv().maxSpace = 1000;
    for (int i = 0; i < 60; ++i) {
        // The close button shows only after the free box is open, so the first round, with no draw
        // yet, skips the close.
        if (Shown(G().closeBtn)) G().CloseGachaBG_UI();
        game.Frames(10);
        P().gold = 25;
        // Even rounds draw machines and odd rounds rails, both for gold. Since i % 3 picks the box
        // to open, six rounds pair each sort of draw with each box.
        G().OpenGachaBG_UI(i % 2 ? 3 : 1);
        ASSERT_EQ(G().tempObjs.size(), 3u);
        for (const CatalogueEntry* e : G().tempObjs) {
            EXPECT_GT(e->grade, 1) << e->name;
            EXPECT_EQ(e->isRail, i % 2 == 1) << e->name;
        }
        G().SelectBtn(i % 3);
    }
}

// However it was worn, set and filled when it was sold, a delivered object is new.
TEST_F(Gacha, EveryDeliveryIsAsTheCatalogueMakesIt) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    Inv().maxSpace = 1000;
    const std::string kind = "1_Kneader_White";
    // Four ways for an object to reach the inventory. Each must deliver exactly the kind under
    // test as its last item, and those that narrow gachaObjs put the full list back for the next
    // case.
    struct Case {
        const char* what;
        std::function<void()> deliver;
    } cases[] = {
        {"dollar store", [&] { StoreManager::instance->BuyItem(kind); }},
        {"single draw",
         [&] {
             // With a single kind in the list the draw has no other choice.
             G().gachaObjs = {content::Kinds().Find(kind)};
             G().NormalMachineGachaBtn();
             G().gachaObjs = CatalogueList();
         }},
        {"three boxes",
         [&] {
             // The only grade-1 machine is the kneader: draw until a box holds one.
             G().gachaObjs = {content::Kinds().Find(kind), content::Kinds().Find("2_Kneader_Black"),
                              content::Kinds().Find("3_Kneader_Black")};
             // The list has one kneader of each grade, so a draw can always be filled and a grade
             // 1 box must hold the wanted kind. A draw without one still has to open box 0 before
             // it can close, but that delivers another kind and leaves the worn kneader in the
             // pool.
             for (int tries = 0; tries < 50; ++tries) {
                 P().dollar = 35;
                 G().OpenGachaBG_UI(0);
                 int b = 0;
                 while (b < 3 && G().tempObjs[size_t(b)]->name != kind) ++b;
                 G().SelectBtn(b < 3 ? b : 0);
                 G().CloseGachaBG_UI();
                 game.Frames(15);
                 if (b < 3) break;
             }
             G().gachaObjs = CatalogueList();
         }},
        {"development aid",
         [&] {
             G().gachaObjs = {content::Kinds().Find(kind)};
             // The aid fills all the free space, so leaving room for one object makes it deliver
             // exactly one.
             Inv().maxSpace = Inv().currentSpace + 1;
             G().Test();
             Inv().maxSpace = 1000;
             G().gachaObjs = CatalogueList();
         }},
    };
    // The same object goes through all four cases: each sells it to the pool and must get it back,
    // so the pointer stays good for the next round.
    GameObject* worn = TestGame::S(3)->machine;  // the starting line's kneader
    ASSERT_TRUE(worn && worn->name == kind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Frames(15);
        // Wear it out, set it to another dough, fill its counters, then sell it.
        MachineStatus* m = TestGame::Rec(worn);
        auto* k = worn->GetComponent<KneaderController>();
        // Taking away the whole current durability wears it down to nothing, whatever it was
        // before.
        m->DecreaseDurability(m->currentDurability);
        m->productionItemName = "Dough3";
        k->eggCnt = 7;
        k->flourCnt = 3;
        k->milkCnt = 9;
        k->isCrt = true;
        ASSERT_TRUE(board::Do(board::PlanSell(worn)));
        // Hold the pool's other idle copies, so the sold one is what comes out next.
        PoolObject* sub = ObjectPool::instance->GetPoolItem(kind);
        // Objects are taken out until one is left, and that one must be the sold kneader. Without
        // this an idle copy that was never worn could be delivered, and the checks would pass
        // without testing any reset.
        std::vector<GameObject*> held;
        while (sub->poolList.size() > 1) held.push_back(ObjectPool::instance->PopFromPool(kind));
        ASSERT_EQ(sub->poolList.front(), worn);

        TestGame::Grant(1, 1000);
        c.deliver();
        // Compares the pointer and not the name: the checks below read m and k, which belong to
        // this very object.
        ASSERT_EQ(Inv().items.back(), worn);
        EXPECT_EQ(m->currentDurability, 500);
        EXPECT_EQ(m->durabilityText->text, "500");
        EXPECT_EQ(m->productionItemName, "Dough1");
        // The counters held 7, 3 and 9 before the sale. As counts they do not go below zero, so a
        // sum of 0 means that each was cleared.
        EXPECT_EQ(k->eggCnt + k->flourCnt + k->milkCnt, 0);
        EXPECT_FALSE(k->isCrt);
        // A kind without a smoke effect passes too; where there is one, it must have stopped.
        EXPECT_FALSE(m->smokeParticle && m->smokeParticle->isPlaying());
        EXPECT_FALSE(m->isEquip);
        EXPECT_EQ(m->equipSlotNumber, 999);
        EXPECT_FALSE(worn->activeSelf());
        // The copies held back are returned, so the pool has them again for the next case.
        for (GameObject* o : held) ObjectPool::instance->PushToPool(kind, o);
        TestGame::Ui().CloseGachaResultUI();
    }
}

TEST_F(Gacha, TheDevelopmentAidFillsEveryFreeSpace) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    G().Test();
    // Ten starting items and ten free spaces make 20. The item list and the space counter are
    // checked separately, as both have to be kept in step.
    EXPECT_EQ(Inv().items.size(), 20u);
    EXPECT_EQ(Inv().currentSpace, 20);
    EXPECT_EQ(P().dollar, 300);
    // The starting line's machines are placed and keep their real slot numbers, so only the stored
    // objects are expected to carry 999.
    for (GameObject* o : Inv().items)
        if (!TestGame::Rec(o)->isEquip) {
            EXPECT_EQ(TestGame::Rec(o)->equipSlotNumber, 999);
        }
}

// A level reached while a drawn item is on the screen waits for the result to be closed, and the
// panel then shows the newest level, once.
TEST_F(Gacha, ALevelUpWaitsUntilTheResultIsClosed) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(3, 105);
    G().OpenGachaBG_UI(0);
    G().SelectBtn(0);
    ASSERT_TRUE(Shown(TestGame::Ui().gachaResultUI));
    // Enough experience to pass at least one level. The level reached is read back and not
    // assumed, and the check after it makes sure that there is a level-up to wait for.
    P().SetNextExp(100000);
    const float reached = P().level;
    ASSERT_GT(reached, 3);
    // Gives a panel that wrongly ignores the open result time to appear.
    game.Frames(30);
    GameObject* levelUp = LevelUpUI::instance->panel();
    EXPECT_FALSE(Shown(levelUp)) << "the level-up hid the gacha result";
    EXPECT_TRUE(Shown(TestGame::Ui().gachaResultUI));
    TestGame::Ui().CloseGachaResultUI();
    game.Frames(30);
    EXPECT_TRUE(Shown(levelUp));
    // The level is a float, and to_string on it would give "4.000000" for 4, so it is cut to an
    // int to match the label.
    EXPECT_EQ(LevelUpUI::instance->levelText->text, "LEVEL " + std::to_string(int(reached)));
    LevelUpUI::instance->CloseLevelUpUI_Ani();
    // The panel has been closed once. If each level passed had its own panel waiting, the next
    // would come up during these frames.
    game.Frames(30);
    EXPECT_FALSE(Shown(levelUp)) << "opened twice";
}

namespace {
// Every shown label of the odds page's kind rows, in row order.
std::vector<std::string> KindNames(TestGame& game) {
    std::vector<std::pair<std::string, std::string>> rows;
    // Only visible labels named "Name" directly under a kind row count, so rows that are hidden on
    // the current page are left out.
    for (auto& o : game.engine.Objects())
        if (o->name == "Name" && o->activeInHierarchy() && o->parent() &&
            o->parent()->name.rfind("KindRow", 0) == 0)
            rows.push_back({o->parent()->name, o->GetComponent<Label>()->text});
    // Sorted by the number after the seven letters of "KindRow", because as text KindRow10 would
    // come before KindRow2. A row name without a number there would make stoi throw.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::stoi(a.first.substr(7)) < std::stoi(b.first.substr(7));
    });
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.second);
    return names;
}
}  // namespace

// A grade with more kinds than the page has rows lists them on pages, every kind once.
TEST_F(Gacha, TheOddsPagePagesAGradeWithMoreKindsThanRows) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    const CatalogueEntry* model = G().Find("1_Oven_Black");
    ASSERT_NE(model, nullptr);
    // Twenty copies of one grade 1 oven, which share its grade and type. The vector gets its full
    // size at once because drawn keeps pointers into it, and growing it later would leave them
    // dangling.
    std::vector<CatalogueEntry> kinds(20, *model);
    std::vector<const CatalogueEntry*> drawn;
    for (size_t i = 0; i < kinds.size(); ++i) {
        kinds[i].name = "1_Kind" + std::to_string(i);
        kinds[i].engName = kinds[i].machineName = "Kind " + std::to_string(i);
        // The oven's variant is removed so that a row reads "Kind 0" without a colour.
        kinds[i].engVariant.clear();
        drawn.push_back(&kinds[i]);
    }
    // Rails and the higher grades stay as they were, so only the grade 1 machines are replaced.
    for (const CatalogueEntry* e : G().gachaObjs)
        if (e->isRail || e->grade > 1) drawn.push_back(e);
    G().gachaObjs = drawn;
    TestGame::Ui().OpenGachaUI();
    game.Run(0.3);
    game.Do("tap OddsBtn");
    game.Frames(2);
    std::vector<std::string> seen = KindNames(game);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.size(), kinds.size()) << "the first page holds what fits";
    EXPECT_EQ(seen.front(), "Kind 0");
    GameObject* next = game.engine.Find("KindsNextBtn");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(game.engine.Find("KindsPrevBtn")) << "nothing before the first page";
    game.Do("tap KindsNextBtn");
    game.Frames(2);
    const std::vector<std::string> second = KindNames(game);
    // The two pages together must give all 20 kinds, so a page has to hold between 10 and 19 rows.
    // With fewer rows the list would need a third page and another tap here.
    seen.insert(seen.end(), second.begin(), second.end());
    EXPECT_EQ(seen.size(), kinds.size()) << "every kind once over the pages";
    EXPECT_EQ(seen.back(), "Kind 19");
    EXPECT_TRUE(game.engine.Find("KindsPrevBtn"));
    EXPECT_FALSE(game.engine.Find("KindsNextBtn")) << "nothing after the last page";
    // Another grade starts again on its first page.
    game.Do("tap GradeRow2");
    game.Frames(2);
    // The page number must not carry over: the tap came from the second page of grade 1, where the
    // previous button was there.
    EXPECT_FALSE(game.engine.Find("KindsPrevBtn"));
}
