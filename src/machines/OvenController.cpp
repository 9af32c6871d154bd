/*
 * Collects the dough of the chosen bread and bakes one loaf per cycle of the work loop. Contact
 * with the intake raises doughCnt; the loop's event calls AniCreateItem, which lowers it, wears
 * the machine and sets the loop's next rate. Every step finds the recipe through the machine's
 * record, so the record must be looked up before the pictures are set or any dough is accepted.
 */
#include "machines/OvenController.h"

#include <string>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/Links.h"
#include "flow/Items.h"
#include "machines/MachineCommon.h"
#include "platform/Reflect.h"

namespace {
const BreadRecipe* ChosenBread(MachineStatus* m) {
    return m ? content::Items().FindBread(m->productionItemName) : nullptr;
}
}  // namespace

// The base rate comes from the constant and not from the animator, whose speed may still include
// the bonus.
void OvenController::BecomeActive() {
    machineStatus = RecordOfPart(gameObject);
    if (parentSelectItem) parentSelectItem->SetActive(true);
    if (parentCookingIngredients) parentCookingIngredients->SetActive(false);
    animator = machine::WorkAnimationOf(gameObject);
    defaultSpeed = machine::kBaseRate;
}

void OvenController::Start() {
    // Has to run first, since the two picture calls do nothing without the record.
    BecomeActive();
    SelectedBreadImg();
    SetDoughImg();
}

void OvenController::OnEnable() {
    BecomeActive();
}

void OvenController::OnTriggerEnter(Collider* other) {
    GameObject* item = other ? other->gameObject : nullptr;
    if (!item || !item->activeInHierarchy()) return;
    const BreadRecipe* bread = ChosenBread(machineStatus);
    // Dough for another bread is left on the rail, and with no bread chosen nothing is taken.
    if (!bread || item->name != bread->dough) return;
    machine::ReturnToPool(item);
    ++doughCnt;
    if (doughCntText) doughCntText->text = std::to_string(doughCnt);
}

void OvenController::AniCreateItem() {
    if (!machineStatus || doughCnt < 1 || machineStatus->currentDurability < 1) return;
    links::SoundPlay(2);
    isCrt = machine::CriticalRoll();
    if (ChosenBread(machineStatus)) {
        if (GameObject* item = machine::TakeItemAt(machineStatus->productionItemName, entObj)) {
            item->transform.localScale = isCrt ? criSize : normalSize;
            // Written for both outcomes, so a reused item cannot carry an earlier mark.
            if (auto* c = machine::ItemOf(item)) c->isCrt = isCrt;
            item->SetActive(true);
        }
    }
    --doughCnt;
    machineStatus->DecreaseDurability(1);
    // Worked out afresh from the base after each cycle, 1 or 1.3, so the bonus never adds up.
    if (animator) animator->speed = machine::CycleRate(defaultSpeed);
    if (doughCntText) doughCntText->text = std::to_string(doughCnt);
}

void OvenController::SelectedBreadImg() {
    const BreadRecipe* bread = ChosenBread(machineStatus);
    if (!bread || !selectItemImg) return;
    selectItemImg->sprite = content::Items().Sprite(bread->bread);
    GameObject* o = selectItemImg->gameObject;
    o->transform.localPosition = {0, 0};
    // Each bread brings its own width and height factors, so its picture fits the bubble.
    o->transform.localScale = {bread->pictureScale[0], bread->pictureScale[1]};
}

// Goes from the chosen bread to its dough; the old picture stays if either is unknown.
void OvenController::SetDoughImg() {
    const BreadRecipe* bread = ChosenBread(machineStatus);
    if (!bread || !doughImg) return;
    if (const DoughRecipe* d = content::Items().FindDough(bread->dough))
        doughImg->sprite = content::Items().Sprite(d->dough);
}

BW_REFLECT(OvenController) {
    r.field("entObj", &OvenController::entObj);
    r.field("selectItemImg", &OvenController::selectItemImg);
    r.field("parentSelectItem", &OvenController::parentSelectItem);
    r.field("parentCookingIngredients", &OvenController::parentCookingIngredients);
    r.field("doughImg", &OvenController::doughImg);
    r.field("doughCnt", &OvenController::doughCnt);
    r.field("doughCntText", &OvenController::doughCntText);
    r.field("isCrt", &OvenController::isCrt);
    r.field("defaultSpeed", &OvenController::defaultSpeed);
    r.op("AniCreateItem", &OvenController::AniCreateItem);
    r.op("SelectedBreadImg", &OvenController::SelectedBreadImg);
    r.op("SetDoughImg", &OvenController::SetDoughImg);
}
