/*
 * Measures play time from frame deltas and moves it into the store in whole seconds. Update feeds
 * one counter for Flush and another for the automatic snapshot; pause, quit, destruction and a
 * hook registered with the save code also end in Flush.
 */
#include "core/PlayClock.h"

#include <cmath>
#include <iostream>

#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveBook.h"
#include "save/SaveFormat.h"

void PlayClock::Awake() {
    instance = this;
    // The static initializer registers the hook once per process, however many clocks are made;
    // the hook reads instance when called, so it skips a destroyed clock.
    static const bool flushes = (saves::AddFlush([] {
                                     if (instance) instance->Flush();
                                 }),
                                 true);
    (void)flushes;
}

void PlayClock::OnDestroy() {
    Flush();
    if (instance == this) instance = nullptr;
}

void PlayClock::Update(float dt) {
    const float scale = Engine::Get().timeScale;
    // Undoes the time scale: at 2x, a dt of 0.04 counts as 0.02. A scale of 0 counts nothing.
    const double played = scale > 0 ? dt / scale : 0;
    unsaved_ += played;
    sinceSnapshot_ += played;
    if (unsaved_ >= kSaveEvery) Flush();
    if (sinceSnapshot_ >= double(saves::kAutoEvery)) {
        sinceSnapshot_ = 0;
        Flush();
        saves::Outcome o = saves::TakeSnapshot("auto");
        if (!o.ok) std::cerr << "bakeworks: no automatic backup: " << o.message << "\n";
    }
}

void PlayClock::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void PlayClock::OnApplicationQuit() {
    Flush();
}

std::int64_t PlayClock::PlaySeconds() const {
    return Prefs().GetInt(kPlayTimeKey, 0) + std::int64_t(unsaved_);
}

void PlayClock::Flush() {
    // With 10.4 unsaved, 10 is stored and 0.4 stays for the next call.
    const double whole = std::floor(unsaved_);
    if (whole < 1) return;
    unsaved_ -= whole;
    KeyValueStore& store = Prefs();
    const std::int64_t total = std::int64_t(store.GetInt(kPlayTimeKey, 0)) + std::int64_t(whole);
    store.SetInt(kPlayTimeKey, std::int32_t(std::min<std::int64_t>(total, INT32_MAX)));
    // A failed write stays pending in the store and goes with its next save.
    store.Save();
}

BW_REFLECT(PlayClock) {
    r.op("Flush", &PlayClock::Flush);
}
