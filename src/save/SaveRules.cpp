/*
 * Brings loaded save records back into their permitted ranges, in place, and writes one line into
 * `repairs` for each thing it changes. Each checker walks one kind of record: numeric limits go
 * through a shared clamp, while repeated slots, surplus inventory records and contradictory
 * placements have rules of their own. A checker that changes nothing adds nothing, and
 * LoadWithRecovery relies on that, because an empty `repairs` is what makes a file count as clean.
 */
#include "save/SaveRules.h"

#include <cmath>
#include <set>
#include <string>

#include "save/TextForms.h"

namespace {

std::string Text(std::int32_t v) {
    return IntToText(v);
}
std::string Text(float v) {
    return FloatToText(v);
}

std::string Place(const char* attribute, std::size_t record) {
    return std::string(attribute) + " of record " + std::to_string(record);
}

// Both bounds are inclusive, so a value equal to `lo` or `hi` passes without a note. With a range
// of 0..5, -2 becomes 0 and 9 becomes 5.
template <class T>
void Clamp(T& value, T lo, T hi, const char* attribute, std::size_t record, Repairs& repairs) {
    if (value >= lo && value <= hi) return;
    const T was = value;
    value = value < lo ? lo : hi;
    repairs.Add(Place(attribute, record) + " is " + Text(was) + ", outside " + Text(lo) + ".." + Text(hi) +
                "; set to " + Text(value));
}

}  // namespace

void CheckPlayer(std::vector<PlayerData>& records, Repairs& repairs, const PlayerRules& rules) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        PlayerData& d = records[i];
        // Levels are whole; the reader has already turned NaN and infinities away.
        if (d.level < 1) {
            repairs.Add(Place("Level", i + 1) + " is " + Text(d.level) + ", below 1; set to 1");
            d.level = 1;
        } else if (d.level != std::floor(d.level)) {
            const float was = d.level;
            // Values below 1 were handled by the branch above, so rounding down cannot leave the
            // range: 1.9 becomes 1.
            d.level = std::floor(d.level);
            repairs.Add(Place("Level", i + 1) + " is " + Text(was) + ", not whole; set to " + Text(d.level));
        }
        Clamp(d.maxSpace, rules.minSpace, kMaxInventorySpace, "MaxSpace", i + 1, repairs);
    }
}

void CheckSlots(std::vector<SlotData>& records, Repairs& repairs) {
    std::set<std::int32_t> seen;
    std::vector<SlotData> kept;
    kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // insert reports false when the number is already in the set. For slots 4, 7, 4 the third
        // record is dropped, and the note counts its place in the document, not in `kept`.
        if (!seen.insert(records[i].slotNumber).second) {
            repairs.Add("record " + std::to_string(i + 1) + " repeats slot " + Text(records[i].slotNumber) +
                        "; dropped");
            continue;
        }
        kept.push_back(std::move(records[i]));
    }
    records = std::move(kept);
}

void CheckInventory(std::vector<InventoryData>& records, Repairs& repairs) {
    if (records.size() > kMaxInventoryRecords) {
        repairs.Add(std::to_string(records.size()) + " records, more than " +
                    std::to_string(kMaxInventoryRecords) + "; the rest dropped");
        // Cutting comes before the loop, so dropped records add no notes of their own.
        records.resize(kMaxInventoryRecords);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        InventoryData& d = records[i];
        const bool slot = d.equipSlotNumber >= 0 && d.equipSlotNumber < kNotPlaced;
        if (!slot && d.equipSlotNumber != kNotPlaced) {
            repairs.Add(Place("EquipSlotNumber", i + 1) + " is " + Text(d.equipSlotNumber) +
                        ", not a slot; put in storage");
            // A number such as -1 or 1200 names no slot, so the placed flag is cleared with it and
            // the two fields agree.
            d.equipSlotNumber = kNotPlaced;
            d.isEquip = false;
        } else if (!d.isEquip && slot) {
            repairs.Add("record " + std::to_string(i + 1) + " is in storage but marked for slot " +
                        Text(d.equipSlotNumber) + "; unmarked");
            d.equipSlotNumber = kNotPlaced;
        }
    }
}

void CheckBuilding(std::vector<BuildingData>& records, Repairs& repairs, const BuildingRules& rules) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        Clamp(records[i].currentFloor, rules.minFloor, rules.maxFloor, "CurrentFloor", i + 1, repairs);
        // `themes` is a count and ThemeNum starts at 0, so 3 themes allow 0 to 2.
        Clamp(records[i].themeNum, std::int32_t(0), rules.themes - 1, "ThemeNum", i + 1, repairs);
    }
}

void CheckSound(std::vector<SoundData>& records, Repairs& repairs) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        Clamp(records[i].envSound, std::int32_t(0), kMaxSoundLevel, "EnvSound", i + 1, repairs);
        Clamp(records[i].bgmSound, std::int32_t(0), kMaxSoundLevel, "BgmSound", i + 1, repairs);
    }
}
