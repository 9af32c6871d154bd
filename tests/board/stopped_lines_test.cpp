// A floor whose line stops is told once, on the toast, naming the floor and why, and it wears a
// flag until it runs again.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "board/BoardActions.h"
#include "board/StoppedLines.h"
#include "ui/Toast.h"

namespace {

class StoppedLine : public GameTest {
  protected:
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = std::make_unique<TestGame>(dir.path());
        ASSERT_TRUE(game->Start());
        game->Run(1);
    }
    static std::vector<int> Stopped() {
        std::vector<int> out;
        for (const StoppedLines::Stop& s : StoppedLines::instance->stops()) out.push_back(s.floor);
        return out;
    }
    // The flag of the first floor, if it was ever made, and whether it shows.
    static bool Flagged(std::string* text = nullptr) {
        GameObject* storey = TestGame::S(0)->gameObject->parent()->parent();
        for (GameObject* c : storey->children())
            if (c->name == "StoppedFlag") {
                if (text) *text = c->GetComponentInChildren<Label>(true)->text;
                return c->activeSelf();
            }
        return false;
    }
    static std::string Toasted() { return Toast::instance->line(); }
    // The flag's text is readable and inside its card, and the card inside the storey's wall.
    static void ExpectTheFlagReads() {
        GameObject* storey = TestGame::S(0)->gameObject->parent()->parent();
        GameObject* flag = nullptr;
        for (GameObject* c : storey->children())
            if (c->name == "StoppedFlag") flag = c;
        ASSERT_NE(flag, nullptr);
        const Label* label = flag->GetComponentInChildren<Label>(true);
        const Image* card = flag->FindChild("FlagCard")->GetComponent<Image>();
        EXPECT_GE(label->fontSize, 20.f);
        const float width = MeasureTextWidth(label->text, label->fontSize, label->face);
        EXPECT_LE(width, card->size.x - 16) << label->text << " in a card " << card->size.x << " wide";
        EXPECT_GE(card->size.y, label->fontSize * 1.4f);
        // On the screen, within its left half: the machines' bubbles are further right.
        const Vec2 centre = card->gameObject->WorldPosition();
        const float half = card->size.x / 2 * card->gameObject->WorldScale().x;
        Input& input = Engine::Get().input();
        EXPECT_GE(input.WorldToScreen({centre.x - half, centre.y}).x, 0.f);
        EXPECT_LE(input.WorldToScreen({centre.x + half, centre.y}).x, 360.f);
    }
};

TEST_F(StoppedLine, AWornMachineOrAnInputMissingForAMinuteStopsTheFloorUntilItRunsAgain) {
    struct Case {
        const char* name;
        std::function<void()> stop, mend;
        double quietFor, toldBy;  // seconds from the stop: nothing said yet / told
        const char* notice;
        const char* flag;
    } cases[] = {
        {"a worn oven", [] { TestGame::Rec(TestGame::S(4)->machine)->currentDurability = 0; },
         [] { TestGame::Rec(TestGame::S(4)->machine)->Repair(); }, 0, 0.5,
         "Floor 1 has stopped: the Black Oven is worn out.", "Stopped: worn out"},
        {"no chicken: the kneader waits for eggs",
         [] { ASSERT_TRUE(board::Do(board::PlanRetrieve(TestGame::S(1), false))); },
         [] {
             GameObject* chicken = nullptr;
             for (GameObject* o : TestGame::Inv().items)
                 if (o->name == "1_Chicken") chicken = o;
             ASSERT_TRUE(board::Do(board::PlanPlace(chicken, TestGame::S(1))));
         },
         // The eggs still riding arrive first; the minute counts from the last one.
         StoppedLines::kStarvedSeconds - 0.5, StoppedLines::kStarvedSeconds + 8,
         "Floor 1 has stopped: the White Kneader is waiting for eggs (0 of 1).", "Stopped: needs eggs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Stopped(), std::vector<int>{});
        c.stop();
        // Not a moment before: a kneader that has just run out may only be gathering.
        game->Run(c.quietFor);
        EXPECT_EQ(Stopped(), std::vector<int>{});
        EXPECT_EQ(Toasted(), "");
        // The level-up card and its message that came meanwhile are closed, as a player does: the
        // notice waits for them (TheNoticeWaitsForPanelsToClose).
        game->Do("call LevelUpUI.CloseLevelUpUI_Ani\nwait 0.5");
        game->CloseInfo();
        for (double t = c.quietFor; t < c.toldBy && Stopped().empty(); t += 0.25) game->Run(0.25);
        EXPECT_EQ(Stopped(), std::vector<int>{1});
        EXPECT_EQ(Toasted(), c.notice);
        std::string flag;
        EXPECT_TRUE(Flagged(&flag));
        EXPECT_EQ(flag, c.flag);
        ExpectTheFlagReads();
        // Told once: the flag stays, the toast goes and does not come back while it stays stopped.
        game->Run(StoppedLines::kNoticeSeconds + 5);
        EXPECT_EQ(Toasted(), "");
        EXPECT_TRUE(Flagged());
        EXPECT_EQ(Stopped(), std::vector<int>{1});
        c.mend();
        game->Run(20);  // the line runs again: eggs reach the kneader
        EXPECT_EQ(Stopped(), std::vector<int>{});
        EXPECT_FALSE(Flagged());
        EXPECT_EQ(Toasted(), "");
    }
}

TEST_F(StoppedLine, AnotherInputThatKeepsComingDoesNotHideTheOneMissing) {
    // Flour and milk keep arriving at the kneader; the eggs stop. Its floor stops all the same.
    ASSERT_TRUE(board::Do(board::PlanRetrieve(TestGame::S(1), false)));
    game->Run(StoppedLines::kStarvedSeconds + 1);
    ASSERT_EQ(Stopped(), std::vector<int>{1});
    const StoppedLines::Stop& s = StoppedLines::instance->stops()[0];
    EXPECT_EQ(s.machine, TestGame::S(3)->machine);
    ASSERT_EQ(s.shortages.size(), 1u);
    EXPECT_EQ(s.shortages[0].item, "Egg");
}

TEST_F(StoppedLine, TheSlotPanelSaysWhichInputIsShort) {
    struct Case {
        const char* lang;
        std::vector<Shortage> shortages;
        const char* text;
    } cases[] = {
        {"en", {{"Egg", 1, 9}}, "Waiting for eggs: 1 of 9"},
        {"kr", {{"Egg", 1, 9}}, "달걀을 기다립니다: 9단위 중 1단위"},
        {"en", {{"Egg", 1, 3}, {"Milk", 0, 3}}, "Waiting for eggs: 1 of 3, milk: 0 of 3"},
        {"kr",
         {{"Flour", 2, 3}, {"Milk", 0, 3}},
         "재료를 기다립니다: 밀가루 3단위 중 2단위, 우유 3단위 중 0단위"},
        {"en", {{"Dough3", 0, 1}}, "Waiting for Dough No. 3: 0 of 1"},
        {"kr", {{"Dough3", 0, 1}}, "3번 반죽을 기다립니다: 1개 중 0개"},
        {"kr", {{"Milk", 0, 1}}, "우유를 기다립니다: 1단위 중 0단위"},
        {"en", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LocalizationManager::instance->language = c.lang;
        EXPECT_EQ(WaitingText(c.shortages), c.text);
    }
    LocalizationManager::instance->language = "en";
    // The oven's line under its stars, live: the kneader has been told to make dough the oven's
    // bread does not take.
    TestGame::Rec(TestGame::S(3)->machine)->productionItemName = "Dough2";
    game->Run(15);  // the first doughs still on their way are baked
    game->Do("tap slot 4\nframes 2");
    const Label* line = nullptr;
    std::vector<Label*> labels;
    TestGame::Ui().slotItemMachineUI->GetComponentsInChildren(labels);
    for (Label* l : labels)
        if (l->gameObject->name == "SlotItemMachineWaiting") line = l;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "Waiting for Dough No. 1: 0 of 1");
}
// The toast sits over the lower screen: it never shows over a panel. A floor that stops under a
// panel is told once the panel is closed; a notice a panel covers before it could be read is told
// again after it, one that was read is not.
TEST_F(StoppedLine, TheNoticeWaitsForPanelsToClose) {
    struct Case {
        const char* name;
        double openAfter;  // seconds after the notice showed; negative: open before the stop
        bool toldAfterClosing;
    } cases[] = {
        {"a panel up when the floor stops", -1, true},
        {"a panel opened as the notice comes", 0.3, true},
        {"a panel opened once the notice was read", 2, false},
    };
    const std::string notice = "Floor 1 has stopped: the Black Oven is worn out.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.openAfter < 0) game->Do("tap InventoryBtn\nwait 0.5");
        TestGame::Rec(TestGame::S(4)->machine)->currentDurability = 0;
        if (c.openAfter < 0) {
            game->Run(3);
            EXPECT_EQ(Stopped(), std::vector<int>{1});
            EXPECT_EQ(Toasted(), "") << "over the inventory";
        } else {
            for (int i = 0; i < 10 && Toasted().empty(); ++i) game->Run(0.1);
            ASSERT_EQ(Toasted(), notice);
            game->Run(c.openAfter);
            game->Do("tap InventoryBtn\nframes 2");
            EXPECT_EQ(Toasted(), "") << "over the inventory";
            game->Run(2);
            EXPECT_EQ(Toasted(), "");
        }
        game->Do("call UIManager.CloseInventoryUI\nwait 0.5");
        EXPECT_EQ(Toasted(), c.toldAfterClosing ? notice : "");
        game->Run(StoppedLines::kNoticeSeconds + 2);
        EXPECT_EQ(Toasted(), "") << "told more than once";
        TestGame::Rec(TestGame::S(4)->machine)->Repair();
        game->Run(1);
        ASSERT_EQ(Stopped(), std::vector<int>{});
    }
}
}  // namespace
