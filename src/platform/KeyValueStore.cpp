#include "platform/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Errors that say nothing about the file's contents: never a reason to set it aside.
bool IsPassing(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt != nullptr; }
};

}  // namespace

KeyValueStore::~KeyValueStore() {
    Close();
}

// The store's one table, as it has always been created.
constexpr const char* kTable = "prefs(key TEXT PRIMARY KEY NOT NULL, value)";

namespace {
// Only the store's own table (and SQLite's own objects): a view or a table of another layout makes
// every save fail, a trigger would run on every save, and other tables mean the file belongs to
// something else. Read-only, like every check before the database is trusted.
bool SchemaIsOurs(sqlite3* db, std::string& why) {
    Statement rows(db, "SELECT type, name, sql FROM sqlite_master");
    if (!rows) {
        why = sqlite3_errmsg(db);
        return false;
    }
    const std::string table = std::string("CREATE TABLE ") + kTable;
    auto text = [&](int column) {
        const unsigned char* t = sqlite3_column_text(rows.stmt, column);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    int step;
    while ((step = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        const std::string type = text(0), name = text(1), sql = text(2);
        if (type == "table" && name == "prefs" && sql == table) continue;
        if (name.rfind("sqlite_", 0) == 0 && sqlite3_column_type(rows.stmt, 2) == SQLITE_NULL) continue;
        if (type == "table" && name.rfind("sqlite_", 0) == 0) continue;  // e.g. statistics
        why = "foreign schema (" + type + " " + name.substr(0, 64) + ")";
        return false;
    }
    if (step != SQLITE_DONE) {
        why = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
}  // namespace

bool KeyValueStore::OpenFile(const fs::path& file, std::string& error, bool& damaged, bool wait) {
    damaged = false;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        damaged = !IsPassing(rc);
        CloseDb();
        return false;
    }
    // A retry during play must not hold up a frame for a lock that is still there.
    sqlite3_busy_timeout(db_, wait ? 1000 : 0);
    // Check before anything writes: a damaged file must be set aside as it was found, and
    // switching the journal or creating the table would already change it.
    // The full check: the quick one skips the index, and a damaged index sends upserts to
    // the wrong row, losing values without a word. The store is small.
    bool ok = false;
    {
        Statement check(db_, "PRAGMA integrity_check");
        ok = check && sqlite3_step(check.stmt) == SQLITE_ROW;
        const unsigned char* verdict = ok ? sqlite3_column_text(check.stmt, 0) : nullptr;
        if (ok && verdict && std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
            error = reinterpret_cast<const char*>(verdict);
            damaged = true;
            ok = false;
        } else if (!ok || !verdict) {
            ok = false;
        }
    }
    // A damaged header can make SQLite open a file the system lets us write as read-only,
    // without an error; every save would then fail.
    if (ok && sqlite3_db_readonly(db_, "main") == 1 && ::access(file.c_str(), W_OK) == 0) {
        error = "it opens read-only";
        damaged = true;
        ok = false;
    }
    if (ok && !SchemaIsOurs(db_, error)) {
        damaged = error.rfind("foreign schema", 0) == 0;
        ok = false;
    }
    // The journal is folded back into the database every 64 pages and cut back to 128 KB after:
    // left to itself it keeps 4 MB on the disk, more than everything the store holds.
    ok = ok && Exec(db_, "PRAGMA journal_mode=WAL", error) && Exec(db_, "PRAGMA synchronous=NORMAL", error) &&
         Exec(db_, "PRAGMA wal_autocheckpoint=64", error) &&
         Exec(db_, "PRAGMA journal_size_limit=131072", error) &&
         Exec(db_, (std::string("CREATE TABLE IF NOT EXISTS ") + kTable).c_str(), error);
    std::map<std::string, Value, std::less<>> found;
    std::set<std::string, std::less<>> skipped;
    if (ok) {
        Statement all(db_, "SELECT key, value FROM prefs");
        ok = static_cast<bool>(all);
        int step = SQLITE_DONE;
        while (ok && (step = sqlite3_step(all.stmt)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(all.stmt, 0);
            if (!k) continue;
            std::string key(reinterpret_cast<const char*>(k));
            switch (sqlite3_column_type(all.stmt, 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 v = sqlite3_column_int64(all.stmt, 1);
                    if (v >= INT32_MIN && v <= INT32_MAX)
                        found[key] = static_cast<std::int32_t>(v);
                    else
                        skipped.insert(key);
                    break;
                }
                case SQLITE_TEXT:
                    found[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 1)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 1)));
                    break;
                default:  // not a kind this store writes
                    skipped.insert(key);
                    break;
            }
        }
        if (ok && step != SQLITE_DONE) ok = false;
        if (!ok) error = sqlite3_errmsg(db_);
    }
    if (!ok) {
        if (error.empty()) error = sqlite3_errmsg(db_);
        if (!damaged) damaged = !IsPassing(sqlite3_extended_errcode(db_));
        CloseDb();
        return false;
    }
    values_ = std::move(found);
    unreadable_ = std::move(skipped);
    return true;
}

void KeyValueStore::CloseDb() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

FileStatus KeyValueStore::OpenOnDisk(bool wait) {
    const std::string name(kFileName);
    std::string error;
    bool damaged = false;
    if (OpenFile(file_, error, damaged, wait)) return FileStatus::Ok();

    if (damaged && FileExists(file_)) {
        // Set the damaged database and its journal files aside; a stale journal must not
        // be replayed into the new database.
        std::string kept;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path part = file_;
            part += suffix;
            if (!FileExists(part)) continue;
            MovedAside moved = MoveAside(part);
            if (!kept.empty()) kept += ", ";
            kept += moved.ok ? moved.movedTo.filename().string() : moved.message;
        }
        std::string retry;
        if (OpenFile(file_, retry, damaged, wait))
            return {true, name + " could not be read (" + error + "); kept as " + kept + ", started empty"};
        error = retry;
    }
    return FileStatus::Fail("cannot open " + name + " (" + error + ")");
}

FileStatus KeyValueStore::Open(const fs::path& folder) {
    Close();
    openMessage_.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    file_ = folder / kFileName;

    FileStatus opened = OpenOnDisk(true);
    inMemory_ = !opened.ok;
    if (opened.ok) {
        openMessage_ = opened.message;
        return opened;
    }
    // Keep the game going: a store in memory, and the file is tried again at every Save.
    std::string ignored;
    bool damaged = false;
    OpenFile(":memory:", ignored, damaged, true);
    openMessage_ = opened.message + "; nothing is saved until it can be opened";
    return FileStatus::Fail(openMessage_);
}

bool KeyValueStore::Reopen() {
    // What this run holds, in case the file still cannot be used.
    auto values = std::move(values_);
    sqlite3* memory = db_;
    db_ = nullptr;
    FileStatus opened = OpenOnDisk(false);
    if (!opened.ok) {
        db_ = memory;
        values_ = std::move(values);
        return false;
    }
    sqlite3_close(memory);
    inMemory_ = false;
    openMessage_ = opened.message;
    // The file's values, with what this run changed over them.
    for (const auto& [key, present] : dirty_) {
        unreadable_.erase(key);
        if (!present) {
            values_.erase(key);
            continue;
        }
        auto it = values.find(key);
        if (it != values.end()) values_.insert_or_assign(key, it->second);
    }
    return true;
}

void KeyValueStore::Close() {
    if (db_) Save();
    CloseDb();
    values_.clear();
    dirty_.clear();
    unreadable_.clear();
    inMemory_ = false;
    holds_ = 0;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    // The same value again changes nothing: it is in the file already, or already pending.
    if (auto it = values_.find(key); it != values_.end() && it->second == Value(value)) return;
    if (auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
    values_.insert_or_assign(std::string(key), value);
    dirty_.insert_or_assign(std::string(key), true);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (auto it = values_.find(key); it != values_.end() && it->second == Value(std::string(value))) return;
    if (auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_.insert_or_assign(std::string(key), true);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::vector<std::string> KeyValueStore::KeysWithPrefix(std::string_view prefix) const {
    std::set<std::string, std::less<>> keys;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        keys.insert(it->first);
    for (auto it = unreadable_.lower_bound(prefix); it != unreadable_.end() && it->starts_with(prefix); ++it)
        keys.insert(*it);
    return {keys.begin(), keys.end()};
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (auto u = unreadable_.find(key); u != unreadable_.end()) {
        unreadable_.erase(u);
        dirty_.insert_or_assign(std::string(key), false);
    }
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.insert_or_assign(std::string(key), false);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : values_) dirty_.insert_or_assign(key, false);
    for (const std::string& key : unreadable_) dirty_.insert_or_assign(key, false);
    values_.clear();
    unreadable_.clear();
}

FileStatus KeyValueStore::Save() {
    if (!db_) return FileStatus::Fail("the key-value store is not open");
    if (holds_ > 0) return FileStatus::Ok();
    // Tried even with nothing to write: a caller asks whether what the store holds is on the disk.
    if (inMemory_ && !Reopen())
        return FileStatus::Fail("cannot save " + std::string(kFileName) + ": it could not be opened");
    if (dirty_.empty()) return FileStatus::Ok();
    std::string error;
    Statement put(db_,
                  "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement drop(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!put || !drop)
        return FileStatus::Fail("cannot save " + std::string(kFileName) + ": " + sqlite3_errmsg(db_));
    // Changes stay pending on failure, so the next Save tries them again.
    auto fail = [&]() {
        sqlite3_reset(put.stmt);
        sqlite3_reset(drop.stmt);
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        return FileStatus::Fail("cannot save " + std::string(kFileName) + ": " + error);
    };
    if (!Exec(db_, "BEGIN IMMEDIATE", error))
        return FileStatus::Fail("cannot save " + std::string(kFileName) + ": " + error);
    for (const auto& [key, present] : dirty_) {
        sqlite3_stmt* s = present ? put.stmt : drop.stmt;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (present) {
            const Value& v = values_.find(key)->second;
            if (const auto* i = std::get_if<std::int32_t>(&v))
                sqlite3_bind_int(s, 2, *i);
            else {
                const std::string& t = std::get<std::string>(v);
                sqlite3_bind_text(s, 2, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            return fail();
        }
    }
    if (!Exec(db_, "COMMIT", error)) return fail();
    dirty_.clear();
    return FileStatus::Ok();
}
