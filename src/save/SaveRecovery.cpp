#include "save/SaveRecovery.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "save/SaveUnit.h"

namespace fs = std::filesystem;

namespace {

struct Label {
    const char* file;
    const char* en;
    const char* krNoun;   // without the particle
    bool plural = false;  // "Sound settings ... were"
};

// What the player calls each file's contents.
Label LabelFor(const fs::path& file) {
    static const Label labels[] = {
        {"Player.xml", "Player data", "플레이어 정보"},
        {"Slot.xml", "Your factory layout", "공장 배치"},
        {"Inventory.xml", "The inventory", "창고 정보"},
        {"Building.xml", "The building", "건물 정보"},
        {"Setting.xml", "Sound settings", "사운드 설정", true},
        {"Tutorial.xml", "Tutorial progress", "튜토리얼 진행 상황"},
    };
    const std::string name = file.filename().string();
    for (const Label& l : labels)
        if (name == l.file) return l;
    return {nullptr, nullptr, nullptr, false};
}

// A backup set aside beside a file that read clean: nothing the game uses was lost, so a mild word.
template <class Record>
void TellBackupSetAside(const fs::path& file, Recovered<Record>& out) {
    std::string what = ContentsOf(file);  // "Your factory layout" -> "your factory layout"
    what[0] = char(std::tolower(static_cast<unsigned char>(what[0])));
    const Label l = LabelFor(file);
    const std::string noun = l.krNoun ? l.krNoun : "저장 파일 " + file.filename().string();
    out.message = "The backup of " + what + " was damaged and was set aside; nothing was lost.";
    out.messageKr = noun + " 백업이 손상되어 따로 보관했습니다. 잃은 것은 없습니다.";
}

template <class Record>
void Tell(const fs::path& file, LoadKind kind, Recovered<Record>& out) {
    std::string kr;
    const std::string what = ContentsOf(file, &kr);
    const std::string was = LabelFor(file).plural ? " were " : " was ";
    switch (kind) {
        case LoadKind::RestoredFromBackup:
            out.message = what + " could not be read and" + was + "restored from the backup.";
            out.messageKr = kr + " 읽을 수 없어 백업에서 복구했습니다.";
            break;
        case LoadKind::Repaired:
            out.message = what + " had invalid values, which were corrected.";
            out.messageKr = kr + " 읽는 중 잘못된 값을 바로잡았습니다.";
            break;
        default:
            out.message = what + " could not be read and" + was + "reset.";
            out.messageKr = kr + " 읽을 수 없어 초기화했습니다.";
            break;
    }
}

void Note(std::string& detail, const std::string& line) {
    if (!detail.empty()) detail += "; ";
    detail += line;
}

// Moves a file that will not be used as it is out of the way and notes where it went.
MovedAside SetAside(const fs::path& file, std::string& detail) {
    MovedAside moved = MoveAside(file);
    if (moved.ok)
        Note(detail, "kept as " + moved.movedTo.filename().string());
    else
        Note(detail, moved.message);
    return moved;
}

// One file as start-up finds it.
template <class Record>
struct Candidate {
    ReadResult<Record> read;
    Repairs repairs;  // the reader's and the owner's check's
    bool usable() const { return read.ok(); }
    bool clean() const { return read.ok() && repairs.empty(); }
    // Damaged or repaired: not what was saved, so it is kept aside if it is not copied back.
    bool keepAside() const { return read.status == ReadStatus::Damaged || (read.ok() && !repairs.empty()); }
};

template <class Record>
Candidate<Record> Examine(const fs::path& path, ReadResult<Record> (*read)(const fs::path&),
                          const LoadRules<Record>& rules) {
    Candidate<Record> c{read(path), {}};
    if (!c.read.ok()) return c;
    c.repairs = std::move(c.read.repairs);
    if (rules.check) rules.check(c.read.records, c.repairs);
    return c;
}

template <class Record>
std::string Problem(const fs::path& path, const Candidate<Record>& c) {
    if (c.read.status == ReadStatus::Damaged) return c.read.message;
    return path.filename().string() + ": " + c.repairs.Summary();
}

}  // namespace

std::string WithObjectParticle(const std::string& noun) {
    // The last character as it is read aloud: a final consonant takes 을, a vowel 를.
    const size_t n = noun.size();
    bool consonant = false;
    if (n >= 3 && (static_cast<unsigned char>(noun[n - 3]) & 0xF0) == 0xE0) {
        const char32_t c = char32_t(noun[n - 3] & 0x0F) << 12 | char32_t(noun[n - 2] & 0x3F) << 6 |
                           char32_t(noun[n - 1] & 0x3F);
        consonant = c >= 0xAC00 && c <= 0xD7A3 && (c - 0xAC00) % 28 != 0;
    } else if (n > 0) {
        const char last = char(std::tolower(static_cast<unsigned char>(noun[n - 1])));
        // Digits as numbers (영, 일, 삼, 육, 칠, 팔), letters by their names (엘, 엠, 엔, 알).
        consonant = std::string_view("013678lmnr").find(last) != std::string_view::npos;
    }
    return noun + (consonant ? "을" : "를");
}

std::string ContentsOf(const fs::path& file, std::string* kr) {
    Label l = LabelFor(file);
    const std::string name = file.filename().string();
    if (kr) *kr = WithObjectParticle(l.krNoun ? l.krNoun : "저장 파일 " + name);
    return l.en ? l.en : "The save file " + name;
}

template <class Record>
Recovered<Record> LoadWithRecovery(const fs::path& file, ReadResult<Record> (*read)(const fs::path&),
                                   const LoadRules<Record>& rules) {
    SettleBeforeReading(file);
    Recovered<Record> out;
    Candidate<Record> main = Examine(file, read, rules);
    const fs::path backup = BackupPath(file);
    if (main.clean()) {
        out.kind = LoadKind::Loaded;
        out.records = std::move(main.read.records);
        // A backup that is not what was saved would be replaced, unseen, by the next save.
        Candidate<Record> saved = Examine(backup, read, rules);
        if (saved.keepAside()) {
            Note(out.detail, Problem(backup, saved));
            if (SetAside(backup, out.detail).ok) TellBackupSetAside(file, out);
        }
        return out;
    }

    if (main.read.status == ReadStatus::Missing) {
        if (!FileExists(backup)) return out;  // a first run
        // Only a crash between setting the file aside and restoring it leaves this.
        Note(out.detail, file.filename().string() + ": missing, backup present");
    } else {
        Note(out.detail, Problem(file, main));
    }
    Candidate<Record> saved = Examine(backup, read, rules);
    if (saved.read.status != ReadStatus::Missing && !saved.clean()) Note(out.detail, Problem(backup, saved));

    if (saved.clean()) {
        if (main.keepAside()) SetAside(file, out.detail);
        out.kind = LoadKind::RestoredFromBackup;
        out.records = std::move(saved.read.records);
        // The backup stays as it is; the file becomes a copy of it.
        FileRead bytes = ReadWholeFile(backup);
        FileStatus put =
            bytes.ok() ? AtomicWrite(file, bytes.bytes, KeepBackup::No) : FileStatus::Fail(bytes.message);
        Note(out.detail, put ? "restored from " + backup.filename().string()
                             : "backup read but not copied back: " + put.message);
        Tell(file, out.kind, out);
        return out;
    }

    // Neither is clean: the file's own records when it read, else the backup's, repaired.
    Candidate<Record>* use = main.usable() ? &main : saved.usable() ? &saved : nullptr;
    if (!use) {
        out.kind = LoadKind::Reset;
        if (main.keepAside()) SetAside(file, out.detail);
        if (saved.keepAside()) SetAside(backup, out.detail);
        if (saved.read.status == ReadStatus::Missing) Note(out.detail, "no backup");
        Tell(file, out.kind, out);
        return out;
    }
    out.kind = use == &main ? LoadKind::Repaired : LoadKind::RestoredFromBackup;
    out.records = std::move(use->read.records);
    if (!rules.write) {
        // Nothing to write a repaired file with: the files stay as they are.
        if (main.read.status == ReadStatus::Damaged) SetAside(file, out.detail);
        Tell(file, out.kind, out);
        return out;
    }
    MovedAside moved;
    if (main.keepAside()) moved = SetAside(file, out.detail);
    // The file is gone now (or was missing): it is written anew, without staging a backup.
    FileStatus put = main.keepAside() && !moved.ok ? FileStatus::Fail("the file was not moved aside")
                                                   : rules.write(out.records, file);
    if (put) {
        Note(out.detail, "repaired records written back");
        if (saved.keepAside()) SetAside(backup, out.detail);
    } else {
        Note(out.detail, "repaired records not written back: " + put.message);
        // The next start finds the file as it was and repairs it again.
        if (moved.ok && !FileExists(file)) {
            std::error_code ec;
            fs::rename(moved.movedTo, file, ec);
        }
    }
    Tell(file, out.kind, out);
    return out;
}

#define INSTANTIATE(Record) template BAKEWORKS_LOAD_WITH_RECOVERY(Record);
INSTANTIATE(PlayerData)
INSTANTIATE(SlotData)
INSTANTIATE(InventoryData)
INSTANTIATE(BuildingData)
INSTANTIATE(SoundData)
INSTANTIATE(TutorialData)
#undef INSTANTIATE

// ---- failed saves ----------------------------------------------------------------------

SaveFailures::Outcome SaveFailures::After(const fs::path& file, const FileStatus& saved) {
    Outcome out;
    State& s = files_[file.string()];
    if (saved.ok) {
        s.failing = false;
        return out;
    }
    if (std::find(s.causes.begin(), s.causes.end(), saved.message) == s.causes.end()) {
        s.causes.push_back(saved.message);
        out.log = saved.message;
    }
    if (!s.failing) {
        std::string kr;
        out.message = ContentsOf(file, &kr) + " could not be saved.";
        out.messageKr = kr + " 저장하지 못했습니다.";
    }
    s.failing = true;
    return out;
}
