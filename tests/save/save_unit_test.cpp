// A change of several save files is committed as one: a kill between the files (shown here by a
// replacement that fails halfway) is finished by the next start; a file that could not be written is
// written again until it is; a purchase that cannot be saved is not made.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "save/Prefs.h"
#include "save/SaveUnit.h"
#include "shops/BuildingManager.h"
#include "shops/InventoryManager.h"

namespace {
namespace fs = std::filesystem;

std::string Record(const fs::path& dir) {
    KeyValueStore kv;
    EXPECT_TRUE(kv.Open(dir).ok);
    return kv.GetString(kPendingFilesKey);
}

double FileDollars(const fs::path& dir) {
    auto r = ReadPlayerData(dir / "Player.xml");
    return r.ok() && !r.records.empty() ? r.records[0].dollar : -1;
}

bool NightTheme(const fs::path& dir) {
    auto r = ReadBuildingData(dir / "Building.xml");
    return r.ok() && !r.records.empty() && r.records[0].hasSnowCityNight;
}

// The save folder as a start finds it: the store opened again.
void Restart() {
    ClosePrefs();
    Prefs();
}

class SaveUnitTest : public testing::Test {
  protected:
    void SetUp() override {
        was_ = Paths::SaveFolder();
        Paths::SetSaveFolder(dir.path().string());
        ClosePrefs();
    }
    void TearDown() override {
        ClosePrefs();
        Paths::SetSaveFolder(was_);
    }
    TestFolder dir;
    std::string was_;
};

TEST_F(SaveUnitTest, AUnitCutShortBetweenItsFilesIsFinishedByTheNextStart) {
    ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 100, 0, 20)}, dir / "Player.xml").ok);
    ASSERT_TRUE(WriteInventoryData({}, dir / "Inventory.xml").ok);
    {
        ScopedFileFaults faults;
        // The first file's replacement fails (the inventory's: the files go in name order), the
        // player file goes in, as if the game had been killed between the two.
        FileFaults::FailNth(FileOp::Rename, 1);
        SaveUnit unit;
        ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 50, 0, 20)}, dir / "Player.xml").ok);
        ASSERT_TRUE(WriteInventoryData({{0, "1_Rail", 0, false, 999}}, dir / "Inventory.xml").ok);
        Prefs().SetInt("baguetteNum", 3);
        EXPECT_TRUE(unit.Commit().ok) << "the record is the commit: the unit is made";
    }
    EXPECT_EQ(FileDollars(dir.path()), 50);
    EXPECT_EQ(ReadInventoryData(dir / "Inventory.xml").records.size(), 0u)
        << "the inventory is still the old";
    EXPECT_FALSE(Record(dir.path()).empty());
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        EXPECT_EQ(kv.GetInt("baguetteNum", -1), 3) << "the store's change is committed with the record";
    }

    Restart();
    EXPECT_EQ(FileDollars(dir.path()), 50);
    EXPECT_EQ(ReadInventoryData(dir / "Inventory.xml").records.size(), 1u);
    EXPECT_EQ(Record(dir.path()), "");
}

TEST_F(SaveUnitTest, AUnitOfSeveralFilesLeavesNoRecordAndOneFileNeedsNone) {
    {
        SaveUnit unit;
        ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 70, 0, 20)}, dir / "Player.xml").ok);
        EXPECT_FALSE(FileExists(dir / "Player.xml")) << "written at the commit, not before";
        ASSERT_TRUE(WriteBuildingData({BuildingData(3, 0, true, false)}, dir / "Building.xml").ok);
    }
    EXPECT_EQ(FileDollars(dir.path()), 70);
    EXPECT_EQ(ReadBuildingData(dir / "Building.xml").records.at(0).currentFloor, 3);
    EXPECT_EQ(Record(dir.path()), "");
    // A file outside the save folder is no part of a unit.
    TestFolder other;
    {
        SaveUnit unit;
        ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 5, 0, 20)}, other / "Player.xml").ok);
        EXPECT_TRUE(FileExists(other / "Player.xml"));
    }
}

// What a start takes from a record: the six save files' names and texts; anything else stays out.
TEST_F(SaveUnitTest, ARecordNamesOnlyTheSaveFilesOfItsFolder) {
    ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 1, 0, 20)}, dir / "Player.xml").ok);
    TestFolder scratch;
    ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 42, 0, 20)}, scratch / "good.xml").ok);
    const nlohmann::json record = {{"Player.xml", ReadText(scratch / "good.xml")},
                                   {"../outside.xml", "<x/>"},
                                   {(scratch / "absolute.xml").string(), "<x/>"},
                                   {"bakeworks.db", "not a database"},
                                   {"Slot.xml", 5}};
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        kv.SetString(kPendingFilesKey, record.dump());
    }
    testing::internal::CaptureStderr();
    Restart();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileDollars(dir.path()), 42);
    EXPECT_FALSE(FileExists(dir.path().parent_path() / "outside.xml"));
    EXPECT_FALSE(FileExists(scratch / "absolute.xml"));
    EXPECT_FALSE(FileExists(dir / "Slot.xml"));
    EXPECT_TRUE(Prefs().IsOpen() && !Prefs().InMemoryOnly()) << "the database was not replaced";
    for (const char* name : {"../outside.xml", "bakeworks.db", "Slot.xml"})
        EXPECT_NE(log.find(name), std::string::npos) << name << " not in the log: " << log;
    EXPECT_EQ(Record(dir.path()), "");

    // A record that does not read is dropped, and said so.
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        kv.SetString(kPendingFilesKey, "{\"Player.xml\": ");
    }
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("does not read"), std::string::npos);
    EXPECT_EQ(FileDollars(dir.path()), 42);
    EXPECT_EQ(Record(dir.path()), "");
}

class SaveUnitGame : public GameTest {};

// A building that could not be written is written again once it can: the theme bought meanwhile
// is kept, paid once; while it waits, no other purchase is made (nothing charged, the player told).
TEST_F(SaveUnitGame, AFileThatFailedIsWrittenAgainAndPurchasesWaitForIt) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        TestGame::Grant(5, 1000);
        PlayerManager::instance->gold = 100;
        PlayerManager::instance->Save();
        game.Run(1);
        ASSERT_TRUE(TestGame::Told().empty());

        fs::create_directories(dir / "Building.xml.tmp");
        game.Do("call BuildingManager.BuySnowCityNight");
        EXPECT_EQ(TestGame::Told(),
                  (std::vector<std::string>{"Purchase complete.", "The building could not be saved."}));
        EXPECT_EQ(ReadPlayerData(dir / "Player.xml").records.at(0).gold, 50) << "committed, with the theme";
        EXPECT_FALSE(NightTheme(dir.path()));

        const size_t items = InventoryManager::instance->items.size();
        game.Do("call StoreManager.BuyItem \"1_Rail\"");
        EXPECT_EQ(TestGame::Told(), (std::vector<std::string>{
                                        "This can't be saved right now, so it was not done.\nYour balance is "
                                        "unchanged."}));
        EXPECT_EQ(InventoryManager::instance->items.size(), items);
        EXPECT_EQ(PlayerManager::instance->dollar, 1000);

        fs::remove(dir / "Building.xml.tmp");
        game.Run(11);  // the next chance to write it
        EXPECT_TRUE(NightTheme(dir.path()));
        EXPECT_EQ(Record(dir.path()), "");
        game.Do("call StoreManager.BuyItem \"1_Rail\"");
        EXPECT_EQ(InventoryManager::instance->items.size(), items + 1);
    }
    TestGame again(dir.path());
    ASSERT_TRUE(again.Start());
    EXPECT_TRUE(BuildingManager::instance->hasSnowCityNight);
    EXPECT_EQ(PlayerManager::instance->gold, 50);
}

// With the store locked by another program nothing can be committed as one: a purchase is refused
// and told, and saving the rest goes on as the files alone can.
TEST_F(SaveUnitGame, APurchaseIsRefusedWhileTheStoreCannotBeOpened) {
    {
        KeyValueStore kv;  // a store on the disk, which another program then holds locked
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        kv.SetInt("baguetteNum", 1);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "bakeworks.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(Prefs().InMemoryOnly());
    TestGame::Grant(5, 1000);
    TestGame::Told();
    const size_t items = InventoryManager::instance->items.size();
    game.Do("call StoreManager.BuyItem \"1_Rail\"");
    EXPECT_EQ(TestGame::Told(),
              (std::vector<std::string>{
                  "This can't be saved right now, so it was not done.\nYour balance is unchanged."}));
    EXPECT_EQ(InventoryManager::instance->items.size(), items);
    EXPECT_EQ(PlayerManager::instance->dollar, 1000);
    PlayerManager::instance->SetDollar(5);
    EXPECT_EQ(FileDollars(dir.path()), 1005) << "the player file still saves on its own";
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    game.Do("call StoreManager.BuyItem \"1_Rail\"");
    EXPECT_EQ(InventoryManager::instance->items.size(), items + 1);
    EXPECT_EQ(FileDollars(dir.path()), 955);
}
}  // namespace

// A save of the bytes a file already holds from this game's last write is not written again; a
// file changed, replaced or removed since (by the player, a restore, a repair) is.
TEST_F(SaveUnitTest, SameBytesAreNotWrittenAgainUnlessTheFileChangedSince) {
    const fs::path player = dir / "Player.xml";
    auto write = [&](double dollars) {
        return WritePlayerData({PlayerData(1, 0, dollars, 0, 20)}, player).ok;
    };
    auto stamp = [&] { return fs::last_write_time(player); };
    ASSERT_TRUE(write(100));
    const auto first = stamp();
    ASSERT_TRUE(write(100));
    EXPECT_EQ(stamp(), first) << "the same bytes were written again";
    EXPECT_FALSE(fs::exists(dir / "Player.xml.bak"))
        << "a backup of an unchanged file replaced the older one";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"changed in place", [&] { std::ofstream(player, std::ios::trunc) << "<broken"; }},
        {"replaced", [&] { ASSERT_TRUE(AtomicWrite(player, "<other/>", KeepBackup::No).ok); }},
        {"removed", [&] { fs::remove(player); }},
        {"read (and so perhaps repaired)", [&] { SettleBeforeReading(player); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write(100));
        c.change();
        ASSERT_TRUE(write(100)) << c.what;
        EXPECT_DOUBLE_EQ(FileDollars(dir.path()), 100) << "after the file was " << c.what;
    }
    ASSERT_TRUE(write(250));
    EXPECT_DOUBLE_EQ(FileDollars(dir.path()), 250);
}
