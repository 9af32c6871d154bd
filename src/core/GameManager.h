#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Engine.h"

// Keeps "SaveLastTime", the local time the game was last left, in the key-value store: written when
// the play scene first runs without one, when the application is paused or quits, and when the play
// scene ends. The time away feeds the offline revenue.
class GameManager : public Component {
  public:
    BW_INSTANCE(GameManager);
    float revenue = 0;  // dollars earned while away, after the cap
    float sec = 0;      // whole seconds away, as measured when the play scene started

    static constexpr const char* kLastTimeKey = "SaveLastTime";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Stores the wall clock's "now" under "SaveLastTime" and writes the store out at once.
    void SaveLastTime();
};

// Seconds from `then` to `now`, clamped to [0, cap]: a clock set back counts as no time away, and
// no subtraction can overflow whatever the inputs.
int64_t ElapsedSeconds(int64_t then, int64_t now, int64_t cap);
// The same from a stored time stamp; nothing when the text is not a time.
std::optional<int64_t> ElapsedSince(const std::string& stamp, int64_t now, int64_t cap);
