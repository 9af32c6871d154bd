// The battery saver on the settings panel: a tap turns it on and off, it is kept in the key-value
// store beside the sound levels (whose file keeps its bytes), and it comes back after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TestGame.h"
#include "core/GameSettings.h"
#include "core/PlayerManager.h"
#include "platform/Input.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "ui/ScaleConfirm.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Settings : public GameTest {
  protected:
    void SetUp() override { ASSERT_TRUE(WriteSoundData({{3, 4}}, dir / "Setting.xml").ok); }
};

TEST_F(Settings, TheBatterySaverRowTurnsItOnAndOffAndItLastsAcrossARestart) {
    const std::string soundFile = Bytes(dir / "Setting.xml");
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        game.Run(1);  // the loading overlay goes
        EXPECT_FALSE(GameSettings::instance->batterySaver);
        EXPECT_FALSE(game.engine.input().batterySaver);
        game.Do("call UIManager.OpenSettingUI\ntap BatterySaverBtn");
        EXPECT_TRUE(GameSettings::instance->batterySaver);
        EXPECT_TRUE(game.engine.input().batterySaver);
        EXPECT_EQ(Prefs().GetInt(GameSettings::kBatterySaverKey), 1);
        game.Do("tap BatterySaverBtn\ntap BatterySaverBtn");  // off and on again: it can be undone
        EXPECT_TRUE(GameSettings::instance->batterySaver);
    }
    EXPECT_EQ(Bytes(dir / "Setting.xml"), soundFile);
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    EXPECT_TRUE(GameSettings::instance->batterySaver);
    EXPECT_TRUE(game.engine.input().batterySaver);
    game.Do("call UIManager.OpenSettingUI\ntap BatterySaverBtn");
    EXPECT_FALSE(game.engine.input().batterySaver);
}

TEST_F(Settings, AStoredValueOtherThanOneIsOff) {
    for (auto store : {+[](KeyValueStore& s) { s.SetInt(GameSettings::kBatterySaverKey, 7); },
                       +[](KeyValueStore& s) { s.SetString(GameSettings::kBatterySaverKey, "yes"); }}) {
        {
            TestGame game(dir.path());
            store(Prefs());
            ASSERT_TRUE(Prefs().Save().ok);
        }
        TestGame game(dir.path());
        EXPECT_FALSE(GameSettings::instance->batterySaver);
        EXPECT_FALSE(game.engine.input().batterySaver);
    }
}
}  // namespace

namespace {
// Saved values the game cannot use go back to the default, in the store too, without a word.
TEST_F(Settings, AnOutOfRangeDisplaySettingFallsBackAndIsWrittenBack) {
    struct Case {
        std::string_view key;
        std::function<void(KeyValueStore&)> store;
        int stored;  // what the store holds after the start
    };
    const Case cases[] = {
        {GameSettings::kNumberFormKey, [](KeyValueStore& s) { s.SetInt(GameSettings::kNumberFormKey, 7); },
         0},
        {GameSettings::kNumberFormKey, [](KeyValueStore& s) { s.SetInt(GameSettings::kNumberFormKey, -1); },
         0},
        {GameSettings::kNumberFormKey,
         [](KeyValueStore& s) { s.SetString(GameSettings::kNumberFormKey, "short"); }, 0},
        {GameSettings::kNumberFormKey, [](KeyValueStore& s) { s.SetInt(GameSettings::kNumberFormKey, 2); },
         2},
        {GameSettings::kInterfaceScaleKey,
         [](KeyValueStore& s) { s.SetInt(GameSettings::kInterfaceScaleKey, 0); }, 100},
        {GameSettings::kInterfaceScaleKey,
         [](KeyValueStore& s) { s.SetInt(GameSettings::kInterfaceScaleKey, 1000); }, 100},
        {GameSettings::kInterfaceScaleKey,
         [](KeyValueStore& s) { s.SetInt(GameSettings::kInterfaceScaleKey, 95); }, 100},
        {GameSettings::kInterfaceScaleKey,
         [](KeyValueStore& s) { s.SetInt(GameSettings::kInterfaceScaleKey, 125); }, 125},
        {GameSettings::kColourSafeKey, [](KeyValueStore& s) { s.SetInt(GameSettings::kColourSafeKey, 3); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        {
            TestGame game(dir.path());
            c.store(Prefs());
            ASSERT_TRUE(Prefs().Save().ok);
        }
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        EXPECT_EQ(Prefs().GetInt(c.key, -99), c.stored);
        KeyValueStore fresh;
        ASSERT_TRUE(fresh.Open(dir.path()).ok);
        EXPECT_EQ(fresh.GetInt(c.key, -99), c.stored);  // written to the file, not only to memory
        EXPECT_EQ(GameSettings::instance->numberForm, c.key == GameSettings::kNumberFormKey ? c.stored : 0);
        EXPECT_EQ(GameSettings::instance->interfaceScale,
                  c.key == GameSettings::kInterfaceScaleKey ? c.stored : 100);
        EXPECT_TRUE(game.Info().empty()) << game.Info();
        Prefs().DeleteKey(c.key);
        ASSERT_TRUE(Prefs().Save().ok);
    }
}

// A new scale shows at once and goes back by itself unless kept: a scale that hides the buttons
// cannot lock the player out, and only a kept one is there after a restart.
TEST_F(Settings, ANewScaleIsOnTrialForTenSecondsAndOnlyAKeptOneLasts) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        game.Run(1);
        game.Do("call UIManager.OpenSettingUI\ntap DisplayPageBtn\ntap ScaleBtn5");
        EXPECT_EQ(GameSettings::instance->interfaceScale, 150);
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.5f);
        EXPECT_TRUE(ui::ScaleConfirmPanel()->activeSelf());
        game.Run(9.5);
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.5f);
        game.Run(0.6);
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.f);
        EXPECT_FALSE(ui::ScaleConfirmPanel()->activeSelf());
        EXPECT_FALSE(Prefs().HasKey(GameSettings::kInterfaceScaleKey));

        game.Do("call LevelUpUI.CloseLevelUpUI_Ani\nwait 0.5");  // the line's first level came meanwhile
        game.Do("tap ScaleBtn0");                                // 80 %, then the back key: undone
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 0.8f);
        game.Do("key back");
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.f);
        EXPECT_TRUE(UIManager::instance->settingUI->activeSelf());  // the settings stay open

        game.Do("tap ScaleBtn4\ntap KeepScaleBtn");
        EXPECT_EQ(Prefs().GetInt(GameSettings::kInterfaceScaleKey), 125);
        game.Run(11);
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.25f);

        game.Do("tap ScaleBtn2");  // on trial while the game ends: the kept one comes back
        EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.f);
    }
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(GameSettings::instance->interfaceScale, 125);
    EXPECT_FLOAT_EQ(ui::InterfaceScale(), 1.25f);
    ui::SetInterfaceScale(1);
}

TEST_F(Settings, TheNumberFormRewritesTheHudAtOnceAndLasts) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        game.Run(1);
        PlayerManager::instance->SetDollar(1234567 - PlayerManager::instance->dollar);
        EXPECT_EQ(UIManager::instance->dollarText->text, "1,234,567");
        game.Do("call UIManager.OpenSettingUI\ntap DisplayPageBtn\ntap NumberFormBtn1");
        EXPECT_EQ(UIManager::instance->dollarText->text, "1.23M");
        game.Do("tap NumberFormBtn2");
        EXPECT_EQ(UIManager::instance->dollarText->text, "1.23e6");
    }
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    EXPECT_EQ(ui::CurrentNumberForm(), ui::NumberForm::Scientific);
    EXPECT_EQ(UIManager::instance->dollarText->text, "1.23e6");
    ui::SetNumberForm(ui::NumberForm::Grouped);
}
}  // namespace
