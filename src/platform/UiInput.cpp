// Interface input: which button lies under the pointer, and the press and release that click it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Render.h"

// Finds the front button under the pointer and clicks it when a press and the following release
// both land on it. ProcessUiInput asks ButtonAt on each press and release; ButtonAt gathers
// candidates from the object tree with CollectHits and tests them front to back in screen
// coordinates. The pressed button's id is kept in gPressedButton between calls.
Rect Button::ScreenRect() const {
    Vec2 scale = gameObject->WorldScale();
    Vec2 pos = gameObject->WorldPosition();
    Input& in = Engine::Get().input();
    Vec2 s = gameObject->screenSpace ? Input::CanvasToScreen(pos) : in.WorldToScreen(pos);
    float zoom = gameObject->screenSpace ? 1.f : in.cameraZoom;
    float w = std::abs(size.x * scale.x) * zoom, h = std::abs(size.y * scale.y) * zoom;
    return {s.x - w / 2, s.y - h / 2, w, h};  // screen space, y down
}

bool Button::Contains(Vec2 screen) const {
    Rect r = ScreenRect();
    return screen.x >= r.x && screen.x <= r.x + r.w && screen.y >= r.y && screen.y <= r.y + r.h;
}

namespace {
struct HitItem {
    int order;
    size_t seq;
    GameObject* obj;
    Button* button;
    Image* blocker;
};

// Walks parents before children, so seq grows towards what lies on top at equal order. An inactive
// or destroyed object hides its whole subtree.
void CollectHits(GameObject* o, std::vector<HitItem>& screen, std::vector<HitItem>& world, size_t& seq) {
    if (!o->activeSelf() || o->destroyed()) return;
    Button* b = o->GetComponent<Button>();
    Image* im = o->GetComponent<Image>();
    if ((b && b->enabled) || (im && im->raycastTarget && im->enabled)) {
        int order = im ? im->sortingOrder : 0;
        // A sprite's sorting order replaces the image's when an object has both.
        if (auto* s = o->GetComponent<SpriteRenderer>()) order = s->sortingOrder;
        (o->screenSpace ? screen : world)
            .push_back(
                {order, seq++, o, b && b->enabled ? b : nullptr, im && im->raycastTarget ? im : nullptr});
    }
    for (GameObject* ch : o->children()) CollectHits(ch, screen, world, seq);
}

bool ImageContains(Engine& e, Image* im, Vec2 screen) {
    GameObject* o = im->gameObject;
    Vec2 sc = o->WorldScale();
    Vec2 c = o->screenSpace ? Input::CanvasToScreen(o->WorldPosition())
                            : e.input().WorldToScreen(o->WorldPosition());
    float w = std::abs(im->size.x * sc.x), h = std::abs(im->size.y * sc.y);
    return std::abs(screen.x - c.x) <= w / 2 && std::abs(screen.y - c.y) <= h / 2;
}

// Holds an id and not a pointer, so a button destroyed while held is not touched at release; 0
// means no press.
uint64_t gPressedButton = 0;
}  // namespace

Button* ButtonAt(Engine& engine, Vec2 screen, bool* blocked) {
    std::vector<HitItem> scr, world;
    size_t seq = 0;
    for (auto& o : engine.Objects())
        if (!o->parent()) CollectHits(o.get(), scr, world, seq);
    auto byOrder = [](const HitItem& a, const HitItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    };
    std::stable_sort(scr.begin(), scr.end(), byOrder);
    std::stable_sort(world.begin(), world.end(), byOrder);
    if (blocked) *blocked = false;
    // The whole screen list goes before the world list, whatever their sorting orders; within
    // each, the last sorted item is in front.
    for (auto* list : {&scr, &world}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            // The button is tested before the image on the same object, so its own picture does
            // not block it.
            if (it->button && it->button->Contains(screen)) return it->button;
            if (it->blocker && ImageContains(engine, it->blocker, screen)) {
                if (blocked) *blocked = true;
                return nullptr;
            }
        }
    }
    return nullptr;
}

void ProcessUiInput(Engine& engine) {
    Input& in = engine.input();
    if (in.GetPointerDown()) {
        bool blocked = false;
        Button* b = ButtonAt(engine, in.pointerPosition(), &blocked);
        // A press on nothing stores 0, so releasing over a button afterwards does not click it.
        gPressedButton = b ? b->gameObject->id() : 0;
        // Buttons in the world (board cells) do not hold the camera: a drag there still pans.
        in.pointerOverUi = (b && b->gameObject->screenSpace) || blocked;
    }
    if (in.GetPointerUp()) {
        Button* b = ButtonAt(engine, in.pointerPosition());
        if (b && gPressedButton && b->gameObject->id() == gPressedButton) b->Click();
        // Cleared whether or not it clicked, so one press gives at most one click.
        gPressedButton = 0;
    }
}
