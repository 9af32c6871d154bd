/*
 * Splits a purchase in two: PlanPurchase only reads the state and records a verdict, and Buy acts
 * on it. Buy stores the object before it charges, so a failed Store costs nothing. It does not
 * check space or balance again, so a plan should be bought before either changes.
 */
#include "shops/Purchase.h"

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/GoalStats.h"
#include "core/Links.h"
#include "machines/CatalogueObjects.h"
#include "save/SaveUnit.h"
#include "shops/InventoryManager.h"

namespace shops {
namespace {
void Tell(const board::Said& said) {
    if (!said.empty()) links::Info(said.kr, said.en);
}

const board::Said kFull{"창고가 가득찼습니다.", "Inventory is full."};
const board::Said kShort{"금액이 부족합니다.", "The amount is not enough."};
const board::Said kUnavailable{"지금은 받을 수 없는 아이템입니다.", "This item is not available right now."};

// Takes the object out of the pool and into storage, as its template makes it; nullptr when the
// pool has none of that kind.
GameObject* Store(const std::string& kind) {
    const CatalogueEntry* entry = content::Kinds().Find(kind);
    GameObject* o = entry ? links::PopFromPool(kind) : nullptr;
    auto* inventory = InventoryManager::instance;
    if (!o || !inventory || !o->GetComponent<MachineStatus>()) {
        // Already popped but unusable here, so it goes back to its pool instead of being lost.
        if (o) links::PushToPool(kind, o);
        return nullptr;
    }
    // A pooled object may have been in use before, for instance a worn machine DoMerge put back.
    ResetToTemplate(o, *entry);
    o->SetParent(nullptr);
    o->SetActive(false);
    inventory->items.push_back(o);
    return o;
}
}  // namespace

Purchase PlanPurchase(const std::string& kind, Price price, bool needsSpace, board::Said done) {
    Purchase p;
    p.kind = kind;
    p.price = price;
    auto* inventory = InventoryManager::instance;
    if (needsSpace && inventory && inventory->currentSpace >= inventory->maxSpace) {
        p.said = kFull;
        p.inventoryFull = true;
        return p;
    }
    const double balance = price.gold ? links::Gold() : links::Dollar();
    // A balance equal to the price is enough: 50 buys at 50. An amount of 0 skips the check.
    if (price.amount > 0 && balance < price.amount) {
        p.said = kShort;
        return p;
    }
    // A missing inventory passes the space check above and is refused here.
    const bool known = content::Kinds().Find(kind) && links::HasPool(kind) && inventory;
    if (!known) {
        p.said = kUnavailable;
        return p;
    }
    p.allowed = true;
    p.said = std::move(done);
    return p;
}

bool Buy(const Purchase& plan) {
    if (!plan.allowed) {
        Tell(plan.said);
        if (plan.inventoryFull)
            if (auto* im = InventoryManager::instance) im->OpenInvenExpansionUI();
        return false;
    }
    if (!SavingPossible()) return false;
    SaveUnit unit;
    if (!Store(plan.kind)) {
        Tell(kUnavailable);
        return false;
    }
    if (auto* im = InventoryManager::instance) im->ItemNumRefresh();  // recounts and saves
    links::SaveBoard();  // a purchase saves the inventory with the board, as placing does
    if (plan.price.amount > 0) {
        if (plan.price.gold)
            links::SpendGold(plan.price.amount);
        else
            links::SpendDollar(plan.price.amount);
        links::SavePlayer();
    }
    // Counted before the commit, so that the goal's count belongs to the same unit.
    if (!plan.countsAs.empty()) goal_stats::Add(plan.countsAs);
    // Under DoMerge an outer unit is still open at this point and commits only after the three
    // inputs have left.
    unit.Commit();
    Tell(plan.said);
    return true;
}

}  // namespace shops
