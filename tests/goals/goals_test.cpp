// The goals' book: every kind of condition reached the way a player reaches it, its reward collected
// once and saved with it; the book's next and hidden goals; the card that waits for a panel to close.
#include <functional>

#include "../ads/AdsTestKit.h"
#include "TestGame.h"
#include "board/BoardActions.h"
#include "content/Content.h"
#include "core/GoalStats.h"
#include "goals/GoalManager.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "selling/SalesLog.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"

namespace {
// Plays whole games to show how goals are reached, told and paid. A table gives each goal a step
// that reaches it and a shorter one that must not, and one loop plays both in a new game and then
// collects. The later tests restart games on one folder and look at the book, the waiting card and
// the progress text. Reaching a goal pays nothing; the reward comes with Collect. After a change
// the tests let the game run before asking what was reached. Goals() dereferences the live
// manager, so a game must have been started first.
GoalManager& Goals() {
    return *GoalManager::instance;
}

// Throws on an unknown id, so a misspelt goal fails with its name instead of through a null
// pointer.
const GoalEntry& Goal(const std::string& id) {
    const GoalEntry* g = content::Goals().Find(id);
    if (!g) throw std::runtime_error("no goal " + id);
    return *g;
}

// Puts a sale straight into the log, with no item or machine involved. The amount feeds the
// earnings goal, the quantity the count of breads, and the customer flag the count of customers.
void Sell(const std::string& bread, int amount, bool customer = false, int quantity = 1) {
    SaleRecord s;
    s.name = bread;
    s.amount = amount;
    s.customer = customer;
    s.quantity = quantity;
    SalesLog::Get().Add(s);
}

struct Condition {
    const char* goal;
    std::function<void(TestGame&)> reach;  // what the player does; the goal must be reached by it
    // Empty for goals that have no useful smaller step. The underscore is needed because `short`
    // is a keyword.
    std::function<void(TestGame&)> short_ = [](TestGame&) {};  // one step less: not reached yet
    bool returns = false;  // played after an hour away, with the offline offer up
};
}  // namespace

// Each stat, from a new game at level 1: one step less leaves the goal open, the step reaches it, and
// collecting it puts its reward in the player file at once.
TEST(GoalConditions, EachIsReachedTheWayAPlayerReachesIt) {
    // The two callbacks of a row run in the same game, the shorter one first, and their effects
    // add up. For level_3 the first call brings level 2 and the second level 3; for breads_100 it
    // is 99 sales and then 1; for earned_1000 it is 999 and then 1.
    const Condition cases[] = {
        {"level_3", [](TestGame&) { TestGame::Player().SetNextExp(100000); },
         [](TestGame&) { TestGame::Player().SetNextExp(100000); }},
        {"floors_1",
         [](TestGame&) {
             // Must come before CreateFloor, which is refused to a player at level 1; the shorter
             // step relies on that refusal.
             TestGame::Grant(10, 1e6);
             BuildingManager::instance->CreateFloor();
         },
         [](TestGame&) { BuildingManager::instance->CreateFloor(); }},  // refused at level 1
        {"first_theme",
         [](TestGame&) {
             // The purchase has to use up exactly this gold: the loop compares gold before and
             // after the step and takes a difference for a reward paid too early.
             TestGame::Player().gold = 50;
             BuildingManager::instance->BuySnowCityNight();
         }},
        {"grade_2", [](TestGame&) { TestGame::AddStored("2_Oven_Black"); },
         [](TestGame&) { TestGame::AddStored("2_Rail"); }},  // a rail is no machine
        {"grade_3", [](TestGame&) { TestGame::AddStored("3_Chicken"); },
         [](TestGame&) { TestGame::AddStored("2_Chicken"); }},
        {"breads_100", [](TestGame&) { Sell("Baguette", 1); },
         [](TestGame&) {
             for (int i = 0; i < 99; ++i) Sell("Baguette", 1);
         }},
        {"earned_1000", [](TestGame&) { Sell("Baguette", 1); }, [](TestGame&) { Sell("Baguette", 999); }},
        // A customer's order of three breads counts three breads but one customer.
        {"customers_1", [](TestGame&) { Sell("Croissan", 6, true, 3); }},
        {"bread_kinds_2", [](TestGame&) { Sell("Croissan", 2); },
         [](TestGame&) {
             // Two sales of one bread are still one kind; the Croissan sale then makes it two.
             Sell("Baguette", 1);
             Sell("Baguette", 1);
         }},
        {"turn_rail", [](TestGame&) { board::Do(board::PlanTurn(TestGame::S(0))); }},
        {"place_machine",
         [](TestGame&) {
             // The shorter step has already retrieved from slot 0, so the slot can take the first
             // item of the inventory. Retrieving alone must not count as placing.
             GameObject* cow = TestGame::Inv().items.front();
             board::Do(board::PlanPlace(cow, TestGame::S(0)));
         },
         [](TestGame&) { board::Do(board::PlanRetrieve(TestGame::S(0), false)); }},
        {"repair_machine",
         [](TestGame&) {
             // The shorter step only wears the machine down, which is no repair. The money is for
             // the repair itself.
             TestGame::Player().dollar = 1000;
             board::Do(board::PlanRepair(TestGame::S(3)->machine));
         },
         [](TestGame&) { TestGame::Rec(TestGame::S(3)->machine)->DecreaseDurability(100); }},
        {"first_draw",
         [](TestGame&) {
             TestGame::Player().dollar = 1000;
             GachaManager::instance->NormalMachineGachaBtn();
         },
         [](TestGame&) {
             // With no dollars the draw is refused, and a refused draw must not count as the first
             // one.
             TestGame::Player().dollar = 0;
             GachaManager::instance->NormalMachineGachaBtn();  // refused
         }},
        {"ten_bonuses", [](TestGame&) { AdsGame::Bonus().AllRepairBtn(); },
         [](TestGame&) {
             for (int i = 0; i < 9; ++i) AdsGame::Bonus().AllRepairBtn();
         }},
        {"offline_advert",
         [](TestGame& g) {
             // Works only with the offline offer up, hence the `true` that ends this row. The
             // advert runs a little past its full length before it is closed.
             g.Do("tap AdRevenueBtn");
             g.Run(adverts::kLocalAdvertSeconds + 0.1);
             g.Do("tap AdvertCloseBtn");
         },
         [](TestGame&) {}, true},
    };
    for (const Condition& c : cases) {
        SCOPED_TRACE(c.goal);
        TestFolder dir;
        // Held by pointer so that the first game can be destroyed before a second one opens the
        // same folder.
        auto playing = std::make_unique<AdsGame>(dir.path());
        ASSERT_TRUE(playing->StartPlaying());
        if (c.returns) {
            playing->Do("quit");
            playing.reset();
            playing = std::make_unique<AdsGame>(dir.path());
            // The clock moves on by 3600 s before StartPlaying, so the game already finds the hour
            // gone when it starts.
            playing->clock->Advance(3600);
            ASSERT_TRUE(playing->StartPlaying());
        }
        AdsGame& game = *playing;
        // A line that sells nothing: only the case's sales count.
        for (int n = 0; n < 5; ++n) {
            MachineStatus* m = TestGame::Rec(TestGame::S(n)->machine);
            // Taking away all the durability that is left brings each of the five machines to 0.
            m->DecreaseDurability(m->currentDurability);
        }
        game.Run(1.5);
        TestGame::Told();
        const GoalEntry& g = Goal(c.goal);
        c.short_(game);
        // Gives a goal that was wrongly reached by the shorter step time to show up before the
        // check.
        game.Run(1.5);
        TestGame::Told();
        EXPECT_FALSE(Goals().IsReached(g)) << "reached one step early";
        // Read after the shorter step, so money which that step changed is not mistaken for a
        // reward.
        const double gold = TestGame::Player().gold, dollar = TestGame::Player().dollar;
        c.reach(game);
        game.Run(1.5);
        TestGame::Told();
        if (!Goals().IsReached(g)) {
            ADD_FAILURE() << "not reached: progress " << Goals().Progress(g) << " of " << g.target;
            // Goes on to the next goal; an ASSERT here would end the whole table at the first one
            // that fails.
            continue;
        }
        EXPECT_EQ(TestGame::Player().gold, gold) << "paid before it was collected";
        EXPECT_TRUE(Goals().Collect(g.id));
        EXPECT_TRUE(Goals().IsDone(g));
        EXPECT_EQ(TestGame::Player().gold, gold + g.gold);
        // Only a lower bound, unlike gold, because several steps hand the player dollars of their
        // own before spending some.
        EXPECT_GE(TestGame::Player().dollar, dollar + g.dollars);
        // Read straight after Collect, with no frame and no quit in between, so collecting must
        // itself have written the file.
        const PlayerData saved = ReadPlayerData(game.File("Player.xml")).records.at(0);
        EXPECT_EQ(saved.gold, TestGame::Player().gold) << "the reward was not saved with the goal";
    }
}

TEST_F(AdsTest, AGoalIsToldOnceAndPaysOnceEvenAfterARestart) {
    const double reward = Goal("level_3").gold;
    {
        // The block ends this game before the next one opens the same folder, which makes it a
        // real restart from the saved files.
        AdsGame game(dir.path());
        ASSERT_TRUE(game.StartPlaying());
        TestGame::Player().SetNextExp(100000);  // level 2
        TestGame::Player().SetNextExp(100000);  // level 3
        game.Run(1.5);
        // The level-up panel is open, so the card is held back, while the badge already counts the
        // goal.
        EXPECT_TRUE(Goals().CardWaiting()) << "told over the level-up panel";
        EXPECT_EQ(Goals().badgeText->text, "1");
    }
    {
        // Reached before the restart, still to collect after it, and not told again.
        AdsGame game(dir.path());
        ASSERT_TRUE(game.StartPlaying());
        game.Run(3);
        EXPECT_FALSE(Goals().CardWaiting() || AdsGame::Shown(Goals().goalCard)) << "told twice";
        // Still 1 after the restart: that the goal was reached, and that it was told, are both
        // kept.
        EXPECT_EQ(Goals().WaitingCount(), 1);
        game.Do("tap GoalBookBtn\ntap GoalCollectBtn");
        EXPECT_EQ(TestGame::Player().gold, reward);
        // The second call must return false and leave the gold at a single reward.
        EXPECT_FALSE(Goals().Collect("level_3")) << "collected twice";
        EXPECT_EQ(TestGame::Player().gold, reward);
        EXPECT_EQ(ReadPlayerData(game.File("Player.xml")).records.at(0).gold, reward);
    }
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    game.Run(3);
    EXPECT_EQ(TestGame::Player().gold, reward);
    // The third start shows that having collected is kept too; otherwise the goal would wait again
    // and could pay twice.
    EXPECT_EQ(Goals().WaitingCount(), 0);
}

TEST_F(AdsTest, TheBookShowsTheNextGoalOfEachChainAndHidesTheOnesAfterIt) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    using S = GoalManager::Shown;
    EXPECT_EQ(Goals().StateOf(Goal("breads_100")), S::Next);
    EXPECT_EQ(Goals().StateOf(Goal("breads_1000")), S::Hidden);
    EXPECT_EQ(Goals().StateOf(Goal("breads_10000")), S::Hidden);
    // Adds to the stat directly instead of selling. 150 passes the target of 100 but not 1000, so
    // just the first goal of the chain is reached.
    goal_stats::Add("breadsSold", 150);
    game.Run(1.5);
    EXPECT_EQ(Goals().StateOf(Goal("breads_100")), S::Reached);
    EXPECT_EQ(Goals().StateOf(Goal("breads_1000")), S::Next) << "a goal reached opens the next one";
    EXPECT_EQ(Goals().StateOf(Goal("breads_10000")), S::Hidden);
    Goals().Collect("breads_100");
    EXPECT_EQ(Goals().StateOf(Goal("breads_100")), S::Done);

    // The book lists the next ones first, and never tells a hidden one's name.
    TestGame::Told();
    Goals().CloseGoalCard();
    game.Do("tap GoalBookBtn");
    ASSERT_TRUE(AdsGame::Shown(Goals().goalBookUI));
    const std::vector<const GoalEntry*> order = Goals().BookOrder();
    // Hidden goals are listed as well, at the end, so the order is as long as the whole content.
    ASSERT_EQ(order.size(), content::Goals().goals.size());
    EXPECT_EQ(Goals().StateOf(*order.front()), S::Next);
    EXPECT_EQ(Goals().StateOf(*order.back()), S::Hidden);
    // The book opens on page 1 of 7. Six turns bring it to the last page and the other two must
    // leave it there, so every page is looked at. A change in the number of goals can change both
    // figures.
    for (int page = 0; page < 8; ++page) {
        for (const GoalManager::Row& r : Goals().rows)
            if (r.root->activeSelf() && r.mark->sprite.find("hidden") != std::string::npos) {
                EXPECT_EQ(r.name->text, "???");
            }
        Goals().NextPage();
    }
    EXPECT_EQ(Goals().pageText->text, "7 / 7") << "stays on the last page";
    game.Do("tap GoalBookCloseBtn");
    EXPECT_FALSE(AdsGame::Shown(Goals().goalBookUI));
}

// The card never comes over a panel the player is using: it waits until the panel is closed.
TEST_F(AdsTest, AGoalReachedWhileAPanelIsOpenIsToldWhenItCloses) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    TestGame::Told();
    game.Do("tap InventoryBtn");
    // Done through the board action, not a tap, because the inventory panel is open at this
    // moment.
    board::Do(board::PlanTurn(TestGame::S(0)));
    TestGame::Told();
    game.Run(2);
    // The goal itself counts at once; only the telling of it waits for the panel.
    EXPECT_TRUE(Goals().IsReached(Goal("turn_rail")));
    EXPECT_FALSE(AdsGame::Shown(Goals().goalCard)) << "the card came over the inventory";
    game.Do("tap CloseBtn");
    game.Frames(5);
    ASSERT_TRUE(AdsGame::Shown(Goals().goalCard));
    EXPECT_EQ(Goals().cardName->text, "Change of Direction");
    // The card goes away by itself after its time, with half a second to spare here, and the gold
    // is still 0 because being told is not collecting.
    game.Run(GoalManager::kCardSeconds + 0.5);
    EXPECT_FALSE(AdsGame::Shown(Goals().goalCard)) << "the card stays";
    EXPECT_EQ(TestGame::Player().gold, 0) << "paid before it was collected";
}

TEST(GoalProgress, ReadsAsCountOverTargetWithTheCountCapped) {
    EXPECT_EQ(GoalProgressText(0, 1), "0 / 1");
    EXPECT_EQ(GoalProgressText(1234, 10000), "1,234 / 10,000");
    // The count is held between 0 and the target, so 150 of 100 reads as 100 and -5 as 0.
    // Thousands get a comma on both sides of the slash.
    EXPECT_EQ(GoalProgressText(150, 100), "100 / 100");
    EXPECT_EQ(GoalProgressText(-5, 100), "0 / 100");
}
