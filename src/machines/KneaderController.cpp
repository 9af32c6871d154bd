/*
 * Turns ingredients that touch the machine into counts, and counts into dough. A trigger contact
 * adds the item's units to one of three counters and hands the item to the pool. The work loop's
 * event later calls AniCreateItem, which spends a recipe's worth of units and shows one pooled
 * dough at entObj. Both halves share the counters and their labels, and the chosen dough is read
 * from the machine's record at the moment of kneading. Start and OnEnable look that record up;
 * without it nothing is kneaded.
 */
#include "machines/KneaderController.h"

#include <string>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/Links.h"
#include "flow/Items.h"
#include "machines/MachineCommon.h"
#include "platform/Reflect.h"

namespace {
void Write(Label* l, int v) {
    if (l) l->text = std::to_string(v);
}
}  // namespace

void KneaderController::Start() {
    machineStatus = RecordOfPart(gameObject);
    if (parentSelectItem) parentSelectItem->SetActive(true);
    if (parentCookingIngredients) parentCookingIngredients->SetActive(false);
    SelectedDoughImg();
}

// Repeats the lookup and the overlay reset of Start but leaves the dough's picture as it stands.
void KneaderController::OnEnable() {
    machineStatus = RecordOfPart(gameObject);
    if (parentSelectItem) parentSelectItem->SetActive(true);
    if (parentCookingIngredients) parentCookingIngredients->SetActive(false);
}

void KneaderController::OnTriggerEnter(Collider* other) {
    GameObject* item = other ? other->gameObject : nullptr;
    // A hidden item is out of play and must not be counted.
    if (!item || !item->activeInHierarchy()) return;
    const ItemEntry* ingredient = content::Items().Find(item->name);
    if (!ingredient || ingredient->kind != ItemKind::Ingredient) return;
    // Each ingredient counts for its content units in its family's counter.
    const int units = ingredient->units;
    if (ingredient->family == "egg") {
        eggCnt += units;
        Write(eggCntText, eggCnt);
    } else if (ingredient->family == "flour") {
        flourCnt += units;
        Write(flourCntText, flourCnt);
    } else {
        // Takes every ingredient whose family is neither egg nor flour.
        milkCnt += units;
        Write(milkCntText, milkCnt);
    }
    machine::ReturnToPool(item);
}

void KneaderController::AniCreateItem() {
    if (!machineStatus) return;
    // One unit of each is only the entry condition; the recipe is checked below. With 1/1/1 in
    // stock and a dough needing 2/2/2, the sound plays and wear is taken, but the counts stay.
    if (flourCnt < 1 || eggCnt < 1 || milkCnt < 1 || machineStatus->currentDurability < 1) return;
    links::SoundPlay(2);
    // Wear comes with every cycle that gets this far, even one that cannot make the chosen dough.
    machineStatus->DecreaseDurability(1);
    isCrt = machine::CriticalRoll();
    const std::string& dough = machineStatus->productionItemName;
    if (const DoughRecipe* recipe = content::Items().FindDough(dough)) {
        // All three must suffice before anything is spent, so no counter can go below zero. Stock
        // 5/3/2 with a 2/2/2 recipe leaves 3/1/0.
        if (flourCnt >= recipe->flour && eggCnt >= recipe->egg && milkCnt >= recipe->milk) {
            if (GameObject* item = machine::TakeItemAt(dough, entObj)) {
                if (isCrt) {
                    item->transform.localScale = {0.85f, 0.85f};
                    if (auto* c = machine::ItemOf(item)) c->isCrt = true;
                } else {
                    item->transform.localScale = {0.7f, 0.7f};
                }
                // The item arrives hidden and is shown last, once its place, size and mark are
                // set.
                item->SetActive(true);
            }
            flourCnt -= recipe->flour;
            eggCnt -= recipe->egg;
            milkCnt -= recipe->milk;
        }
    }
    Write(eggCntText, eggCnt);
    Write(milkCntText, milkCnt);
    Write(flourCntText, flourCnt);
}

// Keeps the present picture when the record names something that is not a dough.
void KneaderController::SelectedDoughImg() {
    if (!machineStatus || !selectItemImg || !content::Items().IsDough(machineStatus->productionItemName))
        return;
    selectItemImg->sprite = content::Items().Sprite(machineStatus->productionItemName);
    selectItemImg->gameObject->transform.localPosition = {0, 0};
}

// machineStatus is left out because it is looked up again on Start and OnEnable.
BW_REFLECT(KneaderController) {
    r.field("entObj", &KneaderController::entObj);
    r.field("selectItemImg", &KneaderController::selectItemImg);
    r.field("parentSelectItem", &KneaderController::parentSelectItem);
    r.field("parentCookingIngredients", &KneaderController::parentCookingIngredients);
    r.field("eggCnt", &KneaderController::eggCnt);
    r.field("eggCntText", &KneaderController::eggCntText);
    r.field("flourCnt", &KneaderController::flourCnt);
    r.field("flourCntText", &KneaderController::flourCntText);
    r.field("milkCnt", &KneaderController::milkCnt);
    r.field("milkCntText", &KneaderController::milkCntText);
    r.field("isCrt", &KneaderController::isCrt);
    r.op("AniCreateItem", &KneaderController::AniCreateItem);
    r.op("SelectedDoughImg", &KneaderController::SelectedDoughImg);
}
