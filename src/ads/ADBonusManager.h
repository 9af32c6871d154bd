#pragma once
#include "platform/Engine.h"

// The advert bonuses. For now only the two flags that the production line reads at the moment
// it acts: rails, producers and ovens check doubleSpeed; kneaders, ovens and the treasure box
// check doubleCrt. Neither is saved: every start begins with both false.
class ADBonusManager : public Component {
  public:
    BW_INSTANCE(ADBonusManager);
    bool doubleSpeed = false;
    bool doubleCrt = false;

    void Awake() override;  // sets instance; keeps the screen awake while the game runs
    void OnDestroy() override;

    // The flags as the line reads them: false when there is no bonus manager.
    static bool DoubleSpeed() { return instance && instance->doubleSpeed; }
    static bool DoubleCrt() { return instance && instance->doubleCrt; }
};
