// Saves that fail while the game runs: every file tells the player once while its saves fail and
// logs each cause once; once saving works again nothing of the play is lost.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameManager.h"
#include "save/Prefs.h"
#include "shops/BuildingManager.h"
#include "shops/StoreManager.h"

namespace {

namespace fs = std::filesystem;

std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class SaveFaults : public GameTest {};

TEST_F(SaveFaults, AFileThatCannotBeSavedIsToldOnceWhileItLastsAndNothingIsLostAfter) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(2);
    ASSERT_TRUE(TestGame::Told().empty());
    // Something has put a folder where each temporary file goes.
    for (const char* name : {"Slot.xml.tmp", "Inventory.xml.tmp", "Building.xml.tmp"})
        fs::create_directories(dir / name);

    // A save that would write what the file already holds writes nothing: each save here has news.
    auto news = [] {
        TestGame::Rec(TestGame::S(0)->machine)->currentDurability -= 1;
        BuildingManager::instance->hasSnowCityDay = !BuildingManager::instance->hasSnowCityDay;
    };
    testing::internal::CaptureStderr();
    for (int s = 0; s < 20; ++s) {  // twenty auto-saves of the board and the inventory
        news();
        game.Run(1);
    }
    BuildingManager::instance->Save();
    news();
    BuildingManager::instance->Save();
    const std::string log = testing::internal::GetCapturedStderr();
    // In play, in the order they happened: the auto-save writes the board, then the inventory.
    EXPECT_EQ(TestGame::Told(), (std::vector<std::string>{"Your factory layout could not be saved.",
                                                          "The inventory could not be saved.",
                                                          "The building could not be saved."}));
    EXPECT_EQ(Count(log, "cannot create Slot.xml.tmp"), 1u) << log;
    EXPECT_EQ(Count(log, "cannot create Inventory.xml.tmp"), 1u) << log;
    EXPECT_EQ(Count(log, "cannot create Building.xml.tmp"), 1u) << log;
    for (int s = 0; s < 5; ++s) {
        news();
        game.Run(1);
    }
    EXPECT_TRUE(TestGame::Told().empty()) << "told again while the same failure lasts";

    // The folders go: the next auto-save keeps what was played meanwhile.
    for (const char* name : {"Slot.xml.tmp", "Inventory.xml.tmp", "Building.xml.tmp"}) fs::remove(dir / name);
    game.Run(1.5);
    const int worn = TestGame::Rec(TestGame::S(0)->machine)->currentDurability;
    game.Run(1.5);
    auto board = ReadSlotData(dir / "Slot.xml");
    ASSERT_TRUE(board.ok());
    EXPECT_LE(board.records.at(0).currentDurability, worn);
    EXPECT_LT(board.records.at(0).currentDurability, 500);
    EXPECT_TRUE(TestGame::Told().empty());

    // A new failure is a new thing to tell.
    fs::create_directories(dir / "Slot.xml.tmp");
    news();
    game.Run(1.5);
    EXPECT_EQ(TestGame::Told(), (std::vector<std::string>{"Your factory layout could not be saved."}));
    fs::remove(dir / "Slot.xml.tmp");
}

// A purchase whose saves fail: its "Purchase completed." shows first, and then every notice of a
// failed save, counted from the first; none is hidden behind the routine message.
TEST_F(SaveFaults, AFailedSaveIsNotHiddenBehindTheMessageOfThePurchase) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(2);
    ASSERT_TRUE(TestGame::Told().empty());
    for (const char* name : {"Player.xml.tmp", "Slot.xml.tmp", "Inventory.xml.tmp"})
        fs::create_directories(dir / name);
    TestGame::Player().dollar = 100;
    StoreManager::instance->BuyItem("1_Chicken");
    EXPECT_EQ(TestGame::Info(), "Purchase completed.");
    TestGame::CloseInfo();
    EXPECT_EQ(InfoMessageManager::instance->noticeCountText->text, "1 / 3");
    EXPECT_EQ(TestGame::Told(), (std::vector<std::string>{"Player data could not be saved.",
                                                          "The inventory could not be saved.",
                                                          "Your factory layout could not be saved."}));
    for (const char* name : {"Player.xml.tmp", "Slot.xml.tmp", "Inventory.xml.tmp"}) fs::remove(dir / name);
}

TEST_F(SaveFaults, AFullDiskDuringSalesIsToldOnce) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    ScopedFileFaults faults;
    FileFaults::FillDisk(0);
    for (int i = 0; i < 50; ++i) TestGame::Player().SetDollar(1);  // every sale saves the player
    game.Run(3);
    const std::vector<std::string> told = TestGame::Told();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0], "Player data could not be saved.");
    EXPECT_EQ(std::count(told.begin(), told.end(), "Player data could not be saved."), 1);
}

TEST_F(SaveFaults, AStoreThatCannotBeOpenedSaysSoAndSavesOnceItCan) {
    fs::create_directories(dir / "bakeworks.db");  // a folder where the database should be
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // Not "reset": nothing was lost, only nothing is kept until the file opens.
    EXPECT_EQ(TestGame::Told(),
              (std::vector<std::string>{
                  "Saved records could not be opened.\nThey won't be saved until they can be opened."}));
    EXPECT_TRUE(Prefs().InMemoryOnly());
    EXPECT_TRUE(fs::is_directory(dir / "bakeworks.db"));

    fs::remove(dir / "bakeworks.db");
    game.engine.Pause(true);  // leaving the game saves the time stamp: the store opens now
    game.Frame();
    EXPECT_FALSE(Prefs().InMemoryOnly());
    KeyValueStore onDisk;
    ASSERT_TRUE(onDisk.Open(dir.path()).ok);
    EXPECT_TRUE(onDisk.HasKey(GameManager::kLastTimeKey));
}

}  // namespace
