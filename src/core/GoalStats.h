#pragma once
// The counts the goals are measured by that no manager keeps otherwise (rails turned, machines
// placed and repaired, draws, merges, bonuses taken, breads sold and dollars earned over the whole
// game...): one integer key "Goal.<stat>" each in the key-value store. A count made inside a save
// unit is committed with it, so a purchase and its count reach the disk together.
#include <cstdint>
#include <string>
#include <string_view>

namespace goal_stats {
std::string Key(std::string_view stat);
// Adds `n` (capped at the largest 32-bit count) and writes the store.
void Add(std::string_view stat, int64_t n = 1);
int32_t Get(std::string_view stat);
}  // namespace goal_stats
