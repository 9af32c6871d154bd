#include "shops/Merge.h"

#include <algorithm>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/GoalStats.h"
#include "core/Links.h"
#include "save/SaveUnit.h"
#include "shops/InventoryManager.h"
#include "shops/Purchase.h"

namespace shops {
namespace {
std::vector<GameObject*> Stored(const std::string& kind) {
    std::vector<GameObject*> out;
    if (auto* inv = InventoryManager::instance)
        for (GameObject* o : inv->items) {
            auto* m = o ? o->GetComponent<MachineStatus>() : nullptr;
            if (m && o->name == kind && !m->isEquip) out.push_back(o);
        }
    // The most worn go first: the player keeps the best of a kind they hold more than three of.
    std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<MachineStatus>()->currentDurability <
               b->GetComponent<MachineStatus>()->currentDurability;
    });
    return out;
}
}  // namespace

int StoredCount(const std::string& kind) {
    return int(Stored(kind).size());
}

std::vector<const MergeEntry*> PossibleMerges() {
    std::vector<const MergeEntry*> out;
    for (const MergeEntry& m : content::Merges().merges)
        if (StoredCount(m.from) >= MergesContent::kInputs) out.push_back(&m);
    return out;
}

MergePlan PlanMerge(const std::string& from) {
    MergePlan p;
    p.merge = content::Merges().From(from);
    if (!p.merge) {
        p.said = {"합성할 수 없는 기계입니다.", "This can't be merged."};
        return p;
    }
    std::vector<GameObject*> stored = Stored(from);
    if (int(stored.size()) < MergesContent::kInputs) {
        p.said = {"창고에 보관 중인 같은 기계 3개가 필요합니다.",
                  "Three of the same machine in storage are needed."};
        return p;
    }
    if (links::Dollar() < double(p.merge->dollars)) {
        p.said = {"금액이 부족합니다.", "The amount is not enough."};
        return p;
    }
    stored.resize(MergesContent::kInputs);
    p.inputs = std::move(stored);
    p.allowed = true;
    p.said = {"합성 완료.", "Merge complete."};
    return p;
}

bool DoMerge(const MergePlan& plan) {
    if (!plan.allowed) {
        links::Info(plan.said.kr, plan.said.en);
        return false;
    }
    // The new one is a purchase into storage that needs no space (three leave first).
    Purchase made = PlanPurchase(plan.merge->to, {double(plan.merge->dollars), false}, false);
    made.countsAs = "merges";
    made.said = plan.said;
    if (!made.allowed) return Buy(made);  // tells why
    if (!SavingPossible()) return false;
    SaveUnit unit;                 // one in, three out, the price and the count: together or not at all
    if (!Buy(made)) return false;  // nothing was made, so nothing goes
    auto* inv = InventoryManager::instance;
    for (GameObject* o : plan.inputs) {
        if (inv) inv->RemoveItem(o);
        // Back to the pool, as a sold object goes.
        links::PushToPool(o->name, o);
    }
    if (inv) inv->ItemNumRefresh();  // recounts and saves the inventory without them
    links::SaveBoard();
    unit.Commit();
    return true;
}
}  // namespace shops
