// The back key's order: a board mode first, then the top panel, then the quit rule, which tells
// the player that a second press within the second quits.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "ui/Toast.h"

namespace {

class BackKey : public GameTest {
  protected:
    std::unique_ptr<TestGame> game;
    void Open(const std::string& lang = "en") {
        TestGame::Options o;
        o.lang = lang;
        game = std::make_unique<TestGame>(dir.path(), o);
        ASSERT_TRUE(game->Start());
        game->Run(1);  // the loading overlay goes
    }
    static bool Building() { return TestGame::Build().buildMode; }
    static bool Turning() { return RailDirection::instance->railDirectionMode; }
    static bool SettingsUp() { return TestGame::Ui().settingUI->activeInHierarchy(); }
    static std::string Toasted() { return Toast::instance->line(); }
};

TEST_F(BackKey, LeavesAModeBeforeAPanelAndAPanelBeforeCountingTowardQuitting) {
    Open();
    struct Case {
        const char* name;
        std::function<void()> enter;
        bool building, turning, settings;  // after one press
        int clicks;
        const char* toast;
    } cases[] = {
        {"build mode", [] { TestGame::ChooseForInstall(TestGame::AddStored("1_Rail")); }, false, false, false,
         0, ""},
        {"turn-rails mode", [] { RailDirection::instance->RailDirectionBtn(); }, false, false, false, 0, ""},
        {"build mode with the settings over it",
         [] {
             TestGame::ChooseForInstall(TestGame::AddStored("1_Rail"));
             TestGame::Ui().OpenSettingUI();
         },
         false, false, true, 0, ""},
        {"turn-rails mode with the settings over it",
         [] {
             RailDirection::instance->RailDirectionBtn();
             TestGame::Ui().OpenSettingUI();
         },
         false, false, true, 0, ""},
        {"the settings", [] { TestGame::Ui().OpenSettingUI(); }, false, false, false, 0, ""},
        {"nothing", [] {}, false, false, false, 1, "Press back again to quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        game->Frames(2);
        game->Do("key back\nframes 2");
        EXPECT_EQ(Building(), c.building);
        EXPECT_EQ(Turning(), c.turning);
        EXPECT_EQ(SettingsUp(), c.settings);
        EXPECT_EQ(TestGame::Ui().ClickCount, c.clicks);
        EXPECT_EQ(Toasted(), c.toast);
        EXPECT_FALSE(TestGame::Ui().cancelBtn->activeInHierarchy());
        EXPECT_FALSE(game->engine.quitRequested());
        // Back to nothing up and no press counted before the next case.
        if (SettingsUp()) TestGame::Ui().CloseSettingUI();
        game->Run(1.2);
        ASSERT_EQ(TestGame::Ui().ClickCount, 0);
        ASSERT_EQ(Toasted(), "");
    }
}

TEST_F(BackKey, TheQuitNoticeLastsTheSecondTheSecondPressIsWaitedFor) {
    for (const char* lang : {"en", "kr"}) {
        SCOPED_TRACE(lang);
        Open(lang);
        const std::string notice =
            std::string(lang) == "kr" ? "한 번 더 누르면 종료됩니다" : "Press back again to quit";
        game->Do("key back\nframes 1");
        EXPECT_EQ(game->Do("state").back()["toast"], (json{{"text", notice}, {"shown", true}}));
        game->Run(0.9);
        EXPECT_EQ(Toasted(), notice);
        game->Run(0.2);  // the second is over: the press no longer counts, and the notice goes
        EXPECT_EQ(Toasted(), "");
        EXPECT_EQ(TestGame::Ui().ClickCount, 0);
        // A press after the notice went starts over; a second within its second quits.
        game->Do("key back\nframes 1");
        EXPECT_FALSE(game->engine.quitRequested());
        EXPECT_EQ(Toasted(), notice);
        game->Do("key back\nframes 1");
        EXPECT_TRUE(game->engine.quitRequested());
        game.reset();
    }
}
}  // namespace
