#pragma once
#include <array>
#include <string>

// The floors that can be bought: the row is chosen by currentFloor before the purchase.
// Storey y and roof y are the building's local heights; camera range is CameraHandler.maxDis.
struct FloorRow {
    int currentFloor;
    int level;
    int price;
    const char* priceLabel;
    float storeyY;
    float roofY;
    float cameraRange;
};

inline constexpr std::array<FloorRow, 9> kFloorTable = {{
    {2, 3, 10, "10", -6, 117.5f, 0},
    {3, 8, 1000, "1,000", 176, 299.5f, 1.4f},
    {4, 13, 2000, "2,000", 358, 481.5f, 2.8f},
    {5, 18, 4000, "4,000", 540, 663.5f, 4.2f},
    {6, 23, 10000, "10,000", 722, 845.5f, 5.6f},
    {7, 28, 25000, "25,000", 904, 1027.5f, 7},
    {8, 33, 50000, "50,000", 1086, 1209.5f, 8.4f},
    {9, 38, 100000, "100,000", 1268, 1391.5f, 9.8f},
    {10, 43, 200000, "200,000", 1450, 1573.5f, 11.2f},
}};

// The row for `currentFloor`, or nullptr.
const FloorRow* FloorRowFor(int currentFloor);
// The message shown when no floor can be bought at `level` (Korean or English).
std::string FloorLevelMessage(float level, bool korean);
