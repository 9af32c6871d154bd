// What an order pays, and what it takes from the stock, in one write.
#include <algorithm>

#include "content/Content.h"
#include "core/Links.h"
#include "core/StorePayment.h"
#include "save/Prefs.h"
#include "selling/ArrivalPoint.h"
#include "selling/FloatingText.h"
#include "selling/SalesLog.h"
#include "selling/SalesStandManager.h"
#include "ui/Numbers.h"

void SalesStandManager::Reward(const std::string& breadName, int reqNum, GameObject* tr) {
    Pay(breadName, reqNum, tr, -1);
}

// The payment and what it takes from the stock (`taken`, a bread index, or -1 for nothing) are
// written so that a kill keeps both or neither (core/StorePayment.h).
bool SalesStandManager::Pay(const std::string& breadName, int reqNum, GameObject* tr, int taken) {
    const int v = BreadValue(breadName);
    if (v <= 0 || reqNum <= 0) return false;
    const int a = reqNum * 2 * v;
    SaleRecord sale;
    sale.time = Engine::Get().time();
    sale.name = breadName;
    sale.critical = true;
    sale.amount = a;
    sale.customer = true;
    sale.quantity = reqNum;
    sale.levelBefore = links::Level();
    sale.expBefore = links::CurrentExp();
    // Not while the game is still loading the player's balances.
    const bool paid = PayFromStore(a, [&](KeyValueStore&) {
        if (taken < 0) return;
        std::int32_t& c = counts[std::size_t(taken)];
        c = std::max(0, c - reqNum);
        ShowCount(taken);
        WriteCount(taken);
    });
    if (!paid) return false;
    if (!stockRead_ && !Prefs().InMemoryOnly()) MergeWithFile();
    sale.levelAfter = links::Level();
    sale.expAfter = links::CurrentExp();
    const std::string t = ui::Amount(a);
    FloatingTextController::CreateQ_DollarFloatingText(t, t, tr);
    links::SoundPlay(1);  // the coin
    SalesLog::Get().Add(std::move(sale));
    links::NoteSale(breadName, reqNum, a, true, nullptr, true);
    return true;
}
