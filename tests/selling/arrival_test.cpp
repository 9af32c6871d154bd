// The arrival point: bread values, critical sales, the gold roll, and what it clears.
#include "TestGame.h"
#include "core/World.h"
#include "flow/Items.h"
#include "platform/Random.h"
#include "selling/ArrivalPoint.h"
#include "selling/FloatingText.h"
#include "selling/SalesLog.h"

namespace {
class Arrival : public GameTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        // Stop the line so only the test's items reach the arrival point.
        for (Slot* s : SlotManager::instance->slots)
            if (s->machine) s->machine->SetActive(false);
        point = ArrivalPoint::instance;
        ASSERT_NE(point, nullptr);
    }
    GameObject* Item(const std::string& name, bool critical) {
        GameObject* o = ObjectPool::instance->PopFromPool(name);
        if (!o) return nullptr;
        o->GetComponent<CookingIngredientsController>()->isCrt = critical;
        o->SetWorldPosition(point->gameObject->WorldPosition());
        o->SetActive(true);
        return o;
    }
    // A text of pool `pool` shown right now, or nullptr.
    FloatingText* ShownText(const std::string& pool) {
        for (auto& o : game.engine.Objects())
            if (o->name == pool && o->activeInHierarchy() && o->GetComponent<FloatingText>())
                return o->GetComponent<FloatingText>();
        return nullptr;
    }
    // Makes the next gold roll come out as `hit`.
    void RigGoldRoll(bool hit) {
        for (int i = 0; i < 100000; ++i) {
            Random peek = game.engine.random();
            if ((peek.Range(1, 1000) == 1) == hit) return;
            game.engine.random().Range(1, 1000);
        }
        FAIL() << "no such roll";
    }
    TestGame game{dir.path()};
    ArrivalPoint* point = nullptr;
};
}  // namespace

TEST_F(Arrival, ABreadThatRollsInIsSold) {
    PlayerManager& p = TestGame::Player();
    const double dollars = p.dollar, exp = p.currentExp;
    const float temp = p.tempDollar;
    RigGoldRoll(false);
    GameObject* bread = Item("Baguette", false);
    game.Frames(5);  // the physics step sees it inside the area
    EXPECT_EQ(p.dollar, dollars + 1);
    EXPECT_EQ(p.currentExp, exp + 1);
    EXPECT_FLOAT_EQ(p.tempDollar, temp + 1);
    EXPECT_FALSE(bread->activeInHierarchy());
    FloatingText* t = ShownText("DollarText");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dollarText->text, "+$ 1");
    EXPECT_EQ(t->expText->text, "+EXP 1");
    EXPECT_EQ(SalesLog::Get().count(), 1);
    EXPECT_EQ(SalesLog::Get().dollars(), 1);
}

TEST_F(Arrival, EachItemIsPaidByTheTable) {
    struct Case {
        const char* item;
        bool critical;
        int paid;              // dollars = experience; 0: not a bread
        const char* textPool;  // the floating text shown, if any
    } cases[] = {
        {"Baguette", false, 1, "DollarText"},
        {"TwoTieredChocoCake", true, 42, "CriDollarText"},
        {"StrawBerryBaguette", false, 2, "DollarText"},
        {"Stick", false, 2, "DollarText"},
        {"ChocoCupCookies", true, 28, "CriDollarText"},
        {"Egg1", false, 0, nullptr},
        {"Dough3", true, 0, nullptr},
    };
    PlayerManager& p = TestGame::Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        game.Run(3.1);           // earlier texts are back in their pools
        TestGame::Grant(50, 0);  // a level whose threshold no sale here reaches
        p.currentExp = 0;
        RigGoldRoll(false);
        GameObject* item = Item(c.item, c.critical);
        ASSERT_NE(item, nullptr);
        const long long sales = SalesLog::Get().count();
        point->Sell(item);
        EXPECT_EQ(p.dollar, c.paid);
        EXPECT_EQ(p.currentExp, c.paid);
        EXPECT_FALSE(item->activeSelf());  // back in its pool, bread or not
        EXPECT_EQ(SalesLog::Get().count(), sales + (c.paid > 0));
        if (c.textPool) {
            FloatingText* t = ShownText(c.textPool);
            ASSERT_NE(t, nullptr);
            // A critical sale also says so in letters, not in its colour alone.
            const std::string mark = std::string(c.textPool) == "CriDollarText" ? " !!" : "";
            EXPECT_EQ(t->dollarText->text, "+$ " + std::to_string(c.paid) + mark);
        } else {
            EXPECT_EQ(ShownText("DollarText"), nullptr);
            EXPECT_EQ(ShownText("CriDollarText"), nullptr);
        }
    }
    // A name that differs only in letter case is not a bread.
    EXPECT_EQ(BreadValue("baguette"), 0);
    EXPECT_EQ(BreadValue("Baguette"), 1);
    EXPECT_EQ(BreadValue("TwoTieredChocoCake"), 21);
}

TEST_F(Arrival, TheGoldRollPaysOneGoldForAnyItem) {
    PlayerManager& p = TestGame::Player();
    for (const char* name : {"Egg1", "Croissan"}) {
        SCOPED_TRACE(name);
        const double gold = p.gold, dollars = p.dollar;
        RigGoldRoll(true);
        GameObject* item = Item(name, false);
        const Vec2 at = item->WorldPosition();
        point->Sell(item);
        EXPECT_EQ(p.gold, gold + 1);
        EXPECT_EQ(p.dollar, dollars + BreadValue(name));  // the bread is sold as usual
        bool coin = false;
        for (auto& o : game.engine.Objects())
            if (o->name == "Gold" && o->activeInHierarchy() && (o->WorldPosition() - at).Length() < 0.01f)
                coin = true;
        EXPECT_TRUE(coin);
    }
}

// The log keeps the latest 200 sales for the console, oldest first; its totals count every sale.
TEST(SalesLog, KeepsTheLatest200SalesAndTotalsThemAll) {
    SalesLog& log = SalesLog::Get();
    log.Clear();
    struct Case {
        int sales;
        int firstKept;  // the number of the oldest sale still listed
    } cases[] = {{1, 1}, {199, 1}, {200, 1}, {201, 2}, {650, 451}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sales);
        for (; made < c.sales; ++made)
            log.Add({double(made + 1), made % 2 ? "Stick" : "Baguette", false, made % 3 + 1});
        const size_t kept = size_t(std::min(c.sales, 200));
        ASSERT_EQ(log.sales().size(), kept);
        EXPECT_EQ(log.sales().front().time, c.firstKept);
        EXPECT_EQ(log.sales().back().time, c.sales);
        EXPECT_EQ(log.count(), c.sales);
        long long dollars = 0;
        for (int i = 0; i < c.sales; ++i) dollars += i % 3 + 1;
        EXPECT_EQ(log.dollars(), dollars);
        EXPECT_EQ(log.exp(), dollars);
        const json j = log.ToJson();
        EXPECT_EQ(j["recent"].size(), kept);
        EXPECT_EQ(j["recent"][0]["time"], c.firstKept);
        EXPECT_EQ(j["totals"]["count"], c.sales);
        int byBread = 0;
        for (const auto& [bread, totals] : j["totals"]["byBread"].items())
            byBread += totals["count"].get<int>();
        EXPECT_EQ(byBread, c.sales);
    }
    log.Clear();
}

// Breads that arrive in the same step are saved together: the player file is replaced once, so its
// backup holds the balance from before them all, and the file the balance after them all.
TEST_F(Arrival, BreadsArrivingInOneStepWriteThePlayerOnce) {
    PlayerManager& p = TestGame::Player();
    game.Frames(2);
    p.Save();
    const double before = p.dollar;
    RigGoldRoll(false);
    std::vector<GameObject*> breads;
    for (int i = 0; i < 3; ++i) breads.push_back(Item("Baguette", false));
    for (int f = 0; f < 5 && breads[0]->activeInHierarchy(); ++f) game.Frames(1);
    for (GameObject* b : breads) ASSERT_FALSE(b->activeInHierarchy()) << "not all sold in one step";
    EXPECT_EQ(p.dollar, before + 3);
    auto file = ReadPlayerData(dir / "Player.xml");
    auto backup = ReadPlayerData(dir / "Player.xml.bak");
    ASSERT_TRUE(file.ok() && backup.ok());
    EXPECT_EQ(file.records.at(0).dollar, before + 3);
    EXPECT_EQ(backup.records.at(0).dollar, before) << "the player file was written more than once";
}
