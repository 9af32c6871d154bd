#include "save/SaveRecovery.h"

namespace fs = std::filesystem;

namespace {

struct Label {
    const char* file;
    const char* en;
    const char* kr;
};

// What the player calls each file's contents; the Korean names carry their object particle.
Label LabelFor(const fs::path& file) {
    static const Label labels[] = {
        {"Player.xml", "Player data", "플레이어 정보를"},
        {"Slot.xml", "The factory board", "공장 배치를"},
        {"Inventory.xml", "The inventory", "창고를"},
        {"Building.xml", "The building", "건물 정보를"},
        {"Setting.xml", "Sound settings", "사운드 설정을"},
        {"Tutorial.xml", "Tutorial progress", "튜토리얼 진행을"},
    };
    const std::string name = file.filename().string();
    for (const Label& l : labels)
        if (name == l.file) return l;
    return {nullptr, nullptr, nullptr};
}

void Tell(const fs::path& file, bool restored, std::string& en, std::string& kr) {
    Label l = LabelFor(file);
    const std::string name = file.filename().string();
    std::string what = l.en ? l.en : "The save file " + name;
    std::string whatKr = l.kr ? l.kr : "저장 파일 " + name + "을(를)";
    if (restored) {
        en = what + " could not be read and was restored from the backup.";
        kr = whatKr + " 읽을 수 없어 백업에서 복구했습니다.";
    } else {
        en = what + " could not be read and was reset.";
        kr = whatKr + " 읽을 수 없어 초기화했습니다.";
    }
}

void Note(std::string& detail, const std::string& line) {
    if (!detail.empty()) detail += "; ";
    detail += line;
}

// Moves a damaged file out of the way and notes where it went.
void SetAside(const fs::path& file, std::string& detail) {
    MovedAside moved = MoveAside(file);
    if (moved.ok)
        Note(detail, "kept as " + moved.movedTo.filename().string());
    else
        Note(detail, moved.message);
}

}  // namespace

template <class Record>
Recovered<Record> LoadWithRecovery(const fs::path& file, ReadResult<Record> (*read)(const fs::path&)) {
    Recovered<Record> out;
    ReadResult<Record> main = read(file);
    if (main.status == ReadStatus::Ok) {
        out.kind = LoadKind::Loaded;
        out.records = std::move(main.records);
        return out;
    }

    const fs::path backup = BackupPath(file);
    if (main.status == ReadStatus::Missing) {
        if (!FileExists(backup)) return out;  // a first run
        // Only a crash between setting the file aside and restoring it leaves this.
        Note(out.detail, file.filename().string() + ": missing, backup present");
    } else {
        Note(out.detail, main.message);
        SetAside(file, out.detail);
    }

    ReadResult<Record> saved = read(backup);
    if (saved.status == ReadStatus::Ok) {
        out.kind = LoadKind::RestoredFromBackup;
        out.records = std::move(saved.records);
        // The backup stays as it is; the file becomes a copy of it.
        FileRead bytes = ReadWholeFile(backup);
        FileStatus put =
            bytes.ok() ? AtomicWrite(file, bytes.bytes, KeepBackup::No) : FileStatus::Fail(bytes.message);
        Note(out.detail, put ? "restored from " + backup.filename().string()
                             : "backup read but not copied back: " + put.message);
        Tell(file, true, out.message, out.messageKr);
        return out;
    }

    out.kind = LoadKind::Reset;
    if (saved.status == ReadStatus::Damaged) {
        Note(out.detail, saved.message);
        SetAside(backup, out.detail);
    } else {
        Note(out.detail, "no backup");
    }
    Tell(file, false, out.message, out.messageKr);
    return out;
}

template Recovered<PlayerData> LoadWithRecovery(const fs::path&, ReadResult<PlayerData> (*)(const fs::path&));
template Recovered<SlotData> LoadWithRecovery(const fs::path&, ReadResult<SlotData> (*)(const fs::path&));
template Recovered<InventoryData> LoadWithRecovery(const fs::path&,
                                                   ReadResult<InventoryData> (*)(const fs::path&));
template Recovered<BuildingData> LoadWithRecovery(const fs::path&,
                                                  ReadResult<BuildingData> (*)(const fs::path&));
template Recovered<SoundData> LoadWithRecovery(const fs::path&, ReadResult<SoundData> (*)(const fs::path&));
template Recovered<TutorialData> LoadWithRecovery(const fs::path&,
                                                  ReadResult<TutorialData> (*)(const fs::path&));
