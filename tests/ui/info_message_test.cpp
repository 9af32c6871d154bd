#include <gtest/gtest.h>

#include "TestGame.h"
#include "ui/InfoMessageManager.h"
#include "ui/Widgets.h"

namespace {

class InfoMessage : public GameTest {
  protected:
    Engine engine;
    // Set when the Bare scene is built, so Shown() may be called only after LoadSceneNow().
    InfoMessageManager* m = nullptr;
    // Registers the scene without loading it: one test has to tell its notices before the pop-up
    // exists.
    void SetUp() override {
        InfoMessageManager::ClearPending();
        engine.RegisterScene("Bare", [this](Engine& e) { m = BuildInfoMessage(ui::Canvas(e)); });
    }
    void TearDown() override { InfoMessageManager::ClearPending(); }
    bool Shown() const { return m->infoMessageUI->activeSelf(); }
};

TEST_F(InfoMessage, TheLastMessageWinsAndClosingEmptiesIt) {
    engine.LoadSceneNow("Bare");
    EXPECT_FALSE(Shown());
    m->OpenInfoMessageUI("The amount is not enough.");
    // Messages opened directly are not queued: the second overwrites the first, so a single close
    // hides the pop-up.
    m->OpenInfoMessageUI("Inventory is full.\nSell something first.");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m->infoText->text, "Inventory is full.\nSell something first.");
    m->CloseInfoMessageUI();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m->infoText->text, "");
    m->OpenInfoMessageUI("Repair completed.");
    EXPECT_EQ(m->infoText->text, "Repair completed.");
}

TEST_F(InfoMessage, WhatIsToldBeforeThePopUpExistsShowsWhenItStarts) {
    // Told in the reverse of the order expected below, so that showing them in the order of
    // arrival would fail.
    InfoMessageManager::Tell("Sound settings could not be read and were reset.", Notice::SoundSettings);
    InfoMessageManager::Tell("Tutorial progress could not be read and was reset.", Notice::Tutorial);
    engine.LoadSceneNow("Bare");
    EXPECT_FALSE(Shown());  // not before the scene's first frame
    engine.Tick(0.02f);
    EXPECT_TRUE(Shown());
    // One after another, the tutorial before the sound settings, each saying how many there are.
    EXPECT_EQ(m->infoText->text, "Tutorial progress could not be read and was reset.");
    EXPECT_EQ(m->noticeCountText->text, "1 / 2");
    m->CloseInfoMessageUI();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m->infoText->text, "Sound settings could not be read and were reset.");
    EXPECT_EQ(m->noticeCountText->text, "2 / 2");
    m->CloseInfoMessageUI();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(InfoMessageManager::Waiting().empty());
    InfoMessageManager::Tell("Saved.");  // once it runs, at once, with no counter
    EXPECT_EQ(m->infoText->text, "Saved.");
    EXPECT_EQ(m->noticeCountText->text, "");
}

TEST_F(InfoMessage, HeldNoticesComeMostImportantFirstAndNoneIsLost) {
    engine.LoadSceneNow("Bare");
    engine.Tick(0.02f);
    InfoMessageManager::HoldNotices();  // as the play scene's loading routine does
    InfoMessageManager::Tell("sound", Notice::SoundSettings);
    InfoMessageManager::Tell("inventory", Notice::Inventory);
    InfoMessageManager::Tell("board", Notice::Board);
    InfoMessageManager::Tell("player", Notice::PlayerProgress);
    InfoMessageManager::Tell("board again", Notice::Board);
    EXPECT_FALSE(Shown());
    InfoMessageManager::ShowNotices();
    std::vector<std::string> seen;
    for (int i = 0; i < 10 && Shown(); ++i) {
        seen.push_back(m->infoText->text);
        if (seen.size() == 2) InfoMessageManager::Tell("a failed save", Notice::Other);  // while they show
        m->CloseInfoMessageUI();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"player", "inventory", "board", "board again", "sound",
                                              "a failed save"}));
    // A refusal or confirmation while a notice shows takes the pop-up, and the notice goes back to
    // its place: closing it shows the notices again, counted from the first. One told while the
    // confirmation shows waits behind it.
    InfoMessageManager::Tell("first", Notice::Other);
    InfoMessageManager::Tell("second", Notice::Other);
    m->OpenInfoMessageUI("The amount is not enough.");
    EXPECT_EQ(m->noticeCountText->text, "");
    InfoMessageManager::Tell("board", Notice::Board);
    EXPECT_EQ(m->infoText->text, "The amount is not enough.");
    m->CloseInfoMessageUI();
    EXPECT_EQ(m->infoText->text, "board");
    EXPECT_EQ(m->noticeCountText->text, "1 / 3");
    m->CloseInfoMessageUI();
    EXPECT_EQ(m->infoText->text, "first");
    EXPECT_EQ(m->noticeCountText->text, "2 / 3");
    m->OpenInfoMessageUI("Purchase completed.");  // in the middle of the list: the rest follow
    m->CloseInfoMessageUI();
    EXPECT_EQ(m->infoText->text, "first");
    EXPECT_EQ(m->noticeCountText->text, "1 / 2");
    m->CloseInfoMessageUI();
    EXPECT_EQ(m->infoText->text, "second");
    m->CloseInfoMessageUI();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(InfoMessageManager::Waiting().empty());
}

TEST_F(InfoMessage, TheOkButtonCloses) {
    engine.LoadSceneNow("Bare");
    engine.Tick(0.02f);
    m->OpenInfoMessageUI("Hello");
    engine.Find("InfoOkBtn")->GetComponent<Button>()->Click();
    EXPECT_FALSE(Shown());
}

}  // namespace
