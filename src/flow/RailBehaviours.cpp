// The rows of the three rail behaviours: a plain rail, one that turns items and one that rises
// and sinks. Rails keep no counters, never wait and have no recipe.
#include "core/Behaviours.h"
#include "core/World.h"
#include "flow/Rails.h"
#include "machines/KindParts.h"
#include "platform/Physics.h"
#include "platform/Render.h"

namespace {
using namespace kindparts;
using namespace slotlook;

void AddRailBody(GameObject* o, Vec2 unit, const CatalogueEntry& e) {
    o->layer = world::kRailLayer;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = e.sprite;
    sr->size = {kRailWidth / unit.x, kRailHeight / unit.y};
    sr->sortingOrder = world::order::kRail;
    auto* body = o->AddComponent<Collider>();
    body->bodyType = BodyType::Static;
    body->shape = ShapeType::Box;
    // The top face is the belt; the body is a little wider than the picture so that an item
    // crossing into the next cell is always carried.
    float h = 2 * (kBeltTop - kRailY);
    body->size = {kRailBodyWidth / unit.x, h / unit.y};
}

RailController* AddController(GameObject* root, const CatalogueEntry& e) {
    auto* rc = root->AddComponent<RailController>();
    rc->exp = e.rail.exp;
    rc->defaultRail = e.rail.defaultRail;
    return rc;
}

void BuildRail(GameObject* root, MachineStatus*, const CatalogueEntry& e) {
    AddController(root, e);
    AddRailBody(root, FrameOf(e).scale, e);
}

void BuildRotatingRail(GameObject* root, MachineStatus*, const CatalogueEntry& e) {
    AddController(root, e);
    AddRailBody(root, FrameOf(e).scale, e);
    root->AddComponent<RotatingRail>();
}

void BuildDownRail(GameObject* root, MachineStatus*, const CatalogueEntry& e) {
    const SlotFrame f = FrameOf(e);
    RailController* rc = AddController(root, e);
    // The moving part rises and sinks between local heights 0 and 2 of a frame whose unit is 10
    // building units: from 10 below the ordinary rail line to 10 above it, starting on it.
    constexpr float kLiftUnit = 10;
    GameObject* lift = Child(root, "Lift", {0, 0});
    lift->transform.localScale = {kLiftUnit / f.scale.x, kLiftUnit / f.scale.y};
    float startHeight = (kRailY - f.pos.y) / kLiftUnit;
    GameObject* belt = Child(lift, "Belt", {0, startHeight});
    AddRailBody(belt, {kLiftUnit, kLiftUnit}, e);
    belt->AddComponent<RailBody>()->railController = rc;
    belt->AddComponent<UpDownRail>();
}

[[maybe_unused]] const bool registered = [] {
    BehaviourTable& t = Behaviours();
    t.Add(Behaviour::Rail, {.build = BuildRail});
    t.Add(Behaviour::RotatingRail, {.build = BuildRotatingRail});
    t.Add(Behaviour::DownRail, {.build = BuildDownRail});
    return true;
}();
}  // namespace
