/*
 * Turns floors.json into the building's layout and refuses a file whose parts do not fit together.
 * The floor table is read row by row, each row checked against the ones before it, and its length
 * is then compared with the floor limits. The fixed geometry follows, and the theme pictures come
 * last.
 */
#include "content/Floors.h"

#include <nlohmann/json.hpp>

namespace {
// Asks for exactly two numbers, and the same bounds apply to both x and y.
Vec2 ReadVec2(const ContentEntry& entry, std::string_view field, float min, float max) {
    auto v = entry.Numbers(field, 2, min, max);
    return {v[0], v[1]};
}
}  // namespace

FloorsContent LoadFloors(const std::string& path, const ContentOptions& options) {
    const nlohmann::json doc = ReadContentFile(path);
    const ContentEntry top(path, "", doc);
    FloorsContent f;
    // Lower and upper bound are equal, so 2 is the only value accepted.
    f.initialFloor = top.Int("initialFloor", 2, 2);
    f.maxFloor = top.Int("maxFloor", 2, 11);
    f.firstStoreyY = top.Number("firstStoreyY", -10000, 10000);
    f.roofY = top.Number("roofY", -10000, 10000);
    for (const ContentEntry& entry : ContentEntries(top, "floors", "currentFloor", "floors")) {
        FloorRow row;
        // The rows read so far give the next floor number: with initialFloor 2 and three rows
        // stored, the fourth must say 5. Gaps, repeats and swapped rows all fail here.
        const int expected = f.initialFloor + static_cast<int>(f.floors.size());
        row.currentFloor = entry.Int("currentFloor", expected, expected);
        // The previous row's level is the lower bound, so levels may repeat but never fall as the
        // building grows.
        row.level = entry.Int("level", f.floors.empty() ? 0 : f.floors.back().level, 10000);
        row.price = entry.Int("price", 1, 1000000000);
        row.storeyY = entry.Number("storeyY", -10000, 100000);
        row.roofY = entry.Number("roofY", -10000, 100000);
        row.cameraRange = entry.Number("cameraRange", 0, 1000);
        f.floors.push_back(row);
    }
    // The row for the last floor is absent because nothing is bought from there: limits 2 and 11
    // need 9 rows, for floors 2 to 10.
    if (static_cast<int>(f.floors.size()) != f.maxFloor - f.initialFloor) {
        top.FailField("floors", "needs one row for each floor from " + std::to_string(f.initialFloor) +
                                    " to " + std::to_string(f.maxFloor - 1));
    }
    f.skySize = ReadVec2(top.Object("sky"), "size", 1, 10000);
    const ContentEntry ground = top.Object("ground");
    f.groundPosition = ReadVec2(ground, "position", -10000, 10000);
    f.groundSize = ReadVec2(ground, "size", 1, 10000);
    f.roofSize = ReadVec2(top.Object("roof"), "size", 1, 10000);

    const ContentEntry storey = top.Object("storey");
    f.storeySize = ReadVec2(storey, "size", 1, 10000);
    f.slotY = storey.Number("slotY", -1000, 1000);
    const auto& xs = storey.Array("slotXs");
    if (xs.empty()) storey.FailField("slotXs", "needs at least one slot");
    // The expected count is the array's own size, so any number of slots passes and only the
    // values are checked.
    f.slotXs = storey.Numbers("slotXs", xs.size(), -1000, 1000);
    const ContentEntry cell = storey.Object("cell");
    f.cellPosition = ReadVec2(cell, "position", -1000, 1000);
    f.cellSize = ReadVec2(cell, "size", 1, 1000);
    const ContentEntry arrow = storey.Object("arrow");
    f.arrowPosition = ReadVec2(arrow, "position", -1000, 1000);
    f.arrowSize = ReadVec2(arrow, "size", 1, 1000);
    const ContentEntry arrival = storey.Object("arrival");
    f.arrivalPosition = ReadVec2(arrival, "position", -1000, 1000);
    f.arrivalSize = ReadVec2(arrival, "size", 1, 1000);
    f.arrivalArea = ReadVec2(arrival, "area", 1, 1000);
    f.arrivalAreaOffset = ReadVec2(arrival, "areaOffset", -1000, 1000);

    auto themes = ContentEntries(top, "themes", "name");
    if (themes.size() != 3)
        top.FailField("themes", "needs exactly 3 themes (default, winter night, winter day)");
    for (size_t t = 0; t < themes.size(); ++t) {
        const auto& sprites = themes[t].Array("sprites");
        if (sprites.size() != 7) themes[t].FailField("sprites", "needs exactly 7 pictures");
        for (size_t i = 0; i < 7; ++i) {
            if (!sprites[i].is_string())
                themes[t].FailField("sprites", "entry " + std::to_string(i) + " is not a text");
            std::string s = sprites[i].get<std::string>();
            // An empty path is legal and skips the picture check; only entry 6 may not be empty,
            // as tested below the loop.
            if (!s.empty()) themes[t].CheckSprite("sprites", s, options);
            f.themeSprites[t][i] = std::move(s);
        }
        if (f.themeSprites[t][6].empty())
            themes[t].FailField("sprites", "entry 6 (the storey) must name a picture");
    }
    return f;
}
