/*
 * Plays the game from its start scene through loading to the tutorial or the play scene, and
 * checks what is shown, read and saved on the way. Most tests prepare save files first, then build
 * a TestGame on that folder, since start-up reads them, and move time on with Run, Frame or
 * RunUntilScene before they look at the managers' static instances. The damage tests put each
 * spoiled file through the same start-up and expect a reset, while one test keeps a backup and
 * expects a recovery. The last test needs no game and drives the tip card in a bare scene.
 */
#include <gtest/gtest.h>

#include "../save/SaveTestXml.h"
#include "TestGame.h"
#include "core/Links.h"
#include "core/Loading.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "save/SaveFiles.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/SoundManager.h"
#include "ui/Widgets.h"

namespace {

using SceneFlow = GameTest;

// After 0.1 + 1.3 = 1.4 s the start scene must still be up, and within another 0.5 s the loading
// scene must have replaced it. Reaching the tutorial does not set the flag; completing it does.
TEST_F(SceneFlow, FirstLaunchShowsTheTipThenTheTutorial) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    game.Run(0.1);
    EXPECT_EQ(game.engine.currentScene(), "Start");
    ASSERT_NE(Loading::instance, nullptr);
    // The tip is picked from a list, so the test asks for some text and some picture and not for a
    // particular machine.
    EXPECT_FALSE(
        Loading::instance->itemNameTxt->text.empty());  // a machine from the catalogue is on the card
    EXPECT_FALSE(Loading::instance->itemImg->sprite.empty());
    game.Run(1.3);
    EXPECT_EQ(game.engine.currentScene(), "Start");  // the tip stays readable
    ASSERT_TRUE(game.RunUntilScene("Loading", 0.5));
    ASSERT_TRUE(game.RunUntilScene("Tutorial", 1.0));
    EXPECT_FALSE(Tutorial::instance->isCheck);
}

// The tutorial flag is enciphered: a returning player's first frame does not read it (the cipher's
// library would load for it), the second does, and a question before then reads it at once.
struct EarlyAsk {
    // Becomes the last part of the test's name, so it may hold no spaces or punctuation.
    const char* name;
    bool askInFirstFrame;
};

class TutorialFlagRead : public GameTest, public ::testing::WithParamInterface<EarlyAsk> {};

// An empty path is the sign that the tutorial file has not been read yet. Both cases must end
// alike after the second frame: path filled, flag true and the play scene reached.
TEST_P(TutorialFlagRead, AfterTheFirstFrameOrWhenAsked) {
    TestGame game(dir.path());
    ASSERT_NE(Tutorial::instance, nullptr);
    game.Frame();
    if (GetParam().askInFirstFrame) {
        // The question itself causes the read, so the answer is already right in the first frame
        // and a returning player is not taken for a new one.
        EXPECT_TRUE(links::TutorialSeen());
        EXPECT_FALSE(Tutorial::instance->path.empty()) << "asked, the file is read at once";
    } else {
        EXPECT_TRUE(Tutorial::instance->path.empty()) << "the first frame reads no enciphered file";
    }
    game.Frame();
    EXPECT_FALSE(Tutorial::instance->path.empty());
    EXPECT_TRUE(Tutorial::instance->isCheck);
    ASSERT_TRUE(game.RunUntilScene("InGame"));
}

INSTANTIATE_TEST_SUITE_P(Reads, TutorialFlagRead,
                         ::testing::Values(EarlyAsk{"InTheSecondFrame", false},
                                           EarlyAsk{"WhenAskedFirst", true}),
                         [](const auto& tp) { return tp.param.name; });

// The flag is on disk as soon as TutorialComplete returns, before the scene changes, so quitting
// during the wait does not lose it. The scene is unchanged after 0.9 s and must change within the
// next 0.2 s.
TEST_F(SceneFlow, CompletingTheTutorialSavesTheFlagAndLoadsThePlaySceneASecondLater) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.1);
    ASSERT_NE(TutorialManager::instance, nullptr);
    TutorialManager::instance->TutorialComplete();
    EXPECT_TRUE(TutorialManager::instance->loading->activeSelf());
    EXPECT_TRUE(Tutorial::instance->isCheck);
    auto saved = ReadTutorialData(dir / "Tutorial.xml");
    // Stops the test here if the file gave no record, since the next line reads the first one.
    ASSERT_EQ(saved.records.size(), 1u);
    EXPECT_TRUE(saved.records[0].isCheck);
    game.Run(0.9);
    EXPECT_EQ(game.engine.currentScene(), "Tutorial");
    EXPECT_TRUE(game.RunUntilScene("InGame", 0.2));
}

TEST_F(SceneFlow, ASavedTutorialFlagGoesToThePlaySceneWhichLoadsInFourSteps) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    // The routine starts with the scene's first frame.
    const double start = game.engine.time() + 0.02;
    // Collects each text once, when it differs from the one before, so the list shows the order of
    // the steps however many frames each lasts.
    std::vector<std::string> texts;
    while (game.engine.time() - start < 2.5) {
        game.engine.Tick(0.02f);
        ASSERT_NE(LoadingManager::instance, nullptr);
        const std::string& t = LoadingManager::instance->loadingText->text;
        if (texts.empty() || texts.back() != t) texts.push_back(t);
        const bool done = LoadingManager::instance->isDone;
        // The routine must be done from 2.0 s on and not a frame sooner. Time is a sum of steps of
        // 0.02f, which binary floats can't hold exactly, so the frame meant for 2.0 may come out
        // slightly below it; the 1e-6 allows for that.
        EXPECT_EQ(done, game.engine.time() - start >= 2.0 - 1e-6) << game.engine.time() - start;
        // The loading cover is shown exactly as long as the routine is unfinished, checked in
        // every frame.
        EXPECT_EQ(LoadingManager::instance->loadingObj->activeSelf(), !done);
    }
    const std::vector<std::string> expected = {"Getting Player information.", "Getting Factory information.",
                                               "Getting Inventory information.", "Getting Item information.",
                                               "Loading completed."};
    EXPECT_EQ(texts, expected);
}

// The language is given when the game is built, and both loading screens must use it. The short
// runs give each scene time to set its first text.
TEST_F(SceneFlow, KoreanTextsWhenTheLanguageIsKorean) {
    TestGame game(dir.path(), {.lang = "kr"});
    ASSERT_TRUE(game.RunUntilScene("Loading"));
    game.Run(0.04);
    EXPECT_EQ(NextScene::instance->loadingText->text, "빵 정보를 가져오고 있습니다.");
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.04);
    EXPECT_EQ(LoadingManager::instance->loadingText->text, "플레이어 정보를 가져오고 있습니다.");
}

// The ways a save file gets spoiled: cut short, written under another key, not XML, not Base64.
std::string Damaged(const std::string& how, const std::string& good) {
    if (how == "truncated") return good.substr(0, good.size() / 2);
    if (how == "not XML") return "this is not a save file";
    if (how == "bad Base64") {
        std::string s = good;
        // The search for a tag starts at character 40 to get past the head of the file, where
        // attributes are not enciphered values. Then q is the place of the equals sign, and q + 2
        // the first character of the value.
        size_t q = s.find("=\"", s.find('<', 40));  // the first attribute value after the root element
        // An exclamation mark is not in the Base64 alphabet, so the value can't be decoded
        // although the XML around it stays well formed.
        s.replace(q + 2, 4, "!!!!");
        return s;
    }
    return good;  // "other key" is written by the caller
}

struct DamageCase {
    std::string file;  // "Player.xml", "Setting.xml", "Tutorial.xml"
    std::string how;
};

class DamagedSave : public SceneFlow, public ::testing::WithParamInterface<DamageCase> {};

// Every file is written once with its good contents, then spoiled; there is no backup.
TEST_P(DamagedSave, StartUpGoesOnSetsTheFileAsideAndTellsThePlayer) {
    const DamageCase& c = GetParam();
    // The replacement text is well-formed XML with the expected element and attribute names; just
    // the key is different, so the failure comes from the values and not from the structure.
    std::string good, other;
    if (c.file == "Player.xml") {
        ASSERT_TRUE(WritePlayerData({{9, 4, 1234, 5, 20}}, dir / c.file).ok);
        other = BuildXml("currentPlayerData",
                         {{"PlayerData",
                           {{"Level", DataEncryptDecrypt::encryData("9", kOtherKey)},
                            {"CurrentExp", DataEncryptDecrypt::encryData("4", kOtherKey)}}}});
    } else if (c.file == "Setting.xml") {
        ASSERT_TRUE(WriteSoundData({{4, 4}}, dir / c.file).ok);
        other =
            BuildXml("currentSoundData", {{"SoundData",
                                           {{"EnvSound", DataEncryptDecrypt::encryData("4", kOtherKey)},
                                            {"BgmSound", DataEncryptDecrypt::encryData("4", kOtherKey)}}}});
    } else {
        SeeTutorial(dir.path());
        other = BuildXml("currentTutorialData",
                         {{"TutorialData", {{"IsCheck", DataEncryptDecrypt::encryData("True", kOtherKey)}}}});
    }
    // A backup would be used to restore the file, as the recovery test below shows, and then
    // nothing would be reset.
    std::filesystem::remove(dir / (c.file + ".bak"));
    good = ReadText(dir / c.file);
    WriteText(dir / c.file, c.how == "other key" ? other : Damaged(c.how, good));

    // When the tutorial file is the damaged one, the game must not be set up as already seen, so
    // that the spoiled file alone decides about the flag.
    TestGame game(dir.path(), {.tutorialSeen = c.file != "Tutorial.xml"});
    // A spoiled tutorial flag means the tutorial again; otherwise the play scene.
    const std::string next = c.file == "Tutorial.xml" ? "Tutorial" : "InGame";
    ASSERT_TRUE(game.RunUntilScene(next)) << game.engine.currentScene();
    // Longer than the two seconds of the play scene's loading routine, because the notice comes
    // after it has finished.
    game.Run(2.2);
    EXPECT_TRUE(FileExists(dir / (c.file + ".damaged-1")));
    const std::string what = c.file == "Player.xml"    ? "Player data"
                             : c.file == "Setting.xml" ? "Sound settings"
                                                       : "Tutorial progress";
    // The sound settings are plural: "Sound settings could not be read and were reset."
    const std::string was = c.file == "Setting.xml" ? " were " : " was ";
    EXPECT_EQ(TestGame::Info(), what + " could not be read and" + was + "reset.");
    if (c.file == "Player.xml") {
        // These are the values of a new game, not the level 9 and 1234 dollars written above, so
        // nothing of the spoiled record came through.
        EXPECT_EQ(PlayerManager::instance->level, 1);
        EXPECT_EQ(PlayerManager::instance->dollar, 300);
        EXPECT_TRUE(LoadingManager::instance->isDone);
    }
    if (c.file == "Setting.xml") {
        // The default volume; the file held 4 before it was spoiled.
        EXPECT_EQ(SoundManager::instance->envSound, 2);
    }
}

// Crosses three files with four kinds of damage, giving twelve cases.
std::vector<DamageCase> AllDamage() {
    std::vector<DamageCase> out;
    for (const char* f : {"Player.xml", "Setting.xml", "Tutorial.xml"})
        for (const char* h : {"truncated", "other key", "not XML", "bad Base64"}) out.push_back({f, h});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSave, ::testing::ValuesIn(AllDamage()),
                         [](const ::testing::TestParamInfo<DamageCase>& i) {
                             // Test names may hold letters, digits and underscores, so the
                             // extension is cut off and spaces are replaced: Player.xml with "not
                             // XML" becomes Player_not_XML.
                             std::string n =
                                 i.param.file.substr(0, i.param.file.find('.')) + "_" + i.param.how;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(SceneFlow, ADamagedPlayerFileComesBackFromItsBackup) {
    // Two saves are needed, as the second one turns the first into the backup. Their levels and
    // dollars differ, so the values loaded later show which record was used.
    ASSERT_TRUE(WritePlayerData({{6, 2, 800, 3, 20}}, dir / "Player.xml").ok);
    ASSERT_TRUE(WritePlayerData({{7, 2, 900, 3, 20}}, dir / "Player.xml").ok);  // the backup holds level 6
    WriteText(dir / "Player.xml", "<currentPlayerData>");
    TestGame game(dir.path(), {.lang = "kr"});
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    EXPECT_EQ(PlayerManager::instance->level, 6);
    EXPECT_EQ(PlayerManager::instance->dollar, 800);
    game.Run(2.5);  // what start-up has to tell comes once the loading routine is done
    EXPECT_EQ(TestGame::Info(), "플레이어 정보를 읽을 수 없어 백업에서 복구했습니다.");
    EXPECT_TRUE(FileExists(dir / "Player.xml.damaged-1"));
}

}  // namespace

namespace {

// The bare scene makes no LocalizationManager, and the entry used below has English texts alone.
// The widgets start with marker values, "unchanged" and "keep.svg", so that a tip that wrongly
// overwrites them is noticed.
TEST(LoadingTip, PicksOnlyFromItsListAndShowsTheGrade) {
    Engine engine;
    Loading* tip = nullptr;
    engine.RegisterScene("Bare", [&](Engine& e) {
        GameObject* canvas = ui::Canvas(e);
        tip = canvas->AddComponent<Loading>();
        tip->grades = ui::Stars(canvas, "Grade", {});
        tip->itemImg = ui::Picture(canvas, "Img", {}, {10, 10}, "keep.svg");
        tip->itemNameTxt = ui::Text(canvas, "Name", {}, "unchanged");
        tip->itemInfoTxt = ui::Text(canvas, "Info", {}, "");
        tip->itemAbilInfoTxt = ui::Text(canvas, "Abil", {}, "");
    });
    engine.LoadSceneNow("Bare");
    // Counts the active stars; each true adds 1.
    auto shownStars = [&] {
        int n = 0;
        for (GameObject* s : tip->grades) n += s->activeSelf();
        return n;
    };

    tip->SetItemTip();  // an empty list leaves the tip as it is
    EXPECT_EQ(tip->itemNameTxt->text, "unchanged");
    EXPECT_EQ(tip->itemImg->sprite, "keep.svg");

    CatalogueEntry only;
    only.engName = "Chicken";
    only.engInfo = "Lays eggs.";
    only.engAbilInfo = "1 egg every 2 s";
    only.grade = 3;
    only.sprite = "assets/art/machines/3_Chicken.svg";
    // With one entry in the list every pick must give that entry, so repeated calls can be checked
    // against fixed texts.
    tip->items = {only};
    for (int i = 0; i < 5; ++i) {
        tip->SetItemTip();
        EXPECT_EQ(tip->itemNameTxt->text, "Chicken");
        EXPECT_EQ(tip->itemInfoTxt->text, "Lays eggs.");
        EXPECT_EQ(tip->itemAbilInfoTxt->text, "1 egg every 2 s");
        EXPECT_EQ(tip->itemImg->sprite, only.sprite);
        EXPECT_EQ(shownStars(), 3);
    }
    // Grades outside 1 to 3 show no star; 4 is not brought down to 3. Three stars are still lit
    // from the loop above, so the first call must really switch them off.
    for (int grade : {0, 4, -1}) {
        tip->SetGrade(grade, tip->grades);
        EXPECT_EQ(shownStars(), 0) << grade;
    }
    // Counting two stars would not tell which ones, so the test checks that they fill from the
    // front of the list.
    tip->SetGrade(2, tip->grades);
    EXPECT_TRUE(tip->grades[0]->activeSelf() && tip->grades[1]->activeSelf() &&
                !tip->grades[2]->activeSelf());
}

}  // namespace
