/*
 * Reads the goals file into a list in file order, stopping at the first entry that breaks a rule,
 * and finds a goal by scanning that list for its id. LoadGoals runs the same search on the
 * half-built list to catch a repeated id.
 */
#include "content/Goals.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

const GoalEntry* GoalsContent::Find(std::string_view id) const {
    // The result points into `goals`, so it holds only while that vector is left unchanged.
    for (const GoalEntry& g : goals)
        if (g.id == id) return &g;
    return nullptr;
}

GoalsContent LoadGoals(const std::string& path) {
    const nlohmann::json doc = ReadContentFile(path);
    const ContentEntry top(path, "", doc);
    GoalsContent out;
    std::map<std::string, long long> lastTarget;  // per stat
    for (const ContentEntry& entry : ContentEntries(top, "goals", "id")) {
        GoalEntry g;
        g.id = entry.NonEmptyText("id");
        if (out.Find(g.id)) entry.FailField("id", Quote(g.id) + " is given twice");
        g.stat = entry.NonEmptyText("stat");
        if (std::find(std::begin(kGoalStats), std::end(kGoalStats), g.stat) == std::end(kGoalStats))
            entry.FailField("stat", "unknown stat " + Quote(g.stat));
        g.target = entry.Int("target", 1, 2000000000);
        g.gold = entry.Int("gold", 0, 1000);
        g.dollars = entry.Int("dollars", 0, 10000000);
        if (g.gold == 0 && g.dollars == 0) entry.FailField("gold", "a goal must pay gold or dollars");
        g.korName = entry.NonEmptyText("korName");
        g.engName = entry.NonEmptyText("engName");
        g.korInfo = entry.NonEmptyText("korInfo");
        g.engInfo = entry.NonEmptyText("engInfo");
        // Chains may be interleaved in the file, since only the latest target per stat is
        // remembered. Targets 5 then 10 on one stat pass; 10 then 10, or 10 then 5, fail.
        auto last = lastTarget.find(g.stat);
        if (last != lastTarget.end() && g.target <= last->second)
            entry.FailField("target", "must be above " + std::to_string(last->second) +
                                          ", the target of the goal before it on " + Quote(g.stat));
        lastTarget[g.stat] = g.target;
        out.goals.push_back(std::move(g));
    }
    if (out.goals.empty()) top.FailField("goals", "needs at least one goal");
    return out;
}
