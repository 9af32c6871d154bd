/*
 * Keeps one optional row per behaviour in an array indexed by the enum value. Rows come in through
 * Add and are read by behaviour, catalogue entry or kind name. For a gap Find gives nullptr, while
 * Of and Check throw.
 */
#include "core/Behaviours.h"

#include "content/Content.h"

namespace {
std::string Missing(const CatalogueEntry& kind, std::string_view file) {
    return std::string(file) + ": entry " + Quote(kind.name) + ": behaviour " +
           Quote(BehaviourWord(kind.behaviour)) + " is not registered by any area of the game";
}
}  // namespace

bool BehaviourTable::Add(Behaviour behaviour, BehaviourRow row) {
    rows_[std::size_t(behaviour)] = std::move(row);
    return true;
}

// The pointer leads into the table's own array, so a later Add for the same behaviour changes the
// row it shows.
const BehaviourRow* BehaviourTable::Find(Behaviour behaviour) const {
    const auto& row = rows_[std::size_t(behaviour)];
    return row ? &*row : nullptr;
}

const BehaviourRow& BehaviourTable::Of(const CatalogueEntry& kind) const {
    if (const BehaviourRow* row = Find(kind.behaviour)) return *row;
    throw ContentError(Missing(kind, "content/catalogue.json"));
}

void BehaviourTable::Check(const Catalogue& catalogue, std::string_view file) const {
    for (const CatalogueEntry& kind : catalogue.kinds)
        if (!Find(kind.behaviour)) throw ContentError(Missing(kind, file));
}

// Built on the first call, so static initialisers in other files can add rows in whatever order
// they run.
BehaviourTable& Behaviours() {
    static BehaviourTable table;
    return table;
}

const BehaviourRow* BehaviourOfKind(std::string_view kindName) {
    const CatalogueEntry* kind = content::Kinds().Find(kindName);
    return kind ? Behaviours().Find(kind->behaviour) : nullptr;
}
