#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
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

// The player, building, sound and tutorial files hold one record each: any record after the first
// is a repeat, dropped (the first wins), whatever it holds.

// What the catalogue says of a kind, for the board's and the inventory's records.
struct KindLimits {
    bool isRail = false;
    std::int32_t maxDurability = 0;  // a machine's durability is 0 to this; a rail wears not at all
};
// The kind of a catalogue name; nothing for a name the catalogue does not have.
using KindLookup = std::function<std::optional<KindLimits>(const std::string& name)>;

struct PlayerRules {
    std::int32_t minSpace = 20;  // the new game's capacity
};
// One record. Level: whole, 1 and up. MaxSpace: minSpace to kMaxInventorySpace.
void CheckPlayer(std::vector<PlayerData>& records, Repairs& repairs, const PlayerRules& rules);

struct BoardRules {
    std::int32_t slots = std::numeric_limits<std::int32_t>::max();  // the board's slots: 0 to slots - 1
    KindLookup kinds;                                               // none: durabilities are left as read
};
// One record per slot the board has: a record for a slot number it does not have is dropped (its
// rail and machine go back to storage when the board is restored), and so is a later record for a
// slot already given (the first wins). A machine's Durability is 0 to its kind's maximum.
void CheckSlots(std::vector<SlotData>& records, Repairs& repairs, const BoardRules& rules = {});

struct InventoryRules {
    KindLookup kinds;  // none: durabilities and placements are not checked against the kinds
};
// At most kMaxInventoryRecords records; EquipSlotNumber a slot number (0-998) or kNotPlaced; an
// item that is not placed is marked kNotPlaced, so that no board record can put it in a slot
// while the inventory lists it as stored. A machine's Durability is 0 to its kind's maximum.
// A slot holds one rail and one machine: of the records placed on one slot as its rail (or as its
// machine), the first stands there. A later one that is the same in every field (kind, durability,
// slot) is a repeat of it and is dropped; one that differs is an item of its own and goes to
// storage. Stored items are never repeats: two stored 1_Rail of equal durability are two rails.
void CheckInventory(std::vector<InventoryData>& records, Repairs& repairs, const InventoryRules& rules = {});

struct BuildingRules {
    std::int32_t minFloor = 2;  // the floor table's first and last floor
    std::int32_t maxFloor = 11;
    std::int32_t themes = 3;
};
// One record. CurrentFloor within the floor table; ThemeNum one of the themes.
void CheckBuilding(std::vector<BuildingData>& records, Repairs& repairs, const BuildingRules& rules);

// One record. EnvSound and BgmSound: 0 to kMaxSoundLevel.
void CheckSound(std::vector<SoundData>& records, Repairs& repairs);

// One record.
void CheckTutorial(std::vector<TutorialData>& records, Repairs& repairs);
