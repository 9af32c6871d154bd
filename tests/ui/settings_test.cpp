// The battery saver on the settings panel: a tap turns it on and off, it is kept in the key-value
// store beside the sound levels (whose file keeps its bytes), and it comes back after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestGame.h"
#include "core/GameSettings.h"
#include "platform/Input.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "ui/UIManager.h"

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
