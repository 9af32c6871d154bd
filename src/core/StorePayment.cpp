/*
 * Takes payment for goods whose stock lives in the key-value store, and settles payment records
 * found at start-up. PayFromStore changes the player and the store inside one save unit;
 * SettlePendingPayment compares a record's two sets of balances with the loaded player to decide
 * whether the payment still has to be applied.
 */
#include "core/StorePayment.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "core/PlayerManager.h"
#include "save/Prefs.h"
#include "save/SaveUnit.h"
#include "save/TextForms.h"

namespace {
// The balances as the player file writes them, so that a comparison with what it read is exact.
struct Balances {
    std::string level, currentExp, dollar;
    bool operator==(const Balances&) const = default;
};

Balances Of(const PlayerManager& p) {
    return {FloatToText(p.level), DoubleToText(p.currentExp), DoubleToText(p.dollar)};
}

bool FromJson(const nlohmann::json& j, Balances& b) {
    if (!j.is_object()) return false;
    for (auto [field, out] :
         {std::pair{"level", &b.level}, {"currentExp", &b.currentExp}, {"dollar", &b.dollar}}) {
        auto it = j.find(field);
        if (it == j.end() || !it->is_string()) return false;
        *out = it->get<std::string>();
    }
    // Checking that the texts parse here is what lets SettlePendingPayment dereference the parse
    // results without testing them again.
    return ParseFloat(b.level) && ParseDouble(b.currentExp) && ParseDouble(b.dollar);
}

void Clear(KeyValueStore& store) {
    store.DeleteKey(kPendingPaymentKey);
    store.Save();
}
}  // namespace

bool PayFromStore(int amount, const std::function<void(KeyValueStore&)>& take) {
    KeyValueStore& store = Prefs();
    PlayerManager* p = PlayerManager::instance;
    if (!p) {
        take(store);
        store.Save();
        return true;
    }
    if (!p->saveFileRead) return false;
    // Opened before the player calls because SetNextExp and SetDollar each call Save on their own;
    // the unit has to be in place by then.
    SaveUnit unit;          // what the sale took and the payment: one commit
    p->SetNextExp(amount);  // may level up
    p->SetDollar(amount);
    p->tempDollar += float(amount);
    take(store);
    unit.Commit();
    return true;
}

bool SettlePendingPayment(PlayerManager& player) {
    KeyValueStore& store = Prefs();
    // An unreadable record is let through as well, so that it can be cleared instead of being met
    // at every start.
    if (!store.HasKey(kPendingPaymentKey) && !store.Unreadable(kPendingPaymentKey)) return false;
    const nlohmann::json record = nlohmann::json::parse(store.GetString(kPendingPaymentKey), nullptr, false);
    Balances before, after;
    if (!record.is_object() || !FromJson(record.value("before", nlohmann::json()), before) ||
        !FromJson(record.value("after", nlohmann::json()), after)) {
        std::cerr << "bakeworks: dropped a payment record that does not read\n";
        Clear(store);
        return false;
    }
    const Balances now = Of(player);
    // With before at 100 dollars and after at 150, a player at 100 is raised to 150, while one
    // already at 150 only has the record cleared. Level and experience must match too.
    const bool apply = now == before && now != after;
    if (apply) {
        player.level = *ParseFloat(after.level);
        player.currentExp = *ParseDouble(after.currentExp);
        player.dollar = *ParseDouble(after.dollar);
        player.SetNextExpAmount();
        player.Save();
    } else if (now != after) {
        std::cerr << "bakeworks: dropped a payment record the player file has moved past\n";
    }
    // The record goes last: a kill after the player was saved leaves balances equal to after, so
    // the next start does not pay twice.
    Clear(store);
    return apply;
}
