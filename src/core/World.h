#pragma once
// Scales of the play world. Engine units are logical pixels of the 720x1280 canvas.
//
// - A world unit (camera heights, rail speeds, wind pushes, the floating-text offset) is
//   kWorldUnit pixels.
// - The building and everything inside it (storeys, slots, machines) is laid out in building
//   units: the building object carries the scale kBuildingUnit, so storey heights (182 apart),
//   slot positions and the placement table of the catalogue are used as they stand.
//   182 building units make 1.4 world units, so kWorldUnit = 130 * kBuildingUnit.
namespace world {
constexpr float kBuildingUnit = 1.15f;
constexpr float kWorldUnit = 130.f * kBuildingUnit;  // 149.5 px
constexpr float kBuildingOriginY = 120.f;            // world (px) height of the building origin
constexpr float kSlotPitch = 100.f;                  // building units between slot centres
constexpr int kItemLayer = 8;                        // moving items
constexpr int kMachineLayer = 9;                     // machine trigger areas
constexpr int kRailLayer = 10;                       // rails
// Below this world height (px) an item has left the building and goes back to its pool: 160
// building units under the first storey, whose height is floors.json's "firstStoreyY".
constexpr float DrainY(float firstStoreyY) {
    return kBuildingOriginY + (firstStoreyY - 160.f) * kBuildingUnit;
}

// Drawing order of the world.
namespace order {
constexpr int kSky = -1000, kBuilding = -500, kStorey = -400, kSlot = -300, kArrow = -50;
constexpr int kRail = -100, kItem = 0, kMachine = 100, kOverlay = 200, kSmoke = 250, kCoin = 300,
              kFloatingText = 400;
}  // namespace order
}  // namespace world
