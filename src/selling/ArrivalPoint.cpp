/*
 * Turns what enters the trigger at a line's end into dollars and experience, then hands it back to
 * its pool. OnTriggerEnter passes active items to Sell, which rolls for gold, pays for breads
 * through links, shows a floating text and records the sale in SalesLog. The two particle methods
 * share PlayEffect, and their variants by object name serve the console.
 */
#include "selling/ArrivalPoint.h"

#include "content/Content.h"
#include "core/Links.h"
#include "flow/Items.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "selling/FloatingText.h"
#include "selling/SalesLog.h"
#include "ui/Numbers.h"

int BreadValue(const std::string& name) {
    return content::Items().BreadValue(name).value_or(0);
}

void ArrivalPoint::OnEnable() {
    // The first point enabled holds the instance and later ones leave it alone, which is why
    // OnDisable clears it only for its holder.
    if (!instance) instance = this;
}

void ArrivalPoint::OnDisable() {
    if (instance == this) instance = nullptr;
}

void ArrivalPoint::OnTriggerEnter(Collider* other) {
    GameObject* item = other ? other->gameObject : nullptr;
    // An item a machine took away earlier in the same step is no longer on the line.
    if (item && item->activeInHierarchy()) Sell(item);
}

void ArrivalPoint::Sell(GameObject* item) {
    // 1. One item in 999 drops a gold coin, bread or not.
    const bool gold = Engine::Get().random().Range(1, 1000) == 1;
    if (gold) {
        links::SetGold(1);
        GoldParticlePlay(item);
        SalesLog::Get().AddGold();
    }
    // 2-5. Breads are sold: experience first (it may level up), then dollars, then the meter.
    if (const int v = BreadValue(item->name); v > 0) {
        const bool critical = IsCritical(item);
        // This one amount feeds both payments and both text lines: a bread worth 40, sold as
        // critical, gives 80 experience and 80 dollars.
        const int a = critical ? 2 * v : v;
        SaleRecord sale;
        sale.time = Engine::Get().time();
        sale.name = item->name;
        sale.critical = critical;
        sale.amount = a;
        sale.gold = gold;
        sale.levelBefore = links::Level();
        sale.expBefore = links::CurrentExp();
        links::SetNextExp(a);
        sale.levelAfter = links::Level();
        sale.expAfter = links::CurrentExp();
        links::SetDollar(a);
        links::AddTempDollar(float(a));
        const std::string t = ui::Amount(a);
        if (critical)
            FloatingTextController::CreateCriDollarFloatingText(t, t, item);
        else
            FloatingTextController::CreateDollarFloatingText(t, t, item);
        SalesLog::Get().Add(std::move(sale));
        // The record has been moved into the log by now, so the note takes its values from the
        // item and the locals.
        links::NoteSale(item->name, 1, a, critical, gameObject, false);
    }
    // 6. Everything that enters leaves the line.
    links::PushToPool(item->name, item);
}

namespace {
void PlayEffect(const char* pool, GameObject* tr) {
    if (!tr) return;
    GameObject* fx = links::PopFromPool(pool);
    if (!fx) return;
    // A pooled effect may still have the place and rotation of its last use, so both are set
    // before it is shown.
    fx->SetWorldPosition(tr->WorldPosition());
    fx->transform.localRotation = 0;
    fx->SetActive(true);
    if (auto* p = fx->GetComponentInChildren<ParticleEffect>()) p->Play();
}
}  // namespace

void ArrivalPoint::GoldParticlePlay(GameObject* tr) {
    PlayEffect("Gold", tr);
}

void ArrivalPoint::DollarParticlePlay(GameObject* tr) {
    PlayEffect("Dollar", tr);
    links::SoundPlay(1);
}

void ArrivalPoint::GoldParticlePlayAt(const std::string& objectName) {
    GoldParticlePlay(Engine::Get().Find(objectName));
}

void ArrivalPoint::DollarParticlePlayAt(const std::string& objectName) {
    DollarParticlePlay(Engine::Get().Find(objectName));
}

BW_REFLECT(ArrivalPoint) {
    r.op("GoldParticlePlay", &ArrivalPoint::GoldParticlePlayAt);
    r.op("DollarParticlePlay", &ArrivalPoint::DollarParticlePlayAt);
}
