#include "core/Prefs.h"

#include <iostream>
#include <string>

#include "platform/Paths.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

KeyValueStore& Prefs() {
    static KeyValueStore store;
    static std::string openedIn;  // also when the store fell back to memory for this run
    const std::string folder = Paths::SaveFolder();
    if (openedIn != folder) {
        FileStatus st = store.Open(folder);
        openedIn = folder;
        if (!st) std::cerr << "bakeworks: key-value store: " << st.message << "\n";
        if (!store.OpenMessage().empty()) {
            // A damaged database was set aside (or none can be used): the time stamp and the stand's
            // stock start over, which the player should hear about.
            InfoMessageManager::Tell(Tr("저장된 일부 기록을 읽을 수 없어 초기화했습니다.",
                                        "Some saved records could not be read and were reset."));
            std::cerr << "bakeworks: " << store.OpenMessage() << "\n";
        }
    }
    return store;
}
