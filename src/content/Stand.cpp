/*
 * Loads the stand's tables and answers lookups by level and by bread. LoadStand reads customers,
 * then bands, then order sizes, and checks breads and families against the item catalogue it is
 * given. The bands it accepts leave no gap from level 1 upwards, and every bread family has a
 * size; BandAt and OrderSize rely on this to find an answer. The item catalogue passed to
 * OrderSize should therefore be the one used for loading.
 */
#include "content/Stand.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

// Loaded bands do not overlap, so at most one matches. The pointer refers into `bands` and is
// valid only while that vector is left unchanged.
const LevelBand* StandContent::BandAt(float level) const {
    for (const LevelBand& b : bands)
        if (b.Contains(level)) return &b;
    return nullptr;
}

std::array<float, 2> StandContent::OrderSize(std::string_view bread, const ItemCatalogue& items) const {
    const ItemEntry* e = items.Find(bread);
    if (!e || e->kind != ItemKind::Bread) return {0, 0};
    for (const auto& [family, size] : orderSizes)
        if (family == e->family) return size;
    return {0, 0};
}

namespace {
int BreadField(const ContentEntry& entry, std::string_view field, const ItemCatalogue& items) {
    const std::string name = entry.NonEmptyText(field);
    // A negative position means the name is not in the bread value table; the band's `first` and
    // `last` are therefore valid positions in it.
    const int at = items.TablePosition(name);
    if (at < 0) entry.FailField(field, Quote(name) + " is not a bread");
    return at;
}

std::set<std::string> BreadFamilies(const ItemCatalogue& items) {
    std::set<std::string> families;
    for (const ItemEntry& e : items.items)
        if (e.kind == ItemKind::Bread) families.insert(e.family);
    return families;
}
}  // namespace

StandContent LoadStand(const std::string& path, const ItemCatalogue& items, const ContentOptions& options) {
    const nlohmann::json doc = ReadContentFile(path);
    const ContentEntry top(path, "", doc);
    StandContent out;

    std::set<std::string> names;
    for (const ContentEntry& entry : ContentEntries(top, "customers", "name", "customers")) {
        CustomerEntry c;
        c.name = entry.NonEmptyText("name");
        if (!names.insert(c.name).second) entry.FailField("name", Quote(c.name) + " is listed twice");
        c.sprite = entry.NonEmptyText("sprite");
        entry.CheckSprite("sprite", c.sprite, options);
        out.customers.push_back(std::move(c));
    }
    if (out.customers.empty()) top.FailField("customers", "needs at least one customer");

    const std::set<std::string> families = BreadFamilies(items);
    for (const ContentEntry& entry : ContentEntries(top, "bands", "from", "bands")) {
        LevelBand b;
        // Contiguous from level 1: each band begins where the one before ends.
        const bool firstBand = out.bands.empty();
        if (!firstBand && !out.bands.back().below)
            entry.Fail("comes after a band that has no \"below\" (only the last band may be open)");
        const float from = firstBand ? 1.f : *out.bands.back().below;
        // The range is a single value, so a gap or overlap is refused: after a band with "below"
        // 11, a "from" of 12 fails as out of range (11 to 11).
        b.from = entry.Number("from", from, from);
        if (entry.Has("below")) b.below = entry.Number("below", b.from + 1, 100000);
        b.first = BreadField(entry, "first", items);
        b.last = BreadField(entry, "last", items);
        // Keeps Count() at 1 or more, which the shelf checks below depend on.
        if (b.last < b.first) entry.FailField("last", "comes before \"first\" in the bread value table");
        if (b.Count() > StandContent::kShelfPlaces)
            entry.FailField("last", "the band holds " + std::to_string(b.Count()) +
                                        " breads; the shelf has " +
                                        std::to_string(StandContent::kShelfPlaces) + " places");
        b.fillers = entry.Int("fillers", 0, StandContent::kFillers);
        // Breads at positions 3 to 6 give Count() = 6 - 3 + 1 = 4, so "fillers" must be 4 to make
        // up the 8 places.
        if (b.Count() + b.fillers != StandContent::kShelfPlaces)
            entry.FailField("fillers", "breads and fillers must fill the " +
                                           std::to_string(StandContent::kShelfPlaces) +
                                           " places of the shelf");
        if (entry.Has("clears")) {
            b.clears = entry.NonEmptyText("clears");
            if (!families.count(b.clears))
                entry.FailField("clears", Quote(b.clears) + " is not a bread family");
        }
        out.bands.push_back(std::move(b));
    }
    if (out.bands.empty()) top.FailField("bands", "needs at least one band");
    // The loop lets no band follow an open one, and this makes the last one open, so any level
    // from 1 up falls in a band.
    if (out.bands.back().below)
        top.FailField("bands", "the last band must have no \"below\" (it lasts for ever)");

    for (const ContentEntry& entry : ContentEntries(top, "orderSizes", "family", "orderSizes")) {
        const std::string family = entry.NonEmptyText("family");
        if (!families.count(family)) entry.FailField("family", Quote(family) + " is not a bread family");
        for (const auto& [known, size] : out.orderSizes)
            if (known == family) entry.FailField("family", Quote(family) + " is listed twice");
        // Numbers() throws unless the list has exactly two values, so indexing size[0] and size[1]
        // below stays in range.
        const auto size = entry.Numbers("size", 2, 1, 200);
        out.orderSizes.emplace_back(family, std::array<float, 2>{size[0], size[1]});
    }
    // Without this check, a family left out of the file would show up only later, as the {0, 0}
    // that OrderSize returns when it finds no size.
    for (const std::string& family : families) {
        const bool given = std::any_of(out.orderSizes.begin(), out.orderSizes.end(),
                                       [&](const auto& s) { return s.first == family; });
        if (!given) top.FailField("orderSizes", "family " + Quote(family) + " has no size");
    }
    return out;
}
