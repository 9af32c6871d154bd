/*
 * Reads, writes and maps whole files, and replaces a saved file by renaming a finished one over
 * it. AtomicWrite writes a temporary file, stages the old version as a backup, swaps the new file
 * in and then moves the backup up. The sync policy decides whether data is flushed at once or the
 * path waits in a set for SyncPendingWrites. Writes, file flushes and renames pass through
 * wrappers that can be told to fail. Policy, pending set and fault rules are shared by the whole
 * process and unlocked, so callers must not use them from several threads at once.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- fault injection -------------------------------------------------------------------

struct FaultRule {
    FileOp op;
    // Counted from 1 since the start or the last Clear, not since the rule was added.
    int nth;
    FaultMode mode;
    int error;
};

struct FaultState {
    std::vector<FaultRule> rules;
    // Indexed by the FileOp value, and counted whether or not a rule exists.
    int seen[3] = {0, 0, 0};
    // Empty means no limit.
    std::optional<std::uintmax_t> diskLeft;
};

FaultState& Faults() {
    static FaultState state;
    return state;
}

// Counts one call of `op`; returns the errno to fail it with, or 0.
int InjectedError(FileOp op) {
    // With nth 2, the second call fails; under FromThenOn the third and later ones fail too. The
    // first matching rule decides the error.
    FaultState& f = Faults();
    int n = ++f.seen[static_cast<int>(op)];
    for (const FaultRule& r : f.rules) {
        if (r.op != op) continue;
        if (n == r.nth || (r.mode == FaultMode::FromThenOn && n > r.nth)) return r.error;
    }
    return 0;
}

// Acts like write() on a disk that fills up. With 30 bytes left, a request for 100 writes 30, and
// the next call fails with ENOSPC, so callers meet a short write first.
ssize_t WriteSome(int fd, const char* data, std::size_t size) {
    if (int e = InjectedError(FileOp::Write)) {
        errno = e;
        return -1;
    }
    FaultState& f = Faults();
    if (f.diskLeft) {
        if (*f.diskLeft == 0) {
            errno = ENOSPC;
            return -1;
        }
        if (size > *f.diskLeft) size = static_cast<std::size_t>(*f.diskLeft);
    }
    ssize_t n = ::write(fd, data, size);
    if (n > 0 && f.diskLeft) *f.diskLeft -= static_cast<std::uintmax_t>(n);
    return n;
}

int Flush(int fd) {
    if (int e = InjectedError(FileOp::Flush)) {
        errno = e;
        return -1;
    }
    return ::fsync(fd);
}

// Returns 0, or -1 with errno set, like rename(). With noReplace an existing target gives EEXIST
// instead of being overwritten.
int Rename(const fs::path& from, const fs::path& to, bool noReplace = false) {
    if (int e = InjectedError(FileOp::Rename)) {
        errno = e;
        return -1;
    }
    if (!noReplace) return ::rename(from.c_str(), to.c_str());
    int r = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (r == 0 || (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)) return r;
    // The file system cannot refuse to replace: look first (one process owns the folder).
    std::error_code ec;
    if (fs::exists(to, ec)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

// ---- helpers ---------------------------------------------------------------------------

SyncPolicy& Policy() {
    static SyncPolicy policy = SyncPolicy::EachWrite;
    return policy;
}

// A set of path strings, so saving one file many times between syncs costs a single flush.
std::set<std::string>& Pending() {
    static std::set<std::string> pending;
    return pending;
}

std::string Name(const fs::path& p) {
    return p.filename().string();
}

// Puts just the file name in the message, not its folder. Pass errno as a saved value if another
// call came in between, since that call may change it.
std::string Why(const std::string& what, const fs::path& p, int err) {
    return "cannot " + what + " " + Name(p) + ": " + std::strerror(err);
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

void RemoveQuietly(const fs::path& p) {
    ::unlink(p.c_str());
}

// A rename changes the folder, not the file, so the folder needs its own sync for the new name to
// survive a power loss.
void SyncFolder(const fs::path& file) {
    fs::path dir = file.parent_path();
    // A bare file name has no parent part and lives in the current folder.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Best effort: the rename has happened; some file systems cannot sync a folder.
    ::fsync(fd);
    ::close(fd);
}

// Writes `bytes` to a new file at `path` and syncs it. Leaves nothing behind on failure.
FileStatus WriteSynced(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileStatus::Fail(Why("create", path, errno));
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = WriteSome(fd, p, left);
        // Interrupted before anything was written: try the same bytes again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as EIO; going on would loop
            // forever. The code is saved first because close may overwrite errno.
            int err = n < 0 ? errno : EIO;
            ::close(fd);
            RemoveQuietly(path);
            return FileStatus::Fail(Why("write", path, err));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (GetSyncPolicy() == SyncPolicy::EachWrite && Flush(fd) != 0) {
        int err = errno;
        ::close(fd);
        RemoveQuietly(path);
        return FileStatus::Fail(Why("flush", path, err));
    }
    // Some file systems report a failed write only at close, so this result counts as well.
    if (::close(fd) != 0) {
        int err = errno;
        RemoveQuietly(path);
        return FileStatus::Fail(Why("close", path, err));
    }
    return FileStatus::Ok();
}

// Stages the current `path` as "<name>.bak.tmp": a second link to the same file, or a
// copy where the file system has no links. The stage becomes the backup after the new
// file is in place.
FileStatus StageBackup(const fs::path& path, const fs::path& staging) {
    // A stage left over from an interrupted save would make link() fail with EEXIST.
    RemoveQuietly(staging);
    if (::link(path.c_str(), staging.c_str()) == 0) return FileStatus::Ok();
    int err = errno;
    // These codes mean that a link cannot be made here, so a copy is tried; other errors end the
    // save.
    if (err != EPERM && err != EXDEV && err != ENOTSUP && err != EMLINK && err != ENOSYS)
        return FileStatus::Fail(Why("link", staging, err));
    FileRead current = ReadWholeFile(path);
    if (!current.ok()) return FileStatus::Fail(current.message);
    return WriteSynced(staging, current.bytes);
}

}  // namespace

// ---- public ----------------------------------------------------------------------------

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

FileRead ReadWholeFile(const fs::path& path) {
    FileRead r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is not reported as Failed: the result goes back as constructed, without a
        // message.
        if (errno == ENOENT) return r;
        r.status = FileRead::Status::Failed;
        r.message = Why("open", path, errno);
        return r;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = FileRead::Status::Failed;
            r.message = Why("read", path, errno);
            // Drops the part already read, so a failed read does not hand out a truncated file.
            r.bytes.clear();
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        r.bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    r.status = FileRead::Status::Ok;
    return r;
}

fs::path BackupPath(const fs::path& path) {
    return WithSuffix(path, ".bak");
}
fs::path TemporaryPath(const fs::path& path) {
    return WithSuffix(path, ".tmp");
}

// Until the rename, path still holds the old content, and a failure before it returns with path
// untouched. For "a.sav" the names used are "a.sav.tmp", "a.sav.bak.tmp" and "a.sav.bak".
FileStatus AtomicWrite(const fs::path& path, std::string_view bytes, KeepBackup keep) {
    fs::path temp = TemporaryPath(path);
    fs::path backup = BackupPath(path);
    fs::path staging = WithSuffix(backup, ".tmp");
    if (FileStatus s = WriteSynced(temp, bytes); !s) return s;
    bool staged = false;
    // The first save has nothing to back up, so no stage is made.
    if (keep == KeepBackup::Yes && FileExists(path)) {
        // The stage must exist before the rename, which takes the old content's only sure name
        // away.
        if (FileStatus s = StageBackup(path, staging); !s) {
            RemoveQuietly(temp);
            return s;
        }
        staged = true;
    }
    if (Rename(temp, path) != 0) {
        int err = errno;
        RemoveQuietly(temp);
        if (staged) RemoveQuietly(staging);
        return FileStatus::Fail(Why("replace", path, err));
    }
    if (staged) {
        // The new file is in place. Should the backup not move up, it stays one save
        // older, which is still a good file: the write has succeeded either way.
        Rename(staging, backup);
        // Gone after a rename, unless both names were already links to one file.
        RemoveQuietly(staging);
    }
    if (GetSyncPolicy() == SyncPolicy::EachWrite)
        SyncFolder(path);
    else
        Pending().insert(path.string());
    return FileStatus::Ok();
}

void SetSyncPolicy(SyncPolicy policy) {
    // Earlier deferred writes are flushed before the switch, as later saves sync only their own
    // file.
    if (policy == SyncPolicy::EachWrite) SyncPendingWrites();
    Policy() = policy;
}

SyncPolicy GetSyncPolicy() {
    return Policy();
}

std::size_t PendingSyncs() {
    return Pending().size();
}

// Goes through the whole set even after a failure and returns the first error. A file that fails
// to flush stays in the set for the next call.
FileStatus SyncPendingWrites() {
    FileStatus first = FileStatus::Ok();
    auto& pending = Pending();
    for (auto it = pending.begin(); it != pending.end();) {
        fs::path p(*it);
        int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {  // replaced or removed since: nothing of it left to sync
            it = pending.erase(it);
            continue;
        }
        int rc = Flush(fd);
        // errno was saved above, because close may change it.
        int err = errno;
        ::close(fd);
        if (rc != 0) {
            if (first.ok) first = FileStatus::Fail(Why("flush", p, err));
            ++it;
            continue;
        }
        SyncFolder(p);
        it = pending.erase(it);
    }
    return first;
}

// Renames the file to the first free ".damaged-N", so earlier damaged copies are kept: with 1 and
// 2 taken, it becomes 3. The numbers run up to 9999.
MovedAside MoveAside(const fs::path& path) {
    MovedAside r;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = WithSuffix(path, ".damaged-" + std::to_string(n));
        if (FileExists(target)) continue;
        if (Rename(path, target, true) == 0) {
            SyncFolder(path);
            r.ok = true;
            r.movedTo = target;
            return r;
        }
        // The name was taken after all, so the next number is tried.
        if (errno == EEXIST) continue;
        r.message = Why("move aside", path, errno);
        return r;
    }
    r.message = "cannot move aside " + Name(path) + ": too many damaged copies";
    return r;
}

void FileFaults::FailNth(FileOp op, int nth, FaultMode mode, int error) {
    // Earlier calls count: after three writes, a rule for the second write no longer fires, unless
    // its mode is FromThenOn.
    Faults().rules.push_back({op, nth, mode, error});
}

void FileFaults::FillDisk(std::uintmax_t bytesLeft) {
    Faults().diskLeft = bytesLeft;
}

// Drops the rules and the disk limit and sets the counters back to zero.
void FileFaults::Clear() {
    Faults() = FaultState{};
}

int FileFaults::Seen(FileOp op) {
    return Faults().seen[static_cast<int>(op)];
}

MappedFile::MappedFile(const std::filesystem::path& path, bool populate) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Records the open alone, so an empty file counts as opened although it has no mapping.
    opened_ = fd >= 0;
    if (fd < 0) return;
    struct stat st {};
    // mmap rejects a length of 0, so empty files are left unmapped.
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p =
            mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | (populate ? MAP_POPULATE : 0), fd, 0);
        if (p != MAP_FAILED) {
            data_ = p;
            size_ = size_t(st.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // Releases the current mapping before taking over the other one; the self-check above
        // keeps this from unmapping the very data to be kept.
        if (data_) munmap(data_, size_);
        // Leaves the source without data, so its destructor does not unmap the same range again.
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        opened_ = std::exchange(other.opened_, false);
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (data_) munmap(data_, size_);
}
