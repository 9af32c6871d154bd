#include "core/GameManager.h"

#include <iostream>
#include <limits>

#include "core/Prefs.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Reflect.h"

int64_t ElapsedSeconds(int64_t then, int64_t now, int64_t cap) {
    if (cap <= 0 || now <= then) return 0;
    int64_t diff;
    if (__builtin_sub_overflow(now, then, &diff)) return cap;  // only positive overflow is possible here
    return diff < cap ? diff : cap;
}

std::optional<int64_t> ElapsedSince(const std::string& stamp, int64_t now, int64_t cap) {
    auto then = ClockText::Parse(stamp);
    if (!then) return std::nullopt;
    return ElapsedSeconds(*then, now, cap);
}

void GameManager::Awake() {
    instance = this;
}

void GameManager::Start() {
    KeyValueStore& store = Prefs();
    if (store.HasKey(kLastTimeKey)) {
        auto away = ElapsedSince(store.GetString(kLastTimeKey), Engine::Get().clock().Now(),
                                 std::numeric_limits<int32_t>::max());
        sec = away ? float(*away) : 0;
    } else {
        SaveLastTime();
    }
}

void GameManager::OnDestroy() {
    SaveLastTime();
    if (instance == this) instance = nullptr;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveLastTime();
}

void GameManager::OnApplicationQuit() {
    SaveLastTime();
}

void GameManager::SaveLastTime() {
    KeyValueStore& store = Prefs();
    store.SetString(kLastTimeKey, ClockText::Format(Engine::Get().clock().Now()));
    FileStatus st = store.Save();
    if (!st) std::cerr << "bakeworks: cannot save " << kLastTimeKey << ": " << st.message << "\n";
    // The game is being left: whatever was saved must now be on the disk, not only in its cache.
    if (FileStatus synced = SyncPendingWrites(); !synced)
        std::cerr << "bakeworks: cannot sync saves: " << synced.message << "\n";
}

BW_REFLECT(GameManager) {
    r.field("revenue", &GameManager::revenue);
    r.field("sec", &GameManager::sec);
    r.op("SaveLastTime", &GameManager::SaveLastTime);
}
