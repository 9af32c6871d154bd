#include "save/SaveFormat.h"

#include <iostream>

#include "platform/KeyValueStore.h"

namespace {
// Step 1 -> 2: the time played and away before this version is not known; they count from here.
void AddPlayTime(KeyValueStore& store) {
    if (!store.HasKey(kPlayTimeKey)) store.SetInt(kPlayTimeKey, 0);
    if (!store.HasKey(kTimeAwayKey)) store.SetInt(kTimeAwayKey, 0);
}

// kSteps[n - 1] takes a folder from version n to n + 1.
void (*const kSteps[])(KeyValueStore&) = {AddPlayTime};
static_assert(std::size(kSteps) == kSaveFormatVersion - 1, "one step for every version before this one");
}  // namespace

int SaveFormatOf(const KeyValueStore& store) {
    const int v = store.GetInt(kSaveFormatKey, 1);
    return v < 1 ? 1 : v;
}

bool UpgradeSaveFormat(KeyValueStore& store) {
    const int from = SaveFormatOf(store);
    if (from > kSaveFormatVersion) {
        std::cerr << "bakeworks: the save folder is of format " << from << ", newer than this build's "
                  << kSaveFormatVersion << "\n";
        return false;
    }
    for (int v = from; v < kSaveFormatVersion; ++v) kSteps[v - 1](store);
    store.SetInt(kSaveFormatKey, kSaveFormatVersion);
    return true;
}
