#pragma once
// The saves the player holds besides the one in play: a ring of whole-save snapshots in the save
// folder's "snapshots/", the files' ".bak" set and the copies set aside as damaged; and the
// restore, export and import of a whole save. A restore and an import are each one commit
// (save/SaveUnit.h), and each first takes a snapshot of the save it replaces, so it can be undone.
//
// The ring: at most kRingSlots snapshots. Of the automatic ones (every 10 minutes of play) it keeps
// the newest; counted back from it, the oldest under an hour, the oldest under a day and the oldest
// under a week (each ages into the next span); and the newest older than that (a week to two). Of
// those taken before a restore or an import the newest kBeforeSlots are kept. Each snapshot is a
// SaveArchive file written like every save (temporary file, rename) and is only ever used once it
// reads whole. Which files make up the ring follows from their names alone, so a kill while one is
// taken leaves the ring as it was before or after it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveArchive.h"

class Console;

namespace saves {

inline constexpr int kRingSlots = 8;
inline constexpr int kBeforeSlots = 3;
inline constexpr std::int64_t kAutoEvery = 10 * 60;  // seconds of play between automatic snapshots
inline constexpr std::string_view kSnapshotFolder = "snapshots";

enum class EntryKind { Current, Snapshot, Backups, SetAside };

struct Entry {
    EntryKind kind = EntryKind::Current;
    std::filesystem::path file;  // the snapshot or set-aside copy; the folder for Current and Backups
    std::string takenAt;         // UTC "2027-01-04T07:30:00Z"
    bool readable = true;
    std::string problem;      // why it does not read (English, for the console and the log)
    std::string problemText;  // the same for the player
    SaveArchive save;         // what a restore would make the save (valid when readable)
    SaveSummary summary;
};

// What was done, or why not: `text` for the player, `message` for the console and the log.
struct Outcome {
    bool ok = false;
    std::string message;
    std::string text;
};

std::filesystem::path SnapshotFolder();

// Which snapshots the ring keeps, of `items` ordered newest first: their indices, ascending.
struct RingItem {
    bool automatic = true;
    std::int64_t takenAt = 0;  // UTC seconds
};
std::vector<std::size_t> RingKeeps(const std::vector<RingItem>& items);
// The save as it is now: the six files of the save folder (those that exist) and the store's values.
// Fails while a file waits to be written (the files would not agree with the game).
Outcome Gather(SaveArchive& into, std::string_view kind);

// The current save first, then the ring newest first, the ".bak" set, then every set-aside copy.
std::vector<Entry> List();

Outcome TakeSnapshot(std::string_view kind = "auto");
// Replaces the save with `entry`'s (snapshot first), then reloads the game from it.
Outcome Restore(const Entry& entry);
Outcome Export(const std::filesystem::path& file);
Outcome Import(const std::filesystem::path& file);

// Where an export goes unless the player says otherwise: ~/Documents (else ~), named by the time.
std::filesystem::path DefaultExportFolder();
std::filesystem::path DefaultExportName();
// A path as the player reads it: the home folder as "~".
std::string ShownPath(const std::filesystem::path& path);

// What keeps a value of the save in memory between its writes (the play time counted since the
// last 10 s) registers here to write it before a save is gathered.
void AddFlush(std::function<void()> flush);

// What the game does once a restored or imported save is in the folder: its persistent parts read
// their files again (each registers its reload), then the game starts over from the start scene.
void AddReload(std::function<void()> reload);
void ReloadGame();

// Console commands: `saves` (the list, numbered from 0), `snapshot`, `restore N`, `export FILE`,
// `import FILE`.
void InstallConsole(Console& console);

// "2 h 05 min" / "2시간 5분": a play time for the Saves page.
std::string PlayTimeText(std::int64_t seconds);
// The local time of a stored UTC stamp, "2027-01-04 16:30".
std::string LocalTimeText(const std::string& utc);
}  // namespace saves
