#pragma once
// The sales stand's tables ("content/stand.json"): the customer cast, the level bands that say
// which breads the shelf shows and the customers order, and the size of each family's picture in
// an order. Plain data: no engine types.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Items.h"
#include "content/Reader.h"

// One customer picture (`defaultHumans`).
struct CustomerEntry {
    std::string name;
    std::string sprite;
};

// From `from` (inclusive) to `below` (exclusive; none: for ever). The breads `first` to `last`
// (positions in the bread value table) are shown on the shelf and ordered by customers; `fillers`
// empty-basket tiles pad the shelf to its eight places; `clears` names the family whose stocking
// window closed as the band begins (empty: none).
struct LevelBand {
    float from = 1;
    std::optional<float> below;
    int first = 0, last = 0;
    int fillers = 0;
    std::string clears;
    bool Contains(float level) const { return level >= from && (!below || level < *below); }
    int Count() const { return last - first + 1; }
};

struct StandContent {
    static constexpr int kShelfPlaces = 8;  // tiles the shelf shows at a time
    static constexpr int kFillers = 7;      // the empty-basket tiles there are

    std::vector<CustomerEntry> customers;
    std::vector<LevelBand> bands;  // in level order, contiguous from level 1
    // Width and height of the ordered bread's picture, by family (items.json "family").
    std::vector<std::pair<std::string, std::array<float, 2>>> orderSizes;

    // The band holding `level`, or nullptr (below level 1).
    const LevelBand* BandAt(float level) const;
    // The order picture size of a bread; {0, 0} for any other name.
    std::array<float, 2> OrderSize(std::string_view bread, const ItemCatalogue& items) const;
};

// Reads and checks "stand.json" against the item catalogue. Throws ContentError.
StandContent LoadStand(const std::string& path, const ItemCatalogue& items,
                       const ContentOptions& options = {});
