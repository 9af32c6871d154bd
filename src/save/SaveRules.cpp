/*
 * Brings records that were already read back into the ranges the game can use, changing the
 * caller's vector in place and noting each change in `repairs`. The single-record checks cut the
 * list to its first record and, where the values have limits, bound them. The slot and inventory
 * checks walk the list once in document order and move what survives into a second vector, which
 * then replaces the first. Record numbers in the notes are positions in the list as passed in, so
 * dropping a record does not shift the numbers after it.
 */
#include "save/SaveRules.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "save/TextForms.h"

namespace {

// The two overloads let Clamp and the level messages print either number type through one name.
std::string Text(std::int32_t v) {
    return IntToText(v);
}
std::string Text(float v) {
    return FloatToText(v);
}

std::string RecordName(std::size_t record) {
    return "record " + std::to_string(record);
}

std::string Place(const char* attribute, std::size_t record) {
    return std::string(attribute) + " of record " + std::to_string(record);
}

// Needs lo <= hi. The old value is copied first because the note quotes it: a durability of 130 in
// 0..100 becomes 100, and the note gives both numbers.
template <class T>
void Clamp(T& value, T lo, T hi, const char* attribute, std::size_t record, Repairs& repairs) {
    if (value >= lo && value <= hi) return;
    const T was = value;
    value = value < lo ? lo : hi;
    repairs.Add(Place(attribute, record) + " is " + Text(was) + ", outside " + Text(lo) + ".." + Text(hi) +
                "; set to " + Text(value));
}

// A file of one record: the records after the first repeat it, whatever they hold.
template <class Record>
void KeepFirst(std::vector<Record>& records, Repairs& repairs) {
    // This return also covers an empty list, for which begin() + 1 below would be undefined.
    if (records.size() <= 1) return;
    repairs.Add(std::to_string(records.size()) + " records where one belongs; all but the first dropped");
    records.erase(records.begin() + 1, records.end());
}

// Yields nothing when the record has no name, no lookup was given, or the lookup does not know the
// name. Testing `kinds` first matters, since calling an empty std::function throws.
std::optional<KindLimits> KindOf(const std::optional<std::string>& name, const KindLookup& kinds) {
    return name && kinds ? kinds(*name) : std::nullopt;
}

// A machine's durability within 0 and its kind's maximum; a rail's, and an unknown kind's, as read.
void CheckDurability(const std::optional<KindLimits>& kind, std::int32_t& durability, std::size_t record,
                     Repairs& repairs) {
    if (kind && !kind->isRail)
        Clamp(durability, std::int32_t(0), kind->maxDurability, "Durability", record, repairs);
}

}  // namespace

void CheckPlayer(std::vector<PlayerData>& records, Repairs& repairs, const PlayerRules& rules) {
    KeepFirst(records, repairs);
    for (std::size_t i = 0; i < records.size(); ++i) {
        PlayerData& d = records[i];
        // Levels are whole; the reader has already turned NaN and infinities away.
        if (d.level < 1) {
            repairs.Add(Place("Level", i + 1) + " is " + Text(d.level) + ", below 1; set to 1");
            d.level = 1;
        } else if (d.level != std::floor(d.level)) {
            // Rounds down, so 3.7 becomes 3. Levels under 1 took the branch above, so the result
            // cannot fall below 1.
            const float was = d.level;
            d.level = std::floor(d.level);
            repairs.Add(Place("Level", i + 1) + " is " + Text(was) + ", not whole; set to " + Text(d.level));
        }
        Clamp(d.maxSpace, rules.minSpace, kMaxInventorySpace, "MaxSpace", i + 1, repairs);
    }
}

void CheckSlots(std::vector<SlotData>& records, Repairs& repairs, const BoardRules& rules) {
    std::set<std::int32_t> seen;
    std::vector<SlotData> kept;
    kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SlotData& d = records[i];
        if (d.slotNumber < 0 || d.slotNumber >= rules.slots) {
            repairs.Add(RecordName(i + 1) + " is for slot " + Text(d.slotNumber) +
                        ", which the board does not have; dropped, its items go to storage");
            continue;
        }
        // insert reports false for a number already in the set. Out-of-range records never get
        // this far, so `seen` holds board slots only.
        if (!seen.insert(d.slotNumber).second) {
            repairs.Add(RecordName(i + 1) + " repeats slot " + Text(d.slotNumber) + "; dropped");
            continue;
        }
        CheckDurability(KindOf(d.machineName, rules.kinds), d.currentDurability, i + 1, repairs);
        kept.push_back(std::move(d));
    }
    // The kept records were moved out of `records`, so the old vector must not be used past this
    // point.
    records = std::move(kept);
}

void CheckInventory(std::vector<InventoryData>& records, Repairs& repairs, const InventoryRules& rules) {
    // Cutting first bounds the work below, and a record past the limit can neither claim a slot
    // nor count as a repeat.
    if (records.size() > kMaxInventoryRecords) {
        repairs.Add(std::to_string(records.size()) + " records, more than " +
                    std::to_string(kMaxInventoryRecords) + "; the rest dropped");
        records.resize(kMaxInventoryRecords);
    }
    // Who stands on each slot as its rail (true) or its machine: the record's number and place in `kept`.
    std::map<std::pair<std::int32_t, bool>, std::pair<std::size_t, std::size_t>> standing;
    std::vector<InventoryData> kept;
    kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        InventoryData& d = records[i];
        const std::string record = RecordName(i + 1);
        const bool slot = d.equipSlotNumber >= 0 && d.equipSlotNumber < kNotPlaced;
        // For example -1 or 1000. Both fields are reset together, so the record does not also
        // trigger the branch below.
        if (!slot && d.equipSlotNumber != kNotPlaced) {
            repairs.Add(Place("EquipSlotNumber", i + 1) + " is " + Text(d.equipSlotNumber) +
                        ", not a slot; put in storage");
            d.equipSlotNumber = kNotPlaced;
            d.isEquip = false;
        } else if (!d.isEquip && slot) {
            repairs.Add(record + " is in storage but marked for slot " + Text(d.equipSlotNumber) +
                        "; unmarked");
            d.equipSlotNumber = kNotPlaced;
        }
        const std::optional<KindLimits> kind = KindOf(d.itemName, rules.kinds);
        // Runs before the repeat test, which therefore compares corrected values: with a maximum
        // of 100, readings of 150 and 100 on one slot count as equal.
        CheckDurability(kind, d.currentDurability, i + 1, repairs);
        // Without the kNotPlaced test, equipped records carrying 999 would compete for it as if it
        // were one slot.
        if (d.isEquip && d.equipSlotNumber != kNotPlaced && kind) {
            // kept.size() is the index this record gets from the push_back below, as nothing skips
            // a record that is first on its key. It can be lower than i once records were dropped.
            auto [at, first] = standing.try_emplace({d.equipSlotNumber, kind->isRail}, i + 1, kept.size());
            if (!first) {
                const auto [number, place] = at->second;
                const InventoryData& there = kept[place];
                const std::string slotName = " slot " + Text(d.equipSlotNumber);
                // The key already matches on slot, so name and durability are left to compare.
                // `kind` being set means itemName has a value, which makes the dereference below
                // valid.
                if (there.itemName == d.itemName && there.currentDurability == d.currentDurability) {
                    repairs.Add(record + " repeats record " + std::to_string(number) + " (" + *d.itemName +
                                " on" + slotName + "); dropped");
                    continue;
                }
                repairs.Add(record + " is a second " + (kind->isRail ? "rail" : "machine") + " on" +
                            slotName + " (record " + std::to_string(number) +
                            " stands there); put in storage");
                // The entry in `standing` stays with the first record, so a third claimant is
                // compared with that one and not with this.
                d.isEquip = false;
                d.equipSlotNumber = kNotPlaced;
            }
        }
        kept.push_back(std::move(d));
    }
    records = std::move(kept);
}

void CheckBuilding(std::vector<BuildingData>& records, Repairs& repairs, const BuildingRules& rules) {
    KeepFirst(records, repairs);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Clamp(records[i].currentFloor, rules.minFloor, rules.maxFloor, "CurrentFloor", i + 1, repairs);
        // The upper bound is inclusive, hence the minus one: three themes allow 0 to 2.
        Clamp(records[i].themeNum, std::int32_t(0), rules.themes - 1, "ThemeNum", i + 1, repairs);
    }
}

void CheckSound(std::vector<SoundData>& records, Repairs& repairs) {
    KeepFirst(records, repairs);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Clamp(records[i].envSound, std::int32_t(0), kMaxSoundLevel, "EnvSound", i + 1, repairs);
        Clamp(records[i].bgmSound, std::int32_t(0), kMaxSoundLevel, "BgmSound", i + 1, repairs);
    }
}

void CheckTutorial(std::vector<TutorialData>& records, Repairs& repairs) {
    KeepFirst(records, repairs);
}
