#pragma once
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "save/SaveRecovery.h"
#include "ui/InfoMessageManager.h"

// What the player and the log hear about the save files, for the managers that own them: the
// message in the player's language as a notice of the file's rank, the technical detail as one
// log line.

// The notice rank of a save file: the player's progress first, the sound settings last.
Notice NoticeFor(const std::filesystem::path& file);

void TellRecovery(const std::filesystem::path& file, const std::string& message, const std::string& messageKr,
                  const std::string& detail);

// What start-up did with the file, if anything is to be told.
template <class Record>
void TellRecovery(const std::filesystem::path& file, const Recovered<Record>& loaded) {
    TellRecovery(file, loaded.message, loaded.messageKr, loaded.detail);
}

// After every save of `file`: each cause of failure is logged once, and the player hears once
// while the file's saves keep failing (SaveFailures). Returns `saved`.
FileStatus ReportSave(const std::filesystem::path& file, FileStatus saved);
