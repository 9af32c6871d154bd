#pragma once
#include <unordered_map>

#include "platform/Engine.h"

class MachineStatus;
struct BehaviourRow;

// A small badge on every placed machine that stands still, saying why by its shape and colour:
// waiting for ingredients (a round blue hourglass) or worn out (an amber warning triangle). The
// machines' behaviour does not change; the "machine status" setting turns the badges off.
class MachineBadges : public Component {
  public:
    BW_INSTANCE(MachineBadges);
    enum class Status { Working, Waiting, Worn };
    // A machine that waits for inputs (a kneader or oven: its behaviour's row says) and could not
    // make anything for this long, with nothing new coming in, is waiting; a line that merely
    // gathers between products shows nothing.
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
        // The machine's parts, looked up once (a machine keeps its components while it lives).
        bool found = false;
        MachineStatus* status = nullptr;
        const BehaviourRow* behaviour = nullptr;
    };
    // By the machine's id: an address may be reused by a later machine, an id never is.
    std::unordered_map<uint64_t, Watch> watch_;
    double now_ = 0;
    Status Judge(GameObject* machine);
};
