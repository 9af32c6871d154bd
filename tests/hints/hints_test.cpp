// The first-time hints: each says its piece once, when the player first meets what it explains;
// never again after a restart, never with "Reduced hints", never in the tutorial; and never over
// a panel it would hide.
#include <gtest/gtest.h>

#include <functional>

#include "TestGame.h"
#include "board/BoardActions.h"
#include "core/GameSettings.h"
#include "hints/HintManager.h"
#include "platform/Adverts.h"
#include "ui/Panels.h"

namespace {

using Hints = GameTest;

std::string ShownHint() {
    const HintManager* m = HintManager::instance;
    return m && m->shown() && m->card && m->card->activeInHierarchy() ? m->shown()->id : "";
}

// Every hint told already but `id`: the one under test is the only one that may show.
void SeeAllBut(const std::string& id) {
    for (const HintManager::Hint& h : HintManager::Hints())
        if (h.id != id) Prefs().SetInt("HintSeen." + h.id, 1);
    ASSERT_TRUE(Prefs().Save().ok);
}

// The game in play with hints on (unless the player saved "Reduced hints") and both advert
// providers ready, past the welcome's messages.
std::unique_ptr<TestGame> Play(const std::filesystem::path& dir, const std::string& only,
                               bool reducedHints = false) {
    auto game = std::make_unique<TestGame>(dir, TestGame::Options{.hints = true});
    game->engine.SetAdverts(adverts::MakeLocalService({}));
    SeeAllBut(only);
    if (reducedHints) {
        Prefs().SetInt(GameSettings::kReducedHintsKey, 1);
        GameSettings::instance->Load();  // the settings live from the start scene on
    }
    EXPECT_TRUE(game->Start());
    TestGame::CloseInfo();
    return game;
}

void InstallStand(TestGame& game) {
    ASSERT_TRUE(board::Do(board::PlanRetrieve(TestGame::S(4), false)));
    GameObject* stand = TestGame::AddStored("1_SalesStand");
    TestGame::ChooseForInstall(stand);
    TestGame::S(4)->BuildItem();
    TestGame::CloseInfo();
    game.Run(0.5);
}

struct Meeting {
    const char* hint;
    // What the player does that makes the hint due, and how they undo it (a panel closed).
    std::function<void(TestGame&)> meet, leave;
    const char* close;  // how the player closes the card
};

const Meeting kMeetings[] = {
    {"kneaderRecipes", [](TestGame& g) { g.Do("tap slot 3\nwait 0.5"); },
     [](TestGame& g) { g.Do("call UIManager.CloseSlotItemInfoUI\nwait 0.5"); }, "tap HintGotItBtn"},
    {"ovenRecipes", [](TestGame& g) { g.Do("tap slot 4\nwait 0.5"); },
     [](TestGame& g) { g.Do("call UIManager.CloseSlotItemInfoUI\nwait 0.5"); }, "tap HintCard"},
    {"wornMachine",
     [](TestGame& g) {
         TestGame::Rec(TestGame::S(2)->machine)->currentDurability = 0;
         g.Run(0.5);
     },
     [](TestGame& g) {
         TestGame::Rec(TestGame::S(2)->machine)->Repair();
         g.Run(0.5);
     },
     "key back"},
    {"salesStand", InstallStand, [](TestGame& g) { g.Run(0.5); }, "tap HintGotItBtn"},
    {"bonus", [](TestGame& g) { g.Run(adverts::kLocalLoadSeconds + 0.5); }, [](TestGame& g) { g.Run(0.5); },
     "tap HintCard"},
};

TEST_F(Hints, EachShowsOnceWhenFirstMetAndNeverAfterARestartOrWithReducedHints) {
    for (const Meeting& m : kMeetings) {
        SCOPED_TRACE(m.hint);
        {
            SCOPED_TRACE("reduced hints");
            TestFolder folder;
            auto game = Play(folder.path(), m.hint, true);
            m.meet(*game);
            game->Run(1);
            EXPECT_EQ(ShownHint(), "");
            EXPECT_FALSE(HintManager::Seen(m.hint)) << "kept for when the player turns hints on";
            // Switched back on, the moment met still shows it.
            game->Do("call GameSettings.SetReducedHints false\nframes 2");
            EXPECT_EQ(ShownHint(), m.hint);
        }
        TestFolder folder;
        {
            auto game = Play(folder.path(), m.hint);
            game->Run(1);
            if (std::string(m.hint) != "bonus") {
                EXPECT_EQ(ShownHint(), "") << "before its moment";
            }
            m.meet(*game);
            EXPECT_EQ(ShownHint(), m.hint);
            EXPECT_TRUE(HintManager::Seen(m.hint));
            game->Do(std::string(m.close) + "\nframes 2");
            EXPECT_EQ(ShownHint(), "");
            // Met again in the same run: told once.
            m.leave(*game);
            m.meet(*game);
            game->Run(2);
            EXPECT_EQ(ShownHint(), "");
        }
        auto again = Play(folder.path(), m.hint);
        m.meet(*again);
        again->Run(2);
        EXPECT_EQ(ShownHint(), "") << "after a restart";
    }
}

// The tutorial is a scene of its own: its mock-up kneader and gacha, its line and the adverts that
// load meanwhile show no hint and mark none told; a play scene entered before the tutorial was seen
// (the console's "scene InGame") shows none either. Once it is seen they all have their moment.
TEST_F(Hints, NoneShowsBeforeTheTutorialIsSeen) {
    {
        TestGame game(dir.path(), {.tutorialSeen = false, .hints = true});
        game.engine.SetAdverts(adverts::MakeLocalService({}));
        ASSERT_TRUE(game.RunUntilScene("Tutorial"));
        game.Run(adverts::kLocalLoadSeconds + 3);
        game.Do("call TutorialManager.Tutorial2_2\nwait 1");  // its gacha mock-up
        EXPECT_EQ(ShownHint(), "");
        game.Do("scene InGame");
        ASSERT_TRUE(game.Start());
        TestGame::CloseInfo();
        game.Run(adverts::kLocalLoadSeconds + 3);
        EXPECT_EQ(ShownHint(), "") << "the bonus, with the tutorial unseen";
        for (const HintManager::Hint& h : HintManager::Hints()) EXPECT_FALSE(HintManager::Seen(h.id)) << h.id;
    }
    auto game = Play(dir.path(), "bonus");
    game->Run(adverts::kLocalLoadSeconds + 1);
    EXPECT_EQ(ShownHint(), "bonus");
}

// A hint of the board waits while a panel is up, steps aside for one opened over it and comes back
// when it closes, until the player closes it; a panel's hint goes with its panel.
TEST_F(Hints, AHintOfTheBoardNeverSitsOverAPanel) {
    auto game = Play(dir.path(), "wornMachine");
    game->Do("tap InventoryBtn\nwait 0.5");
    TestGame::Rec(TestGame::S(2)->machine)->currentDurability = 0;
    game->Run(2);
    EXPECT_EQ(ShownHint(), "") << "over the inventory";
    game->Do("call UIManager.CloseInventoryUI\nwait 0.5");
    EXPECT_EQ(ShownHint(), "wornMachine");
    game->Do("tap GachaBtn\nwait 0.5");
    EXPECT_EQ(ShownHint(), "") << "over the gacha";
    game->Do("call UIManager.CloseGachaUI\nwait 0.5");
    EXPECT_EQ(ShownHint(), "wornMachine") << "back once the panel closed";
    game->Do("tap HintGotItBtn\nframes 2\ntap GachaBtn\nwait 0.5\ncall UIManager.CloseGachaUI\nwait 0.5");
    EXPECT_EQ(ShownHint(), "");

    Prefs().SetInt("HintSeen.kneaderRecipes", 0);
    game->Do("tap slot 3\nwait 0.5");
    EXPECT_EQ(ShownHint(), "kneaderRecipes");
    game->Do("call UIManager.CloseSlotItemInfoUI\nwait 0.5");
    EXPECT_EQ(ShownHint(), "");
    game->Do("tap slot 3\nwait 0.5");
    EXPECT_EQ(ShownHint(), "") << "told with its panel once";
}
}  // namespace
