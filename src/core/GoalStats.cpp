/*
 * Keeps counters that Add can only raise, read from the store at each call.
 */
#include "core/GoalStats.h"

#include <algorithm>
#include <limits>

#include "save/Prefs.h"

namespace goal_stats {
std::string Key(std::string_view stat) {
    return "Goal." + std::string(stat);
}

void Add(std::string_view stat, int64_t n) {
    if (n <= 0) return;
    KeyValueStore& kv = Prefs();
    const std::string key = Key(stat);
    // Summed in 64 bits: 2147483000 + 1000 stops at 2147483647 instead of wrapping.
    const int64_t sum =
        std::min<int64_t>(int64_t(std::max(0, kv.GetInt(key))) + n, std::numeric_limits<int32_t>::max());
    kv.SetInt(key, int32_t(sum));
    kv.Save();
}

int32_t Get(std::string_view stat) {
    return std::max(0, Prefs().GetInt(Key(stat)));
}
}  // namespace goal_stats
