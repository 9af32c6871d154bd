#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "save/SaveRecords.h"

// Readers and writers of the six save files. Each file is an XML document whose root holds
// one element per record; every field is an attribute whose value is the field's plain text
// form (save/TextForms.h) enciphered on its own (save/DataEncryptDecrypt.h).
// Writers replace the file atomically and keep the previous file as "<name>.bak".

// File names, leading "/" included: they are appended to a folder path.
inline constexpr std::string_view kPlayerFileName = "/Player.xml";
inline constexpr std::string_view kSlotFileName = "/Slot.xml";
inline constexpr std::string_view kInventoryFileName = "/Inventory.xml";
inline constexpr std::string_view kBuildingFileName = "/Building.xml";
inline constexpr std::string_view kSettingFileName = "/Setting.xml";
inline constexpr std::string_view kTutorialFileName = "/Tutorial.xml";

enum class ReadStatus {
    Ok,       // records read (possibly none)
    Missing,  // no file: the first run
    Damaged,  // the file exists but cannot be used; `message` says why
};

// What had to change for a file's records to be used: a value that did not convert and fell
// back to its empty value, a value put back into its range, a record dropped. The first few
// are kept word for word, the rest only counted, so a file of a million bad records gives a
// short note.
struct Repairs {
    static constexpr std::size_t kKept = 4;
    std::vector<std::string> notes;  // the first kKept
    std::size_t count = 0;

    void Add(std::string note);
    bool empty() const { return count == 0; }
    // "note; note; and 12 more"
    std::string Summary() const;
};

template <class Record>
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::vector<Record> records;
    // For Damaged: file, place and reason, e.g.
    // "Slot.xml: attribute LeftCheck of record 3 does not decipher (not Base64)".
    // Records are counted from 1 in document order.
    std::string message;
    // For Ok: lenient values that were present but did not convert, e.g.
    // "attribute Dollar of record 1 is not a number ("NaN")". They read as empty, as the format
    // says, but the file is not what was saved: recovery prefers a backup that reads clean.
    // Absent and empty values are not repairs.
    Repairs repairs;
    bool ok() const { return status == ReadStatus::Ok; }
};

// Player: root currentPlayerData, elements PlayerData(Level, CurrentExp, Dollar, Gold, MaxSpace).
FileStatus WritePlayerData(const std::vector<PlayerData>& playerDatas, const std::filesystem::path& filePath);
ReadResult<PlayerData> ReadPlayerData(const std::filesystem::path& filePath);
ReadResult<PlayerData> ReadPlayerDataText(std::string_view bytes, const std::string& name);

// Board: root currentSlotData, one SlotData per slot in slot order. A record with a rail name
// writes RailName and LeftCheck; one with a machine name writes MachineName, Durability and
// ProductionItemName (an absent production item is written as the empty text); an empty
// slot's element carries only SlotNumber. SlotNumber and LeftCheck are read strictly.
FileStatus WriteSlotData(const std::vector<SlotData>& slotDatas, const std::filesystem::path& filePath);
ReadResult<SlotData> ReadSlotData(const std::filesystem::path& filePath);
ReadResult<SlotData> ReadSlotDataText(std::string_view bytes, const std::string& name);

// Inventory: root currentInvenData, elements InvenData(SlotNumber, ItemName, Durability,
// IsEquip, EquipSlotNumber). SlotNumber is written as the record's position in the list
// (the record's own slotNumber is not used) and never read back; IsEquip is read strictly.
FileStatus WriteInventoryData(const std::vector<InventoryData>& inventoryDatas,
                              const std::filesystem::path& filePath);
ReadResult<InventoryData> ReadInventoryData(const std::filesystem::path& filePath);
ReadResult<InventoryData> ReadInventoryDataText(std::string_view bytes, const std::string& name);

// Building: root currentBuildingData, elements BuildingData(CurrentFloor, ThemeNum,
// HasSnowCityNight, HasSnowCityDay).
FileStatus WriteBuildingData(const std::vector<BuildingData>& buildingDatas,
                             const std::filesystem::path& filePath);
ReadResult<BuildingData> ReadBuildingData(const std::filesystem::path& filePath);
ReadResult<BuildingData> ReadBuildingDataText(std::string_view bytes, const std::string& name);

// Sound settings: root currentSoundData, elements SoundData(EnvSound, BgmSound).
FileStatus WriteSoundData(const std::vector<SoundData>& soundDatas, const std::filesystem::path& filePath);
ReadResult<SoundData> ReadSoundData(const std::filesystem::path& filePath);
ReadResult<SoundData> ReadSoundDataText(std::string_view bytes, const std::string& name);

// Tutorial: root currentTutorialData, elements TutorialData(IsCheck).
FileStatus WriteTutorialData(const std::vector<TutorialData>& tutorialDatas,
                             const std::filesystem::path& filePath);
ReadResult<TutorialData> ReadTutorialData(const std::filesystem::path& filePath);
ReadResult<TutorialData> ReadTutorialDataText(std::string_view bytes, const std::string& name);

// The readers over bytes already in memory (an exported save, a snapshot): the ...Text forms above
// take the file's name for their messages. This one reads `bytes` as the save file `name`
// ("Player.xml") and gives why it is damaged, or "" when it reads.
std::string SaveFileDamage(const std::string& name, std::string_view bytes);
