// The recipe section of the HUD manager: showing and hiding the dough and bread choices.
#include "platform/Animation.h"
#include "platform/Reflect.h"
#include "ui/UIManager.h"

namespace {
// A panel with an Animator is not activated here: an open clip made by AddPanelMotion does that
// when SetTrigger applies it at 0. If no clip has the trigger's name, SetTrigger only records the
// name and the panel stays as it was.
void Open(GameObject* panel, const char* trigger) {
    if (!panel) return;
    if (auto* a = panel->GetComponent<Animator>())
        a->SetTrigger(trigger);
    else
        panel->SetActive(true);
}

// Hides the panel at once, even one with an Animator: no closing trigger is sent, so no closing
// motion plays.
void Close(GameObject* panel) {
    if (panel) panel->SetActive(false);
}
}  // namespace

void UIManager::OpenSelectDoughUI() {
    Open(selectDoughUI, "SelectDough_Open");
}
void UIManager::CloseSelectDoughUI() {
    Close(selectDoughUI);
}
void UIManager::OpenSelectBreadUI() {
    Open(selectBreadUI, "SelectBread_Open");
}
void UIManager::CloseSelectBreadUI() {
    Close(selectBreadUI);
}

BW_REFLECT_MORE(UIManager, Recipes) {
    r.field("selectDoughUI", &UIManager::selectDoughUI);
    r.field("selectBreadUI", &UIManager::selectBreadUI);
    r.field("eggCntText", &UIManager::eggCntText);
    r.field("flourCntText", &UIManager::flourCntText);
    r.field("milkCntText", &UIManager::milkCntText);
    r.op("OpenSelectDoughUI", &UIManager::OpenSelectDoughUI);
    r.op("CloseSelectDoughUI", &UIManager::CloseSelectDoughUI);
    r.op("OpenSelectBreadUI", &UIManager::OpenSelectBreadUI);
    r.op("CloseSelectBreadUI", &UIManager::CloseSelectBreadUI);
}
