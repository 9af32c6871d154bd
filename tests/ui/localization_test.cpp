#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "TestGame.h"
#include "core/LevelUpUI.h"
#include "nlohmann/json.hpp"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "save/SaveFiles.h"
#include "ui/InfoMessageManager.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {

class Localization : public GameTest {
  protected:
    // The request is static and would otherwise set the language of whichever test runs next.
    void TearDown() override { LocalizationManager::requestedLanguage.clear(); }
};

TEST_F(Localization, KeyedLabelsShowKoreanOnlyForKnownKeysInKorean) {
    for (const char* lang : {"kr", "en"}) {
        Paths::SetSaveFolder(dir.path().string());
        // A new engine for each language, so that the second round builds its manager and labels
        // afresh. The label pointers are good only while that engine lives.
        Engine engine;
        LocalizationManager::requestedLanguage = lang;
        Label *known = nullptr, *unknown = nullptr;
        engine.RegisterScene("Bare", [&](Engine& e) {
            e.CreateObject("Localization")->AddComponent<LocalizationManager>();
            known = ui::KeyedText(ui::Canvas(e), "Known", {}, "Settings");
            unknown = ui::KeyedText(ui::Canvas(e), "Unknown", {}, "Not a key of the table");
        });
        engine.LoadSceneNow("Bare");
        engine.Tick(0.02f);
        const bool kr = std::string(lang) == "kr";
        EXPECT_EQ(known->text, kr ? "설정" : "Settings");
        // A label whose key is missing falls back to the key, which is readable English, while
        // asking the manager directly gives a fixed text for the miss.
        EXPECT_EQ(unknown->text, "Not a key of the table");
        EXPECT_EQ(LocalizationManager::instance->GetLocalizedValue("Not a key of the table"),
                  "Localized text not found");
        EXPECT_EQ(Tr("금액이 부족합니다.", "The amount is not enough."),
                  kr ? "금액이 부족합니다." : "The amount is not enough.");
    }
}

// The file is exactly the texts the player sees: every key a screen asks for (each keyed label of
// the start, loading, tutorial and play scenes, the hidden panels and the inventory's rows
// included) is in both lists, and every key the file holds is asked for by some screen.
TEST_F(Localization, TheTableHoldsExactlyTheKeysTheScreensAskFor) {
    TestGame game(dir.path(), {.lang = "kr", .tutorialSeen = false});
    std::set<std::string> asked;
    auto collect = [&] {
        for (auto& o : game.engine.Objects())
            if (auto* k = o->GetComponent<LocallzedText>()) asked.insert(k->key);
    };
    for (const char* scene : {"Start", "Loading", "Tutorial"}) {
        ASSERT_TRUE(game.RunUntilScene(scene));
        collect();
    }
    game.engine.LoadScene("InGame");
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(3);  // past the loading overlay
    collect();
    ASSERT_TRUE(UIManager::instance);
    UIManager::instance->OpenInventoryUI();  // its rows come from the pool when it opens
    game.Run(0.5);
    collect();
    // The settings panel lays out only the sheet shown: every page and sheet once.
    UIManager::instance->CloseInventoryUI();
    // At the largest scale the main page takes more than one sheet.
    UIManager::instance->OpenSettingUI();
    for (float scale : {1.f, 1.5f}) {
        ui::SetInterfaceScale(scale);
        for (const std::string& page : ui::SettingsPages()) {
            ui::OpenSettingsPage(page);
            game.Run(0.1);
            collect();
            for (int i = 0; i < 10 && game.engine.Find("SettingsNextBtn"); ++i) {
                game.Do("tap SettingsNextBtn");
                collect();
            }
        }
    }
    ui::SetInterfaceScale(1);
    UIManager::instance->CloseSettingUI();
    // The gacha's odds page names its kinds when it shows.
    UIManager::instance->OpenGachaUI();
    game.Run(0.3);
    game.Do("tap OddsBtn");
    collect();
    EXPECT_GT(asked.size(), 40u);

    auto text = Paths::ReadDataFile("content/localizedText.json");
    ASSERT_TRUE(text);
    const LocalizationData d = LocalizationManager::Parse(*text);
    std::set<std::string> eng, kor;
    for (auto& i : d.engItems) eng.insert(i.key);
    for (auto& i : d.korItems) kor.insert(i.key);
    for (const std::string& key : asked) {
        EXPECT_TRUE(kor.count(key)) << "A screen asks for the key \"" << key
                                    << "\" but content/localizedText.json has no Korean text for it: add "
                                       "{\"key\": \""
                                    << key
                                    << "\", \"value\": \"<Korean>\"} to \"korItems\" (words from "
                                       "docs/glossary.md).";
        EXPECT_TRUE(eng.count(key)) << "A screen asks for the key \"" << key
                                    << "\" but content/localizedText.json has no English item for it: add "
                                       "{\"key\": \""
                                    << key << "\", \"value\": \"" << key << "\"} to \"engItems\".";
    }
    for (const std::set<std::string>* held : {&eng, &kor})
        for (const std::string& key : *held)
            EXPECT_TRUE(asked.count(key))
                << "content/localizedText.json holds the key \"" << key
                << "\" but no screen asks for it: remove it from both \"engItems\" and \"korItems\", or give "
                   "it to the label that should show it (ui::KeyedText, ui::TextButton, ui::MakePanel). A "
                   "panel that is built only on demand must be opened in this test.";
}

TEST(LocalizedTextFile, KeysAreTheEnglishTextsInBothLists) {
    auto text = Paths::ReadDataFile("content/localizedText.json");
    ASSERT_TRUE(text);
    LocalizationData d = LocalizationManager::Parse(*text);
    std::set<std::string> eng, kor;
    for (auto& i : d.engItems) {
        EXPECT_EQ(i.key, i.value);
        // insert() reports false for a key already in the set, which is how a duplicate within one
        // list is found.
        EXPECT_TRUE(eng.insert(i.key).second) << "twice: " << i.key;
    }
    for (auto& i : d.korItems) EXPECT_TRUE(kor.insert(i.key).second) << "twice: " << i.key;
    EXPECT_EQ(eng, kor);
}

}  // namespace

namespace {
// Sets the locale variables for one test and puts them back after it.
class Locale {
  public:
    // Saves only the variables that are set, then clears all four, so a test starts with no locale
    // whatever the machine running it uses.
    Locale() {
        for (const char* var : kVars)
            if (const char* v = std::getenv(var)) saved_.emplace_back(var, v);
        Clear();
    }
    // Clears first, so a variable that was unset before the test is unset again and does not keep
    // the test's value.
    ~Locale() {
        Clear();
        for (const auto& [var, value] : saved_) setenv(var.c_str(), value.c_str(), 1);
    }
    // Static and without saving, so a test can wipe the variables between cases while its Locale
    // object still holds the original values.
    static void Clear() {
        for (const char* var : kVars) unsetenv(var);
    }

    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

  private:
    // Holds copies, because the text that getenv() points to may change once the environment is
    // modified.
    std::vector<std::pair<std::string, std::string>> saved_;
};
}  // namespace

// Without --lang the system locale decides: a Korean one gives Korean, any other English. The
// first variable set of LC_ALL, LC_MESSAGES, LANG, LANGUAGE is the locale.
TEST(SystemLanguage, AKoreanLocaleGivesKoreanAnyOtherEnglish) {
    Locale locale;
    struct Case {
        std::vector<std::pair<const char*, const char*>> set;
        const char* language;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "ko_KR.UTF-8"}}, "kr"},
        {{{"LANG", "ko"}}, "kr"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "kr"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "ko_KR.UTF-8"}}, "kr"},  // an empty variable is not set
        {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "kr"},
        {{{"LANGUAGE", "ko"}}, "kr"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ko"}}, "en"},
    };
    for (const Case& c : cases) {
        std::string what;
        // Without this a variable from the case before, such as LC_ALL, would still outrank the
        // one being tried.
        Locale::Clear();
        for (const auto& [var, value] : c.set) {
            setenv(var, value, 1);
            what += std::string(var) + "=" + value + " ";
        }
        SCOPED_TRACE(what);
        EXPECT_EQ(LocalizationManager::SystemLanguage(), c.language);
    }
}

TEST_F(Localization, WithoutALanguageOptionTheSystemLocaleChoosesTheTexts) {
    // Declared before the game, so it is destroyed after it and the Korean locale lasts for the
    // game's whole life. It also clears LC_ALL and LC_MESSAGES, which would outrank LANG.
    Locale locale;
    setenv("LANG", "ko_KR.UTF-8", 1);
    TestGame game(dir.path(), {.lang = ""});
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    EXPECT_TRUE(LocalizationManager::instance->isKorean());
    EXPECT_EQ(Tr("금액이 부족합니다.", "The amount is not enough."), "금액이 부족합니다.");
}

// A packaged table that cannot be read: the player is told one plain sentence in their language,
// and what is wrong with the file goes to the log only.
TEST_F(Localization, ADamagedTableIsOneSentenceOnScreenAndTheDetailInTheLog) {
    namespace fs = std::filesystem;
    const std::string oldRoot = Paths::DataRoot();
    TestFolder data;
    fs::create_directories(data.path() / "content");
    const struct {
        const char* lang;
        const char* table;  // nullptr: no file
        const char* told;
        const char* logged;
    } cases[] = {
        {"kr", "{\"engItems\": [", "화면 문구를 읽을 수 없어 영어로 표시합니다.", "is not valid JSON"},
        {"en", "{\"engItems\": [], \"korItems\": [7]}", "The Korean screen texts could not be read.",
         "korItems[0] needs text members"},
        {"kr", nullptr, "화면 문구를 읽을 수 없어 영어로 표시합니다.",
         "content/localizedText.json is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.logged);
        fs::remove(data.path() / "content" / "localizedText.json");
        if (c.table) WriteText(data.path() / "content" / "localizedText.json", c.table);
        Paths::SetDataRoot(data.path().string());
        Paths::SetSaveFolder(dir.path().string());
        InfoMessageManager::ClearPending();
        ::testing::internal::CaptureStderr();
        {
            Engine engine;
            LocalizationManager::requestedLanguage = c.lang;
            engine.RegisterScene("Bare", [](Engine& e) {
                e.CreateObject("Localization")->AddComponent<LocalizationManager>();
            });
            engine.LoadSceneNow("Bare");
            engine.Tick(0.02f);
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        std::vector<std::string> told;
        for (const auto& p : InfoMessageManager::Waiting()) told.push_back(p.text);
        EXPECT_EQ(told, std::vector<std::string>{c.told});
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
    InfoMessageManager::ClearPending();
    Paths::SetDataRoot(oldRoot);
}

// The table's copy in the save folder is written when it is missing or differs from the packaged
// one, and left as it is when it is the same: replacing a file costs every start a flush.
TEST_F(Localization, TheSaveFolderCopyIsReplacedOnlyWhenItDiffers) {
    namespace fs = std::filesystem;
    const fs::path copy = dir.path() / "localizedText.json";
    const std::string packaged = *Paths::ReadDataFile("content/localizedText.json");
    // Stands for one start of the program: a new engine and a new manager over the same save
    // folder. The returned text shows that the table works even when the copy was missing or
    // damaged.
    auto start = [&] {
        Paths::SetSaveFolder(dir.path().string());
        Engine engine;
        LocalizationManager::requestedLanguage = "kr";
        engine.RegisterScene(
            "Bare", [](Engine& e) { e.CreateObject("Localization")->AddComponent<LocalizationManager>(); });
        engine.LoadSceneNow("Bare");
        engine.Tick(0.02f);
        return LocalizationManager::instance->GetLocalizedValue("Settings");
    };
    // Tells a replaced file from an untouched one, which equal bytes cannot do. A missing file
    // gives 0, so creating it counts as a replacement.
    auto inode = [&] {
        struct stat st {};
        return ::stat(copy.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // The order matters: the second case changes nothing and needs the good copy that the first
    // one left. The last case adds a single space, which leaves the JSON's meaning alone, so the
    // comparison has to be by bytes.
    const struct {
        const char* why;
        std::function<void()> before;
        bool replaced;
    } cases[] = {
        {"missing", [&] { fs::remove(copy); }, true},
        {"the same", [] {}, false},
        {"damaged", [&] { std::ofstream(copy, std::ios::trunc) << "{\"engItems\": ["; }, true},
        {"an older table", [&] { std::ofstream(copy, std::ios::trunc) << packaged << ' '; }, true},
    };
    for (const auto& c : cases) {
        c.before();
        // Taken after before(), which may have removed or rewritten the file, so that only what
        // the start itself does is measured.
        const ino_t was = inode();
        EXPECT_EQ(start(), "설정") << c.why;
        EXPECT_EQ(ReadWholeFile(copy).bytes, packaged) << c.why;
        EXPECT_EQ(inode() != was, c.replaced) << c.why;
    }
}
