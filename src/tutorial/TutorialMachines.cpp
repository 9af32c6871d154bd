/*
 * Runs a small bread line on pooled items. Items entering the kneader's or the oven's trigger are
 * counted and handed back to the pool, and AniCreateItem, called once per work cycle, turns
 * counted units into a product taken at the machine's entObj. The rail pushes items along and the
 * arrival point counts the baguettes. The counts live in the components themselves, and the labels
 * are rewritten after a change.
 */
#include "tutorial/TutorialMachines.h"

#include "core/Links.h"
#include "core/World.h"
#include "flow/ObjectPool.h"
#include "machines/MachineCommon.h"
#include "platform/Reflect.h"

namespace {
void Write(Label* l, int v) {
    if (l) l->text = std::to_string(v);
}

// Sets item whether or not the test passes, to null when there is no collider, so a caller may use
// it only after a true result.
bool Entering(Collider* other, GameObject*& item) {
    item = other ? other->gameObject : nullptr;
    return item && item->activeInHierarchy() && item->layer == world::kItemLayer;
}
}  // namespace

// ---- producer ----

void TutorialGrinder::Start() {
    if (!animator) animator = machine::WorkAnimationOf(gameObject);
    // AniCreateItem puts this speed back at the end of each work cycle.
    if (animator) defaultSpeed = animator->speed;
}

void TutorialGrinder::AniCreateItem() {
    // Without an item to take, the cycle still resets the speed and plays its sound.
    if (GameObject* item = machine::TakeItemAt(productionItemName, entObj)) item->SetActive(true);
    if (animator) animator->speed = defaultSpeed;
    links::SoundPlay(2);
}

// ---- kneader ----

void TutorialKneader::OnTriggerEnter(Collider* other) {
    GameObject* item;
    if (!Entering(other, item)) return;
    // Holding a pointer to the matching counter lets the addition and the choice of label below
    // share one name comparison.
    int* counter = item->name == "Flour2"  ? &flourCnt
                   : item->name == "Egg2"  ? &eggCnt
                   : item->name == "Milk2" ? &milkCnt
                                           : nullptr;
    if (!counter) return;  // any other item rides through
    *counter += 2;
    Write(counter == &flourCnt ? flourCntText : counter == &eggCnt ? eggCntText : milkCntText, *counter);
    if (ObjectPool::instance) ObjectPool::instance->PushToPool(item->name, item);
}

void TutorialKneader::AniCreateItem() {
    // All three must be in stock: with 2 eggs, 2 flour and 0 milk the cycle ends silently and
    // spends nothing. One ingredient of each kind gives 2 units of each, enough for two doughs.
    if (eggCnt < 1 || flourCnt < 1 || milkCnt < 1) return;
    links::SoundPlay(2);
    if (productionItemName == "Dough1") {
        if (GameObject* dough = machine::TakeItemAt("Dough1", entObj)) {
            dough->transform.localScale = {0.7f, 0.7f};
            dough->SetActive(true);
        }
        // Spent outside the null check, so the cycle uses its units whether or not a dough was
        // obtained.
        --eggCnt;
        --flourCnt;
        --milkCnt;
    }
    for (int* c : {&eggCnt, &milkCnt, &flourCnt})
        if (*c < 1) *c = 0;
    Write(eggCntText, eggCnt);
    Write(milkCntText, milkCnt);
    Write(flourCntText, flourCnt);
}

// ---- oven ----

void TutorialOven::Start() {
    if (!animator) animator = machine::WorkAnimationOf(gameObject);
    if (animator) defaultSpeed = animator->speed;
}

void TutorialOven::OnTriggerEnter(Collider* other) {
    GameObject* item;
    if (!Entering(other, item)) return;
    // An oven set to another product takes in no dough; the item is left on the rail.
    if (productionItemName != "Baguette" || item->name != "Dough1") return;
    if (ObjectPool::instance) ObjectPool::instance->PushToPool("Dough1", item);
    ++doughCnt;
    Write(doughCntText, doughCnt);
}

void TutorialOven::AniCreateItem() {
    if (doughCnt < 1) return;
    links::SoundPlay(2);
    if (productionItemName == "Baguette") {
        if (GameObject* bread = machine::TakeItemAt("Baguette", entObj)) {
            bread->transform.localScale = normalSize;
            bread->SetActive(true);
        }
    }
    // The unit is spent for whatever product is set, after the product step and before the label
    // is written.
    --doughCnt;
    if (animator) animator->speed = defaultSpeed;
    Write(doughCntText, doughCnt);
}

// ---- rail ----

void TutorialRail::OnCollisionStay(const Collision& c) {
    GameObject* item = c.gameObject;
    if (!item || item->layer != world::kItemLayer || !item->activeInHierarchy()) return;
    // Cancels the parent's world rotation, so the item stays upright under a turned parent: a
    // parent at 90 gives a local rotation of -90.
    item->transform.localRotation = item->parent() ? -item->parent()->WorldRotation() : 0.f;
    moveVelocity = leftCheck ? Vec2{-1, 0} : Vec2{1, 0};
    // At speed 0.2 and a fixed step of 0.02 s the item moves 0.004 world units, which kWorldUnit
    // converts to scene coordinates.
    const float step = speed * Engine::Get().fixedDeltaTime() * world::kWorldUnit;
    item->SetWorldPosition(item->WorldPosition() + moveVelocity * step);
}

// ---- arrival point ----

void TutorialArrivalPoint::OnTriggerEnter(Collider* other) {
    GameObject* item;
    if (Entering(other, item) && item->name == "Baguette") tempDollar += 1;
}

BW_REFLECT(TutorialGrinder) {
    r.field("defaultSpeed", &TutorialGrinder::defaultSpeed);
    r.field("productionItemName", &TutorialGrinder::productionItemName);
    r.field("entObj", &TutorialGrinder::entObj);
    r.op("AniCreateItem", &TutorialGrinder::AniCreateItem);
}

BW_REFLECT(TutorialKneader) {
    r.field("entObj", &TutorialKneader::entObj);
    r.field("eggCnt", &TutorialKneader::eggCnt);
    r.field("eggCntText", &TutorialKneader::eggCntText);
    r.field("flourCnt", &TutorialKneader::flourCnt);
    r.field("flourCntText", &TutorialKneader::flourCntText);
    r.field("milkCnt", &TutorialKneader::milkCnt);
    r.field("milkCntText", &TutorialKneader::milkCntText);
    r.field("productionItemName", &TutorialKneader::productionItemName);
    r.op("AniCreateItem", &TutorialKneader::AniCreateItem);
}

BW_REFLECT(TutorialOven) {
    r.field("entObj", &TutorialOven::entObj);
    r.field("doughCnt", &TutorialOven::doughCnt);
    r.field("doughCntText", &TutorialOven::doughCntText);
    r.field("defaultSpeed", &TutorialOven::defaultSpeed);
    r.field("productionItemName", &TutorialOven::productionItemName);
    r.op("AniCreateItem", &TutorialOven::AniCreateItem);
}

BW_REFLECT(TutorialRail) {
    r.field("leftCheck", &TutorialRail::leftCheck);
    r.field("speed", &TutorialRail::speed);
}

BW_REFLECT(TutorialArrivalPoint) {
    r.field("tempDollar", &TutorialArrivalPoint::tempDollar);
}
