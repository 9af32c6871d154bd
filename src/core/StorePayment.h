#pragma once
// A sale whose goods are kept in the key-value store (the sales stand's stock) and whose payment
// is kept in the player file. The two are separate files, and a kill between their writes must
// never keep the payment without the sale of the goods, or the other way round.
//
// The payment is made in memory first (experience, then dollars, then the earnings meter, as
// every sale pays), then what the sale took and the player file are committed as one save unit
// (save/SaveUnit.h).
//
// Builds before the save unit kept a "payment pending" record of the player's balances before and
// after instead; a save folder such a build left with one is still settled at the start: the
// player file shows the balances before (the payment is applied) or after (nothing is missing),
// and the record goes. Balances that are neither mean the player file moved on after a record
// that could not be cleared: it is dropped and nothing is applied.
#include <functional>
#include <string_view>

class KeyValueStore;
class PlayerManager;

inline constexpr std::string_view kPendingPaymentKey = "pendingPayment";

// Pays `amount` dollars and experience; `take` changes the store's values for what was sold
// (without saving: they are committed with the record). Without a player only `take` is done
// and saved. Before the player file has been read nothing is done (the file's balances would
// replace the payment) and the result is false; otherwise true.
bool PayFromStore(int amount, const std::function<void(KeyValueStore&)>& take);

// At start-up, once the player file has been read into `player`: settles a record an earlier build
// left at a kill.
// Returns true when a payment was applied.
bool SettlePendingPayment(PlayerManager& player);
