#include "ui/HudLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Render.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace ui {
namespace {
constexpr float kHalfWidth = 360, kHalfHeight = 640;
constexpr float kRoom = 356;  // how far from the middle a part may reach, a margin left
// The bottom bar above 100 %: its buttons in two lines of four cells.
constexpr int kCellsPerLine = 4;
constexpr float kCell = 712.f / kCellsPerLine;
constexpr float kLinePitch = 130;  // a button's target is 130 high at 100 %

float Anchor(const HudRows& r, HudRow row) {
    switch (row) {
        case HudRow::Top:
            return r.topCardsY;
        case HudRow::Earnings:
            return r.earningsY;
        case HudRow::Ground:
            return r.groundY;
        case HudRow::OverBoard:
            return r.bandBottom;
        case HudRow::OverBar:
            return r.barTop;
    }
    return 0;
}

struct Span {
    float l = 1e9f, r = -1e9f, b = 1e9f, t = -1e9f;
    void Add(Vec2 c, Vec2 half) {
        l = std::min(l, c.x - half.x);
        r = std::max(r, c.x + half.x);
        b = std::min(b, c.y - half.y);
        t = std::max(t, c.y + half.y);
    }
    bool Empty() const { return l > r; }
};

// The box of every picture and target under `o`, in `o`'s own units around its position.
Span LocalSpan(GameObject* o) {
    Span s;
    const Vec2 at = o->WorldPosition(), scale = o->WorldScale();
    const float sx = scale.x != 0 ? std::abs(scale.x) : 1, sy = scale.y != 0 ? std::abs(scale.y) : 1;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        const Vec2 p = g->WorldPosition() - at, ws = g->WorldScale();
        const Vec2 c{p.x / sx, p.y / sy};
        if (auto* im = g->GetComponent<Image>())
            s.Add(c, {im->size.x * std::abs(ws.x) / sx / 2, im->size.y * std::abs(ws.y) / sy / 2});
        if (auto* b = g->GetComponent<Button>())
            s.Add(c, {b->size.x * std::abs(ws.x) / sx / 2, b->size.y * std::abs(ws.y) / sy / 2});
        for (GameObject* ch : g->children()) walk(ch);
    };
    walk(o);
    return s;
}

// Keeps a part of the HUD built elsewhere in its row at the interface scale.
class HudPlace : public Component {
  public:
    HudRow row = HudRow::Ground;
    HudSide side = HudSide::Centre;
    Image* cover = nullptr;

    void OnEnable() override { Apply(); }
    void Update(float) override {
        if (applied_ != InterfaceScale()) Apply();
    }

  private:
    bool measured_ = false;
    Vec2 home_;
    Span span_;
    float coverHeight_ = 0;
    float applied_ = -1;

    void Apply() {
        if (!measured_) {
            measured_ = true;
            home_ = gameObject->transform.localPosition;
            span_ = LocalSpan(gameObject);
            if (cover) coverHeight_ = cover->size.y;
        }
        const float s = InterfaceScale();
        applied_ = s;
        const HudRows now = RowsAt(s), base = RowsAt(1);
        float g = s;
        if (s > 1 && !span_.Empty()) {
            if (row == HudRow::Ground) {
                g = now.groundScale;
            } else if (side == HudSide::Centre) {
                const float reach = std::max(std::abs(home_.x + span_.l), std::abs(home_.x + span_.r));
                g = std::min(s, std::max(1.f, kRoom / reach));
            }
        }
        // Below 100 % every row shrinks towards the middle, as the banners over them do.
        float x = home_.x * g;
        if (s > 1 && side == HudSide::Left) x = -kHalfWidth + (home_.x + kHalfWidth) * g;
        if (s > 1 && side == HudSide::Right) x = kHalfWidth + (home_.x - kHalfWidth) * g;
        float y = Anchor(now, row) + (home_.y - Anchor(base, row)) * g;
        if (row == HudRow::OverBar && !span_.Empty()) {
            // Up from the bar, but under the level and money cards: when the rows above leave too
            // little room it goes down over the bar's upper margin instead.
            const float over = y + span_.t * g - (now.topCardsY - now.topCardsHeight / 2 - 4);
            if (over > 0) y -= over;
        }
        gameObject->transform.localPosition = {x, y};
        gameObject->transform.localScale = {g, g};
        if (cover) {
            const float rowHeight = row == HudRow::Top ? now.topCardsHeight : now.earningsHeight;
            cover->size.y = std::max(coverHeight_, rowHeight / g + 4);
        }
    }
};
}  // namespace

HudRows RowsAt(float s) {
    HudRows r;
    r.scale = s;
    const float d = std::min(s, 1.f);  // margins shrink with the scale but do not grow
    r.topCardsHeight = 160 * s;
    r.topCardsY = kHalfHeight - 8 * d - 80 * s;
    r.earningsHeight = 88 * s;
    r.earningsY = r.topCardsY - 80 * s - 6 * s - 44 * s;
    r.bandTop = r.earningsY - 44 * s - 4 * s;
    if (s <= 1) {
        r.barLines = 1;
        r.barHeight = 140 * s;
        r.barY = -kHalfHeight + 62 * s;
    } else {
        // Its lower edge stays 8 under the screen's, like the one line's at 100 %.
        r.barLines = 2;
        r.barHeight = 8 + (76 + kLinePitch + 56) * s;
        r.barY = -kHalfHeight - 8 + r.barHeight / 2;
    }
    r.barTop = r.barY + r.barHeight / 2;
    r.groundScale = d;
    r.groundY = r.barTop + 18 * d + 50 * r.groundScale;
    r.bandBottom = r.groundY + 50 * r.groundScale;
    return r;
}

float ViewSlackBelow(float scale) {
    return std::max(0.f, RowsAt(scale).bandBottom - RowsAt(1).bandBottom);
}

void PlaceOnHud(GameObject* o, HudRow row, HudSide side, Image* cover) {
    if (!o) return;
    auto* p = o->AddComponent<HudPlace>();
    p->row = row;
    p->side = side;
    p->cover = cover;
}

namespace {
// What the HUD's own parts were built with, put back before each layout.
struct Built {
    GameObject* o;
    Vec2 position, scale;
    Image* image;
    Vec2 imageSize;
    float radius;
    Label* label;
    float fontSize, maxWidth, minFontSize;
    Button* button;
    Vec2 buttonSize;
};

// Lays the HUD's own rows out again at the interface scale: the level and money cards and the
// earnings row from the top, the bottom bar (two lines from 110 %, taking the view switch) from the
// bottom. Below 100 % every part shrinks towards its edge of the screen.
class HudScaler : public Component {
  public:
    void Update(float) override {
        if (applied_ != InterfaceScale() || (label_ && label_->text != labelText_)) Apply();
        // Above 100 % the stand's drawer reaches over the earnings row: the meter steps aside, as
        // the door does.
        const bool away = applied_ > 1 && PanelShown("salesStandUI");
        if (meter_ && meter_->activeSelf() == away) meter_->SetActive(!away);
    }
    void Start() override { Apply(); }

  private:
    float applied_ = -1;
    // The meter's label, measured for the room it leaves the amount: laid out again in another language.
    Label* label_ = nullptr;
    std::string labelText_;
    std::vector<Built> built_;
    GameObject* level_ = nullptr;
    GameObject* money_ = nullptr;
    GameObject* meter_ = nullptr;
    GameObject* remeasure_ = nullptr;
    GameObject* view_ = nullptr;
    GameObject* bar_ = nullptr;

    void Remember() {
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            Built b{g,
                    g->transform.localPosition,
                    g->transform.localScale,
                    g->GetComponent<Image>(),
                    {},
                    0,
                    g->GetComponent<Label>(),
                    0,
                    0,
                    0,
                    g->GetComponent<Button>(),
                    {}};
            if (b.image) b.imageSize = b.image->size, b.radius = b.image->cornerRadius;
            if (b.label) b.fontSize = b.label->fontSize, b.maxWidth = b.label->maxWidth;
            if (b.label) b.minFontSize = b.label->minFontSize;
            if (b.button) b.buttonSize = b.button->size;
            built_.push_back(b);
            for (GameObject* c : g->children()) walk(c);
        };
        for (GameObject* c : gameObject->children()) walk(c);
        level_ = gameObject->FindChild("LevelCard");
        money_ = gameObject->FindChild("MoneyCard");
        meter_ = gameObject->FindChild("EarningsBtn");
        remeasure_ = gameObject->FindChild("RemeasureText");
        view_ = gameObject->FindChild("ItemViewBtn");
        bar_ = gameObject->FindChild("BottomBar");
        if (meter_) label_ = LabelOf(meter_->FindChild("EarningsLabel"));
    }

    void Restore() {
        for (const Built& b : built_) {
            // The dollar label's pulse owns its scale.
            if (!b.o->GetComponent<Animator>()) b.o->transform.localScale = b.scale;
            b.o->transform.localPosition = b.position;
            if (b.image) b.image->size = b.imageSize, b.image->cornerRadius = b.radius;
            if (b.label) {
                b.label->fontSize = b.fontSize;
                b.label->maxWidth = b.maxWidth;
                b.label->minFontSize = b.minFontSize;
            }
            if (b.button) b.button->size = b.buttonSize;
        }
    }

    void Apply() {
        if (built_.empty()) Remember();
        const float s = InterfaceScale();
        applied_ = s;
        if (label_) labelText_ = label_->text;
        Restore();
        // Over the bar, which is built after it, when it joins the bar's cells.
        if (view_) SetSortingOrder(view_, s > 1 ? layer::kHud + 1 : layer::kHud);
        if (s == 1) return;
        const HudRows r = RowsAt(s);
        auto place = [](GameObject* o, Vec2 at, float scale) {
            if (!o) return;
            o->transform.localPosition = at;
            o->transform.localScale = {scale, scale};
        };
        if (s < 1) {
            // Everything shrinks towards the middle and its edge of the screen, as it was.
            for (GameObject* o : {level_, money_})
                if (o) place(o, {o->transform.localPosition.x * s, r.topCardsY}, s);
            for (GameObject* o : {meter_, remeasure_, view_})
                if (o) place(o, {o->transform.localPosition.x * s, r.earningsY}, s);
            place(bar_, {0, r.barY}, s);
            return;
        }
        GrowCards(s, r);
        GrowEarnings(s, r);
        GrowBar(s, r);
    }

    static void Set(GameObject* o, Vec2 at) {
        if (o) o->transform.localPosition = at;
    }
    static void Size(GameObject* o, Vec2 size) {
        if (auto* im = o ? o->GetComponent<Image>() : nullptr) im->size = size;
    }
    static Label* LabelOf(GameObject* o) { return o ? o->GetComponent<Label>() : nullptr; }

    // The cards keep their width (they share the screen's) and grow in height; their pictures and
    // texts grow with the scale, a long number shrinking back towards its size at 100 % to fit.
    void GrowCards(float s, const HudRows& r) {
        if (level_) {
            level_->transform.localPosition.y = r.topCardsY;
            Size(level_, {340, r.topCardsHeight});
            const float left = -170 + 14;
            GameObject* icon = level_->FindChild("ExpIcon");
            Set(icon, {left + 26 * s, 42 * s});
            Size(icon, {52 * s, 52 * s});
            if (Label* l = LabelOf(level_->FindChild("LevelText"))) {
                const float x = left + 60 * s;
                l->gameObject->transform.localPosition = {x, 42 * s};
                l->fontSize = 36 * s;
                l->maxWidth = 170 - 14 - x;
                l->minFontSize = 36;
            }
            // The goals book's button (a target of 88 already) leaves the level's line to it and
            // goes down to the corner beside the experience.
            if (GameObject* book = level_->FindChild("GoalBookBtn"))
                book->transform.localPosition.y = -42 * s;
            if (GameObject* bar = level_->FindChild("ExpBar")) {
                Size(bar, {300, 22 * s});
                bar->GetComponent<Image>()->cornerRadius = 11 * s;
                if (GameObject* fill = bar->FindChild("Fill")) {
                    Size(fill, {300, 22 * s});
                    fill->GetComponent<Image>()->cornerRadius = 11 * s;
                }
            }
            if (Label* l = LabelOf(level_->FindChild("ExpText"))) {
                l->gameObject->transform.localPosition = {0, -46 * s};
                l->fontSize = 24 * s;
                l->maxWidth = 2 * (122 - 44 - 6);  // clear of the book's button
                l->minFontSize = 24;
            }
        }
        if (money_) {
            money_->transform.localPosition.y = r.topCardsY;
            Size(money_, {340, r.topCardsHeight});
            for (const char* part : {"Dollar", "Gold"}) {
                const float up = std::string(part) == "Dollar" ? 1.f : -1.f;
                const std::string p = part;
                GameObject* well = money_->FindChild(p + "Well");
                Set(well, {14, up * 36 * s});
                Size(well, {290, 58 * s});
                if (well) well->GetComponent<Image>()->cornerRadius = 29 * s;
                GameObject* icon = money_->FindChild(p + "Icon");
                Set(icon, {-158 + 30 * s, up * 36 * s});
                Size(icon, {60 * s, 60 * s});
                if (Label* l = LabelOf(money_->FindChild(p + "Text"))) {
                    const float x = -158 + 70 * s;
                    l->gameObject->transform.localPosition = {x, up * 36 * s - 2};
                    l->fontSize = 34 * s;
                    l->maxWidth = 159 - 12 - x;
                }
            }
        }
    }

    // The door grows at the left end (it places itself); the view switch has gone to the bottom
    // bar, and the meter takes the rest of the row.
    void GrowEarnings(float s, const HudRows& r) {
        const float left = -kHalfWidth + 102 * s + 20, right = kHalfWidth - 8;
        const float width = right - left, centre = (left + right) / 2;
        if (meter_) {
            meter_->transform.localPosition = {centre, r.earningsY};
            Size(meter_, {width, r.earningsHeight});
            meter_->GetComponent<Image>()->cornerRadius = r.earningsHeight / 2;
            meter_->GetComponent<Button>()->size = {width, std::max(r.earningsHeight, 88.f)};
            GameObject* coin = meter_->FindChild("CoinIcon");
            Set(coin, {-width / 2 + 34 * s, 0});
            Size(coin, {48 * s, 48 * s});
            float used = 66 * s;
            if (Label* l = LabelOf(meter_->FindChild("EarningsLabel"))) {
                l->gameObject->transform.localPosition = {-width / 2 + 66 * s, 0};
                l->fontSize = 26 * s;
                used += MeasureTextWidth(l->text, l->fontSize, l->face) + 16 * s;
            }
            if (Label* v = LabelOf(meter_->FindChild("EarningsPerSecondText"))) {
                v->gameObject->transform.localPosition = {width / 2 - 24 * s, 0};
                v->fontSize = 28 * s;
                v->maxWidth = std::max(120.f, width - used - 24 * s);
                v->minFontSize = 20;
            }
        }
        if (remeasure_) {
            remeasure_->transform.localPosition = {centre, r.earningsY};
            Size(remeasure_, {width - 28, 64 * s});
            remeasure_->GetComponent<Image>()->cornerRadius = 32 * s;
            if (Label* l = LabelOf(remeasure_->FindChild("RemeasureLabel"))) {
                l->fontSize = 24 * s;
                l->maxWidth = width - 60;
                l->minFontSize = 20;
            }
        }
    }

    // Two lines of four cells: the six buttons and the view switch, each grown by the scale as far
    // as its cell allows.
    void GrowBar(float s, const HudRows& r) {
        if (!bar_) return;
        bar_->transform.localPosition = {0, r.barY};
        Size(bar_, {712, r.barHeight});
        std::vector<GameObject*> cells;
        for (GameObject* c : bar_->children())
            if (c->GetComponent<Button>()) cells.push_back(c);
        if (view_) cells.push_back(view_);
        const float lower = -kHalfHeight + 76 * s, upper = lower + kLinePitch * s;
        for (int i = 0; i < int(cells.size()); ++i) {
            const int line = i / kCellsPerLine, inLine = i % kCellsPerLine;
            const int count = std::min(kCellsPerLine, int(cells.size()) - line * kCellsPerLine);
            const float x = (inLine - (count - 1) / 2.f) * kCell;
            const float y = line == 0 ? upper : lower;
            GameObject* c = cells[i];
            const Button* b = c->GetComponent<Button>();
            const float g = std::min(s, (kCell - 6) / b->size.x);
            // The bar's buttons hang under the bar; the view switch under the HUD.
            const Vec2 at = c == view_ ? Vec2{x, y} : Vec2{x, y - r.barY};
            c->transform.localPosition = at;
            c->transform.localScale = {g, g};
        }
    }
};
}  // namespace

void FollowInterfaceScale(GameObject* hud) {
    if (hud) hud->AddComponent<HudScaler>();
}

}  // namespace ui
