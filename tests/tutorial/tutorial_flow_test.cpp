// The tutorial scene as a player meets it: its steps, its mock-up screen, its ending, and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TestGame.h"
#include "content/Content.h"
#include "flow/Items.h"
#include "platform/Animation.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialMachines.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TypingText.h"
#include "ui/Numbers.h"

namespace {

using TutorialFlow = GameTest;

TutorialManager& M() {
    return *TutorialManager::instance;
}

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// The step objects shown now.
std::vector<size_t> ShownSteps() {
    std::vector<size_t> out;
    for (size_t i = 0; i < M().tutoObj.size(); ++i)
        if (Shown(M().tutoObj[i])) out.push_back(i);
    return out;
}

// Every moving item shown now.
std::vector<GameObject*> ItemsOut(Engine& e) {
    std::vector<GameObject*> out;
    for (auto& o : e.Objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->GetComponent<CookingIngredientsController>())
            out.push_back(o.get());
    return out;
}

bool Idle(GameObject* item) {
    PoolObject* sub = ObjectPool::instance->GetPoolItem(item->name);
    return sub && !item->destroyed() && !item->activeSelf() &&
           std::find(sub->poolList.begin(), sub->poolList.end(), item) != sub->poolList.end();
}

bool SavedSeen(const std::filesystem::path& dir) {
    auto saved = ReadTutorialData(dir / "Tutorial.xml");
    return saved.records.size() == 1 && saved.records[0].isCheck;
}

// Taps whatever the step shown points at (its button, or its bubble), 0.3 s apart, until the tutorial
// completes; returns the number of taps. Every tap must land on a shown object and do exactly its one thing:
// a tap on a bubble still typing shows its whole text, any other tap moves on by one step (the last bubble's
// completes the tutorial).
int WalkWithTaps(TestGame& game) {
    const bool failedBefore = ::testing::Test::HasFailure();
    int taps = 0;
    while (TutorialManager::instance && !M().completing() && taps < 100) {
        game.Run(0.3);  // a player's pace: a panel's motion ends before the next tap
        const int step = M().tutoCnt;
        if (step < 0 || size_t(step) >= M().tutoObj.size()) {
            ADD_FAILURE() << "no step " << step;
            break;
        }
        const bool bubble = M().Target() == "SpeechBubble";
        auto* text = M().tutoObj[size_t(step)]->GetComponentInChildren<TypingText>();
        const bool typing = bubble && text && !text->isDone;
        for (const json& answer : game.Do("tap " + M().Target()))
            EXPECT_FALSE(answer.contains("error")) << answer.dump() << " at step " << step;
        ++taps;
        if (typing) {
            EXPECT_EQ(M().tutoCnt, step) << "a tap that ended the typing moved on";
            EXPECT_EQ(text->contentText->text, text->currentText) << "at step " << step;
        } else if (size_t(step) + 1 == M().tutoObj.size()) {
            EXPECT_TRUE(M().completing()) << "the last bubble took more than one tap once typed";
        } else {
            EXPECT_EQ(M().tutoCnt, step + 1) << (bubble ? "bubble" : M().steps[size_t(step)].press);
        }
        if (!failedBefore && ::testing::Test::HasFailure()) break;  // one wrong tap says it all
    }
    return taps;
}

class FirstLaunch : public TutorialFlow, public ::testing::WithParamInterface<std::string> {};

TEST_P(FirstLaunch, TapsAloneWalkFromTheFirstBubbleIntoThePlayScene) {
    const std::string lang = GetParam();
    TestGame game(dir.path(), {.lang = lang, .tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(3);  // the line gets going
    const TutorialStep& first = content::Tutorial().steps[0];
    auto* bubble = M().tutoObj[0]->GetComponentInChildren<TypingText>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->currentText, lang == "kr" ? first.krText : first.enText);
    EXPECT_FALSE(ItemsOut(game.engine).empty()) << "the tutorial line puts out real items";

    const int taps = WalkWithTaps(game);
    ASSERT_TRUE(M().completing()) << "stuck at step " << M().tutoCnt;
    // Each step takes one tap on its button, or on its bubble once typed; the first bubble is typed
    // by now, and every later one is still typing when it is first tapped (the text first).
    size_t bubbles = 0;
    for (const TutorialStep& s : content::Tutorial().steps) bubbles += s.press.empty();
    EXPECT_EQ(size_t(taps), M().tutoObj.size() + bubbles - 1);
    EXPECT_TRUE(Shown(M().loading));
    EXPECT_TRUE(SavedSeen(dir.path()));
    const std::vector<GameObject*> tutorialItems = ItemsOut(game.engine);
    EXPECT_FALSE(tutorialItems.empty());

    ASSERT_TRUE(game.RunUntilScene("InGame", 1.1));
    EXPECT_TRUE(Tutorial::instance->isCheck);
    // Nothing of the tutorial line is left in the play scene: every item went back to its pool.
    for (GameObject* item : tutorialItems) EXPECT_TRUE(Idle(item)) << item->name;
    ASSERT_TRUE(game.Start());
    for (GameObject* item : tutorialItems) EXPECT_FALSE(Shown(item)) << item->name;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstLaunch, ::testing::Values("kr", "en"));

// The pointing hand bobs over the button a step waits for; with reduced motion it stands still.
TEST_F(TutorialFlow, WithReducedMotionThePointingHandStandsStill) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        TestFolder folder;
        TestGame game(folder.path(), {.tutorialSeen = false});
        ASSERT_TRUE(game.RunUntilScene("Tutorial"));
        Animator::SetInstant(reduced);
        // Tap on through the bubbles until a step points at a button.
        GameObject* hand = nullptr;
        for (int taps = 0; taps < 20 && !Shown(hand); ++taps) {
            game.Do("tap " + M().Target());
            game.Frame();
            hand = game.engine.Find("Hand");
        }
        ASSERT_TRUE(Shown(hand));
        std::set<float> heights;
        for (int f = 0; f < 30; ++f) {
            game.Frame();
            heights.insert(hand->transform.localPosition.y);
        }
        EXPECT_EQ(heights.size() == 1, reduced) << heights.size() << " heights";
    }
    Animator::SetInstant(false);
}

// The mock-up screen changes as each step's button says, in the walk's order.
TEST_F(TutorialFlow, EachStepOperationChangesTheMockUpScreen) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.1);
    TutorialManager& m = M();
    GameObject* inventory = nullptr;  // the mock-up inventory, opened and closed by its motion
    for (auto& o : game.engine.Objects())
        if (o->name == "InventoryUI") inventory = o.get();
    ASSERT_NE(inventory, nullptr);
    struct Case {
        const char* operation;
        std::vector<GameObject*> shown, hidden;
    };
    const std::vector<Case> cases = {
        {"Tutorial2_2", {m.gachaUI}, {m.gachaUI2}},
        {"Tutorial2_4", {m.gachaUI, m.gachaUI2}, {m.rail_resultGachaUI}},
        {"Tutorial2_5", {m.rail_resultGachaUI}, {}},
        {"CloseRailResultGahcaUI", {m.gachaUI}, {m.gachaUI2, m.rail_resultGachaUI}},
        {"Tutorial2_8", {m.gachaUI2_1}, {m.machine_resultGachaUI}},
        {"Tutorial2_9", {m.machine_resultGachaUI}, {}},
        {"CloseMachineResultGahcaUI", {}, {m.gachaUI, m.gachaUI2_1, m.machine_resultGachaUI}},
        {"Tutorial3_1", {inventory}, {m.select_Slot1}},
        {"SelectSlot1", {m.select_Slot1}, {m.inven_Equip1, m.inven_Equip2}},
        {"InstallSlot1", {m.inven_Equip1}, {m.select_Slot1, m.inven_Equip2, inventory}},
        {"Tutorial3_4", {m.rail}, {m.milkCow}},
        {"Tutorial3_1", {inventory, m.inven_Equip1}, {}},
        {"SelectSlot2", {m.select_Slot2}, {m.inven_Equip2}},
        {"InstallSlot2", {m.inven_Equip2}, {m.select_Slot2, inventory}},
        {"Tutorial3_4", {m.rail, m.milkCow}, {}},
        {"Tutorial4_3", {m.slotItemUI1}, {m.slotItemUI2}},
        {"Tutorial4_4", {}, {m.slotItemUI1}},
        {"Tutorial4_6", {m.slotItemUI2}, {}},
        {"Tutorial4_7", {}, {m.slotItemUI2}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(m.RunOperation(c.operation)) << c.operation;
        game.Run(0.3);  // panel motions end
        EXPECT_EQ(m.tutoCnt, int(i) + 1);
        // Shown themselves: a marker stays on in its closed panel.
        for (GameObject* o : c.shown) EXPECT_TRUE(o->activeSelf()) << c.operation << ": " << o->name;
        for (GameObject* o : c.hidden) EXPECT_FALSE(o->activeSelf()) << c.operation << ": " << o->name;
        EXPECT_EQ(ShownSteps().size(), 1u);
    }
}

// The rail comes first; a second install puts the milk cow on it.
TEST_F(TutorialFlow, InstallingTwiceGivesTheRailThenTheCow) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.1);
    M().Tutorial3_4();
    EXPECT_TRUE(Shown(M().rail));
    EXPECT_FALSE(Shown(M().milkCow));
    M().Tutorial3_4();
    EXPECT_TRUE(Shown(M().rail));
    EXPECT_TRUE(Shown(M().milkCow));
}

// Flour and eggs alone make no dough; once the cow gives milk, baguettes reach the basket.
TEST_F(TutorialFlow, TheLineBakesOnceTheMilkCowIsInstalled) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(15);
    auto* kneader = game.engine.FindObjectOfType<TutorialKneader>();
    ASSERT_NE(kneader, nullptr);
    EXPECT_GT(kneader->eggCnt, 0);
    EXPECT_GT(kneader->flourCnt, 0);
    EXPECT_EQ(kneader->milkCnt, 0);
    EXPECT_EQ(TutorialArrivalPoint::instance->tempDollar, 0);
    M().Tutorial3_4();
    M().Tutorial3_4();
    game.Run(30);
    EXPECT_GE(TutorialArrivalPoint::instance->tempDollar, 3);
    EXPECT_EQ(PlayerManager::instance, nullptr) << "nothing is sold in the tutorial";
}

TEST_F(TutorialFlow, AButtonPressedOutOfTurnDoesNothing) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.1);
    game.Do("tap InventoryBtn\ntap GachaBtn\ntap KneaderCell");  // the first bubble waits for a tap
    EXPECT_EQ(M().tutoCnt, 0);
    for (int taps = 0; taps < 20 && M().Target() == "SpeechBubble"; ++taps) game.Do("tap SpeechBubble");
    const int waiting = M().tutoCnt;  // for the gacha button
    ASSERT_EQ(M().Target(), "GachaBtn");
    game.Do("tap InventoryBtn\ntap KneaderCell\ntap SpeechBubble\ntap SpeechBubble");
    EXPECT_EQ(M().tutoCnt, waiting);
    EXPECT_FALSE(Shown(M().gachaUI));
    EXPECT_FALSE(Shown(M().slotItemUI1));
    EXPECT_EQ(ShownSteps(), std::vector<size_t>{size_t(waiting)});
    game.Do("tap GachaBtn");
    EXPECT_EQ(M().tutoCnt, waiting + 1);
    EXPECT_TRUE(Shown(M().gachaUI));
}

// Past the last step nothing new is shown; the last bubble stays and a tap on it completes.
TEST_F(TutorialFlow, PastTheLastStepTheLastStaysShown) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.1);
    const size_t last = M().tutoObj.size() - 1;
    M().tutoCnt = int(last);
    M().NextTutorial();
    M().Tutorial4_7();
    M().Tutorial4_4();
    EXPECT_EQ(M().tutoCnt, int(last) + 2);
    EXPECT_EQ(ShownSteps(), std::vector<size_t>{last});
    EXPECT_FALSE(M().completing());
    game.Do("tap SpeechBubble\ntap SpeechBubble");
    EXPECT_TRUE(M().completing());
}

// A skip, then a tap on the last bubble half a second later: the play scene loads once, a second
// after the skip.
TEST_F(TutorialFlow, SkippingCompletesOnceWhateverFollows) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.5);
    game.Do("tap SpeechBubble\ntap SpeechBubble\ntap GachaBtn");  // a few steps in
    ASSERT_EQ(M().tutoCnt, 1);
    game.Do("tap SkipBtn");
    EXPECT_TRUE(Shown(M().loading));
    EXPECT_TRUE(SavedSeen(dir.path()));
    const double skipped = game.engine.time();
    // What follows must not complete it again: it would save the flag once more.
    std::filesystem::remove(dir / "Tutorial.xml");
    game.Run(0.5);
    M().tutoCnt = int(M().tutoObj.size()) - 1;
    M().BubbleTapped();
    M().TutorialComplete();
    game.Do("tap SkipBtn");
    ASSERT_TRUE(game.RunUntilScene("InGame", 3));
    EXPECT_NEAR(game.engine.time() - skipped, 1.0, 0.05);
    EXPECT_FALSE(std::filesystem::exists(dir / "Tutorial.xml")) << "completed a second time";
    LoadingManager* play = LoadingManager::instance;
    ASSERT_NE(play, nullptr);
    game.Run(2);
    EXPECT_EQ(LoadingManager::instance, play) << "the play scene was loaded again";
    EXPECT_EQ(game.engine.currentScene(), "InGame");
}

// From the play scene's menu: the tutorial plays again without its items or the board's, and
// finishing it saves the flag again and leaves the player's progress as it was.
TEST_F(TutorialFlow, AReplayLeavesTheRealProgressUntouched) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(7, 12345);
    TestGame::Player().Save();
    game.Run(3);  // the board's line runs; its items are out
    const std::vector<GameObject*> boardItems = ItemsOut(game.engine);
    ASSERT_FALSE(boardItems.empty());
    const double dollars = TestGame::Player().dollar;
    const size_t owned = TestGame::Inv().items.size();
    std::vector<std::string> board;
    for (Slot* s : SlotManager::instance->slots)
        board.push_back((s->rail ? s->rail->name : "-") + "/" + (s->machine ? s->machine->name : "-"));
    std::filesystem::remove(dir / "Tutorial.xml");

    game.Do("tap MenuBtn\nwait 0.5\ntap TutorialBtn");  // the menu's button, as the player replays it
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    for (GameObject* item : boardItems) EXPECT_TRUE(Idle(item)) << item->name << " came along";
    game.Run(0.1);
    EXPECT_EQ(M().tutoCnt, 0);
    EXPECT_EQ(ShownSteps(), std::vector<size_t>{0});
    WalkWithTaps(game);
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    EXPECT_TRUE(SavedSeen(dir.path()));
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(TestGame::Player().level, 7);
    EXPECT_GE(TestGame::Player().dollar, dollars);
    EXPECT_EQ(TestGame::Inv().items.size(), owned);
    std::vector<std::string> after;
    for (Slot* s : SlotManager::instance->slots)
        after.push_back((s->rail ? s->rail->name : "-") + "/" + (s->machine ? s->machine->name : "-"));
    EXPECT_EQ(after, board);
}

// Loading the play scene again sends every item still out back to its pool first.
TEST_F(TutorialFlow, ReloadingThePlaySceneReturnsItsItems) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Do("spawn Egg1 0 300\nspawn Baguette -100 300");
    game.Run(2);
    const std::vector<GameObject*> out = ItemsOut(game.engine);
    ASSERT_GE(out.size(), 2u);
    game.Do("scene InGame");
    for (GameObject* item : out) EXPECT_TRUE(Idle(item)) << item->name;
}

}  // namespace

// The mock-up gacha asks the dollars the real panel will ask once the tutorial ends: a new player's
// price on a first launch, the player's own on a replay.
TEST_F(TutorialFlow, TheMockUpGachaShowsThePricesOfTheRealPanelThatFollows) {
    struct Case {
        const char* name;
        float replayLevel;  // 0: a first launch
    } cases[] = {{"first launch", 0}, {"replay at level 9", 9}};
    const char* const buttons[] = {"RailBoxDollarBtn", "RailOnceDollarBtn", "MachineBoxDollarBtn",
                                   "MachineOnceDollarBtn"};
    auto prices = [&](GameObject* panel) {
        std::vector<std::string> out;
        for (const char* b : buttons) {
            GameObject* o = panel ? panel->FindChild(b) : nullptr;
            GameObject* amount = o ? o->FindChild("Amount") : nullptr;
            out.push_back(amount ? amount->GetComponent<Label>()->text : std::string("missing ") + b);
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        TestGame game(folder.path(), {.tutorialSeen = c.replayLevel > 0});
        if (c.replayLevel > 0) {
            ASSERT_TRUE(game.Start());
            TestGame::Grant(int(c.replayLevel), 1000);
            TestGame::Player().Save();
            game.Do("tap MenuBtn\nwait 0.5\ntap TutorialBtn");
        }
        ASSERT_TRUE(game.RunUntilScene("Tutorial"));
        game.Run(0.2);
        const std::vector<std::string> mock = prices(M().gachaUI);
        game.Do("tap SkipBtn");
        ASSERT_TRUE(game.RunUntilScene("InGame", 3));
        ASSERT_TRUE(game.Start());
        game.Do("tap GachaBtn\nwait 0.5");
        const std::vector<std::string> real = prices(TestGame::Ui().gachaUI);
        EXPECT_EQ(mock, real);
        EXPECT_EQ(real[0], c.replayLevel > 0 ? ui::Amount(c.replayLevel * 35) : "35");
    }
}
