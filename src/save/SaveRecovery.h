#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "save/SaveFiles.h"

// Start-up loading of one save file that never stops the game:
//   the file reads                    -> Loaded
//   no file and no backup             -> FirstRun (defaults, nothing to tell)
//   the file is damaged or missing    -> a damaged file is moved aside ("<name>.damaged-<n>");
//                                        then the backup "<name>.bak" is tried:
//       the backup reads              -> RestoredFromBackup: it is copied back as the file
//       the backup is missing/damaged -> Reset (defaults); a damaged backup is moved aside too
// Nothing that could be read is ever deleted or overwritten.
enum class LoadKind { Loaded, FirstRun, RestoredFromBackup, Reset };

template <class Record>
struct Recovered {
    LoadKind kind = LoadKind::FirstRun;
    std::vector<Record> records;  // empty unless Loaded or RestoredFromBackup
    // For the player's info line when something was restored or reset, else empty.
    std::string message;    // English
    std::string messageKr;  // Korean
    // What was wrong and where the files went, for the log and the console.
    std::string detail;

    // FirstRun and Reset: the owner applies its missing-file defaults.
    bool useDefaults() const { return kind == LoadKind::FirstRun || kind == LoadKind::Reset; }
};

// `read` is one of the six readers, e.g. LoadWithRecovery(folder + "/Player.xml", ReadPlayerData).
template <class Record>
Recovered<Record> LoadWithRecovery(const std::filesystem::path& file,
                                   ReadResult<Record> (*read)(const std::filesystem::path&));

extern template Recovered<PlayerData> LoadWithRecovery(
    const std::filesystem::path&, ReadResult<PlayerData> (*)(const std::filesystem::path&));
extern template Recovered<SlotData> LoadWithRecovery(const std::filesystem::path&,
                                                     ReadResult<SlotData> (*)(const std::filesystem::path&));
extern template Recovered<InventoryData> LoadWithRecovery(
    const std::filesystem::path&, ReadResult<InventoryData> (*)(const std::filesystem::path&));
extern template Recovered<BuildingData> LoadWithRecovery(
    const std::filesystem::path&, ReadResult<BuildingData> (*)(const std::filesystem::path&));
extern template Recovered<SoundData> LoadWithRecovery(
    const std::filesystem::path&, ReadResult<SoundData> (*)(const std::filesystem::path&));
extern template Recovered<TutorialData> LoadWithRecovery(
    const std::filesystem::path&, ReadResult<TutorialData> (*)(const std::filesystem::path&));
