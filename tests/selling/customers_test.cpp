// The stand's four customers: what they order, their patience, serving and paying.
#include "StandTestKit.h"
#include "core/StorePayment.h"
#include "platform/Files.h"
#include "save/SaveFiles.h"
#include "selling/FloatingText.h"

namespace {
class Customers : public StandTest {
  protected:
    static CustomerSlot& Slot(int n) { return M().sales[std::size_t(n - 1)]; }
    FloatingText* ShownText(const std::string& pool) {
        for (auto& o : game().engine.Objects())
            if (o->name == pool && o->activeInHierarchy() && o->GetComponent<FloatingText>())
                return o->GetComponent<FloatingText>();
        return nullptr;
    }
};
}  // namespace

TEST_F(Customers, EachOrdersABreadOfTheLevelsBand) {
    struct Case {
        float level;
        const char* first;
        const char* last;
        std::array<float, 2> size;  // of the first bread's picture (SetImgSize)
    } cases[] = {
        {1, "Baguette", "StrawBerryBaguette", {50, 20}},
        {4.9f, "Baguette", "StrawBerryBaguette", {50, 20}},
        {5, "Baguette", "StrawBerryStick", {50, 20}},
        {12.9f, "Stick", "StrawBerryMacaroon", {40, 10}},
        {64, "CookieSet", "StrawBerryScone", {30, 27}},
        {67, "ChocoCupCookies", "ChocoCupCookies", {33, 30}},
        {99.5f, "ChocoCake", "ChocoCake", {43, 32}},
        {100, "TwoTieredChocoCake", "TwoTieredChocoCake", {40, 38}},
        {250, "TwoTieredChocoCake", "TwoTieredChocoCake", {40, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TestGame::Grant(c.level, 0);
        const int first = SalesStandManager::IndexOf(c.first), last = SalesStandManager::IndexOf(c.last);
        std::set<std::string> ordered;
        std::set<int> quantities;
        for (int i = 0; i < 400; ++i) {
            const int n = 1 + i % 4;
            M().SetSales(n);
            const CustomerSlot& s = Slot(n);
            const int at = SalesStandManager::IndexOf(s.reqBreadName);
            EXPECT_GE(at, first);
            EXPECT_LE(at, last);
            ordered.insert(s.reqBreadName);
            quantities.insert(s.reqNum);
            EXPECT_EQ(s.salesNumText->text, std::to_string(s.reqNum));
            EXPECT_EQ(s.salesBreadImg->sprite, "assets/art/items/" + s.reqBreadName + ".svg");
            EXPECT_TRUE(s.salesObj->activeSelf());
            EXPECT_LT(s.ranHuman, int(M().defaultHumans.size()));
        }
        EXPECT_EQ(int(ordered.size()), last - first + 1);  // every bread of the band comes up
        EXPECT_EQ(quantities, (std::set<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(M().SetImgSize(c.first), c.size);
    }
    EXPECT_EQ(M().SetImgSize("Egg1"), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(M().SetImgSize("baguette"), (std::array<float, 2>{0, 0}));
    // The ordered picture keeps its shape: square, from the larger side of its order size.
    TestGame::Grant(67, 0);
    M().SetSales(1);
    EXPECT_EQ(Slot(1).salesBreadImg->size, (Vec2{33 * 1.5f, 33 * 1.5f}));
}

TEST_F(Customers, AServedOrderPaysTheCriticalRateAndTakesTheStock) {
    Install("1_SalesStand", 5);
    TestGame::Grant(37, 1000);
    PlayerManager& p = TestGame::Player();
    const double exp = p.currentExp;
    const float temp = p.tempDollar;
    Count("ChocoTart") = 7;
    M().GetCurrentSpace();
    Order(2, "ChocoTart", 5);
    EXPECT_TRUE(M().CanServe(2));
    game().Frame();
    EXPECT_EQ(Slot(2).statusText->text, "Tap to serve");
    EXPECT_TRUE(Slot(2).readyMark->activeSelf());
    M().OpenSalesStand();
    game().Do("tap Customer2");  // as a finger does
    EXPECT_EQ(p.dollar, 1000 + 90);
    EXPECT_EQ(p.currentExp, exp + 90);
    EXPECT_FLOAT_EQ(p.tempDollar, temp + 90);
    EXPECT_EQ(Count("ChocoTart"), 2);
    EXPECT_EQ(Stored("ChocoTart"), 2);
    EXPECT_EQ(M().currentSpace, 2);
    EXPECT_EQ(M().countTexts[std::size_t(SalesStandManager::IndexOf("ChocoTart"))]->text, "2");
    // The player file holds the payment, and no payment is left pending.
    auto saved = ReadPlayerData(game().File("Player.xml"));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.records.at(0).dollar, 1090);
    EXPECT_FALSE(Prefs().HasKey(kPendingPaymentKey));
    // The customer's text by the bread, over the drawer.
    FloatingText* t = ShownText("Q_DollarText");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dollarText->text, "+$ 90");
    EXPECT_EQ(t->expText->text, "+EXP 90");
    EXPECT_TRUE(t->gameObject->screenSpace);
    const SaleRecord& sale = SalesLog::Get().sales().back();
    EXPECT_TRUE(sale.customer);
    EXPECT_EQ(sale.quantity, 5);
    EXPECT_EQ(sale.amount, 90);
    // Gone; the next customer comes a second later.
    EXPECT_FALSE(Slot(2).salesObj->activeSelf());
    EXPECT_LT(Slot(2).saleCnt, 0.1f);            // counted again from 0
    const double tapped = game().engine.time();  // a frame or two after the tap
    for (int i = 0; i < 100 && !Slot(2).salesObj->activeSelf(); ++i) game().Frame();
    EXPECT_TRUE(Slot(2).salesObj->activeSelf());
    EXPECT_NEAR(game().engine.time() - tapped, 0.95, 0.06);
    EXPECT_NEAR(Slot(2).saleCnt, 1.0f, 0.06f);  // a second of the old patience already used
    EXPECT_LT(Slot(2).salesFill->fillAmount, 1.f);
}

// Before the player file has been read (the loading routine's first step), a payment would be
// overwritten by the file: the customer waits instead, and the stock stays.
TEST_F(Customers, NobodyIsServedBeforeThePlayersBalancesAreLoaded) {
    TestGame::Player().saveFileRead = false;
    Count("Baguette") = 3;
    Order(1, "Baguette", 2);
    const double dollars = TestGame::Player().dollar;
    M().ClickSales(1);
    EXPECT_EQ(Count("Baguette"), 3);
    EXPECT_EQ(TestGame::Player().dollar, dollars);
    EXPECT_TRUE(Slot(1).salesObj->activeSelf());
    TestGame::Player().saveFileRead = true;
    M().ClickSales(1);
    EXPECT_EQ(Count("Baguette"), 1);
}

TEST_F(Customers, AnOrderTheStockCannotFillWaits) {
    TestGame::Grant(37, 1000);
    Count("ChocoTart") = 2;
    Order(1, "ChocoTart", 3);
    game().Frame();
    EXPECT_FALSE(M().CanServe(1));
    EXPECT_EQ(Slot(1).statusText->text, "Not in stock");
    M().ClickSales(1);
    EXPECT_EQ(Count("ChocoTart"), 2);
    EXPECT_EQ(TestGame::Player().dollar, 1000);
    EXPECT_TRUE(Slot(1).salesObj->activeSelf());
    EXPECT_EQ(M().currentSpace, 2);  // the tap recounted
    EXPECT_TRUE(TestGame::Info().empty());
    // Nor is a customer who has left served, whatever the console says.
    Count("ChocoTart") = 9;
    Slot(1).salesObj->SetActive(false);
    M().ClickSales(1);
    EXPECT_EQ(Count("ChocoTart"), 9);
}

TEST_F(Customers, AnUnservedCustomerLeavesAndSomeoneNewComes) {
    TestGame::Grant(1, 0);
    game().Run(0.5);
    Order(3, "Baguette", 2);
    CustomerSlot& s = Slot(3);
    s.stdRan = 3;  // a patience no customer draws: the next one's must be drawn afresh
    const double came = game().engine.time();
    game().Run(1.5);
    EXPECT_NEAR(s.salesFill->fillAmount, 0.5f, 0.01f);
    game().Run(1.47);
    EXPECT_TRUE(s.salesObj->activeSelf());
    for (int i = 0; i < 10 && s.salesObj->activeSelf(); ++i) game().Frame();
    EXPECT_FALSE(s.salesObj->activeSelf());
    EXPECT_NEAR(game().engine.time() - came, 3, 0.03);
    EXPECT_EQ(s.reqBreadName, "Baguette");  // the order stays, but nobody is there
    const double left = game().engine.time();
    for (int i = 0; i < 300 && !s.salesObj->activeSelf(); ++i) game().Frame();
    const double away = game().engine.time() - left;
    EXPECT_GE(away, 0.999);  // 1-4 s, counted in frames of 0.02 s
    EXPECT_LE(away, 4.05);
    EXPECT_GE(s.stdRan, 5);
    EXPECT_LE(s.stdRan, 9);
    EXPECT_LT(s.saleCnt, 0.05f);
    EXPECT_GT(s.salesFill->fillAmount, 0.99f);
}

// Customers come and go with the drawer closed.
TEST_F(Customers, TheyComeWhetherOrNotThePanelIsOpen) {
    EXPECT_FALSE(M().salesStandUI->activeSelf());
    game().Run(30);
    int present = 0;
    for (int n = 1; n <= 4; ++n) {
        present += Slot(n).salesObj->activeSelf();
        EXPECT_FALSE(Slot(n).reqBreadName.empty()) << n;
    }
    EXPECT_GE(present, 1);
    // Nobody stands at two seats at once.
    for (int i = 0; i < 400; ++i) {
        M().SetSales(1 + i % 4);
        std::set<int> faces;
        for (int n = 1; n <= 4; ++n) {
            if (Slot(n).salesObj->activeSelf()) {
                EXPECT_TRUE(faces.insert(Slot(n).ranHuman).second) << i;
            }
        }
    }
}

// The stand button's badge counts the orders the stock can serve, while the drawer is closed: an
// open drawer shows the customers themselves.
TEST_F(Customers, TheButtonsBadgeCountsServableOrdersWhileTheDrawerIsClosed) {
    Install("1_SalesStand", 5);
    TestGame::Grant(37, 0);
    Count("ChocoTart") = 7;
    M().GetCurrentSpace();
    Order(1, "ChocoTart", 3);
    Order(2, "ChocoTart", 5);
    Order(3, "ChocoTart", 8);  // more than the stock
    Order(4, "Baguette", 1);   // none in stock
    BottomMenu& menu = *BottomMenu::instance;
    game().Frame();
    EXPECT_TRUE(menu.waitingBadge->activeInHierarchy());
    EXPECT_EQ(menu.waitingText->text, "2");
    game().Do("tap StandBtn");
    game().Frame();
    ASSERT_TRUE(M().salesStandUI->activeSelf());
    EXPECT_FALSE(menu.waitingBadge->activeInHierarchy()) << "hidden while the drawer is open";
    game().Do("tap SalesStandCloseBtn");
    game().Frame();
    EXPECT_TRUE(menu.waitingBadge->activeInHierarchy());
    Count("ChocoTart") = 2;
    game().Frame();
    EXPECT_FALSE(menu.waitingBadge->activeInHierarchy()) << "nobody can be served";
}

// A sale takes from the stock in the key-value store and pays into the player file: a game ended
// with the player file not yet replaced (the replacement fails, then the game is gone) has both at
// its next start, never the stock taken without the payment.
TEST_F(Customers, AServedOrderWhosePlayerFileIsCutShortIsWholeAtTheNextStart) {
    Install("1_SalesStand", 5);
    TestGame::Grant(37, 1000);
    Count("ChocoTart") = 7;
    M().GetCurrentSpace();
    TestGame::Player().Save();
    game().Frame();
    TestFolder killed;
    {
        ScopedFileFaults faults;
        FileFaults::FailNth(FileOp::Rename, 1, FaultMode::FromThenOn);
        Order(2, "ChocoTart", 5);
        M().ClickSales(2);
        ASSERT_EQ(TestGame::Player().dollar, 1090);
        // What a kill now leaves on the disk (the database's shared index is rebuilt from its log).
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().find("-shm") == std::string::npos)
                std::filesystem::copy(e.path(), killed / e.path().filename());
    }
    End();
    TestGame again(killed.path());
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(Count("ChocoTart"), 2);
    EXPECT_EQ(TestGame::Player().dollar, 1090);
}
