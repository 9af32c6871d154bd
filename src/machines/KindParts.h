#pragma once
// The parts every catalogue object is built from, in the slot's building units, for the areas
// that build their behaviours' objects (machines/, flow/, selling/).
#include <string>

#include "content/Catalogue.h"
#include "core/World.h"
#include "flow/Items.h"
#include "machines/CatalogueObjects.h"
#include "platform/Engine.h"
#include "platform/Render.h"

class Collider;
class MachineStatus;
class WorkAnimation;

namespace kindparts {
// Converts building units of the slot into the local units of an object placed at `pos` with
// `scale`, so parts can be laid out where they must be seen whatever the kind's placement.
struct SlotFrame {
    Vec2 pos, scale;
    Vec2 Local(Vec2 bu) const { return {(bu.x - pos.x) / scale.x, (bu.y - pos.y) / scale.y}; }
    Vec2 Size(Vec2 bu) const { return {bu.x / scale.x, bu.y / scale.y}; }
};
SlotFrame FrameOf(const CatalogueEntry& kind);

// The centre of items riding a rail.
constexpr float kRideY = slotlook::kBeltTop + itemlook::kRadius / world::kBuildingUnit;
// Kneaders, ovens, fountains and stands act on an item once it is well inside the opening at
// their foot (x 40..88 of the 128 box); products come out in the right half of that opening,
// clear of the next cell.
constexpr float kIntakeWidth = 10;
constexpr float kOutletX = 17;
// The side of most machines' pictures.
constexpr float kPictureSide = 94;

GameObject* Child(GameObject* parent, const std::string& name, Vec2 local = {});
// A child whose own units are building units again (labels and badges keep their size on every
// kind, whatever the kind's placement scale).
GameObject* BuNode(GameObject* root, const SlotFrame& f, const std::string& name, Vec2 bu);
Image* WorldCard(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, float radius,
                 Color edge, float edgeWidth);
Image* WorldPicture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                    const std::string& sprite);
Label* WorldText(GameObject* parent, const std::string& name, Vec2 pos, const std::string& text, float size,
                 Color color, TextAlign align = TextAlign::Center);
std::string ItemPicture(const std::string& item);

// The kind's picture, `side` building units square with its feet on the rail line; with a work
// loop of the kind's length when animated.
WorkAnimation* AddPicture(GameObject* root, const CatalogueEntry& e, const SlotFrame& f, float side,
                          bool animated);
// The top of a picture of that side, in building units.
float PictureTop(float side);
// The durability card over the picture's left shoulder.
void AddDurability(GameObject* root, MachineStatus* ms, const CatalogueEntry& e, const SlotFrame& f,
                   float side);
// The trigger an item riding the rail meets at the machine's foot.
Collider* AddIntake(GameObject* root, const SlotFrame& f);
// Where products come out.
GameObject* AddExit(GameObject* root, const SlotFrame& f, Vec2 bu);
}  // namespace kindparts
