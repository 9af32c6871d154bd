#pragma once
#include "platform/Engine.h"
#include "platform/Render.h"

// Builds the inventory, detail, capacity, confirmation, slot information and repair panels and
// the build-mode buttons under the screen canvas. The HUD's UIManager is made after the board,
// so the panels are handed to it when the scene first runs; the parts that are not UIManager's
// own fields (the build-mode hint, the slot and detail panels' layout parts, the confirmation
// texts) stay here, on the scene's BoardPanels object.
class BoardPanels : public Component {
  public:
    BW_INSTANCE(BoardPanels);
    Label* modeHint = nullptr;
    GameObject* railCard = nullptr;
    GameObject* railClose = nullptr;
    GameObject* productChip = nullptr;
    GameObject* inventoryCard = nullptr;
    Label* yesNoMachineText = nullptr;
    Label* yesNoRailText = nullptr;
    Label* yesNoInvenText = nullptr;
    GameObject* selectRepairBtn = nullptr;
    Label* selectItemVariant = nullptr;  // the detail panel's line under the name

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Start() override;
};

void BuildBoardPanels(Engine& e);
