#pragma once
// A stored machine in the place of a placed one, in one action: the placed machine goes back into
// storage and the stored one stands on its rail, saved as one unit.
class GameObject;
class Slot;

namespace board {
// `stored` is a machine in storage and `slot` holds a placed machine on its rail.
bool CanSwap(GameObject* stored, const Slot* slot);
// Swaps them (told "Swapped."); false, with nothing changed, when CanSwap does not hold.
bool DoSwap(GameObject* stored, Slot* slot);
}  // namespace board
