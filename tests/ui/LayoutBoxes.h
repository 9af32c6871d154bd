#pragma once
// Boxes of what the interface draws, in canvas units (y up), for layout checks: a picture's, a
// target's, the box of everything under an object, and a label's text as the renderer draws it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Render.h"

namespace layout_boxes {

struct Box {
    float l, r, b, t;
    bool Inside(const Box& o, float slack = 0.5f) const {
        return l >= o.l - slack && r <= o.r + slack && b >= o.b - slack && t <= o.t + slack;
    }
    bool Overlaps(const Box& o, float slack = 0.5f) const {
        return l < o.r - slack && o.l < r - slack && b < o.t - slack && o.b < t - slack;
    }
    Box Join(const Box& o) const {
        return {std::min(l, o.l), std::max(r, o.r), std::min(b, o.b), std::max(t, o.t)};
    }
    bool Empty() const { return l > r; }
};
inline constexpr Box kNothing{1e9f, -1e9f, 1e9f, -1e9f};
inline constexpr Box kScreen{-360, 360, -640, 640};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.l << ", " << b.r << "] x [" << b.b << ", " << b.t << "]";
}

inline Box Around(const GameObject* o, Vec2 size) {
    const Vec2 p = o->WorldPosition(), s = o->WorldScale();
    const float w = std::abs(size.x * s.x) / 2, h = std::abs(size.y * s.y) / 2;
    return {p.x - w, p.x + w, p.y - h, p.y + h};
}

inline Box BoxOf(const Image* im) {
    return Around(im->gameObject, im->size);
}

inline Box TargetOf(const Button* b) {
    return Around(b->gameObject, b->size);
}

enum class What { Pictures, Targets, ShownPictures };
// The box of every picture (or target) under `o`, itself included; ShownPictures leaves out what
// is switched off.
inline Box Extent(GameObject* o, What what = What::Pictures) {
    Box box = kNothing;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (what == What::ShownPictures && !g->activeSelf()) return;
        if (auto* im = g->GetComponent<Image>(); im && what != What::Targets) box = box.Join(BoxOf(im));
        if (auto* b = g->GetComponent<Button>(); b && what == What::Targets) box = box.Join(TargetOf(b));
        for (GameObject* c : g->children()) walk(c);
    };
    walk(o);
    return box;
}

// The size the renderer draws a screen label at: its scales, its shrinking to one line, the floor.
inline float DrawnSize(const Label* l) {
    const Vec2 sc = l->gameObject->WorldScale();
    float size = l->fontSize * std::abs(sc.y);
    const float maxWidth = l->maxWidth * std::abs(sc.x);
    if (l->minFontSize > 0 && maxWidth > 0)
        size = FitOneLine(size, l->minFontSize * std::abs(sc.y), maxWidth,
                          [&](float s) { return MeasureTextWidth(l->text, s, l->face); });
    return ScreenTextSize(size);
}

// The box its text takes: its widest line (wrapped at its width), a font size high per line.
inline Box TextBox(const Label* l) {
    const float size = DrawnSize(l), sx = std::abs(l->gameObject->WorldScale().x);
    float w = MeasureTextWidth(l->text, size, l->face);
    int lines = 1 + int(std::count(l->text.begin(), l->text.end(), '\n'));
    if (l->maxWidth > 0 && w > l->maxWidth * sx) {
        lines += int(std::ceil(w / (l->maxWidth * sx))) - 1;
        w = l->maxWidth * sx;
    }
    const Vec2 p = l->gameObject->WorldPosition();
    const float h = size * lines / 2;
    const float left = l->align == TextAlign::Left    ? p.x
                       : l->align == TextAlign::Right ? p.x - w
                                                      : p.x - w / 2;
    return {left, left + w, p.y - h, p.y + h};
}

}  // namespace layout_boxes
