#include <gtest/gtest.h>

#include "../core/ShellTestKit.h"
#include "ui/InfoMessageManager.h"
#include "ui/Widgets.h"

namespace {

class InfoMessage : public ShellTest {
  protected:
    Engine engine;
    InfoMessageManager* m = nullptr;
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
    InfoMessageManager::Tell("Sound settings could not be read and were reset.");
    InfoMessageManager::Tell("Tutorial progress could not be read and was reset.");
    engine.LoadSceneNow("Bare");
    EXPECT_FALSE(Shown());  // not before the scene's first frame
    engine.Tick(0.02f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m->infoText->text,
              "Sound settings could not be read and were reset.\nTutorial progress could not be read and was "
              "reset.");
    EXPECT_TRUE(InfoMessageManager::Pending().empty());
    InfoMessageManager::Tell("Coming soon.");  // once it runs, at once
    EXPECT_EQ(m->infoText->text, "Coming soon.");
}

TEST_F(InfoMessage, TheOkButtonCloses) {
    engine.LoadSceneNow("Bare");
    engine.Tick(0.02f);
    m->OpenInfoMessageUI("Hello");
    engine.Find("InfoOkBtn")->GetComponent<Button>()->Click();
    EXPECT_FALSE(Shown());
}

}  // namespace
