#pragma once
#include <cstdint>

#include "platform/Engine.h"

// Counts the time the player plays (the play scene's frames, at normal speed whatever a speed bonus
// does) into the store's "PlayTime", whole seconds, every 10 s and when the game is left; and takes
// the automatic snapshot of the backup ring every 10 minutes of play (save/SaveBook.h).
class PlayClock : public Component {
  public:
    BW_INSTANCE(PlayClock);
    static constexpr double kSaveEvery = 10;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Seconds played in all, the part not yet stored included.
    std::int64_t PlaySeconds() const;
    // Stores what was counted since the last time.
    void Flush();

  private:
    double unsaved_ = 0;
    double sinceSnapshot_ = 0;
};
