#pragma once
#include <unordered_map>

#include "platform/Engine.h"

// A small badge on every placed machine that stands still, saying why by its shape and colour:
// waiting for ingredients (a round blue hourglass) or worn out (an amber warning triangle). The
// machines' behaviour does not change; the "machine status" setting turns the badges off.
class MachineBadges : public Component {
  public:
    BW_INSTANCE(MachineBadges);
    enum class Status { Working, Waiting, Worn };
    // A kneader or oven that could not make anything for this long, with nothing new coming in,
    // is waiting; a line that merely gathers between products shows nothing.
    static constexpr double kWaitSeconds = 6;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    // What the badge of `machine` says now (Working: no badge).
    Status StatusOf(GameObject* machine) const;

  private:
    struct Watch {
        long long counters = -1;  // the machine's input counters when last seen
        double since = 0;         // game time they last changed
    };
    std::unordered_map<const GameObject*, Watch> watch_;
    double now_ = 0;
    Status Judge(GameObject* machine);
};
