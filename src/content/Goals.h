#pragma once
// The goals' book ("content/goals.json"): each goal is a count the game keeps (its `stat`), the
// figure it must reach, and the gold and dollars it pays once. Goals of one stat form a chain in
// the order of their targets; the book shows the first one not reached of each chain as the next
// and hides the later ones. Plain data.
#include <string>
#include <string_view>
#include <vector>

#include "content/Reader.h"

struct GoalEntry {
    std::string id;  // the key it is saved under; never reused for another goal
    std::string stat;
    long long target = 1;
    int gold = 0;
    int dollars = 0;
    std::string korName, engName, korInfo, engInfo;
};

struct GoalsContent {
    std::vector<GoalEntry> goals;  // the file's order: the book's and the payments' order
    const GoalEntry* Find(std::string_view id) const;
};

// The counts a goal may name. Kept by the goals' manager (src/goals/GoalManager.h), which says
// where each comes from.
inline constexpr std::string_view kGoalStats[] = {
    "level",      "floors",        "themes",        "grade2Machines", "grade3Machines", "breadKinds",
    "breadsSold", "dollarsEarned", "customers",     "railsTurned",    "placed",         "repairs",
    "draws",      "merges",        "offlineAdvert", "bonuses",
};

// Reads and checks "goals.json": every id given once, a known stat, a target of at least 1, a
// reward of gold or dollars (or both), both languages' texts, and targets rising along a chain.
// Throws ContentError naming the file, the entry and the field.
GoalsContent LoadGoals(const std::string& path);
