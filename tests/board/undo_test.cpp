// Taking the last action back: every undoable action, undone by Ctrl+Z or the HUD's button, leaves
// the board, the inventory, the money and the theme exactly as they were, and the files say so after
// a restart; an undo whose place was taken is refused and changes nothing; purchases offer none.
#include "board/Undo.h"

#include <algorithm>
#include <functional>

#include "TestGame.h"
#include "board/BoardActions.h"
#include "board/Swap.h"
#include "content/Content.h"
#include "flow/ObjectPool.h"
#include "flow/Rails.h"
#include "shops/BuildingManager.h"
#include "shops/StoreManager.h"

namespace {
class Undo : public GameTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        game.Run(1);
        TestGame::Grant(3, 100);
        BuildingManager::instance->CreateFloor();  // a second storey: slots 5-9 are free
        ASSERT_EQ(SlotManager::instance->slots.size(), 10u);
        TestGame::Told();
        TestGame::Player().dollar = 5000;
        undo::Forget();
        // The line stands still, so nothing but the action and its undo moves the figures.
        game.engine.timeScale = 0;
    }
    // What an undo must give back: the board, the inventory (order, durability, placement), the
    // dollars and the theme.
    json Snapshot() {
        const std::vector<json> out = game.Do("state");
        const json& s = out.back();
        // The inventory's list order is its display's (it sorts when listed): the items as a set.
        std::vector<std::string> items;
        for (const json& i : s["inventory"]["items"]) items.push_back(i.dump());
        std::sort(items.begin(), items.end());
        return {{"slots", s["slots"]},
                {"inventory", items},
                {"dollar", s["player"]["dollar"]},
                {"theme", s["building"]["themeNum"]}};
    }
    void CtrlZ() {
        game.Do("key ctrl+z");
        game.Frames(2);
    }
    static GameObject* Stored(const std::string& kind, int durability) {
        GameObject* o = TestGame::AddStored(kind);
        TestGame::Rec(o)->currentDurability = durability;
        return o;
    }
    TestGame game{dir.path()};
};

using board::Do;
using board::PlanPlace;
using board::PlanRetrieve;
using board::PlanSell;
using board::PlanTurn;

TEST_F(Undo, EveryUndoableActionIsPutBackExactly) {
    struct Case {
        const char* what;
        std::function<void()> setUp;  // before the snapshot: offers nothing that counts
        std::function<bool()> act;
    };
    auto S = TestGame::S;
    const Case cases[] = {
        {"sell a placed machine, worn, with its recipe",
         [S] { TestGame::Rec(S(3)->machine)->currentDurability = 77; },
         [S] {
             const bool sold = Do(PlanSell(S(3)->machine));
             // A draw of the same kind takes the very object out of the pool meanwhile: the undo
             // brings back another that must be made the same.
             ObjectPool::instance->PopFromPool("1_Kneader_White");
             return sold;
         }},
        {"sell a stored machine", [] { Stored("2_Kneader_Pink", 41); },
         [] { return Do(PlanSell(TestGame::Inv().items.back())); }},
        {"sell a lone rail turned left",
         [S] {
             Do(PlanPlace(Stored("1_Rail", 0), S(5)));
             Do(PlanTurn(S(5)));
         },
         [S] { return Do(PlanSell(S(5)->rail)); }},
        {"retrieve a machine", {}, [S] { return Do(PlanRetrieve(S(1), false)); }},
        {"retrieve a rail turned left",
         [S] {
             Do(PlanPlace(Stored("1_Rail", 0), S(5)));
             Do(PlanTurn(S(5)));
         },
         [S] { return Do(PlanRetrieve(S(5), true)); }},
        {"place a rail", [] { Stored("1_Rail", 0); },
         [S] { return Do(PlanPlace(TestGame::Inv().items.back(), S(7))); }},
        {"place a machine", [S] { Stored("2_Kneader_Pink", 60), Do(PlanPlace(Stored("1_Rail", 0), S(6))); },
         [S] { return Do(PlanPlace(TestGame::Inv().items[TestGame::Inv().items.size() - 2], S(6))); }},
        {"turn a rail", {}, [S] { return Do(PlanTurn(S(0))); }},
        {"swap a stored machine for a placed one", [] { Stored("2_Kneader_Pink", 33); },
         [S] { return board::DoSwap(TestGame::Inv().items.back(), S(3)); }},
        {"change the theme", [] { BuildingManager::instance->hasSnowCityNight = true; },
         [] {
             BuildingManager::instance->ApplyTheme(1);
             return BuildingManager::instance->themeNum == 1;
         }},
    };
    for (const Case& c : cases) {
        {
            SCOPED_TRACE(c.what);
            if (c.setUp) c.setUp();
            undo::Forget();
            const json before = Snapshot();
            ASSERT_TRUE(c.act());
            ASSERT_TRUE(undo::Offered());
            ASSERT_NE(Snapshot(), before);
            game.Frames(2);
            CtrlZ();
            EXPECT_EQ(Snapshot(), before) << json::diff(before, Snapshot()).dump();
            EXPECT_EQ(TestGame::Info(), "Undone.");
            EXPECT_FALSE(undo::Offered()) << "once";
            TestGame::Told();
        }
    }
}

TEST_F(GameTest, AnUndoneSaleIsWhatARestartFinds) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        TestGame::Rec(TestGame::S(3)->machine)->currentDurability = 77;
        const double dollars = TestGame::Player().dollar;
        ASSERT_TRUE(board::Do(board::PlanSell(TestGame::S(3)->machine)));
        game.Do("key ctrl+z");
        ASSERT_EQ(TestGame::Info(), "Undone.");
        EXPECT_EQ(TestGame::Player().dollar, dollars);
    }
    TestGame again(dir.path());
    ASSERT_TRUE(again.Start());
    GameObject* m = TestGame::S(3)->machine;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "1_Kneader_White");
    EXPECT_EQ(TestGame::Rec(m)->currentDurability, 77);
    EXPECT_EQ(TestGame::Rec(m)->productionItemName, "Dough1");
    EXPECT_EQ(TestGame::Inv().items.size(), 10u);
}

TEST_F(Undo, TheButtonShowsOverTheMessageOfWhatWasDoneAndTakesItBack) {
    GameObject* machine = TestGame::S(3)->machine;
    const json before = Snapshot();
    TestGame::Build().slot = TestGame::S(3);
    TestGame::Ui().OpenYesOrNo_Machine();
    game.Frames(2);
    EXPECT_FALSE(game.engine.Find("UndoBtn")) << "nothing to take back yet";
    game.Do("tap YesBtn");  // the sell confirmation's
    game.Frames(2);
    ASSERT_EQ(TestGame::S(3)->machine, nullptr);
    ASSERT_EQ(TestGame::Info(), "It's sold.");
    ASSERT_TRUE(game.engine.Find("UndoBtn"));
    EXPECT_EQ(game.engine.Find("UndoBtn")->GetComponentInChildren<Label>()->text, "Undo (10)");
    game.Do("tap UndoBtn");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_NE(TestGame::S(3)->machine, nullptr);
    EXPECT_EQ(TestGame::Info(), "Undone.");
    game.Frames(2);
    EXPECT_FALSE(game.engine.Find("UndoBtn"));
    (void)machine;
}

TEST_F(Undo, IsRefusedAndChangesNothingWhenItsPlaceWasTakenOrTheMoneySpent) {
    auto S = TestGame::S;
    struct Case {
        const char* what;
        std::function<void()> act;    // the undoable action
        std::function<void()> after;  // what takes its place (no undo of its own)
        const char* told;
    };
    const Case cases[] = {
        {"a retrieved machine's cell was filled", [S] { Do(PlanRetrieve(S(2), false)); },
         [S] {
             GameObject* other = Stored("2_Kneader_Pink", 30);
             // As a restore or the tutorial would put it there: not by a player's placement.
             auto* m = TestGame::Rec(other);
             m->isEquip = true;
             m->equipSlotNumber = 2;
             S(2)->machine = other;
         },
         "Can't undo: something else stands in that cell now."},
        {"a sold rail's cell was filled", [S] { Do(PlanSell(S(5)->rail)); },
         [S] {
             GameObject* other = Stored("1_Rail", 0);
             TestGame::Rec(other)->isEquip = true;
             S(5)->rail = other;
         },
         "Can't undo: something else stands in that cell now."},
        {"the sale's dollars were spent", [] { Do(PlanSell(Stored("2_Kneader_Pink", 20))); },
         [] { TestGame::Player().dollar = 0; }, "Can't undo the sale: not enough dollars to pay it back."},
        {"the inventory filled up", [] { Do(PlanSell(Stored("2_Kneader_Pink", 20))); },
         [] { TestGame::Inv().maxSpace = int(TestGame::Inv().items.size()); },
         "Can't undo the sale: the inventory is full."},
        {"the placed rail carries a machine now", [S] { Do(PlanPlace(Stored("1_Rail", 0), S(6))); },
         [S] {
             GameObject* other = Stored("2_Kneader_Pink", 30);
             TestGame::Rec(other)->isEquip = true;
             S(6)->machine = other;
         },
         "Remove the machine installed in the rail first."},
    };
    Do(PlanPlace(Stored("1_Rail", 0), S(5)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame::Inv().maxSpace = 1000;
        c.act();
        ASSERT_TRUE(undo::Offered());
        c.after();
        TestGame::Told();
        const json before = Snapshot();
        const int boardSaves = SlotManager::instance->saveCount;
        CtrlZ();
        EXPECT_EQ(TestGame::Info(), c.told);
        EXPECT_EQ(Snapshot(), before) << "nothing changes";
        EXPECT_EQ(SlotManager::instance->saveCount, boardSaves) << "nothing is saved";
        EXPECT_FALSE(undo::Offered());
        TestGame::Told();
    }
}

TEST_F(Undo, LastsAShortWhileAndPurchasesOfferNone) {
    game.engine.timeScale = 1;
    ASSERT_TRUE(Do(PlanTurn(TestGame::S(0))));
    game.Frames(1);
    ASSERT_TRUE(game.Do("get UndoButton.offered").back()["UndoButton.offered"].get<bool>());
    game.Run(undo::kSeconds + 0.5);
    EXPECT_FALSE(undo::Offered());
    EXPECT_FALSE(game.Do("get UndoButton.offered").back()["UndoButton.offered"].get<bool>());
    const bool left = RailLeftCheck(TestGame::S(0)->rail);
    CtrlZ();
    EXPECT_EQ(RailLeftCheck(TestGame::S(0)->rail), left) << "too late: nothing happens";

    // A purchase of the dollar store and a draw of the gacha.
    TestGame::Inv().maxSpace = 1000;
    const size_t owned = TestGame::Inv().items.size();
    TestGame::Player().dollar = 1e7;
    TestGame::Player().gold = 1000;
    StoreManager::instance->BuyItem("1_Chicken");
    ASSERT_EQ(TestGame::Inv().items.size(), owned + 1) << TestGame::Info();
    EXPECT_FALSE(undo::Offered());
}
}  // namespace
