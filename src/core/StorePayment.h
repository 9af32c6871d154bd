#pragma once
// A sale whose goods are kept in the key-value store (the sales stand's stock) and whose payment
// is kept in the player file. The two are separate files, and a kill between their writes must
// never keep the payment without the sale of the goods, or the other way round.
//
// The payment is made in memory first (experience, then dollars, then the earnings meter, as
// every sale pays). Then one store transaction writes what the sale took together with a
// "payment pending" record of the player's balances before and after it; then the player file is
// written, once; then the record is cleared. A kill can leave the record only between the store
// transaction and the end of the player file's write, so at the next start the player file shows
// the balances before (the payment is applied: the balances after are set and written) or after
// (nothing is missing); either way the record goes. Balances that are neither mean the player file
// moved on after a record that could not be cleared: it is dropped and nothing is applied.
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

// At start-up, once the player file has been read into `player`: settles a record left by a kill.
// Returns true when a payment was applied.
bool SettlePendingPayment(PlayerManager& player);
