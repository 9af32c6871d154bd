// Damaged key-value databases: whatever lies in "bakeworks.db", the store opens and works;
// a database it cannot trust is kept aside byte for byte and the message says why.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "TestFolder.h"
#include "platform/KeyValueStore.h"
#include "reliability/DamageKit.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 300;  // enough for several table and index pages

std::string Key(int i) {
    return "stock" + std::to_string(i);
}
std::string Value(int i) {
    return std::string(100, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

// The bytes of a good database holding kKeys texts and one integer.
std::string GoodDatabase() {
    TestFolder dir;
    {
        KeyValueStore store;
        EXPECT_TRUE(store.Open(dir.path()).ok);
        for (int i = 0; i < kKeys; ++i) store.SetString(Key(i), Value(i));
        store.SetInt("baguetteNum", 4);
    }
    return ReadText(dir / "bakeworks.db");
}

int PageSizeOf(const std::string& db) {
    // Big-endian at offset 16; 1 stands for 65536.
    int size = (static_cast<unsigned char>(db[16]) << 8) | static_cast<unsigned char>(db[17]);
    return size == 1 ? 65536 : size;
}

// The table's own pages, not the index's: the first page number of each.
int TableRootPage(const fs::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'prefs'", -1, &s, nullptr);
    int page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return page;
}

struct Opened {
    FileStatus status;
    std::string keptAside;  // the bytes of "bakeworks.db.damaged-1", if there is one
};

// Opens the store over `bytes`, checks that it works whatever happened, and says what it did.
Opened OpenOver(const TestFolder& dir, const std::string& bytes) {
    WriteText(dir / "bakeworks.db", bytes);
    Opened r;
    {
        KeyValueStore store;
        r.status = store.Open(dir.path());
        store.SetInt("after", 1);
        EXPECT_TRUE(store.Save().ok) << "the store must work after any open";
    }
    if (FileExists(dir / "bakeworks.db.damaged-1")) r.keptAside = ReadText(dir / "bakeworks.db.damaged-1");
    KeyValueStore again;
    EXPECT_TRUE(again.Open(dir.path()).ok);
    EXPECT_TRUE(again.OpenMessage().empty()) << again.OpenMessage();
    EXPECT_EQ(again.GetInt("after"), 1);
    return r;
}

TEST(DamagedKeyValueStore, ADatabaseCutShortIsKeptAsideOrWasNothing) {
    const std::string good = GoodDatabase();
    ASSERT_GT(good.size(), 8u * static_cast<std::size_t>(PageSizeOf(good)));
    for (std::size_t eighth = 0; eighth < 8; ++eighth) {
        SCOPED_TRACE("cut at " + std::to_string(eighth) + "/8");
        TestFolder dir;
        const std::string cut = CutAt(good, eighth);
        Opened r = OpenOver(dir, cut);
        EXPECT_TRUE(r.status.ok);
        if (eighth == 0) {
            // An empty file is a new database to SQLite: nothing was in it to lose.
            EXPECT_TRUE(r.status.message.empty()) << r.status.message;
            continue;
        }
        EXPECT_TRUE(HasWords(r.status.message, {"bakeworks.db could not be read",
                                                "kept as bakeworks.db.damaged-1", "started empty"}));
        EXPECT_TRUE(r.keptAside == cut) << "kept " << r.keptAside.size() << " bytes of " << cut.size();
    }
}

TEST(DamagedKeyValueStore, DamageThatSQLiteReadsQuietlyIsFoundAndKeptAside) {
    struct Case {
        const char* what;
        std::function<void(std::string& db, const fs::path& file)> damage;
        std::initializer_list<std::string> words;
    };
    const Case cases[] = {
        {"header says a newer writer",
         [](std::string& db, const fs::path&) { db[18] = 0x5a; },
         {"could not be read", "read-only"}},
        {"a key changed in the table but not in its index",
         [](std::string& db, const fs::path& file) {
             const std::size_t page = static_cast<std::size_t>(PageSizeOf(db));
             const std::size_t from = (static_cast<std::size_t>(TableRootPage(file)) - 1) * page;
             // The first key on one of the table's pages; its index entry keeps the old text.
             std::size_t at = db.find("stock", from);
             ASSERT_NE(at, std::string::npos);
             db[at] = 'S';
         },
         {"could not be read", "index"}},
        {"a header and 50 MB of nothing that makes sense",
         [](std::string& db, const fs::path&) { db = db.substr(0, 100) + std::string(50'000'000, '\x5a'); },
         {"could not be read"}},
    };
    const std::string good = GoodDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        WriteText(dir / "bakeworks.db", good);
        std::string damaged = good;
        c.damage(damaged, dir / "bakeworks.db");
        Opened r = OpenOver(dir, damaged);
        EXPECT_TRUE(r.status.ok);
        EXPECT_TRUE(HasWords(r.status.message, c.words));
        EXPECT_TRUE(HasWords(r.status.message, {"kept as bakeworks.db.damaged-1", "started empty"}));
        EXPECT_TRUE(r.keptAside == damaged) << "the damaged file must be kept as it was: kept "
                                            << r.keptAside.size() << " bytes of " << damaged.size();
    }
}

// Databases that are sound to SQLite but are not the store's: every save into them would fail,
// or write into something that is not ours. Each is kept aside exactly as found: nothing (not even
// the switch to the write-ahead journal, which changes the header) may touch it first.
TEST(DamagedKeyValueStore, ADatabaseWithAnotherSchemaIsKeptAsideAsFound) {
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"prefs is a view", "CREATE TABLE t(key, value); CREATE VIEW prefs AS SELECT key, value FROM t;"},
        {"prefs has no primary key", "CREATE TABLE prefs(key TEXT, value);"},
        {"prefs has another column",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value, extra NOT NULL);"},
        {"a trigger on prefs",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value);"
         "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        {"another program's tables",
         "CREATE TABLE songs(title, artist); INSERT INTO songs VALUES('a', 'b');"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder made;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((made / "x.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string bytes = ReadText(made / "x.db");
        TestFolder dir;
        Opened r = OpenOver(dir, bytes);
        EXPECT_TRUE(r.status.ok);
        EXPECT_TRUE(HasWords(r.status.message, {"could not be read", "foreign schema",
                                                "kept as bakeworks.db.damaged-1", "started empty"}));
        EXPECT_TRUE(r.keptAside == bytes) << "kept " << r.keptAside.size() << " bytes of " << bytes.size();
    }
}

// The databases the fuzzer broke the store with, kept in fuzz/regressions/: each one
// a different way to slip past the checks on open.
TEST(DamagedKeyValueStore, EveryDatabaseTheFuzzerFoundIsKeptAsideUntouched) {
    const fs::path kept = fs::path(BAKEWORKS_SOURCE_DIR) / "fuzz/regressions/kv_store";
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(kept)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++seen;
        TestFolder dir;
        const std::string bytes = ReadText(entry.path());
        Opened r = OpenOver(dir, bytes);
        EXPECT_TRUE(r.status.ok);
        EXPECT_TRUE(HasWords(r.status.message, {"could not be read", "kept as bakeworks.db.damaged-1"}));
        EXPECT_TRUE(r.keptAside == bytes) << "kept " << r.keptAside.size() << " bytes of " << bytes.size();
    }
    EXPECT_GE(seen, 3);
}

}  // namespace
