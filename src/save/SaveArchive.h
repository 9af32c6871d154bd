#pragma once
// A whole save in one file: the six save files as they are stored (enciphered values and all) and
// the key-value store's values, with the versions that wrote them and a checksum. The same form is
// an exported save and a snapshot of the backup ring (save/SaveBook.h).
//
//   bakeworks-save 1                      the form and its version
//   sha256 <64 hex digits>                the checksum of everything after this line
//   <one zstd frame>                      the contents, compressed: a JSON object
//     {"game": "0.1.0", "saveFormat": 2, "keyCheck": "...", "takenAt": "2027-01-04T07:30:00Z",
//      "kind": "export", "playSeconds": 5400, "awaySeconds": 7200,
//      "files": {"Player.xml": "<?xml ...", ...}, "store": {"SaveLastTime": "...", "baguetteNum": 4}}
//
// Reading checks all of it before anything is used, and refuses the whole file with one reason.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view kArchiveMagic = "bakeworks-save";
inline constexpr int kArchiveFormat = 1;
// Far more than the largest factory needs (its six files come to well under a megabyte): a file
// beyond it is not read at all.
inline constexpr std::uintmax_t kArchiveMaxBytes = 16u << 20;
inline constexpr std::string_view kArchiveExtension = ".bwsave";

struct SaveArchive {
    std::string game;  // the version of the game that wrote it
    int saveFormat = 0;
    std::string takenAt;  // UTC, "2027-01-04T07:30:00Z"
    std::string kind;     // "auto", "before-restore", "before-import", "export"
    std::int64_t playSeconds = 0, awaySeconds = 0;
    std::map<std::string, std::string> files;  // "Player.xml" -> its bytes as stored
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> store;
    bool operator==(const SaveArchive&) const = default;
};

// Why a file was refused; one each, the first found in this order.
enum class ArchiveProblem {
    None,
    Unreadable,   // the file could not be opened or read
    TooLarge,     // beyond kArchiveMaxBytes
    NotASave,     // no "bakeworks-save" line: another kind of file
    Newer,        // a newer form or save format than this build reads
    Damaged,      // cut short, checksum mismatch, or the contents do not read
    OtherKey,     // written under another build's save key
    DamagedFile,  // a save file in it does not read
};

struct ArchiveRead {
    ArchiveProblem problem = ArchiveProblem::None;
    SaveArchive archive;
    // For the log and the console, in English: what is wrong, every damaged file named. Never holds
    // a key or a file's contents.
    std::string message;
    bool ok() const { return problem == ArchiveProblem::None; }
};

// The file's bytes; the key check and the checksum are made here.
std::string EncodeArchive(const SaveArchive& archive);
ArchiveRead DecodeArchive(std::string_view bytes);
ArchiveRead ReadArchiveFile(const std::filesystem::path& file);

// The player's reason for a refusal, in the current language.
std::string ProblemText(ArchiveProblem problem);

// What a save holds, as the Saves page lists it. Absent files count as a new game's.
struct SaveSummary {
    bool hasPlayer = false;
    int level = 1;
    double dollar = 0, gold = 0;
    int floors = 0;    // 0: no building file
    int machines = 0;  // machines owned, placed or stored (rails are not counted)
};
SaveSummary Summarise(const SaveArchive& archive);
