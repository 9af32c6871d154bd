#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "save/SaveRules.h"

class Slot;
struct SlotData;

// The board: the ordered list of slots, its highlights, its save file and its restore.
class SlotManager : public Component {
  public:
    BW_INSTANCE(SlotManager);
    // False until Load has read the save file: a Save before that would replace the saved
    // game with empty or new-game values, so it writes nothing.
    bool saveFileRead = false;
    std::vector<Slot*> slots;  // a slot's number is its position here; only ever appended
    std::string path;          // the board file last read

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddSlot(const std::vector<Slot*>& temp);
    void SlotRefresh();
    void InvisibleSlot();
    void Save();
    Routine AutoSave();
    void Load();
    void DefaultItemAdd();
    void AllRepairMachine();

    // Applies board records as a restore does (records for slots off the board are skipped).
    void ApplyRecords(const std::vector<SlotData>& records);
    Slot* SlotAt(int number) const;
    int NumberOf(const Slot* slot) const;
    // Writes counted by this manager since start (the console's state shows it).
    int saveCount = 0;
};

// The catalogue's kinds as the ranges of the board's and the inventory's saved records see them
// (save/SaveRules.h): rail or machine, and a machine's maximum durability.
KindLookup CatalogueKinds();
