/*
 * Ranks messages about save files by file name, sends the detail to the log and the text to the
 * player, and filters repeated save failures before they get there.
 */
#include "save/SaveNotices.h"

#include <iostream>

#include "save/SaveUnit.h"
#include "ui/Localization.h"

Notice NoticeFor(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (name == "Player.xml") return Notice::PlayerProgress;
    if (name == "Inventory.xml") return Notice::Inventory;
    if (name == "Slot.xml") return Notice::Board;
    if (name == "Building.xml") return Notice::Building;
    if (name == "Tutorial.xml") return Notice::Tutorial;
    if (name == "Setting.xml") return Notice::SoundSettings;
    return Notice::Other;
}

void TellRecovery(const std::filesystem::path& file, const std::string& message, const std::string& messageKr,
                  const std::string& detail) {
    if (!detail.empty()) std::cerr << "bakeworks: " << detail << "\n";
    if (!message.empty()) InfoMessageManager::Tell(Tr(messageKr, message), NoticeFor(file));
}

FileStatus ReportSave(const std::filesystem::path& file, FileStatus saved) {
    // Gathered by a save unit: the unit's commit reports what became of it.
    if (Gathered(file)) return saved;
    // One tracker for the whole run, keyed by file. A success must reach it too: it ends the
    // failing state, so the next failure is told to the player again.
    static SaveFailures failures;
    SaveFailures::Outcome o = failures.After(file, saved);
    TellRecovery(file, o.message, o.messageKr, o.log);
    return saved;
}
