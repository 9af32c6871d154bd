#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "save/SaveFiles.h"

// Start-up loading of one save file that never stops the game and never loses what was saved.
// A file (or backup) is clean when it reads and needs no repair: no lenient value that failed to
// convert, nothing the owner's range check had to change (save/SaveRules.h).
//   the file is clean                 -> Loaded; a backup beside it that is damaged or needs
//                                        repairs is moved aside ("<name>.bak.damaged-<n>") and told
//   no file and no backup             -> FirstRun (defaults, nothing to tell)
//   otherwise the file, unless missing, is moved aside as found ("<name>.damaged-<n>"), then:
//       the backup is clean           -> RestoredFromBackup: it is copied back as the file
//       the file read, with repairs   -> Repaired: its repaired records, written back as the file
//       the backup read, with repairs -> RestoredFromBackup: its repaired records, written back
//       nothing reads                 -> Reset (defaults)
//   a backup that is damaged or needed repairs, and is not copied back, is moved aside too.
// Nothing that was saved is ever deleted or overwritten, and the player is told once: a repaired
// file is written back clean, so the next start finds nothing to tell.
enum class LoadKind { Loaded, FirstRun, RestoredFromBackup, Repaired, Reset };

template <class Record>
struct Recovered {
    LoadKind kind = LoadKind::FirstRun;
    std::vector<Record> records;  // empty unless Loaded, RestoredFromBackup or Repaired
    // For the player when the file was restored, repaired or reset, or its backup set aside, else
    // empty.
    std::string message;    // English
    std::string messageKr;  // Korean
    // What was wrong and where the files went, for the log and the console.
    std::string detail;

    // FirstRun and Reset: the owner applies its missing-file defaults.
    bool useDefaults() const { return kind == LoadKind::FirstRun || kind == LoadKind::Reset; }
};

template <class Record>
struct LoadRules {
    // The file's writer: repaired records are written back with it. Without one a file that
    // needed repairs is used as read and left where it is.
    FileStatus (*write)(const std::vector<Record>&, const std::filesystem::path&) = nullptr;
    // The owner's range check (save/SaveRules.h); none: only the reader's repairs count.
    std::function<void(std::vector<Record>&, Repairs&)> check;
};

// `read` is one of the six readers, e.g. LoadWithRecovery(folder + "/Player.xml", ReadPlayerData).
template <class Record>
Recovered<Record> LoadWithRecovery(const std::filesystem::path& file,
                                   ReadResult<Record> (*read)(const std::filesystem::path&),
                                   const LoadRules<Record>& rules = {});

// The player-facing name of a file's contents, for messages: "Player data", "Your factory layout".
// `kr` gets the Korean name with its object particle ("플레이어 정보를").
std::string ContentsOf(const std::filesystem::path& file, std::string* kr = nullptr);
// A Korean noun with the object particle its last syllable takes: "창고 정보를", "공장 배치를",
// "사운드 설정을"; digits and Latin letters as they are read ("Save2.xml을").
std::string WithObjectParticle(const std::string& noun);

// Failed saves of one file after another: each cause goes to the log once, and the player hears
// once while the saves of a file keep failing; a save that works ends the failure, so a later one
// is told again. Keyed by the file's full path.
class SaveFailures {
  public:
    struct Outcome {
        std::string log;        // a line for the log, or empty
        std::string message;    // for the player, or empty: "Your factory layout could not be saved."
        std::string messageKr;  // "공장 배치를 저장하지 못했습니다."
    };
    Outcome After(const std::filesystem::path& file, const FileStatus& saved);

  private:
    struct State {
        bool failing = false;
        std::vector<std::string> causes;  // logged already
    };
    std::map<std::string, State> files_;
};

#define BAKEWORKS_LOAD_WITH_RECOVERY(Record)                                                 \
    Recovered<Record> LoadWithRecovery(const std::filesystem::path&,                         \
                                       ReadResult<Record> (*)(const std::filesystem::path&), \
                                       const LoadRules<Record>&)
extern template BAKEWORKS_LOAD_WITH_RECOVERY(PlayerData);
extern template BAKEWORKS_LOAD_WITH_RECOVERY(SlotData);
extern template BAKEWORKS_LOAD_WITH_RECOVERY(InventoryData);
extern template BAKEWORKS_LOAD_WITH_RECOVERY(BuildingData);
extern template BAKEWORKS_LOAD_WITH_RECOVERY(SoundData);
extern template BAKEWORKS_LOAD_WITH_RECOVERY(TutorialData);
