#pragma once
#include "platform/Engine.h"
#include "platform/Render.h"

// One board cell: at most one rail and, on that rail, at most one machine. Both are inventory
// items that the slot only refers to. Its tappable picture carries the build-mode highlight.
class Slot : public Component {
  public:
    GameObject* rail = nullptr;
    GameObject* machine = nullptr;
    SpriteRenderer* arrow = nullptr;  // direction arrow, flipped when the rail runs left
    Image* slotImg = nullptr;         // the tappable picture: its colour is the highlight
    GameObject* cell = nullptr;       // the dashed outline an empty cell shows

    // Highlight of a slot where the chosen item may go, and of none.
    static constexpr Color kEligible{0.5f, 0.3f, 0.1f, 0.5f};
    static constexpr Color kCleared{0, 0, 0, 0};
    // A placed machine the chosen stored one may take the place of.
    static constexpr Color kSwappable{0.18f, 0.44f, 0.71f, 0.45f};

    void Update(float dt) override;
    void BuildItem();  // tap handler
    // The picture's press: a tap, unless the finger moved the view on the way (then a drag).
    void Tapped();
    static constexpr float kDragSlop = 20;  // pixels a tap may wander
    void RailDirectionRefresh();
    // This slot's number: its position in SlotManager.slots (-1 when not on the board).
    int Number() const;
};

// The picture of a rail or machine object: on the object itself, else its first child that has one.
SpriteRenderer* PictureOf(GameObject* o);
