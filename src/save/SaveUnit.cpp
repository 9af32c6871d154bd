#include "save/SaveUnit.h"

#include <sys/stat.h>

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "save/SaveNotices.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

namespace fs = std::filesystem;

namespace {
// A file's name in the save folder -> its bytes, or none: the file (and its backup) is to go, as when
// a restore brings back a save from before the file was first written.
using Files = std::map<std::string, std::optional<std::string>>;

int depth = 0;
Files gathered;
// Committed (they are in the record) but not yet replaced, in `unwrittenIn`.
Files unwritten;
std::string unwrittenIn;
std::map<std::string, FileStatus> failures;  // why each unwritten file failed last
// The record is on the disk: every later save goes through it, so it never holds an older copy of
// a file than the file itself.
bool recordOnDisk = false;

// What this process last wrote to each file of `unwrittenIn`, with the file as that write left it
// (inode, size, time): a save of the same bytes to a file nobody has touched since is not written
// again. The board saves every second, mostly with nothing changed.
struct Written {
    std::string bytes;
    ino_t inode = 0;
    off_t size = -1;
    timespec time{};
};
std::map<std::string, Written> written;

bool SameFile(const struct stat& st, const Written& w) {
    return st.st_ino == w.inode && st.st_size == w.size && st.st_mtim.tv_sec == w.time.tv_sec &&
           st.st_mtim.tv_nsec == w.time.tv_nsec;
}

// The save file's name when `path` is one of the six files of the save folder.
std::optional<std::string> SaveFileName(const fs::path& path) {
    static const std::string_view kNames[] = {kPlayerFileName,   kSlotFileName,    kInventoryFileName,
                                              kBuildingFileName, kSettingFileName, kTutorialFileName};
    const std::string name = path.filename().string();
    bool known = false;
    for (std::string_view n : kNames) known = known || n.substr(1) == name;
    if (!known) return std::nullopt;
    if (path.parent_path().lexically_normal() != fs::path(Paths::SaveFolderPath()).lexically_normal())
        return std::nullopt;
    return name;
}

fs::path InFolder(const std::string& name) {
    return fs::path(Paths::SaveFolderPath()) / name;
}

bool AlreadyThere(const std::string& name, std::string_view bytes) {
    auto it = written.find(name);
    if (it == written.end() || it->second.bytes != bytes) return false;
    struct stat st {};
    return ::stat(InFolder(name).c_str(), &st) == 0 && SameFile(st, it->second);
}

// Replaces the file unless it already holds `bytes` from this process's last write.
FileStatus Replace(const std::string& name, std::string_view bytes) {
    if (AlreadyThere(name, bytes)) return FileStatus::Ok();
    written.erase(name);
    const fs::path file = InFolder(name);
    FileStatus st = AtomicWrite(file, bytes);
    struct stat after {};
    if (st && ::stat(file.c_str(), &after) == 0)
        written[name] = {std::string(bytes), after.st_ino, after.st_size, after.st_mtim};
    return st;
}

// Nothing waits to be written in `folder` yet; `recordThere`: its store holds a record.
void StartOn(const std::string& folder, bool recordThere) {
    unwritten.clear();
    failures.clear();
    written.clear();
    recordOnDisk = recordThere;
    unwrittenIn = folder;
}

// Files of another save folder (tests change it) are that folder's store's business.
void ForgetOtherFolders() {
    if (unwrittenIn != Paths::SaveFolderPath()) StartOn(Paths::SaveFolderPath(), false);
}

// Writes the record of every unwritten file; false when the store could not keep it.
FileStatus WriteRecord(KeyValueStore& store) {
    nlohmann::json record = nlohmann::json::object();
    for (const auto& [name, bytes] : unwritten)
        record[name] = bytes ? nlohmann::json(*bytes) : nlohmann::json();
    std::string text;
    try {
        text = record.dump();
    } catch (const nlohmann::json::exception&) {  // the writers give plain ASCII; anything else is a fault
        return FileStatus::Fail("cannot keep the save files in " + std::string(kPendingFilesKey) +
                                ": they are not UTF-8");
    }
    store.SetString(kPendingFilesKey, text);
    FileStatus st = store.Save();
    if (st) recordOnDisk = true;
    return st;
}

// Removes a file and its backup (neither being there is no failure).
FileStatus RemoveFile(const fs::path& file) {
    for (const fs::path& p : {file, BackupPath(file)}) {
        std::error_code ec;
        fs::remove(p, ec);
        if (ec) return FileStatus::Fail("cannot remove " + p.filename().string() + ": " + ec.message());
    }
    return FileStatus::Ok();
}

FileStatus Remove(const std::string& name) {
    written.erase(name);
    return RemoveFile(InFolder(name));
}

// Replaces every unwritten file; those that fail stay. Then clears the record if none is left.
void WriteUnwritten(KeyValueStore& store) {
    for (auto it = unwritten.begin(); it != unwritten.end();) {
        const fs::path file = InFolder(it->first);
        FileStatus st = it->second ? Replace(it->first, *it->second) : Remove(it->first);
        ReportSave(file, st);
        if (st) {
            failures.erase(it->first);
            it = unwritten.erase(it);
        } else {
            failures[it->first] = std::move(st);
            ++it;
        }
    }
    if (unwritten.empty() && recordOnDisk) {
        store.DeleteKey(kPendingFilesKey);
        // Should this fail, the record (now the same as the files) stays marked as on the disk, and
        // the next save rewrites it.
        if (store.Save()) recordOnDisk = false;
    }
}

// `files` joins what earlier commits left unwritten; all of them are committed together. `unit`:
// the store's own pending changes belong to this change and are committed with it.
FileStatus CommitFiles(const Files& files, bool unit) {
    ForgetOtherFolders();
    for (const auto& [name, bytes] : files) unwritten[name] = bytes;
    if (unwritten.empty()) return FileStatus::Ok();
    KeyValueStore& store = Prefs();
    const bool record = recordOnDisk || unwritten.size() > 1 || (unit && store.HasPendingChanges());
    if (record) {
        if (FileStatus st = WriteRecord(store); !st) {
            if (!store.InMemoryOnly()) {
                // Not committed: no file is touched, and all of them are tried again, together, later.
                for (const auto& [name, bytes] : unwritten) {
                    ReportSave(InFolder(name), st);
                    failures[name] = st;
                }
                return st;
            }
            // No store can be opened at all (the player has been told): nothing can be committed as
            // one, so the files are written one after another rather than not at all. Purchases are
            // refused beforehand (SavingPossible). The record must not reach the file later.
            store.DeleteKey(kPendingFilesKey);
            static bool logged = false;
            if (!std::exchange(logged, true))
                std::cerr << "bakeworks: saving without a commit record: " << st.message << "\n";
        }
    } else if (unit) {
        store.Save();  // nothing to write, unless the store failed earlier
    }
    WriteUnwritten(store);
    return FileStatus::Ok();
}
}  // namespace

SaveUnit::SaveUnit() {
    if (depth++ == 0) {
        gathered.clear();
        Prefs().HoldSaves();
    }
}

SaveUnit::~SaveUnit() {
    Commit();
}

FileStatus SaveUnit::Commit() {
    if (done_) return FileStatus::Ok();
    done_ = true;
    if (--depth > 0) return FileStatus::Ok();
    KeyValueStore& store = Prefs();
    store.ReleaseSaves();
    Files files;
    files.swap(gathered);
    if (files.empty()) return store.Save();
    return CommitFiles(files, true);
}

FileStatus CanCommit() {
    KeyValueStore& store = Prefs();
    if (FileStatus st = store.Save(); !st) return st;
    if (!RetryUnwritten()) return FileStatus::Fail("an earlier save is still not written");
    return FileStatus::Ok();
}

bool SavingPossible() {
    FileStatus st = CanCommit();
    if (st) return true;
    std::cerr << "bakeworks: not done, it could not be saved: " << st.message << "\n";
    const std::string text =
        Tr("지금은 저장할 수 없어 진행하지 않았습니다.\n금액은 그대로입니다.",
           "This can't be saved right now, so it was not done.\nYour balance is unchanged.");
    InfoMessageManager::Say(text, Notice::SavedRecords);  // a refusal, shown as the others are
    return false;
}

FileStatus WriteSaveFile(const fs::path& path, std::string_view bytes) {
    const std::optional<std::string> name = SaveFileName(path);
    if (!name) return AtomicWrite(path, bytes);
    if (depth > 0) {
        gathered[*name] = std::string(bytes);
        return FileStatus::Ok();
    }
    ForgetOtherFolders();
    if (!recordOnDisk && unwritten.empty()) {  // the common case: one file, nothing waiting
        FileStatus st = Replace(*name, bytes);
        if (!st) {  // written again at the next save, until it works
            unwritten[*name] = std::string(bytes);
            failures[*name] = st;
        }
        return st;
    }
    CommitFiles({{*name, std::string(bytes)}}, false);
    return unwritten.count(*name) ? failures[*name] : FileStatus::Ok();
}

FileStatus RemoveSaveFile(const fs::path& path) {
    const std::optional<std::string> name = SaveFileName(path);
    if (!name) return RemoveFile(path);
    if (depth > 0) {
        gathered[*name] = std::nullopt;
        return FileStatus::Ok();
    }
    CommitFiles({{*name, std::nullopt}}, false);
    return unwritten.count(*name) ? failures[*name] : FileStatus::Ok();
}

bool Gathered(const fs::path& file) {
    const std::optional<std::string> name = depth > 0 ? SaveFileName(file) : std::nullopt;
    return name && gathered.count(*name);
}

bool RetryUnwritten() {
    ForgetOtherFolders();
    if (unwritten.empty() && !recordOnDisk) return true;
    if (depth > 0) return false;  // the open unit's commit writes them
    CommitFiles({}, false);
    return unwritten.empty();
}

void SettleBeforeReading(const fs::path& file) {
    const std::optional<std::string> name = SaveFileName(file);
    if (!name) return;
    Prefs();
    // Whatever is read may be set aside or repaired on the disk: the next save writes it.
    if (unwrittenIn == Paths::SaveFolderPath()) written.erase(*name);
}

void FinishUnitsCutShort(KeyValueStore& store, const fs::path& folder) {
    if (!store.HasKey(kPendingFilesKey) && !store.Unreadable(kPendingFilesKey)) return;
    const nlohmann::json record = nlohmann::json::parse(store.GetString(kPendingFilesKey), nullptr, false);
    if (!record.is_object()) {
        std::cerr << "bakeworks: dropped a record of save files that does not read (" << kPendingFilesKey
                  << ")\n";
        store.DeleteKey(kPendingFilesKey);
        store.Save();
        return;
    }
    StartOn(folder.string(), true);
    std::string names;
    for (const auto& [name, bytes] : record.items()) {
        if (!(bytes.is_string() || bytes.is_null()) || !SaveFileName(folder / name)) {
            std::cerr << "bakeworks: " << kPendingFilesKey << ": ignored " << Console::Quote(name) << "\n";
            continue;
        }
        unwritten[name] = bytes.is_null() ? std::nullopt : std::optional(bytes.get<std::string>());
        names += (names.empty() ? "" : ", ") + name;
    }
    std::cerr << "bakeworks: finishing a save that was cut short: " << (names.empty() ? "nothing" : names)
              << "\n";
    WriteUnwritten(store);
}
