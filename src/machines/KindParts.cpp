/*
 * Building blocks from which the machine and rail kinds are put together: plain children,
 * world-space cards, pictures and texts, the machine's picture, its durability display, and its
 * intake and exit. Callers give positions in building units; a SlotFrame, made from the kind's
 * placement, converts them to the local space of the scaled root.
 */
#include "machines/KindParts.h"

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "ui/Widgets.h"

namespace kindparts {
using namespace slotlook;

SlotFrame FrameOf(const CatalogueEntry& kind) {
    return {{kind.placement.position[0], kind.placement.position[1]},
            {kind.placement.scale[0], kind.placement.scale[1]}};
}

GameObject* Child(GameObject* parent, const std::string& name, Vec2 local) {
    GameObject* o = Engine::Get().CreateObject(name, parent);
    o->transform.localPosition = local;
    return o;
}

// Undoes the root's scale, so children can be laid out directly in building units: under a root
// scaled 0.5 the node gets 2, and the product is 1. Neither scale may be 0.
GameObject* BuNode(GameObject* root, const SlotFrame& f, const std::string& name, Vec2 bu) {
    GameObject* o = Child(root, name, f.Local(bu));
    o->transform.localScale = {1 / f.scale.x, 1 / f.scale.y};
    return o;
}

Image* WorldCard(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, float radius,
                 Color edge, float edgeWidth) {
    GameObject* o = Child(parent, name, pos);
    auto* im = o->AddComponent<Image>();
    im->size = size;
    im->color = fill;
    im->cornerRadius = radius;
    im->outlineColor = edge;
    im->outlineWidth = edgeWidth;
    // Cards, pictures and texts take kOverlay, +1 and +2, so a text stays readable over its card
    // whatever the order of creation.
    im->sortingOrder = world::order::kOverlay;
    return im;
}

Image* WorldPicture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                    const std::string& sprite) {
    GameObject* o = Child(parent, name, pos);
    auto* im = o->AddComponent<Image>();
    im->size = size;
    im->sprite = sprite;
    im->sortingOrder = world::order::kOverlay + 1;
    return im;
}

Label* WorldText(GameObject* parent, const std::string& name, Vec2 pos, const std::string& text, float size,
                 Color color, TextAlign align) {
    GameObject* o = Child(parent, name, pos);
    auto* l = o->AddComponent<Label>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    l->align = align;
    l->face = FontFace::Title;
    l->sortingOrder = world::order::kOverlay + 2;
    return l;
}

std::string ItemPicture(const std::string& item) {
    return content::Items().Sprite(item);
}

WorkAnimation* AddPicture(GameObject* root, const CatalogueEntry& e, const SlotFrame& f, float side,
                          bool animated) {
    // Feet (y 114 of the 128 box) on the rail line.
    float centreY = kFeetY + side * (114.f - 64.f) / 128.f;
    // With side 128 the feet lie 50 below the picture's middle, so the centre is at -36 + 50 = 14.
    // Other sizes scale with it and keep the feet on the same line.
    GameObject* pic = Child(root, "Picture", f.Local({f.pos.x, centreY}));
    auto* sr = pic->AddComponent<SpriteRenderer>();
    sr->sprite = e.sprite;
    sr->size = f.Size({side, side});
    sr->sortingOrder = world::order::kMachine;
    if (!animated) return nullptr;
    auto* anim = pic->AddComponent<WorkAnimation>();
    // A loop length of 0 or less falls back to 2 seconds, which puts the event at 1.2.
    anim->length = e.loopSeconds > 0 ? e.loopSeconds : 2.f;
    anim->eventTime = anim->length * 0.6f;
    anim->bobAmount = 0.035f;
    return anim;
}

// Slightly under the box's real top, which is at about 0.89 of the side: for side 100 this gives
// 46, not 53.
float PictureTop(float side) {
    return kFeetY + side * 0.82f;
}

// Kinds that wear need this call: ResetToTemplate takes a missing `parentDurability` to mean no
// durability and sets the count to 0.
void AddDurability(GameObject* root, MachineStatus* ms, const CatalogueEntry& e, const SlotFrame& f,
                   float side) {
    GameObject* d = BuNode(root, f, "Durability", {f.pos.x - 26, PictureTop(side) - 6});
    WorldCard(d, "Back", {0, 0}, {50, 26}, Color{0.23f, 0.15f, 0.08f, 0.86f}, 13, palette::kCardEdge, 2);
    ms->parentDurability = d;
    ms->durabilityText =
        WorldText(d, "Value", {0, 0}, std::to_string(e.currentDurability), 18, palette::kTextLight);
}

// The collider sits on the root itself, so size and offset go through the frame. As a trigger it
// reports the items that enter without blocking them.
Collider* AddIntake(GameObject* root, const SlotFrame& f) {
    root->layer = world::kMachineLayer;
    auto* c = root->AddComponent<Collider>();
    c->bodyType = BodyType::Static;
    c->shape = ShapeType::Box;
    c->isTrigger = true;
    c->size = f.Size({kIntakeWidth, 26});
    c->offset = f.Local({0, kRideY});
    return c;
}

GameObject* AddExit(GameObject* root, const SlotFrame& f, Vec2 bu) {
    // A bare marker that keeps the root's scale, unlike a BuNode; only its position is converted.
    return Child(root, "entObj", f.Local(bu));
}
}  // namespace kindparts
