#pragma once
// Small steps every item-making machine shares.
#include <string>

#include "platform/Animation.h"
#include "platform/Engine.h"

class MachineStatus;
class CookingIngredientsController;

namespace machine {
WorkAnimation* WorkAnimationOf(GameObject* o);  // on the object or a child
// Takes an item out of the pool and puts it at the exit point's world position and rotation,
// still hidden; nullptr when no sub-pool has that name.
GameObject* TakeItemAt(const std::string& name, GameObject* entObj);
CookingIngredientsController* ItemOf(GameObject* item);
// The critical roll: with the double-critical bonus, 50 % (a draw of 0..99 at most 49).
bool CriticalRoll();
// The rate every kind's work loop plays at without the bonus (a kind's pace is its loop length).
// A machine takes its base rate from here whenever it becomes active, never from its animation:
// one moved while double speed runs would keep the bonus for good.
constexpr float kBaseRate = 1;
// Playback rate after a successful cycle: +0.3 while double speed runs.
float CycleRate(float defaultSpeed);
bool ReturnToPool(GameObject* item);
}  // namespace machine
