#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "save/SaveFiles.h"

// The ranges of saved values, applied at start-up to what a file (or its backup) read as. A value
// outside its range is put back into it and a record that cannot be used is dropped; each change
// is noted in `repairs`. A file that needed any is not what the game saved, so LoadWithRecovery
// prefers a backup that needs none. Limits that come from content data are passed in by the file's
// owner. Records are counted from 1 in document order, as in the readers' messages.

// The dollar price of one more space is the capacity times 60, a 32-bit product.
inline constexpr std::int32_t kMaxInventorySpace = std::numeric_limits<std::int32_t>::max() / 60;
// Far beyond any inventory a player can buy (the 2,000th space alone costs 120,000 dollars), and
// few enough that start-up stays quick and the once-a-second save small.
inline constexpr std::size_t kMaxInventoryRecords = 2000;
inline constexpr std::int32_t kNotPlaced = 999;  // EquipSlotNumber of an item in storage
inline constexpr std::int32_t kMaxSoundLevel = 5;

struct PlayerRules {
    std::int32_t minSpace = 20;  // the new game's capacity
};
// Level: whole, 1 and up. MaxSpace: minSpace to kMaxInventorySpace.
void CheckPlayer(std::vector<PlayerData>& records, Repairs& repairs, const PlayerRules& rules);

// One record per slot number: a later record for a slot already given is dropped (the first
// wins). Records for slots the board does not have are the board's to skip, not repairs.
void CheckSlots(std::vector<SlotData>& records, Repairs& repairs);

// At most kMaxInventoryRecords records; EquipSlotNumber a slot number (0-998) or kNotPlaced; an
// item that is not placed is marked kNotPlaced, so that no board record can put it in a slot
// while the inventory lists it as stored.
void CheckInventory(std::vector<InventoryData>& records, Repairs& repairs);

struct BuildingRules {
    std::int32_t minFloor = 2;  // the floor table's first and last floor
    std::int32_t maxFloor = 11;
    std::int32_t themes = 3;
};
// CurrentFloor within the floor table; ThemeNum one of the themes.
void CheckBuilding(std::vector<BuildingData>& records, Repairs& repairs, const BuildingRules& rules);

// EnvSound and BgmSound: 0 to kMaxSoundLevel.
void CheckSound(std::vector<SoundData>& records, Repairs& repairs);
