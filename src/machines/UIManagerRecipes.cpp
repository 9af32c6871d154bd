// The recipe section of the HUD manager: showing and hiding the dough and bread choices.
#include "board/MachineStatus.h"
#include "core/Behaviours.h"
#include "core/Links.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/RecipePanels.h"
#include "platform/Animation.h"
#include "platform/Reflect.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
// With an Animator the panel is not activated here: the clip under the trigger has to show it, as
// AddPanelMotion's open clip does at its first step. SetTrigger plays nothing for a name without a
// clip, so the trigger must match the one the panel was given, or it stays hidden.
void Open(GameObject* panel, const char* trigger) {
    if (!panel) return;
    if (auto* a = panel->GetComponent<Animator>())
        a->SetTrigger(trigger);
    else
        panel->SetActive(true);
}

// Hides at once, with no closing motion even where the panel has an Animator.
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

// The overlays of every machine placed on the board: its durability, and on kneaders and ovens the
// ingredient counts and the chosen recipe.
void ShowMachineOverlays(bool durability, bool ingredients, bool recipe) {
    using ui::Show;
    // Each call sets all three kinds of overlay, so a caller that wants to change one must pass
    // the present state of the other two. A machine that is neither kneader nor oven gets only the
    // durability flag.
    for (GameObject* machine : links::PlacedMachines()) {
        if (auto* ms = machine->GetComponent<MachineStatus>()) Show(ms->parentDurability, durability);
        if (auto* k = machine->GetComponent<KneaderController>()) {
            Show(k->parentCookingIngredients, ingredients);
            Show(k->parentSelectItem, recipe);
        }
        if (auto* o = machine->GetComponent<OvenController>()) {
            Show(o->parentCookingIngredients, ingredients);
            Show(o->parentSelectItem, recipe);
        }
    }
}

// The answer depends on the catalogue kind in objName, not on which controller the machine
// carries. No open machine, no MachineStatus or no behaviour row all give false.
bool UIManager::RecipeChoiceAvailable() const {
    GameObject* m = links::OpenSlotMachine();
    auto* ms = m ? m->GetComponent<MachineStatus>() : nullptr;
    const BehaviourRow* row = ms ? BehaviourOfKind(ms->objName) : nullptr;
    return row && row->HasRecipeChoice();
}

void UIManager::ShowRecipeChoice() {
    // The check also rules out a null machine, so the second lookup hands over one whose kind has
    // a choice.
    if (RecipeChoiceAvailable()) OpenRecipeChoiceFor(links::OpenSlotMachine());
}
