#include "save/Prefs.h"

#include <iostream>
#include <string>

#include "platform/Paths.h"
#include "save/SaveFormat.h"
#include "save/SaveUnit.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

namespace {
KeyValueStore store;
std::string openedIn;  // also when the store fell back to memory for this run
}  // namespace

void ClosePrefs() {
    store.Close();
    openedIn.clear();
}

KeyValueStore& Prefs() {
    const std::string folder = Paths::SaveFolder();
    if (openedIn != folder) {
        FileStatus st = store.Open(folder);
        openedIn = folder;
        if (!store.OpenMessage().empty())
            std::cerr << "bakeworks: key-value store: " << store.OpenMessage() << "\n";
        // A change of several files that a kill cut short is finished before anything reads them.
        FinishUnitsCutShort(store, folder);
        // An earlier version's folder is brought up to this one before anything reads it.
        if (SaveFormatOf(store) != kSaveFormatVersion && UpgradeSaveFormat(store)) store.Save();
        if (!st) {
            // Nothing was lost, but nothing will last either until the file opens: every save of the
            // store tries it again.
            InfoMessageManager::Tell(
                Tr("저장된 일부 기록을 열 수 없습니다.\n다시 열 수 있을 때까지 저장되지 않습니다.",
                   "Saved records could not be opened.\nThey won't be saved until they can be opened."),
                Notice::SavedRecords);
        } else if (!store.OpenMessage().empty()) {
            // A damaged database was set aside: the time stamp and the stand's stock start over.
            InfoMessageManager::Tell(Tr("저장된 일부 기록을 읽을 수 없어 초기화했습니다.",
                                        "Some saved records could not be read and were reset."),
                                     Notice::SavedRecords);
        }
    }
    return store;
}
