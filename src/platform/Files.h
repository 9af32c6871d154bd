#pragma once
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

// The file layer under the save files: whole-file reads, crash-safe replacement,
// and setting unreadable files aside. Paths are used as given.

// Outcome of a file operation; `message` says what went wrong (empty when ok).
struct FileStatus {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
    static FileStatus Ok() { return {}; }
    static FileStatus Fail(std::string why) { return {false, std::move(why)}; }
};

bool FileExists(const std::filesystem::path& path);

struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;
    std::string message;  // set when Failed
    bool ok() const { return status == Status::Ok; }
};
FileRead ReadWholeFile(const std::filesystem::path& path);

// A file mapped into memory to be read in place, unmapped when this goes. `data()` is null when the
// file could not be opened, is empty or could not be mapped. `populate` reads every page in at
// once (for a file that is read whole: a page at a time would be a fault each).
class MappedFile {
  public:
    MappedFile() = default;
    explicit MappedFile(const std::filesystem::path& path, bool populate = false);
    MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();
    const void* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool opened() const { return opened_; }  // the file was there to be opened

  private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool opened_ = false;
};

// The backup kept beside a file: "Player.xml" -> "Player.xml.bak".
std::filesystem::path BackupPath(const std::filesystem::path& path);
// The temporary written before it replaces the file: "Player.xml" -> "Player.xml.tmp".
std::filesystem::path TemporaryPath(const std::filesystem::path& path);

enum class KeepBackup { Yes, No };

// Replaces `path` with `bytes` so that a crash or a failure at any point leaves either the
// old or the new file, never a torn one:
//   write "<name>.tmp" and fsync it; if `path` exists and `keep` is Yes, stage the current
//   file as "<name>.bak.tmp" (a hard link, or a copy where links are not supported);
//   rename the temporary over `path`; move the stage over "<name>.bak"; fsync the folder.
// On failure the old file and its backup are untouched and the temporaries are removed.
// Once the new file is in place the write counts as done; should the backup fail to move
// up then, it stays one save older.
FileStatus AtomicWrite(const std::filesystem::path& path, std::string_view bytes,
                       KeepBackup keep = KeepBackup::Yes);

// When replaced files reach the disk. EachWrite syncs the file and its folder inside every
// AtomicWrite. Batched (what the game uses) replaces files just as atomically — a killed
// process always leaves the old or the new file — but leaves the syncing to
// SyncPendingWrites, which the runner calls about once a second and at exit: a sync costs
// milliseconds on common disks, and the player file is rewritten after every sale.
enum class SyncPolicy { EachWrite, Batched };
void SetSyncPolicy(SyncPolicy policy);
SyncPolicy GetSyncPolicy();
// Syncs every file (and its folder) replaced since the last call. Files it cannot sync stay
// pending and the first failure is reported.
FileStatus SyncPendingWrites();
std::size_t PendingSyncs();

// Renames an unreadable file to "<name>.damaged-<n>", n = 1, 2, ... never replacing an
// earlier one. Returns the new path, or a failure message.
struct MovedAside {
    bool ok = false;
    std::filesystem::path movedTo;
    std::string message;
};
MovedAside MoveAside(const std::filesystem::path& path);

// Test hook: makes the file layer fail on purpose, to prove that no failure loses a saved
// file. Process-wide and meant for tests only; always Clear() afterwards (or use
// ScopedFileFaults). Counting starts at the last Clear().
enum class FileOp { Write, Flush, Rename };
enum class FaultMode { Once, FromThenOn };

struct FileFaults {
    // Fails the nth (1-based) call of `op`, once or from then on, with errno `error`.
    static void FailNth(FileOp op, int nth, FaultMode mode = FaultMode::Once, int error = EIO);
    // Only `bytesLeft` more bytes fit; a write past them is cut short and fails with ENOSPC.
    static void FillDisk(std::uintmax_t bytesLeft = 0);
    static void Clear();
    // Calls of `op` since the last Clear().
    static int Seen(FileOp op);
};

struct ScopedFileFaults {
    ScopedFileFaults() { FileFaults::Clear(); }
    ~ScopedFileFaults() { FileFaults::Clear(); }
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;
};
