#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "TestGame.h"
#include "core/LevelUpUI.h"
#include "nlohmann/json.hpp"
#include "platform/Paths.h"
#include "save/SaveFiles.h"
#include "ui/Widgets.h"

namespace {

class Localization : public GameTest {
  protected:
    void TearDown() override { LocalizationManager::requestedLanguage.clear(); }
};

TEST_F(Localization, KeyedLabelsShowKoreanOnlyForKnownKeysInKorean) {
    for (const char* lang : {"kr", "en"}) {
        Paths::SetSaveFolder(dir.path().string());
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
        EXPECT_EQ(unknown->text, "Not a key of the table");
        EXPECT_EQ(LocalizationManager::instance->GetLocalizedValue("Not a key of the table"),
                  "Localized text not found");
        EXPECT_EQ(Tr("금액이 부족합니다.", "The amount is not enough."),
                  kr ? "금액이 부족합니다." : "The amount is not enough.");
    }
}

// Every label of the shell's screens that carries a key finds it in the table.
TEST_F(Localization, EveryKeyOfTheShellsScreensIsInTheTable) {
    TestGame game(dir.path(), {.lang = "kr", .tutorialSeen = false});
    std::set<std::string> missing, seen;
    auto collect = [&] {
        for (auto& o : game.engine.Objects())
            if (auto* k = o->GetComponent<LocallzedText>()) {
                seen.insert(k->key);
                if (!LocalizationManager::instance->localizedText.count(k->key)) missing.insert(k->key);
            }
    };
    for (const char* scene : {"Start", "Loading", "Tutorial"}) {
        ASSERT_TRUE(game.RunUntilScene(scene));
        collect();
    }
    game.engine.LoadScene("InGame");
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    collect();
    EXPECT_GT(seen.size(), 20u);
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

TEST(LocalizedTextFile, KeysAreTheEnglishTextsInBothLists) {
    auto text = Paths::ReadDataFile("content/localizedText.json");
    ASSERT_TRUE(text);
    LocalizationData d = LocalizationManager::Parse(*text);
    std::set<std::string> eng, kor;
    for (auto& i : d.engItems) {
        EXPECT_EQ(i.key, i.value);
        EXPECT_TRUE(eng.insert(i.key).second) << "twice: " << i.key;
    }
    for (auto& i : d.korItems) EXPECT_TRUE(kor.insert(i.key).second) << "twice: " << i.key;
    EXPECT_EQ(eng, kor);
}

}  // namespace
