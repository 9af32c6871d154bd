#include "board/RailDirection.h"

#include "board/Slot.h"
#include "core/Links.h"
#include "platform/Reflect.h"

void RailDirection::Awake() {
    instance = this;
}

void RailDirection::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RailDirection::RailDirectionBtn() {
    railDirectionMode = true;
    links::ShowCancelButton();
    arrows = Engine::Get().FindAllWithTag("Arrow");
    // Only the arrows of slots with a rail show; the others stay hidden. Flips are left as
    // they were last set by a tap or the restore.
    for (GameObject* a : arrows) {
        Slot* slot = a->parent() ? a->parent()->GetComponent<Slot>() : nullptr;
        auto* sprite = a->GetComponent<SpriteRenderer>();
        if (slot && slot->rail && sprite) sprite->color = kArrowShown;
    }
}

BW_REFLECT(RailDirection) {
    r.field("railDirectionMode", &RailDirection::railDirectionMode);
    r.getter("arrows", [](RailDirection& d) { return int(d.arrows.size()); });
    r.op("RailDirectionBtn", &RailDirection::RailDirectionBtn);
}
