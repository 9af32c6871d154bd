// The speech bubble's typewriter: letter by letter in the player's language, the first tap shows
// the whole text, the second moves on.
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/Engine.h"
#include "platform/Paths.h"
#include "tutorial/TypingText.h"
#include "ui/Localization.h"

namespace {

class Typing : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;
    TestFolder folder;
    std::unique_ptr<Engine> engine;
    TypingText* bubble = nullptr;
    Label* label = nullptr;
    int movedOn = 0;

    void Start(const std::string& lang, const std::string& kr, const std::string& en, float delay) {
        Paths::SetSaveFolder(folder.path().string());
        LocalizationManager::requestedLanguage = lang;
        engine = std::make_unique<Engine>(EngineConfig{true, 1, kFrame});
        engine->CreateObject("Localization")->AddComponent<LocalizationManager>();
        GameObject* o = engine->CreateObject("Bubble");
        o->SetActive(false);
        label = o->AddComponent<Label>();
        bubble = o->AddComponent<TypingText>();
        bubble->contentText = label;
        bubble->krText = kr;
        bubble->enText = en;
        bubble->delay = delay;
        bubble->onFinishedTap = [this] { ++movedOn; };
        engine->FlushCreation();
        o->SetActive(true);
    }
    void Run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) engine->Tick(kFrame);
    }
    void TearDown() override { engine.reset(); }
};

const std::string kTwenty = "Tap Gacha to begin!";  // 19 letters and a space: 20

TEST_F(Typing, TwentyLettersTypeInAboutASecond) {
    Start("en", "뽑기", kTwenty + " ", 0.05f);
    EXPECT_EQ(label->text, "T") << "the first letter shows at once";
    // A letter shows with the first frame at or after its moment.
    Run(0.32);
    EXPECT_EQ(label->text, kTwenty.substr(0, 7));
    Run(0.64);
    EXPECT_FALSE(bubble->isDone);
    Run(0.06);
    EXPECT_TRUE(bubble->isDone);
    EXPECT_TRUE(bubble->text_full);
    EXPECT_EQ(label->text, kTwenty + " ");
    bubble->End_Typing();
    EXPECT_EQ(movedOn, 1) << "a tap on the finished bubble moves on";
}

TEST_F(Typing, TheFirstTapShowsTheWholeTextTheSecondMovesOn) {
    Start("en", "뽑기", kTwenty, 0.05f);
    Run(0.3);
    bubble->End_Typing();
    EXPECT_EQ(label->text, kTwenty);
    EXPECT_TRUE(bubble->isDone);
    EXPECT_EQ(movedOn, 0);
    Run(0.5);
    EXPECT_EQ(label->text, kTwenty) << "the routine stops without adding a letter";
    EXPECT_TRUE(bubble->text_full);
    bubble->End_Typing();
    EXPECT_EQ(movedOn, 1);
}

TEST_F(Typing, KoreanTypesOneSyllableAtATime) {
    for (const char* lang : {"kr", "en", "fr"}) {
        Start(lang, "뽑기를 눌러 주세요.", "Tap Gacha.", 0.1f);
        Run(0.22);
        EXPECT_EQ(label->text, std::string(lang) == "kr" ? "뽑기를" : "Tap") << lang;
        Run(2);
        EXPECT_EQ(label->text, std::string(lang) == "kr" ? "뽑기를 눌러 주세요." : "Tap Gacha.") << lang;
        engine.reset();
    }
}

// Typing again starts from an empty label, and never runs two routines into one label.
TEST_F(Typing, TypingAgainStartsFromAnEmptyLabel) {
    Start("en", "뽑기", kTwenty, 0.02f);
    Run(1);
    ASSERT_EQ(label->text, kTwenty);
    bubble->Get_Typing();
    EXPECT_EQ(label->text, "T");
    Run(0.1);
    bubble->Get_Typing();  // while it types
    Run(1);
    EXPECT_EQ(label->text, kTwenty);
    // Shown again, it types the text once more from the start.
    bubble->gameObject->SetActive(false);
    bubble->gameObject->SetActive(true);
    EXPECT_EQ(label->text, "T");
    Run(1);
    EXPECT_EQ(label->text, kTwenty);
}

}  // namespace
