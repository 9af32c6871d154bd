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

bool KeyValueStore::OpenFile(const fs::path& file, std::string& error, bool& damaged) {
    damaged = false;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        damaged = !IsPassing(rc);
        CloseDb();
        return false;
    }
    sqlite3_busy_timeout(db_, 1000);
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
    ok = ok && Exec(db_, "PRAGMA journal_mode=WAL", error) && Exec(db_, "PRAGMA synchronous=NORMAL", error) &&
         Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)", error);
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
                    if (v >= INT32_MIN && v <= INT32_MAX) values_[key] = static_cast<std::int32_t>(v);
                    break;
                }
                case SQLITE_TEXT:
                    values_[key] =
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 1)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 1)));
                    break;
                default:  // not a kind this store writes
                    break;
            }
        }
        if (ok && step != SQLITE_DONE) ok = false;
        if (!ok) error = sqlite3_errmsg(db_);
    }
    if (!ok) {
        if (error.empty()) error = sqlite3_errmsg(db_);
        if (!damaged) damaged = !IsPassing(sqlite3_extended_errcode(db_));
        values_.clear();
        CloseDb();
    }
    return ok;
}

void KeyValueStore::CloseDb() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

FileStatus KeyValueStore::Open(const fs::path& folder) {
    Close();
    openMessage_.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    file_ = folder / kFileName;
    const std::string name(kFileName);

    std::string error;
    bool damaged = false;
    if (OpenFile(file_, error, damaged)) return FileStatus::Ok();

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
        if (OpenFile(file_, retry, damaged)) {
            openMessage_ = name + " could not be read (" + error + "); kept as " + kept + ", started empty";
            return {true, openMessage_};
        }
        error = retry;
    }

    // Keep the game going: a store for this run only.
    std::string ignored;
    OpenFile(":memory:", ignored, damaged);
    openMessage_ = "cannot open " + name + " (" + error + "); settings will not be kept after this run";
    return FileStatus::Fail(openMessage_);
}

void KeyValueStore::Close() {
    if (db_) Save();
    CloseDb();
    values_.clear();
    dirty_.clear();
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
    values_.insert_or_assign(std::string(key), value);
    dirty_.insert_or_assign(std::string(key), true);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_.insert_or_assign(std::string(key), true);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.insert_or_assign(std::string(key), false);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : values_) dirty_.insert_or_assign(key, false);
    values_.clear();
}

FileStatus KeyValueStore::Save() {
    if (!db_) return FileStatus::Fail("the key-value store is not open");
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
