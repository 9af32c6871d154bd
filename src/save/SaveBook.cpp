/*
 * Gathers the save files and the store's values into one archive, and puts such an archive back in
 * their place. Snapshots, exports and the list all start from Gather, which first runs the
 * registered flushes so that values still held in memory are included. Restores and imports meet
 * in Replace: check that a commit is possible, keep a snapshot of the present save, commit, then
 * run the registered reloads and load the start scene. RingKeeps decides from times and kinds
 * which snapshots stay. Failures travel back as an Outcome with one text for the log and one for
 * the player, and the console commands turn them into exceptions.
 */
#include "save/SaveBook.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <regex>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "save/SaveFormat.h"
#include "save/SaveRecovery.h"
#include "save/SaveUnit.h"
#include "ui/Localization.h"

namespace fs = std::filesystem;

namespace saves {
namespace {
// Each use drops the first character with substr(1) before joining the name to a folder, so an
// entry added here needs a leading character too. A file not listed here is neither gathered,
// restored nor removed.
constexpr std::string_view kNames[] = {kPlayerFileName,   kSlotFileName,    kInventoryFileName,
                                       kBuildingFileName, kSettingFileName, kTutorialFileName};

fs::path Folder() {
    return fs::path(Paths::SaveFolder());
}

// Times are the game's wall clock (platform/Clock.h): seconds of civil time from year 1, in UTC.
std::int64_t NowUtc() {
    // With an engine running, its clock is used, so stamps agree with the game's own time; the
    // system clock serves when there is none.
    if (Engine::Exists()) return Engine::Get().clock().UtcNow();
    return SystemClock().UtcNow();
}

std::string UtcText(std::int64_t t) {
    std::string text = ClockText::Format(t);  // "YYYY-MM-DD HH:MM:SS"
    // Index 10 is the space between date and time. The result is 20 characters long, which
    // ParseUtc checks and CompactUtc cuts by position.
    text[10] = 'T';
    return text + "Z";
}

// Reads back what UtcText writes. Length, 'T' and 'Z' are checked here and the digits are left to
// ClockText::Parse, which gets the first 19 characters with the 'T' still in them.
std::optional<std::int64_t> ParseUtc(const std::string& text) {
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z') return std::nullopt;
    return ClockText::Parse(text.substr(0, 19));
}

Outcome Done(std::string message, std::string text) {
    return {true, std::move(message), std::move(text)};
}
// Logs as it builds the outcome. A caller that passes an inner refusal on unchanged therefore adds
// no second log line, while one that wraps it in a new Refused does.
Outcome Refused(std::string message, std::string text) {
    std::cerr << "bakeworks: " << message << "\n";
    return {false, std::move(message), std::move(text)};
}

std::string CannotSaveNow() {
    return Tr("지금은 저장할 수 없어 진행하지 않았습니다.",
              "This can't be saved right now, so it was not done.");
}

// A snapshot's file name holds when it was taken and why, so the ring is known from the names
// alone: "20270104-073000-auto.bwsave", "-2" and up for a second one in the same second.
struct RingFile {
    fs::path path;
    std::int64_t takenAt = 0;
    // 1 for a name without a number, 2 and up from the suffix; it orders snapshots of the same
    // second.
    int sequence = 0;
    bool automatic = true;
};

// The whole name must match, so a stray or temporary file in the folder is neither listed nor
// pruned. A new snapshot kind has to be added to the pattern, or its files would stay outside the
// ring for good.
std::optional<RingFile> ParseRingName(const fs::path& path) {
    static const std::regex kName(
        R"((\d{8})-(\d{6})-(auto|before-restore|before-import)(?:-(\d{1,4}))?\.bwsave)");
    std::smatch m;
    const std::string name = path.filename().string();
    if (!std::regex_match(name, m, kName)) return std::nullopt;
    const std::string d = m[1], t = m[2];
    // Puts the dashes and colons back, "20270104" and "073000" becoming "2027-01-04T07:30:00Z", so
    // that ParseUtc does the reading and can turn down an impossible date.
    const auto at = ParseUtc(d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "T" +
                             t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2) + "Z");
    if (!at) return std::nullopt;
    // At most four digits match, so atoi cannot overflow here.
    return RingFile{path, *at, m[4].matched ? std::atoi(m[4].str().c_str()) : 1, m[3] == "auto"};
}

std::vector<RingFile> RingFiles() {
    std::vector<RingFile> out;
    // With an error code, a folder that does not exist yet gives an empty range instead of an
    // exception, and so an empty ring.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(SnapshotFolder(), ec))
        if (auto f = ParseRingName(e.path())) out.push_back(*f);
    // Newest first, the higher sequence first within one second. RingKeeps depends on this order.
    std::sort(out.begin(), out.end(), [](const RingFile& a, const RingFile& b) {
        return std::tie(a.takenAt, a.sequence) > std::tie(b.takenAt, b.sequence);
    });
    return out;
}

std::string CompactUtc(std::int64_t t) {
    std::string s = UtcText(t);  // 2027-01-04T07:30:00Z
    return s.substr(0, 4) + s.substr(5, 2) + s.substr(8, 2) + "-" + s.substr(11, 2) + s.substr(14, 2) +
           s.substr(17, 2);
}

// The summary is made just for a readable archive; otherwise it keeps its new-game defaults.
// Callers with a better text for the player overwrite problemText afterwards.
Entry EntryOf(EntryKind kind, fs::path file, const ArchiveRead& read) {
    Entry e;
    e.kind = kind;
    e.file = std::move(file);
    e.readable = read.ok();
    e.problem = read.message;
    e.problemText = ProblemText(read.problem);
    e.save = read.archive;
    e.takenAt = read.archive.takenAt;
    if (e.readable) e.summary = Summarise(e.save);
    return e;
}

// Gives an empty string when the time cannot be read, which sorts before every real stamp.
std::string FileTimeUtc(const fs::path& file) {
    std::error_code ec;
    const auto t = fs::last_write_time(file, ec);
    if (ec) return {};
    const auto sys = std::chrono::file_clock::to_sys(t);
    const std::int64_t unix =
        std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
    // The file clock is converted to seconds since 1970, while the game counts from year 1, so the
    // game's value for 1970-01-01 is added.
    return UtcText(ClockText::FromCivil(1970, 1, 1, 0, 0, 0) + unix);
}

// The save with one file (or every file that has one) taken from beside it: the ".bak" set, or a
// copy that was set aside. Damaged when any file taken does not read.
Entry Combined(EntryKind kind, const fs::path& shown,
               const std::vector<std::pair<std::string, fs::path>>& taken) {
    ArchiveRead read;
    // The present save is the base: the files taken replace theirs below, while the other files
    // and the store's values stay as they are now.
    Gather(read.archive, "auto");
    std::string newest;
    for (const auto& [name, path] : taken) {
        FileRead f = ReadWholeFile(path);
        // Empty when the file reads and its contents pass. The name passed to SaveFileDamage is
        // the plain one, such as "Player.xml", even when the bytes come from "Player.xml.bak".
        const std::string why = !f.ok()
                                    ? (f.message.empty() ? path.filename().string() + ": missing" : f.message)
                                    : SaveFileDamage(name, f.bytes);
        if (!why.empty()) {
            read.problem = ArchiveProblem::DamagedFile;
            // The part of the reason up to its first ": " gives way to the name of the file really
            // read: "Player.xml: cut short" found in the backup becomes "Player.xml.bak: cut
            // short". Reasons for several files are joined with "; ".
            read.message += (read.message.empty() ? "" : "; ") + path.filename().string() + ": " +
                            why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2);
        }
        read.archive.files[name] = f.bytes;
        // Stamps have a fixed width with the largest unit first, so comparing them as text
        // compares them by time.
        newest = std::max(newest, FileTimeUtc(path));
    }
    // Replaces the present time that Gather stamped with the time of the newest file taken.
    read.archive.takenAt = newest;
    Entry e = EntryOf(kind, shown, read);
    if (!e.readable) e.problemText = Tr("읽을 수 없는 기록이 있습니다: ", "It cannot be read: ") + e.problem;
    return e;
}

// A static inside the function is built at first use, so code may register even while other
// globals are still being initialised.
std::vector<std::function<void()>>& Flushes() {
    static std::vector<std::function<void()>> flushes;
    return flushes;
}

std::vector<std::function<void()>>& Reloads() {
    static std::vector<std::function<void()>> reloads;
    return reloads;
}

// Tells Replace whether there is anything to keep first. Backups alone do not count.
bool AnySaveFile() {
    for (std::string_view n : kNames)
        if (FileExists(Folder() / std::string(n.substr(1)))) return true;
    return false;
}

// Makes `save` the save of the folder, as one commit: the store's values and every file (a file
// the save does not have is removed, with its backup), then steps an older format up.
Outcome Commit(const SaveArchive& save) {
    KeyValueStore& store = Prefs();
    FileStatus st;
    {
        // The store changes and file writes below belong to this unit and take effect together at
        // Commit. The status is declared outside the block because it is read after the unit has
        // ended.
        SaveUnit unit;
        // Emptied first, so that a key the incoming save lacks does not survive from the old one.
        store.DeleteAll();
        for (const auto& [key, value] : save.store) {
            if (const auto* i = std::get_if<std::int32_t>(&value))
                store.SetInt(key, *i);
            else
                store.SetString(key, std::get<std::string>(value));
        }
        // Comes after the values are in, so the upgrade sees the incoming save's format and not
        // the one it replaces.
        UpgradeSaveFormat(store);
        for (std::string_view n : kNames) {
            const std::string name(n.substr(1));
            const fs::path file = Folder() / name;
            auto it = save.files.find(name);
            if (it != save.files.end())
                WriteSaveFile(file, it->second);
            else
                RemoveSaveFile(file);
        }
        st = unit.Commit();
    }
    if (!st) return Refused("the save could not be committed: " + st.message, CannotSaveNow());
    return Done("committed", "");
}

// `beforeKind` becomes part of the snapshot's file name, so it must be one of the kinds
// ParseRingName knows. Each step returns at its first failure, before the game in memory is
// touched.
Outcome Replace(const SaveArchive& save, std::string_view beforeKind) {
    // Asked before the snapshot, so that an attempt that could not be committed anyway does not
    // use up one of the kBeforeSlots places.
    if (FileStatus st = CanCommit(); !st)
        return Refused("not done, it could not be saved: " + st.message, CannotSaveNow());
    if (AnySaveFile()) {
        // The save replaced is kept first: without that copy nothing is replaced.
        Outcome snap = TakeSnapshot(beforeKind);
        if (!snap.ok)
            return Refused(
                "no copy of the current save could be made (" + snap.message + "); nothing was replaced",
                Tr("지금의 저장을 먼저 보관할 수 없어 진행하지 않았습니다.",
                   "The current save could not be kept first, so nothing was changed."));
    }
    Outcome c = Commit(save);
    if (!c.ok) return c;
    // Runs after the commit has succeeded, because the reloads read the new files from the folder.
    ReloadGame();
    return Done("restored", "");
}
}  // namespace

fs::path SnapshotFolder() {
    return Folder() / std::string(kSnapshotFolder);
}

Outcome Gather(SaveArchive& into, std::string_view kind) {
    // Before the store and files are read: a flush run later would leave its value out of this
    // archive.
    for (auto& flush : Flushes()) flush();
    // Whatever the caller had in `into` is dropped. Game, kind and time are filled in before the
    // first check, so a refusal still leaves a dated archive behind, which List shows.
    into = SaveArchive();
    into.game = BAKEWORKS_VERSION;
    into.kind = kind;
    into.takenAt = UtcText(NowUtc());
    if (!RetryUnwritten())
        return Refused("a save file is still waiting to be written",
                       Tr("아직 저장되지 않은 기록이 있어 진행하지 않았습니다.",
                          "Some of the game is not saved yet, so it was not done."));
    for (std::string_view n : kNames) {
        const std::string name(n.substr(1));
        FileRead f = ReadWholeFile(Folder() / name);
        // A file that does not exist is simply left out of the map. Commit reads that absence as
        // an order to remove the file, so a restore brings back the same set of files.
        if (f.status == FileRead::Status::Missing) continue;
        if (!f.ok())
            return Refused(f.message, Tr("저장 파일을 읽을 수 없어 진행하지 않았습니다.",
                                         "A save file could not be read, so it was not done."));
        into.files[name] = std::move(f.bytes);
    }
    const KeyValueStore& store = Prefs();
    // kPendingFilesKey stays out of the archive, so a restore cannot bring an old value of it
    // back.
    for (const auto& [key, value] : store.Values())
        if (key != kPendingFilesKey) into.store[key] = value;
    into.saveFormat = SaveFormatOf(store);
    into.playSeconds = store.GetInt(kPlayTimeKey, 0);
    into.awaySeconds = store.GetInt(kTimeAwayKey, 0);
    return Done("gathered", "");
}

// Walks the items once, newest first. Take automatic ones 0, 10, 50, 70, 1000, 2000 and 12000
// minutes older than the newest: 0 is kept as the newest, 50 as the oldest under an hour, 1000
// under a day, 2000 under a week, and 12000 as the first beyond it; 10 and 70 go. That is at most
// 1 + 3 + 1 automatic snapshots and kBeforeSlots others, 8 in all.
std::vector<std::size_t> RingKeeps(const std::vector<RingItem>& items) {
    // `items` newest first.
    std::vector<std::size_t> keep;
    int before = 0;
    std::optional<std::int64_t> newest;
    // Upper bounds in seconds, ascending and exclusive: an age of exactly 3600 falls into the day
    // span.
    constexpr std::int64_t kLimits[] = {3600, 86400, 7 * 86400};
    std::optional<std::size_t> oldestUnder[std::size(kLimits)];
    std::optional<std::size_t> beyond;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RingItem& it = items[i];
        if (!it.automatic) {
            if (before++ < kBeforeSlots) keep.push_back(i);
            continue;
        }
        if (!newest) {
            // Ages count from the newest automatic snapshot and not from the clock, so a long
            // break from the game drops nothing.
            newest = it.takenAt;
            keep.push_back(i);
            continue;
        }
        const std::int64_t age = *newest - it.takenAt;
        bool placed = false;
        for (std::size_t k = 0; k < std::size(kLimits) && !placed; ++k)
            if (age < kLimits[k]) {
                oldestUnder[k] = i;  // older ones come later
                placed = true;
            }
        // The first one met is the newest beyond a week; those after it are older and go.
        if (!placed && !beyond) beyond = i;
    }
    for (auto& o : oldestUnder)
        if (o) keep.push_back(*o);
    if (beyond) keep.push_back(*beyond);
    // The slots were filled out of order. TakeSnapshot looks indices up with binary_search, and
    // List shows them in this order, so they must ascend.
    std::sort(keep.begin(), keep.end());
    return keep;
}

Outcome TakeSnapshot(std::string_view kind) {
    SaveArchive save;
    if (Outcome g = Gather(save, kind); !g.ok) return g;
    const fs::path folder = SnapshotFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return Refused("cannot make " + folder.string() + ": " + ec.message(),
                       Tr("백업을 만들 수 없습니다. 저장 공간을 확인해 주세요.",
                          "A backup could not be made. Please check the free space on the disk."));
    // Taken from the archive's own stamp instead of a new clock reading, so the file name and the
    // contents name the same second.
    const std::int64_t now = ParseUtc(save.takenAt).value_or(0);
    // A second snapshot in the same second (a restore right after another) is numbered after it.
    int sequence = 1;
    // One above the highest number in use, not the first free one, so the later snapshot also
    // sorts as the newer.
    for (const RingFile& f : RingFiles())
        if (f.takenAt == now) sequence = std::max(sequence, f.sequence + 1);
    const fs::path file =
        folder / (CompactUtc(now) + "-" + std::string(kind) +
                  (sequence > 1 ? "-" + std::to_string(sequence) : "") + std::string(kArchiveExtension));
    // The name is new, so there is no earlier content to back up. Pruning comes after this write:
    // when it fails, no older snapshot has been lost.
    if (FileStatus st = AtomicWrite(file, EncodeArchive(save), KeepBackup::No); !st)
        return Refused("the backup could not be written: " + st.message,
                       Tr("백업을 만들 수 없습니다. 저장 공간을 확인해 주세요.",
                          "A backup could not be made. Please check the free space on the disk."));
    // The ring now holds the new snapshot; those it no longer keeps go (a kill before this only
    // leaves them to the next snapshot: the ring is what RingKeeps says of the names).
    const std::vector<RingFile> files = RingFiles();
    // Built in the order of `files`, so an index from RingKeeps fits both lists.
    std::vector<RingItem> items;
    for (const RingFile& f : files) items.push_back({f.automatic, f.takenAt});
    const std::vector<std::size_t> keep = RingKeeps(items);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!std::binary_search(keep.begin(), keep.end(), i)) fs::remove(files[i].path, ec);
    return Done("snapshot " + file.filename().string(), "");
}

// An entry's position is the number the `restore` command takes, so the order of the groups
// matters to the console as well as to the page.
std::vector<Entry> List() {
    std::vector<Entry> out;
    {
        ArchiveRead now;
        Outcome g = Gather(now.archive, "current");
        if (!g.ok) {
            now.problem = ArchiveProblem::Unreadable;
            now.message = g.message;
        }
        out.push_back(EntryOf(EntryKind::Current, Folder(), now));
        // Gather's text says more than the general one for Unreadable. On success it is empty, as
        // it should be for a readable save.
        out.back().problemText = g.text;
    }
    const std::vector<RingFile> files = RingFiles();
    std::vector<RingItem> items;
    for (const RingFile& f : files) items.push_back({f.automatic, f.takenAt});
    // The ring rule is applied again here, so a snapshot that should have been pruned but is still
    // in the folder does not show. Each one kept is read and checked in full.
    for (std::size_t i : RingKeeps(items))
        out.push_back(EntryOf(EntryKind::Snapshot, files[i].path, ReadArchiveFile(files[i].path)));
    std::vector<std::pair<std::string, fs::path>> backups;
    for (std::string_view n : kNames) {
        const std::string name(n.substr(1));
        if (FileExists(BackupPath(Folder() / name))) backups.emplace_back(name, BackupPath(Folder() / name));
    }
    if (!backups.empty()) out.push_back(Combined(EntryKind::Backups, Folder(), backups));
    std::vector<std::pair<std::string, fs::path>> aside;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Folder(), ec)) {
        const std::string f = e.path().filename().string();
        for (std::string_view n : kNames) {
            const std::string name(n.substr(1));
            // rfind with position 0 tests for a prefix. Both a file and its backup can have been
            // set aside, and either one stands in for the plain file.
            if (f.rfind(name + ".damaged-", 0) == 0 || f.rfind(name + ".bak.damaged-", 0) == 0)
                aside.emplace_back(name, e.path());
        }
    }
    // A directory is walked in no particular order; sorting by path keeps the numbers steady from
    // one listing to the next.
    std::sort(aside.begin(), aside.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // One entry for each copy, each laid over the present save by itself, unlike the backups,
    // which go in as one set.
    for (const auto& one : aside) out.push_back(Combined(EntryKind::SetAside, one.second, {one}));
    return out;
}

Outcome Restore(const Entry& entry) {
    if (entry.kind == EntryKind::Current) return Refused("that is the save in play", "");
    if (!entry.readable)
        return Refused("cannot restore " + entry.file.filename().string() + ": " + entry.problem,
                       entry.problemText);
    // Read again: the list may be older than the file.
    SaveArchive save = entry.save;
    // The archive must be in memory before Replace runs: the snapshot taken there can push this
    // very file out of the ring. Entries of the other kinds use the save that List put together.
    if (entry.kind == EntryKind::Snapshot) {
        ArchiveRead read = ReadArchiveFile(entry.file);
        if (!read.ok()) return Refused("cannot restore: " + read.message, ProblemText(read.problem));
        save = read.archive;
    }
    Outcome o = Replace(save, "before-restore");
    if (o.ok)
        o = Done("restored " + entry.file.filename().string(),
                 Tr("저장을 되돌렸습니다. 되돌리기 전의 저장은 백업 목록에 있습니다.",
                    "The save was restored. The save before it is in the list of backups."));
    return o;
}

Outcome Export(const fs::path& file) {
    SaveArchive save;
    if (Outcome g = Gather(save, "export"); !g.ok) return g;
    // The store may hold values before there is any save file; those alone do not make an export.
    if (save.files.empty())
        return Refused("there is no save to export yet",
                       Tr("아직 내보낼 저장이 없습니다.", "There is no save to export yet."));
    // No backup is kept, so a file of the same name is replaced without a ".bak" appearing beside
    // it in the player's folder.
    if (FileStatus st = AtomicWrite(file, EncodeArchive(save), KeepBackup::No); !st)
        return Refused("cannot export to " + file.string() + ": " + st.message,
                       Tr("그 폴더에 저장 파일을 쓸 수 없습니다. 아무것도 바뀌지 않았습니다.",
                          "The save could not be written to that folder. Nothing was changed."));
    SyncPendingWrites();  // the player may take the file away at once
    return Done("exported " + file.string(),
                Tr("저장을 내보냈습니다: ", "The save was exported to ") + file.string());
}

// The file is read and checked as a whole before Replace is called, so a refused one costs no
// snapshot and changes nothing.
Outcome Import(const fs::path& file) {
    ArchiveRead read = ReadArchiveFile(file);
    if (!read.ok())
        return Refused("cannot import " + file.string() + ": " + read.message,
                       Tr("가져오지 않았습니다. ", "Nothing was imported. ") + ProblemText(read.problem));
    Outcome o = Replace(read.archive, "before-import");
    if (o.ok)
        o = Done("imported " + file.string(),
                 Tr("저장을 가져왔습니다. 그 전의 저장은 백업 목록에 있습니다.",
                    "The save was imported. The save before it is in the list of backups."));
    return o;
}

// Falls back from Documents to the home folder, and to the save folder when HOME is unset or
// empty.
fs::path DefaultExportFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return Folder();
    std::error_code ec;
    const fs::path docs = fs::path(home) / "Documents";
    return fs::is_directory(docs, ec) ? docs : fs::path(home);
}

// 07:30:00 UTC on 2027-01-04 gives "bakeworks-2027-01-04-0730.bwsave". Seconds are left out, so
// two exports in the same minute are offered the same name.
fs::path DefaultExportName() {
    const std::string t = UtcText(NowUtc());
    return "bakeworks-" + t.substr(0, 10) + "-" + t.substr(11, 2) + t.substr(14, 2) +
           std::string(kArchiveExtension);
}

// There is no way to unregister, so whatever the function captures must live as long as saves can
// be gathered. The same holds for AddReload.
void AddFlush(std::function<void()> flush) {
    Flushes().push_back(std::move(flush));
}

void AddReload(std::function<void()> reload) {
    Reloads().push_back(std::move(reload));
}

void ReloadGame() {
    // In order of registration, and before the scene loads, so the start scene finds the
    // persistent parts already holding the new save.
    for (auto& r : Reloads()) r();
    if (Engine::Exists()) Engine::Get().LoadScene("Start");
}

std::string ShownPath(const fs::path& path) {
    const char* home = std::getenv("HOME");
    const std::string p = path.string();
    // The slash is part of the test: with "/home/me" as home, "/home/me/x" becomes "~/x" but
    // "/home/meg/x" stays whole.
    if (home && *home && p.rfind(std::string(home) + "/", 0) == 0) return "~" + p.substr(std::strlen(home));
    return p;
}

std::string PlayTimeText(std::int64_t s) {
    if (s < 60) return Tr("1분 미만", "under a minute");
    // 7500 seconds make 2 hours and 125 % 60 = 5 minutes.
    const std::int64_t h = s / 3600, m = s / 60 % 60;
    if (h > 0)
        return Tr(std::to_string(h) + "시간 " + std::to_string(m) + "분",
                  std::to_string(h) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min");
    return Tr(std::to_string(m) + "분", std::to_string(m) + " min");
}

// Text that is not a stamp, an empty one included, comes back unchanged.
std::string LocalTimeText(const std::string& utc) {
    const auto t = ParseUtc(utc);
    if (!t) return utc;
    std::int64_t offset = 0;
    if (Engine::Exists()) {
        const WallClock& c = Engine::Get().clock();
        // The offset is what the clock shows between local time and UTC at this moment; nine hours
        // ahead, 07:30 becomes 16:30.
        offset = c.Now() - c.UtcNow();
    } else {
        SystemClock c;
        offset = c.Now() - c.UtcNow();
    }
    // The first 16 characters end at the minutes.
    return ClockText::Format(*t + offset).substr(0, 16);
}
}  // namespace saves

#include "platform/Console.h"

namespace saves {
namespace {
const char* KindName(EntryKind k) {
    switch (k) {
        case EntryKind::Current:
            return "current";
        case EntryKind::Snapshot:
            return "snapshot";
        case EntryKind::Backups:
            return "backups";
        case EntryKind::SetAside:
            return "setAside";
    }
    return "";
}

// A JSON string loses its quotes; anything else, such as a file named 42, is taken just as it was
// typed.
std::string PathArg(const std::vector<std::string>& args, const char* usage) {
    if (args.size() != 1) throw std::runtime_error(std::string("usage: ") + usage);
    const json v = Console::ParseValue(args[0]);
    return v.is_string() ? v.get<std::string>() : args[0];
}

// A refusal leaves by exception, the same way as a usage error, so the commands need no failure
// branch of their own.
json Answer(const char* what, const Outcome& o) {
    if (!o.ok) throw std::runtime_error(o.message);
    return json{{what, o.message}};
}
}  // namespace

void InstallConsole(Console& console) {
    console.commands["saves"] = [](const std::vector<std::string>& args) {
        if (!args.empty()) throw std::runtime_error("usage: saves");
        json list = json::array();
        for (const Entry& e : List()) {
            json j = {{"kind", KindName(e.kind)},
                      {"file", e.file.filename().string()},
                      {"takenAt", e.takenAt},
                      {"readable", e.readable}};
            // The reason the snapshot was taken, "auto" or one of the before kinds, as its
            // contents give it.
            if (e.kind == EntryKind::Snapshot) j["snapshot"] = e.save.kind;
            if (e.readable)
                j.update({{"level", e.summary.level},
                          {"dollar", e.summary.dollar},
                          {"gold", e.summary.gold},
                          {"floors", e.summary.floors},
                          {"machines", e.summary.machines},
                          {"playSeconds", e.save.playSeconds}});
            else
                j["problem"] = e.problem;
            list.push_back(j);
        }
        return json{{"saves", list}};
    };
    console.commands["snapshot"] = [](const std::vector<std::string>& args) {
        if (!args.empty()) throw std::runtime_error("usage: snapshot");
        // A snapshot asked for by hand counts as automatic, so it ages out of the ring by the same
        // spans.
        return Answer("snapshot", TakeSnapshot("auto"));
    };
    console.commands["restore"] = [](const std::vector<std::string>& args) {
        // The list is made afresh, so N counts in the saves as they are now; a snapshot taken
        // since `saves` was run can have shifted the numbers.
        const std::vector<Entry> list = List();
        // Stays -1 for a missing, extra or non-integer argument, so all of these end in the usage
        // message. 0 passes, and Restore then refuses it as the save in play.
        int n = -1;
        if (args.size() == 1) {
            const json v = Console::ParseValue(args[0]);
            if (v.is_number_integer()) n = v.get<int>();
        }
        if (n < 0) throw std::runtime_error("usage: restore N (a number from the list of `saves`)");
        if (n >= int(list.size()))
            throw std::runtime_error("there is no save " + std::to_string(n) + " (the list has " +
                                     std::to_string(list.size()) + ")");
        return Answer("restored", Restore(list[std::size_t(n)]));
    };
    console.commands["export"] = [](const std::vector<std::string>& args) {
        return Answer("exported", Export(PathArg(args, "export FILE")));
    };
    console.commands["import"] = [](const std::vector<std::string>& args) {
        return Answer("imported", Import(PathArg(args, "import FILE")));
    };
}
}  // namespace saves
