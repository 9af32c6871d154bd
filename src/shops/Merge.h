#pragma once
// Merging: three stored objects of one catalogue kind become one of the next grade, for the price
// content/merges.json sets by the grade that comes out. Planned, then done, like a purchase: the
// three leave the inventory (back to the pool), the new one is made as its template makes it and
// stored, the price is paid and the merge counted, all in one save unit, or nothing changes.
// Placed objects never go in: the player retrieves them first.
#include <string>
#include <vector>

#include "board/BoardActions.h"
#include "content/Merges.h"

class GameObject;

namespace shops {
struct MergePlan {
    const MergeEntry* merge = nullptr;
    std::vector<GameObject*> inputs;  // the three that go in: the most worn of those stored
    bool allowed = false;
    board::Said said;  // told when merged, or instead when refused
};

// The merges the inventory could make now (three stored of the kind), in the file's order.
std::vector<const MergeEntry*> PossibleMerges();
// How many of `kind` are stored (not placed).
int StoredCount(const std::string& kind);
MergePlan PlanMerge(const std::string& from);
// Makes an allowed plan; tells either way. False when nothing was done.
bool DoMerge(const MergePlan& plan);
}  // namespace shops
