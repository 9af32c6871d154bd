#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Files.h"

struct sqlite3;

// The persistent key-value store of integers and texts: one SQLite database
// "bakeworks.db" in the save folder (WAL journal, synchronous=NORMAL).
//
// Values live in memory; Set and Delete take effect at once for every Get, and reach the
// disk at the next Save() (one transaction), which the game calls after writing what must
// last. Close() and the destructor save too. A failed Save keeps the changes pending, so
// the next Save tries again.
//
// A key holds one kind at a time; setting the other kind replaces it. Asking for the other
// kind gives the default: GetInt on a text key returns `defaultValue`, and so does
// GetString on an integer key.
class KeyValueStore {
  public:
    static constexpr std::string_view kFileName = "bakeworks.db";

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) "<folder>/bakeworks.db". A damaged database (not a database,
    // failing SQLite's integrity check, read-only by its header, or holding anything but the
    // store's own table) is moved aside exactly as it was found ("bakeworks.db.damaged-<n>";
    // nothing writes to it before it is checked) and a new, empty one is made; the result is ok
    // and its message says so. If no database can be opened (locked by another process, a
    // read-only folder, a folder where the file should be), the file is left alone, the store
    // works in memory, and the result is a failure. Every Save then tries the file again,
    // without waiting for a lock; once it opens, the values this run changed are written over
    // it and its other values appear. Opening again first saves and closes.
    FileStatus Open(const std::filesystem::path& folder);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // True while the database could not be opened and the store keeps its values in memory.
    bool InMemoryOnly() const { return inMemory_; }
    // Set when Open had to move a damaged database aside or could not open one.
    const std::string& OpenMessage() const { return openMessage_; }

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // The keys (readable or not) that begin with `prefix`, in order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    // True when the file holds `key` with a value of a kind this store does not keep (an integer
    // beyond 32 bits, a real number, a blob): the key reads as missing, and the file keeps that
    // value until the key is set or deleted.
    bool Unreadable(std::string_view key) const { return unreadable_.count(key) != 0; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every value the store holds (unreadable ones left out): a copy of the whole store.
    using Value = std::variant<std::int32_t, std::string>;
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

    // Writes every pending change in one transaction (trying the file again first, when it
    // could not be opened).
    FileStatus Save();
    // Changes not yet written by a Save.
    bool HasPendingChanges() const { return !dirty_.empty(); }
    // While held, Save() writes nothing and answers ok: the holder (a save unit, save/SaveUnit.h)
    // writes the changes later in the one transaction that commits it, so a change the unit made
    // never reaches the file before the rest of the unit does.
    void HoldSaves() { ++holds_; }
    void ReleaseSaves() {
        if (holds_ > 0) --holds_;
    }

  private:
    bool OpenFile(const std::filesystem::path& file, std::string& error, bool& damaged, bool wait);
    FileStatus OpenOnDisk(bool wait);
    bool Reopen();
    void CloseDb();

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::string openMessage_;
    bool inMemory_ = false;
    int holds_ = 0;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, bool, std::less<>> dirty_;  // changed since the last Save: key -> still present
    std::set<std::string, std::less<>> unreadable_;
};
