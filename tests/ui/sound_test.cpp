/*
 * Checks the effect and music levels where they show up: in the manager's fields, in the volumes
 * of its players, on the panel's icons and in the record kept in Setting.xml. Each test starts a
 * TestGame on the fixture's folder, and a test that needs a saved state writes the file first,
 * because the levels are read as the game starts. Where a restart matters, the first game sits in
 * an inner block so that it is gone before the second one opens the same folder.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/Audio.h"
#include "save/SaveFiles.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

class Sound : public GameTest {
  protected:
    std::vector<float> Effects() const {
        std::vector<float> v;
        for (AudioPlayer* p : SoundManager::instance->audioSources) v.push_back(p->volume);
        return v;
    }
    // A failed read is reported but does not stop the test; with no records a default SoundData is
    // compared instead of calling back() on an empty list.
    SoundData Saved() const {
        auto r = ReadSoundData(dir / "Setting.xml");
        EXPECT_EQ(r.status, ReadStatus::Ok);
        return r.records.empty() ? SoundData() : r.records.back();
    }
};

TEST_F(Sound, AFreshInstallPlaysAtTheStartVolumesAndLevelsTwoAndOne) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    SoundManager* s = SoundManager::instance;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->envSound, 2);
    EXPECT_EQ(s->bgmSound, 1);
    EXPECT_EQ(Effects(), (std::vector<float>{0.5f, 0.4f, 0.3f}));
    EXPECT_EQ(s->audioSources[0]->clip, "Sounds/Click");
    EXPECT_EQ(s->audioSources[2]->clip, "Sounds/Product1");
    EXPECT_FALSE(s->audioSources[1]->loop);
    s->SoundPlay(1);
    EXPECT_TRUE(s->audioSources[1]->playing);
}

TEST_F(Sound, EffectButtonStepsAndWrapsAndSavesEachTime) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    SoundManager* s = SoundManager::instance;
    // Starting from level 2, three presses reach the top level 5 and the fourth wraps to 0. The
    // music level stays 1 in each saved pair.
    const int levels[] = {3, 4, 5, 0};
    for (int want : levels) {
        s->SetEnvSound();
        EXPECT_EQ(s->envSound, want);
        EXPECT_EQ(Saved(), SoundData(want, 1));
    }
    EXPECT_EQ(Effects(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(s->SoundSprites[0], "assets/art/ui/sound_off.svg");
}

TEST_F(Sound, MusicButtonAtFiveMutesAndTheSavedLevelWaitsForTheSettingsPanel) {
    ASSERT_TRUE(WriteSoundData({{2, 5}}, dir / "Setting.xml").ok);
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.RunUntilScene("InGame"));
        game.Run(0.1);
        SoundManager* s = SoundManager::instance;
        ASSERT_NE(s->bgmSource, nullptr);
        // The file gave level 5, so a single press wraps to 0.
        s->SetBgmSound();
        EXPECT_EQ(s->bgmSound, 0);
        EXPECT_EQ(s->bgmSource->volume, 0);
        EXPECT_EQ(Saved(), SoundData(2, 0));
    }
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    game.Run(0.1);
    SoundManager* s = SoundManager::instance;
    EXPECT_EQ(s->bgmSound, 0);
    // Until the panel opens the music plays at its player's own volume.
    EXPECT_GT(s->bgmSource->volume, 0);
    UIManager::instance->OpenSettingUI();
    EXPECT_EQ(s->bgmSource->volume, 0);
    ASSERT_NE(s->BgmImg, nullptr);
    EXPECT_EQ(s->BgmImg->sprite, "assets/art/ui/sound_off.svg");
    // The effect level is still 2, so only the music icon shows as off.
    EXPECT_EQ(s->EnvSoundImg->sprite, "assets/art/ui/sound_on.svg");
}

TEST_F(Sound, ALevelOutsideTheRangeIsLeftAlone) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    SoundManager* s = SoundManager::instance;
    // Set directly on the running manager, so the correction made on loading does not apply here.
    s->envSound = 9;
    s->bgmSound = -1;
    s->SetEnvSound();
    s->SetBgmSound();
    EXPECT_EQ(s->envSound, 9);
    EXPECT_EQ(s->bgmSound, -1);
    EXPECT_EQ(Effects(), (std::vector<float>{0.5f, 0.4f, 0.3f}));
}

TEST_F(Sound, ASavedLevelOutsideTheRangeComesBackInsideItAndIsToldOnce) {
    ASSERT_TRUE(WriteSoundData({{9, -1}}, dir / "Setting.xml").ok);
    {
        TestGame game(dir.path(), {.tutorialSeen = false});
        EXPECT_EQ(SoundManager::instance->envSound, 5);
        EXPECT_EQ(SoundManager::instance->bgmSound, 0);
        // This has to be an ASSERT, since the next check indexes the first message.
        ASSERT_EQ(InfoMessageManager::Waiting().size(), 1u);
        EXPECT_EQ(InfoMessageManager::Waiting()[0].text,
                  "Sound settings had invalid values, which were corrected.");
    }
    EXPECT_EQ(Saved(), SoundData(5, 0));  // written back at once
    // The file now holds 5 and 0, so this start has nothing to correct.
    TestGame game(dir.path(), {.tutorialSeen = false});
    EXPECT_TRUE(InfoMessageManager::Waiting().empty());
}

}  // namespace
