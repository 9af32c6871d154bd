/*
 * Finds floor rows by linear search and words the refusal message. Rows must be in rising level
 * order, since the first one above the given level is announced.
 */
#include "shops/FloorTable.h"

#include "content/Content.h"

const FloorRow* FloorRowFor(int currentFloor) {
    for (const FloorRow& row : content::Floors().floors)
        if (row.currentFloor == currentFloor) return &row;
    return nullptr;
}

std::string FloorLevelMessage(float level, bool korean) {
    // The next level at which a floor opens: 8, 13, ... 43; beyond that the building is complete.
    const auto& table = content::Floors().floors;
    // Row 0's level is skipped. A level equal to a row's counts as reached.
    for (size_t i = 1; i < table.size(); ++i) {
        const int next = table[i].level;
        if (level < float(next)) {
            return korean ? std::to_string(next) + "레벨에 건물을 올릴 수 있습니다."
                          : "Can be added to level " + std::to_string(next) + ".";
        }
    }
    return korean ? "건물을 더이상 올릴 수 없습니다." : "Can't add any more.";
}
