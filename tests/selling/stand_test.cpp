// The sales stands' shared stock: capacity, the stocking windows, the store, the shelf's bands.
#include <sqlite3.h>

#include "StandTestKit.h"

namespace {
class Stock : public StandTest {};

// Every store key, as the saves of all versions hold them.
// clang-format off
const char* const kKeys[] = {
    "baguetteNum", "chocoBaguetteNum", "creamBaguetteNum", "strawBerryBaguetteNum",
    "stickNum", "chocoStickNum", "creamStickNum", "strawBerryStickNum",
    "macaroonNum", "chocoMacaroonNum", "creamMacaroonNum", "strawBerryMacaroonNum",
    "cookieNum", "chocoCookieNum", "creamCookieNum", "strawBerryCookieNum",
    "croissanNum", "chocoCroissanNum", "creamCroissanNum", "strawBerryCroissanNum",
    "dacquoisNum", "chocoDacquoisNum", "creamDacquoisNum", "strawBerryDacquoisNum",
    "mochaBreadNum", "chocoMochaBreadNum", "creamMochaBreadNum", "strawBerryMochaBreadNum",
    "tartNum", "chocoTartNum", "creamTartNum", "strawBerryTartNum",
    "pieNum", "chocoPieNum", "creamPieNum", "strawBerryPieNum",
    "bretzelNum", "chocoBretzelNum", "creamBretzelNum", "strawBerryBretzelNum",
    "donutNum", "chocoDonutNum", "creamDonutNum", "strawBerryDonutNum",
    "cookieSetNum", "chocoCookieSetNum", "creamCookieSetNum", "strawBerryCookieSetNum",
    "sconeNum", "chocoSconeNum", "creamSconeNum", "strawBerrySconeNum",
    "chocoCupCookiesNum", "chocoCupCakeNum", "strawBerryCupCakeNum", "creamCupCakeNum",
    "caramelCakeNum", "strawBerryCakeNum", "chocoCakeNum", "twoTieredChocoCakeNum",
};
// clang-format on

int Shown() {
    int n = 0;
    for (GameObject* t : StandTest::M().breadsObj) n += t->activeSelf();
    return n;
}
bool TileShown(int index) {
    return StandTest::M().breadsObj[std::size_t(index)]->activeSelf();
}
}  // namespace

TEST_F(Stock, TheKeysAreTheSavesOwn) {
    ASSERT_EQ(std::size(kKeys), std::size_t(SalesStandManager::Breads()));
    for (int i = 0; i < SalesStandManager::Breads(); ++i)
        EXPECT_EQ(SalesStandManager::StockKey(SalesStandManager::BreadAt(i)), kKeys[i]) << i;
    // Each reachable on the console under its key, with its label and its stocking operation.
    const std::vector<json> answers = game().Do(
        "set SalesStandManager.pieNum 4\nget SalesStandManager.pieNum\nget SalesStandManager.pieNumText");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], json({{"SalesStandManager.pieNum", 4}}));
    EXPECT_EQ(answers[1], json({{"SalesStandManager.pieNumText", "0"}}));
    game().Do("call SalesStandManager.BaguetteIncrease");
    EXPECT_EQ(Count("Baguette"), 1);
}

TEST_F(Stock, TheCapacityIsThePlacedStandsSpace) {
    GameObject* small = Install("1_SalesStand", 5);  // 20
    EXPECT_EQ(M().maxSpace, 20);
    GameObject* big = Install("2_SalesStand", 6);  // 40
    EXPECT_EQ(M().maxSpace, 60);
    EXPECT_TRUE(board::Do(board::PlanSell(big)));
    EXPECT_EQ(M().maxSpace, 20);
    EXPECT_TRUE(board::Do(board::PlanRetrieve(TestGame::S(5), false)));
    EXPECT_EQ(M().maxSpace, 0);
    EXPECT_EQ(TestGame::Rec(small)->equipSlotNumber, MachineStatus::kNotPlaced);
    // Stored, it counts for nothing; installed again, it counts.
    TestGame::ChooseForInstall(small);
    TestGame::S(7)->BuildItem();
    EXPECT_EQ(M().maxSpace, 0);  // slot 7 has no rail: refused
    TestGame::CloseInfo();
    TestGame::ChooseForInstall(small);
    TestGame::S(5)->BuildItem();
    EXPECT_EQ(M().maxSpace, 20);
    // Selling a stored stand from the inventory recounts as well (it was the placed one's twin).
    GameObject* stored = TestGame::AddStored("3_SalesStand");
    TestGame::Build().buildObj = stored;
    TestGame::Ui().InvenItemSell();
    EXPECT_EQ(M().maxSpace, 20);
}

TEST_F(Stock, AStandTakesTheBreadsOfItsWindowUntilItIsFull) {
    GameObject* stand = Install("1_SalesStand", 5);
    TestGame::Grant(12, 0);
    struct Case {
        const char* item;
        bool taken;
    } cases[] = {
        {"Baguette", false},                   // its window is 1-9
        {"Macaroon", true},  {"Stick", true},  // 5-14
        {"Egg1", false},     {"Dough3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const int before = M().currentSpace;
        GameObject* o = Into(stand, c.item);
        EXPECT_EQ(o->activeInHierarchy(), !c.taken);
        EXPECT_EQ(M().currentSpace, before + (c.taken ? 1 : 0));
        if (o->activeInHierarchy()) ObjectPool::instance->PushToPool(o->name, o);
    }
    EXPECT_EQ(Count("Macaroon"), 1);
    EXPECT_EQ(Count("Baguette"), 0);
    // Written at once under their keys.
    EXPECT_EQ(Stored("Macaroon"), 1);
    EXPECT_EQ(Stored("Stick"), 1);
    EXPECT_EQ(Stored("Baguette"), -1);

    // 19 of 20: one more is taken, the next rides on.
    Count("Macaroon") = 18;
    M().GetCurrentSpace();
    ASSERT_EQ(M().currentSpace, 19);
    EXPECT_FALSE(Into(stand, "ChocoMacaroon")->activeInHierarchy());
    EXPECT_EQ(M().currentSpace, 20);
    GameObject* rides = Into(stand, "CreamMacaroon");
    EXPECT_TRUE(rides->activeInHierarchy());
    EXPECT_EQ(Count("CreamMacaroon"), 0);

    // An item that is no bread changes nothing, not even the total.
    Count("Stick") = 0;
    EXPECT_TRUE(Into(stand, "Egg1")->activeInHierarchy());
    EXPECT_EQ(M().currentSpace, 20);
}

TEST_F(Stock, TheWindowsAtTheEnds) {
    Install("3_SalesStand", 5);
    struct Case {
        float level;
        const char* bread;
        bool taken;
    } cases[] = {
        {100, "ChocoCupCookies", true},
        {100, "ChocoCake", true},
        {100, "TwoTieredChocoCake", true},
        {101, "ChocoCake", false},
        {101, "TwoTieredChocoCake", true},
        {99, "TwoTieredChocoCake", false},
        {4.5f, "StrawBerryBaguette", true},
        {9.99f, "Baguette", true},
        {10, "Baguette", false},
    };
    for (const Case& c : cases) {
        TestGame::Grant(c.level, 0);
        EXPECT_EQ(M().Increase(SalesStandManager::IndexOf(c.bread)), c.taken) << c.bread << " at " << c.level;
    }
}

// One bread touching two overlapping stands in one step is counted once.
TEST_F(Stock, ABreadAlreadyTakenIsNotTakenAgain) {
    GameObject* a = Install("1_SalesStand", 5);
    GameObject* b = Install("1_SalesStand", 6);
    GameObject* bread = ObjectPool::instance->PopFromPool("Baguette");
    bread->SetActive(true);
    auto* body = bread->GetComponent<Collider>();
    // The contacts of one step are dispatched one after the other.
    a->GetComponent<SalesStandController>()->OnTriggerEnter(body);
    b->GetComponent<SalesStandController>()->OnTriggerEnter(body);
    EXPECT_EQ(Count("Baguette"), 1);
    EXPECT_EQ(M().currentSpace, 1);
}

TEST_F(Stock, ARestartRestoresEveryCount) {
    End();
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        for (int i = 0; i < SalesStandManager::Breads(); ++i) kv.SetInt(kKeys[i], i + 1);
    }
    Launch();
    for (int i = 0; i < SalesStandManager::Breads(); ++i) {
        EXPECT_EQ(M().counts[std::size_t(i)], i + 1) << kKeys[i];
        EXPECT_EQ(M().countTexts[std::size_t(i)]->text, std::to_string(i + 1));
    }
    EXPECT_EQ(Count("Pie"), 33);
    EXPECT_EQ(Count("StrawBerryPie"), 36);
    EXPECT_EQ(M().currentSpace, 60 * 61 / 2);
}

// A count stops at a million: one stored at the cap loads as it is, and stocking it keeps it there
// (one more would be a count the next start refuses).
TEST_F(Stock, ACountStopsAtAMillion) {
    End();
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        kv.SetInt("baguetteNum", SalesStandManager::kMaxCount);
        kv.SetInt("stickNum", SalesStandManager::kMaxCount - 1);
    }
    Launch();
    EXPECT_EQ(Count("Baguette"), 1000000);
    EXPECT_EQ(Count("Stick"), 999999);
    TestGame::Grant(5, 0);  // both in their windows
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(M().Increase(SalesStandManager::IndexOf("Baguette")));
        EXPECT_TRUE(M().Increase(SalesStandManager::IndexOf("Stick")));
    }
    EXPECT_EQ(Count("Baguette"), 1000000);
    EXPECT_EQ(Count("Stick"), 1000000);
    EXPECT_EQ(Stored("Baguette"), 1000000);
    EXPECT_EQ(Stored("Stick"), 1000000);
    EXPECT_EQ(M().countTexts[std::size_t(SalesStandManager::IndexOf("Baguette"))]->text, "1000000");
}

TEST_F(Stock, TheShelfShowsTheLevelsBreadsAndClearsTheClosedFamilyForGood) {
    struct Case {
        int level;
        int first, last;  // bread tiles shown
        int fillers;
    } cases[] = {
        {0, 0, -1, 0},   {1, 0, 3, 4},    {4, 0, 3, 4},     {7, 0, 7, 0},
        {42, 28, 35, 0}, {67, 52, 52, 7}, {100, 59, 59, 7}, {250, 59, 59, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        M().SetBreadObj(c.level);
        EXPECT_EQ(Shown(), c.last - c.first + 1 + c.fillers);
        for (int i = 0; i < SalesStandManager::Tiles(); ++i) {
            const bool bread = i >= c.first && i <= c.last;
            const bool filler =
                i >= SalesStandManager::Breads() && i < SalesStandManager::Breads() + c.fillers;
            EXPECT_EQ(TileShown(i), bread || filler) << i;
        }
    }

    // At 42 the MochaBread family's window has closed: its counts go, in the store too; Tart and
    // Pie stay.
    for (const char* b : {"MochaBread", "ChocoMochaBread", "Tart", "Pie", "Baguette"}) {
        Count(b) = 5;
        Prefs().SetInt(SalesStandManager::StockKey(b), 5);
    }
    Prefs().Save();
    TestGame::Grant(42.5f, 0);
    game().Do("call BottomMenu.BottomMenu1");
    EXPECT_TRUE(M().salesStandUI->activeSelf());
    EXPECT_EQ(Count("MochaBread"), 0);
    EXPECT_EQ(Count("ChocoMochaBread"), 0);
    EXPECT_EQ(Count("Tart"), 5);
    EXPECT_EQ(Count("Pie"), 5);
    EXPECT_EQ(Count("Baguette"), 5);  // cleared only by the band that closes it
    EXPECT_EQ(M().countTexts[std::size_t(SalesStandManager::IndexOf("MochaBread"))]->text, "0");
    EXPECT_EQ(Stored("MochaBread"), 0);
    EXPECT_EQ(Stored("ChocoMochaBread"), 0);
    EXPECT_EQ(M().currentSpace, 15);
    EXPECT_EQ(M().totalText->text, "15/0");
    game().Do("call BottomMenu.BottomMenu1");
    EXPECT_FALSE(M().salesStandUI->activeSelf());

    // The next start does not bring them back.
    Launch();
    EXPECT_EQ(Count("MochaBread"), 0);
    EXPECT_EQ(Count("ChocoMochaBread"), 0);
    EXPECT_EQ(Count("Tart"), 5);
    EXPECT_EQ(M().currentSpace, 15);
}

TEST_F(Stock, TheDrawerOpensAndClosesFromTheBottomMenuAsAFingerDoes) {
    Install("1_SalesStand", 5);
    game().Run(0.5);
    game().Do("tap StandBtn");
    EXPECT_TRUE(M().salesStandUI->activeSelf());
    EXPECT_FALSE(BottomMenu::instance->isOpen1);
    EXPECT_EQ(M().totalText->text, "0/20");
    EXPECT_FALSE(M().noStandHint->activeSelf());
    game().Run(0.5);
    EXPECT_FALSE(BottomMenu::instance->button->activeSelf());  // out of the drawer's way
    game().Do("tap SalesStandCloseBtn");
    EXPECT_FALSE(M().salesStandUI->activeSelf());
    EXPECT_TRUE(BottomMenu::instance->isOpen1);
    game().Run(0.5);
    EXPECT_TRUE(BottomMenu::instance->button->activeSelf());
    // Without a stand the shelf says how to get one.
    board::Do(board::PlanSell(TestGame::S(5)->machine));
    game().Do("tap StandBtn");
    EXPECT_TRUE(M().noStandHint->activeSelf());
}

// A store that could not be opened at the start holds nothing of the file; once it opens, the
// counts this run made are added to the file's, never written over them.
TEST_F(Stock, AStoreThatOpensLateKeepsTheSavedStock) {
    End();
    TestFolder other;
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(other.path()).ok);
        kv.SetInt("baguetteNum", 7);
        kv.SetInt("stickNum", 3);
        kv.SetInt("macaroonNum", 4);
    }
    // Another program holds the database locked while the game starts.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((other / "bakeworks.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    Launch(other.path());
    ASSERT_TRUE(Prefs().InMemoryOnly());
    EXPECT_FALSE(M().StockRead());
    EXPECT_EQ(Count("Baguette"), 0);
    TestGame::Grant(5, 0);
    M().Increase(SalesStandManager::IndexOf("Baguette"));
    M().Increase(SalesStandManager::IndexOf("Baguette"));
    M().Increase(SalesStandManager::IndexOf("Stick"));
    TestGame::Grant(12, 0);
    M().SetBreadObj(12);  // clears the Baguette family: this run's 2 and the file's 7 alike
    EXPECT_EQ(Count("Baguette"), 0);

    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    M().Increase(SalesStandManager::IndexOf("Macaroon"));  // the save that opens the file
    game().Frame();
    EXPECT_FALSE(Prefs().InMemoryOnly());
    EXPECT_TRUE(M().StockRead());
    EXPECT_EQ(Count("Baguette"), 0);
    EXPECT_EQ(Count("Stick"), 4);
    EXPECT_EQ(Count("Macaroon"), 5);
    EXPECT_EQ(M().currentSpace, 9);
    KeyValueStore kv;
    ASSERT_TRUE(kv.Open(other.path()).ok);
    EXPECT_EQ(kv.GetInt("baguetteNum", -1), 0);
    EXPECT_EQ(kv.GetInt("stickNum", -1), 4);
    EXPECT_EQ(kv.GetInt("macaroonNum", -1), 5);
    End();  // before the folder goes
}
