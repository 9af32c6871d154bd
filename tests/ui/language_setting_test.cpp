// The language row of the settings: the system's, Korean or English, applied at once to every
// text on the screen, saved, and back at the next start; and the volume bars, whose every step is
// a target of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestGame.h"
#include "core/GameSettings.h"
#include "save/Prefs.h"
#include "ui/SoundManager.h"

namespace {
// The system's locale for one test.
class SystemLocale {
  public:
    explicit SystemLocale(const char* value) {
        if (const char* v = std::getenv("LC_ALL")) before_ = v, had_ = true;
        setenv("LC_ALL", value, 1);
    }
    ~SystemLocale() {
        if (had_)
            setenv("LC_ALL", before_.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

  private:
    std::string before_;
    bool had_ = false;
};

class LanguageSetting : public GameTest {
  protected:
    // A start with no "--lang": the saved choice, else the system's language, decides.
    void Open(const char* lang = "") {
        game.reset();
        TestGame::Options o;
        o.lang = lang;
        game = std::make_unique<TestGame>(dir.path(), o);
        ASSERT_TRUE(game->Start());
        game->Run(1);
    }
    // Shown or not (the recipe book is closed).
    static std::string Text(const char* object, const char* child) {
        GameObject* o = nullptr;
        for (const auto& each : Engine::Get().Objects())
            if (!o && !each->destroyed() && each->name == object) o = each.get();
        GameObject* c = o ? o->FindChild(child) : nullptr;
        Label* l = c ? c->GetComponent<Label>() : nullptr;
        return l ? l->text : "(none)";
    }
    static std::string Language() { return LocalizationManager::instance->language; }
    // What the screen says, in three kinds of text: a keyed label (the inventory button), a name
    // from the content (the recipe book's first bread), a label in code (an advert tag).
    static std::vector<std::string> Screen() {
        return {Text("InventoryBtn", "Caption"), Text("MenuEntry", "BreadName"), Text("AdTag", "AdTagText")};
    }
    std::unique_ptr<TestGame> game;
};

const std::vector<std::string> kEnglish = {"Inventory", "Baguette", "AD"};
const std::vector<std::string> kKorean = {"창고", "바게트", "광고"};

TEST_F(LanguageSetting, AChoiceAppliesAtOnceBothWaysAndComesBackAtTheNextStart) {
    SystemLocale english("en_US.UTF-8");
    Open();
    EXPECT_EQ(Language(), "en");  // the first start: the system's
    EXPECT_EQ(Screen(), kEnglish);
    game->Do("call UIManager.OpenSettingUI\nframes 20\ntap SettingsNextBtn\nframes 2");  // its second sheet
    struct Step {
        const char* tap;
        const char* language;
        int saved;
        const std::vector<std::string>* screen;
    } steps[] = {
        {"LanguageRow1", "kr", GameSettings::kKorean, &kKorean},
        {"LanguageRow2", "en", GameSettings::kEnglish, &kEnglish},
        {"LanguageRow1", "kr", GameSettings::kKorean, &kKorean},
        {"LanguageRow0", "en", GameSettings::kSystemLanguage, &kEnglish},  // the system's again
        {"LanguageRow1", "kr", GameSettings::kKorean, &kKorean},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        game->Do(std::string("tap ") + s.tap + "\nframes 2");
        EXPECT_EQ(Language(), s.language);
        EXPECT_EQ(Screen(), *s.screen);
        EXPECT_EQ(Prefs().GetInt(GameSettings::kLanguageKey), s.saved);
        EXPECT_TRUE(TestGame::Ui().settingUI->activeInHierarchy());  // the panel stays open
    }
    Open();
    EXPECT_EQ(Language(), "kr");
    EXPECT_EQ(Screen(), kKorean);
    // "--lang" decides for its own run, and leaves the choice as it was.
    Open("en");
    EXPECT_EQ(Language(), "en");
    EXPECT_EQ(Prefs().GetInt(GameSettings::kLanguageKey), GameSettings::kKorean);
}

TEST_F(LanguageSetting, TheSystemsChoiceFollowsTheSystemAndAStrayValueIsTheSystems) {
    {
        SystemLocale english("en_US.UTF-8");
        Open();
        Prefs().SetString(GameSettings::kLanguageKey, "Korean please");
        ASSERT_TRUE(Prefs().Save().ok);
    }
    SystemLocale korean("ko_KR.UTF-8");
    Open();
    EXPECT_EQ(GameSettings::instance->language, GameSettings::kSystemLanguage);
    EXPECT_EQ(Language(), "kr");
    EXPECT_EQ(Screen(), kKorean);
}

TEST_F(LanguageSetting, EveryStepOfAVolumeBarIsATargetOfItsOwn) {
    Open("en");
    game->Do("call UIManager.OpenSettingUI\nframes 20");
    struct Case {
        const char* tap;
        int env, bgm;
    } cases[] = {{"EnvStep3", 3, 1}, {"BgmStep5", 3, 5},   {"EnvStep1", 1, 5}, {"BgmStep2", 1, 2},
                 {"EnvStep5", 5, 2}, {"EnvSoundBtn", 0, 2}};  // the button still steps round
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        GameObject* o = Engine::Get().Find(c.tap);
        ASSERT_NE(o, nullptr);
        EXPECT_GE(o->GetComponent<Button>()->size.x, 88);
        game->Do(std::string("tap ") + c.tap + "\nframes 2");
        EXPECT_EQ(SoundManager::instance->envSound, c.env);
        EXPECT_EQ(SoundManager::instance->bgmSound, c.bgm);
    }
    // Kept: the next start hears the same.
    Open("en");
    EXPECT_EQ(SoundManager::instance->envSound, 0);
    EXPECT_EQ(SoundManager::instance->bgmSound, 2);
}
}  // namespace
