/*
 * Checks a store of integers and texts kept in bakeworks.db, an SQLite database in the folder
 * given to Open. A change is visible at once to the store that made it and reaches the disk
 * through Save or Close, so the tests reopen the store or open a second one to see what was really
 * kept. The later tests open it against a damaged file, a locked database and a blocked path:
 * damage leads to a fresh database, while the other two leave the store working in memory, and a
 * later Save opens the file once it can.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestFolder.h"
#include "platform/KeyValueStore.h"

namespace {

// The stand stock keys and the time stamp, as the game uses them.
const char* const kStockKeys[] = {"baguetteNum", "chocoBaguetteNum", "pieNum", "strawBerryPieNum",
                                  "twoTieredChocoCakeNum"};

TEST(KeyValueStore, KeepsIntegersAndTextsAcrossAReopen) {
    TestFolder dir;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.path()).ok);
        EXPECT_TRUE(store.OpenMessage().empty());
        int n = 0;
        // The keys get 1 to 5, all different, so a value stored under the wrong key would be
        // noticed when the same order is walked below.
        for (const char* key : kStockKeys) store.SetInt(key, ++n);
        store.SetInt("negative", -7);
        store.SetString("SaveLastTime", "2026-01-05 14:03:22");
        store.SetString("empty", "");
        store.SetString("korean", "크림 케이크");
        ASSERT_TRUE(store.Save().ok);
    }
    // The first store has gone out of scope, so these values can only come from the file.
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.path()).ok);
    int n = 0;
    for (const char* key : kStockKeys) EXPECT_EQ(store.GetInt(key, -1), ++n) << key;
    EXPECT_EQ(store.GetInt("negative"), -7);
    EXPECT_EQ(store.GetString("SaveLastTime"), "2026-01-05 14:03:22");
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty text is a stored value, so the caller's default must not take its place.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("korean"), "크림 케이크");
    EXPECT_FALSE(store.HasKey("stickNum"));
    EXPECT_EQ(store.GetInt("stickNum"), 0);
    EXPECT_EQ(store.GetInt("stickNum", 5), 5);
    EXPECT_EQ(store.GetString("nothing", "x"), "x");
}

TEST(KeyValueStore, AKeyHoldsOneKindAndTheOtherKindGivesTheDefault) {
    TestFolder dir;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.path()).ok);
    store.SetString("k", "12");
    // The text "12" is not converted to a number; a value of the other kind counts as absent.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    store.SetInt("k", 12);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetInt("k"), 12);
    ASSERT_TRUE(store.Save().ok);
    store.Close();
    // Reopened to show that the integer replaced the text on disk too, rather than being stored
    // beside it.
    ASSERT_TRUE(store.Open(dir.path()).ok);
    EXPECT_EQ(store.GetInt("k"), 12);
    EXPECT_EQ(store.GetString("k", "none"), "none");
}

TEST(KeyValueStore, ChangesReachTheDiskOnlyOnSave) {
    TestFolder dir;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.path()).ok);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save().ok);
    // One overwrite and one deletion, both unsaved: this store sees 10 and no "b", while the
    // second one still reads 1 and 2.
    store.SetInt("a", 10);
    store.DeleteKey("b");
    EXPECT_EQ(store.GetInt("a"), 10);
    EXPECT_FALSE(store.HasKey("b"));
    {
        KeyValueStore other;  // what a crash now would leave on disk
        ASSERT_TRUE(other.Open(dir.path()).ok);
        EXPECT_EQ(other.GetInt("a"), 1);
        EXPECT_EQ(other.GetInt("b"), 2);
        other.Close();
    }
    ASSERT_TRUE(store.Save().ok);
    KeyValueStore other;
    ASSERT_TRUE(other.Open(dir.path()).ok);
    EXPECT_EQ(other.GetInt("a"), 10);
    EXPECT_FALSE(other.HasKey("b"));
}

TEST(KeyValueStore, CloseSavesAndDeleteAllEmpties) {
    TestFolder dir;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.path()).ok);
    store.SetInt("a", 1);
    // No Save before it: Close has to write the change itself, and below it does the same for
    // DeleteAll.
    store.Close();
    EXPECT_FALSE(store.IsOpen());
    ASSERT_TRUE(store.Open(dir.path()).ok);
    EXPECT_EQ(store.GetInt("a"), 1);
    store.DeleteAll();
    store.Close();
    ASSERT_TRUE(store.Open(dir.path()).ok);
    EXPECT_FALSE(store.HasKey("a"));
}

TEST(KeyValueStore, UsesWriteAheadLogging) {
    TestFolder dir;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.path()).ok);
    sqlite3* db = nullptr;
    // A separate plain SQLite connection can answer this because write-ahead logging is recorded
    // in the database file, not just in the connection that chose it.
    ASSERT_EQ(sqlite3_open_v2((dir / "bakeworks.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    // The compared text belongs to the statement, so it is read before this call; and
    // sqlite3_close refuses to close a connection that still has an open statement.
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST(KeyValueStore, ADamagedDatabaseIsSetAsideAndANewOneMade) {
    // Two kinds of damage: a file without the SQLite header, and one whose 16-byte header is right
    // but whose content is not. The length 16 includes the header's closing zero byte.
    for (std::string junk : {std::string("this is not a database at all, just text"),
                             std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a')}) {
        TestFolder dir;
        WriteText(dir / "bakeworks.db", junk);
        KeyValueStore store;
        FileStatus s = store.Open(dir.path());
        // Opening succeeds because a usable new database is there; the loss is told only in the
        // message, which the next clean open empties.
        EXPECT_TRUE(s.ok);
        EXPECT_EQ(s.message.rfind("bakeworks.db could not be read (", 0), 0u) << s.message;
        EXPECT_NE(s.message.find("kept as bakeworks.db.damaged-1, started empty"), std::string::npos)
            << s.message;
        EXPECT_EQ(store.OpenMessage(), s.message);
        EXPECT_EQ(ReadText(dir / "bakeworks.db.damaged-1"), junk);

        store.SetInt("baguetteNum", 4);
        store.Close();
        ASSERT_TRUE(store.Open(dir.path()).ok);
        EXPECT_TRUE(store.OpenMessage().empty());
        EXPECT_EQ(store.GetInt("baguetteNum"), 4);
    }
}

TEST(KeyValueStore, ALockedDatabaseIsLeftAloneAndTriedAgainAtEverySave) {
    TestFolder dir;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.path()).ok);
        store.SetInt("baguetteNum", 9);
        store.SetString("SaveLastTime", "2026-01-05 14:03:22");
    }
    sqlite3* other = nullptr;  // say, a second copy of the game
    ASSERT_EQ(sqlite3_open((dir / "bakeworks.db").c_str(), &other), SQLITE_OK);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode
    // is what keeps the store from opening the file at all.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    KeyValueStore store;
    FileStatus s = store.Open(dir.path());
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.message.find("database is locked"), std::string::npos) << s.message;
    EXPECT_NE(s.message.find("nothing is saved until it can be opened"), std::string::npos) << s.message;
    EXPECT_TRUE(store.InMemoryOnly());
    // Being locked is not damage: the file is intact and in use, so it must not be renamed as a
    // damaged one is.
    for (const std::string& name : dir.Names()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;

    // While it stays locked a save says so, and the value waits in memory.
    store.SetString("SaveLastTime", "2026-02-01 08:00:00");
    EXPECT_FALSE(store.Save().ok);
    EXPECT_EQ(store.GetString("SaveLastTime"), "2026-02-01 08:00:00");

    // Unlocked, the next save opens the file: what this run changed goes over it, and what it
    // held already comes back.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the COMMIT does not give up the file lock; closing the connection
    // does.
    sqlite3_close(other);
    ASSERT_TRUE(store.Save().ok);
    EXPECT_FALSE(store.InMemoryOnly());
    // This store did not set the 9, so it comes from the file. The time stamp was in both places,
    // and the one changed in memory wins over the older one on disk.
    EXPECT_EQ(store.GetInt("baguetteNum"), 9);
    store.Close();
    ASSERT_TRUE(store.Open(dir.path()).ok);
    EXPECT_EQ(store.GetInt("baguetteNum"), 9);
    EXPECT_EQ(store.GetString("SaveLastTime"), "2026-02-01 08:00:00");
}

TEST(KeyValueStore, WithNoUsableFolderItWorksInMemoryAndSavesOnceTheFolderIsThere) {
    // A file where the folder should be, and a folder where the database should be.
    for (const char* blocker : {"file", "folder"}) {
        SCOPED_TRACE(blocker);
        TestFolder dir;
        std::filesystem::path folder = dir / "saves";
        if (std::string(blocker) == "file") {
            WriteText(folder, "a file where the folder should be");
        } else {
            // Creates "saves" as well, so here the folder is fine and only the database path is
            // blocked.
            std::filesystem::create_directories(folder / "bakeworks.db");
        }
        KeyValueStore store;
        FileStatus s = store.Open(folder);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.message.rfind("cannot open bakeworks.db (", 0), 0u) << s.message;
        store.SetInt("a", 3);
        EXPECT_EQ(store.GetInt("a"), 3);
        EXPECT_FALSE(store.Save().ok);  // nothing reached the disk, and the store says so
        if (std::string(blocker) == "file") {
            // Neither Open nor the failed Save may delete or rename what is in the way.
            EXPECT_EQ(ReadText(folder), "a file where the folder should be");
            std::filesystem::remove(folder);
            std::filesystem::create_directories(folder);
        } else {
            // Removing a folder this way works only while it is empty, so it also shows that
            // nothing was put inside.
            std::filesystem::remove(folder / "bakeworks.db");
        }
        // The same store, without a new call to Open: Save itself opens the database now and
        // writes the waiting value.
        ASSERT_TRUE(store.Save().ok);
        store.Close();
        ASSERT_TRUE(store.Open(folder).ok);
        EXPECT_EQ(store.GetInt("a"), 3);
    }
}

}  // namespace
