#pragma once
#include <string>

#include "platform/Engine.h"

class Slot;
struct CatalogueEntry;

// Build mode and placing inventory items into slots.
class CreateSlotItemManager : public Component {
  public:
    BW_INSTANCE(CreateSlotItemManager);
    bool buildMode = false;
    GameObject* buildObj = nullptr;  // the item chosen for placing, or the one whose detail panel is open
    Slot* slot = nullptr;            // the build target, or the slot whose panels are open

    void Awake() override;
    void OnDestroy() override;

    // Build mode's tap: places buildObj on slot (board::PlanPlace), then ends build mode.
    void CreateSlotItem();
    // The same placing, of the chosen object of kind `name`, a rail or a machine.
    void CreateRailItem(const std::string& name);
    void CreateMachineItem(const std::string& name);
    // Restore: puts the inventory object `name` marked for `slotNum` into `slot`.
    void CreateLoadItem(const std::string& name, Slot* slot, int slotNum);

    // Attaches `item` to `slot` at the catalogue placement (restore or player position) and shows it.
    static void Attach(GameObject* item, Slot* slot, const CatalogueEntry& entry, bool restored);

  private:
    void PlaceChosen(const std::string& name, bool rail);
};
