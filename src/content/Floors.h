#pragma once
// The building's layout ("content/floors.json"). Plain data: no engine types.
#include <array>
#include <string>
#include <vector>

#include "content/Reader.h"
#include "platform/Math.h"

// One floor that can be bought: the row is chosen by currentFloor before the purchase. Storey y
// and roof y are the building's local heights; the camera range is CameraHandler.maxDis (world
// units) once the storey stands.
struct FloorRow {
    int currentFloor = 0;
    int level = 0;  // the player's level from which it can be bought
    int price = 0;  // dollars; shown in the amount format
    float storeyY = 0;
    float roofY = 0;
    float cameraRange = 0;
};

// The building and its storey template, in building units (see core/World.h).
struct FloorsContent {
    int initialFloor = 2;  // the first row of the floor table that can be bought
    int maxFloor = 11;     // no floor is added once currentFloor reaches it
    float firstStoreyY = -188;
    float roofY = -64.5f;  // the roof over the first storey alone
    // The floor table: one row per floor from initialFloor up to maxFloor - 1, in order.
    std::vector<FloorRow> floors;
    Vec2 skySize{720, 1280};
    Vec2 groundPosition{0, -91};
    Vec2 groundSize{720, 200};
    Vec2 roofSize{640, 112};

    Vec2 storeySize{630, 182};
    float slotY = -20;
    std::vector<float> slotXs;  // one slot per entry, left to right
    Vec2 cellPosition{0, -2}, cellSize{96, 124};
    Vec2 arrowPosition{0, -45}, arrowSize{40, 40};
    Vec2 arrivalPosition{245, -42}, arrivalSize{104, 104};
    Vec2 arrivalArea{120, 56}, arrivalAreaOffset{0, -10};

    // Per theme (0 default, 1 winter night, 2 winter day) seven pictures: 0 sky, 1 unused,
    // 2 roof, 3 unused, 4 ground, 5 entrance, 6 storey. An empty path leaves that picture alone.
    std::array<std::array<std::string, 7>, 3> themeSprites;
};

// Reads and checks "floors.json". Throws ContentError naming the file and the field.
FloorsContent LoadFloors(const std::string& path, const ContentOptions& options = {});
