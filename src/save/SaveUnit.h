#pragma once
// One change of the game's state that spans several save files, committed as a unit: a purchase
// is paid and delivered, or neither, whenever the game is killed.
//
//   SaveUnit unit;           // from here on, saves of the save folder's files are gathered
//   pay(); deliver();        // PlayerManager::Save, InventoryManager::Save, the store's values...
//   unit.Commit();           // all of it, or none of it (also done when `unit` goes)
//
// The commit point is one transaction of the key-value store that holds the new content of every
// gathered file (the record "pendingFiles") together with the store's own changes. Then each file
// is replaced as every save replaces it (temporary file, rename) and the record is cleared. A start
// that finds the record (a kill came in between) writes those files again from it before anything
// reads them (FinishUnitsCutShort, called when the store opens). A unit of one file and no change
// of the store needs no record: the file's own replacement is atomic (a sale costs no more).
//
// A file that could not be replaced (in a unit or on its own) is written again at every later save
// and commit, and by RetryUnwritten (the play scene calls it every 10 s and when the game is left),
// until it works; while one is waiting every save goes through the record, and purchases are
// refused (CanCommit). Units nest: an inner one joins the outer.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Files.h"

class KeyValueStore;

inline constexpr std::string_view kPendingFilesKey = "pendingFiles";

class SaveUnit {
  public:
    SaveUnit();
    ~SaveUnit();
    SaveUnit(const SaveUnit&) = delete;
    SaveUnit& operator=(const SaveUnit&) = delete;
    // Commits what was gathered (the outermost unit only; an inner one answers ok). Fails when the
    // record could not be written: then nothing reached the files, the player has been told, and
    // the files are tried again, together, at the next save.
    FileStatus Commit();

  private:
    bool done_ = false;
};

// Whether a unit could be committed now: the store is on the disk and no earlier file is still
// unwritten (both are tried once more first). A purchase asks before it changes anything, so that
// one that cannot be saved is not made.
FileStatus CanCommit();

// CanCommit for a money path, before it changes anything: when it fails, the player is told that
// nothing was done (their balance is unchanged) and the reason goes to the log.
bool SavingPossible();

// Replaces a save file with `bytes`: gathered while a unit is open, else written at once (through
// the record when earlier files are still unwritten, so the record never holds an older copy).
// Files outside the save folder are always written at once. The save files' writers end here.
FileStatus WriteSaveFile(const std::filesystem::path& path, std::string_view bytes);

// Removes a save file and its backup, as part of the open unit like a write (a restore of a save
// from before the file was first written); at once when no unit is open.
FileStatus RemoveSaveFile(const std::filesystem::path& path);

// True while `file` is gathered by an open unit: what its save reports is not yet its outcome.
bool Gathered(const std::filesystem::path& file);

// Writes the files that earlier commits could not; true when none is left.
bool RetryUnwritten();

// Before a save file is read: for a file of the save folder, opens the store (if it is not open),
// which finishes a unit cut short. Start-up's readers all come here first.
void SettleBeforeReading(const std::filesystem::path& file);

// With `store` just opened on `folder`: writes the files of a record a kill left, then clears it.
// Only the six save files' names are taken from a record, each with its text or null (the file is
// removed); anything else in it is ignored.
void FinishUnitsCutShort(KeyValueStore& store, const std::filesystem::path& folder);
