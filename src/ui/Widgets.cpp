/*
 * Builds interface objects out of nodes: the small builders hang a node under a parent, attach a
 * picture or label and return that component, and the larger ones are stacked from them, as a
 * panel is from cards, a keyed title and an icon button. Drawing order is copied from the nearest
 * ancestor at build time, so a parent needs its order before its content is added. The interface
 * scale and the colour-safe flag are shared state behind their setters. A popping panel reads the
 * scale whenever it sizes its card, so a new scale shows at the next opening.
 */
#include "ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/Animation.h"
#include "ui/Localization.h"

namespace ui {
namespace {
// What a card may cover of the 720 x 1280 screen, a margin left around it.
constexpr Vec2 kScreenRoom{700, 1240};
}  // namespace

GameObject* Canvas(Engine& e) {
    if (GameObject* c = e.FindWithTag("UICanvas")) return c;
    GameObject* c = e.CreateObject("UICanvas");
    // The lookup above goes by tag, not by name; without this every call would make another
    // canvas.
    c->tag = "UICanvas";
    c->screenSpace = true;
    return c;
}

GameObject* WorldCanvas(Engine& e) {
    if (GameObject* c = e.FindWithTag("Canvas")) return c;
    GameObject* c = e.CreateObject("Canvas");
    c->tag = "Canvas";
    return c;
}

namespace {
// New pictures and labels join the layer of what they are put on, so content added to a panel's card
// draws with the card rather than under the panel's dimmed background.
int InheritedOrder(GameObject* o) {
    // The search starts at the object itself and climbs until it meets a picture or a label,
    // picture first. A label on a bare node inside a card of order 100 gets 100; with no parent,
    // or nothing drawn above, the result is 0.
    for (; o; o = o->parent()) {
        if (auto* im = o->GetComponent<Image>()) return im->sortingOrder;
        if (auto* l = o->GetComponent<Label>()) return l->sortingOrder;
    }
    return 0;
}
}  // namespace

GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* o = Engine::Get().CreateObject(name, parent);
    // Screen or world space passes down from the parent at creation; a node without a parent
    // counts as screen space.
    o->screenSpace = parent ? parent->screenSpace : true;
    o->transform.localPosition = pos;
    return o;
}

Label* Text(GameObject* parent, const std::string& name, Vec2 pos, const std::string& text, float size,
            Color color, TextAlign align, FontFace face) {
    GameObject* o = Node(parent, name, pos);
    auto* l = o->AddComponent<Label>();
    l->sortingOrder = InheritedOrder(parent);
    l->text = text;
    l->fontSize = size;
    l->color = color;
    l->align = align;
    l->face = face;
    return l;
}

Label* KeyedText(GameObject* parent, const std::string& name, Vec2 pos, const std::string& key, float size,
                 Color color, TextAlign align, FontFace face) {
    Label* l = Text(parent, name, pos, key, size, color, align, face);
    // The key serves as the starting text too, so the label is not blank before this component
    // first sets it.
    l->gameObject->AddComponent<LocallzedText>()->key = key;
    return l;
}

Image* Card(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color, float radius,
            Color edge, float edgeWidth) {
    GameObject* o = Node(parent, name, pos);
    auto* im = o->AddComponent<Image>();
    im->sortingOrder = InheritedOrder(parent);
    im->size = size;
    im->color = color;
    im->cornerRadius = radius;
    im->outlineColor = edge;
    im->outlineWidth = edgeWidth;
    return im;
}

Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite) {
    GameObject* o = Node(parent, name, pos);
    auto* im = o->AddComponent<Image>();
    im->sortingOrder = InheritedOrder(parent);
    im->size = size;
    im->sprite = sprite;
    return im;
}

Button* TextButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
                   std::function<void()> onClick, ButtonStyle style, float textSize) {
    Color fill = style == ButtonStyle::Primary     ? palette::kAccent
                 : style == ButtonStyle::Secondary ? palette::kBlue
                 : style == ButtonStyle::Danger    ? palette::kRed
                                                   : palette::kCard;
    Color textColor = style == ButtonStyle::Plain ? palette::kText : palette::kTextLight;
    // The corner radius is half the height, capped at 28: a button 40 high gets 20 and fully round
    // ends, one 88 high gets 28.
    Image* bg = Card(parent, name, pos, size, fill, std::min(size.y / 2, 28.f), palette::kOutline, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    b->size = size;
    b->onClick = std::move(onClick);
    // An empty key leaves the button without a caption node, so the caller can put its own content
    // on it.
    if (!key.empty()) {
        Label* l = KeyedText(bg->gameObject, "Caption", {0, 0}, key, textSize, textColor, TextAlign::Center,
                             FontFace::Title);
        l->maxWidth = size.x - 16;
    }
    return b;
}

Button* IconButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& sprite, std::function<void()> onClick) {
    Image* im = Picture(parent, name, pos, size, sprite);
    auto* b = im->gameObject->AddComponent<Button>();
    b->size = size;
    b->onClick = std::move(onClick);
    return b;
}

Image* Bar(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, Color back) {
    Image* bg = Card(parent, name, pos, size, back, size.y / 2, palette::kOutline, 2);
    // The fill lies over the whole back and starts empty. The caller gets the fill; the back is
    // its parent.
    Image* f = Card(bg->gameObject, "Fill", {0, 0}, size, fill, size.y / 2, Color::Clear(), 0);
    f->fillAmount = 0;
    return f;
}

namespace {
// Every panel comes up with a short eased pop of its card and a fade of the dim behind it, unless
// it has motions of its own (an animator on its root or card) or motion is reduced.
class PanelPop : public Component {
  public:
    static constexpr float kSeconds = 0.16f;
    GameObject* card = nullptr;
    Image* dim = nullptr;
    // The dim's full alpha, kept apart because Apply overwrites the alpha in the picture's colour.
    float dimAlpha = 1;
    // Seconds into the pop; negative means none is running and Update does nothing.
    float t = -1;
    void OnEnable() override {
        t = -1;
        // With no pop to play, the panel goes straight to its end state, which still gives the
        // card its interface scale.
        if (!card || Animator::Instant() || gameObject->GetComponent<Animator>() ||
            card->GetComponent<Animator>())
            return Apply(1);
        t = 0;
        Apply(0);
    }
    // A panel hidden halfway through its pop is left at full size and full dim.
    void OnDisable() override { Apply(1); }
    void Update(float dt) override {
        if (t < 0) return;
        t += dt;
        const float u = std::min(1.f, t / kSeconds);
        Apply(u);
        if (u >= 1) t = -1;
    }

  private:
    void Apply(float u) {
        // Halfway, u = 0.5 gives e = 0.875: the card stands at 0.99 of its base scale and the dim
        // at 0.925 of its alpha.
        const float e = 1 - (1 - u) * (1 - u) * (1 - u);  // ease out
        if (card) {
            const auto* im = card->GetComponent<Image>();
            const float base = PanelScale(im ? im->size : Vec2{});
            card->transform.localScale = Vec2{1, 1} * base * (0.92f + 0.08f * e);
        }
        if (dim) dim->color.a = dimAlpha * (0.4f + 0.6f * e);
    }
};
}  // namespace

Panel MakePanel(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& titleKey,
                std::function<void()> onClose, Vec2 cardPos) {
    Panel p;
    p.root = Node(parent, name);
    auto* dim = p.root->AddComponent<Image>();
    dim->size = {720, 1280};
    dim->color = palette::kDim;
    dim->raycastTarget = true;
    // The orders are set outright, whatever the parent's: dim, card and band share 100, the title
    // gets 101 and the close button 102, so a long title cannot cover the button.
    dim->sortingOrder = 100;
    Image* card = Card(p.root, "Card", cardPos, cardSize, palette::kCard, 32, palette::kOutline, 4);
    card->sortingOrder = 100;
    card->raycastTarget = true;
    p.card = card->gameObject;
    // A header band in the card's top.
    Image* band = Card(p.card, "Header", {0, cardSize.y / 2 - 52}, {cardSize.x - 24, 80}, palette::kGold, 24,
                       Color::Clear(), 0);
    band->sortingOrder = 100;
    p.title = KeyedText(p.card, "Title", {0, cardSize.y / 2 - 52}, titleKey, 36, palette::kOutline,
                        TextAlign::Center, FontFace::Title);
    p.title->sortingOrder = 101;
    // Centred 40 in from the corner and 88 wide, the button reaches 4 past the card's top and
    // right edges.
    p.close = IconButton(p.card, "CloseBtn", {cardSize.x / 2 - 40, cardSize.y / 2 - 40}, {88, 88},
                         "assets/art/ui/btn_close.svg", std::move(onClose));
    p.close->gameObject->GetComponent<Image>()->sortingOrder = 102;
    auto* pop = p.root->AddComponent<PanelPop>();
    pop->card = p.card;
    pop->dim = dim;
    // Must follow the dim's colouring above, since the pop scales from this alpha.
    pop->dimAlpha = dim->color.a;
    p.root->SetActive(false);
    return p;
}

Animator* CardMotion(GameObject* root, GameObject* card, const std::string& openTrigger,
                     const std::string& closeTrigger) {
    // An animator on the card also makes PanelPop skip its own pop, so the two do not fight over
    // the card's scale.
    auto* a = card->AddComponent<Animator>();
    Animator::Clip open;
    open.duration = 0.2f;
    open.apply = [root, card](float u) {
        // The root is shown on the clip's first step, at u exactly 0, before the card grows from
        // 0.85.
        if (u == 0) root->SetActive(true);
        const float e = 1 - (1 - u) * (1 - u);
        card->transform.localScale = Vec2{1, 1} * (0.85f + 0.15f * e);
    };
    open.onEnd = [card] { card->transform.localScale = {1, 1}; };
    Animator::Clip close;
    close.duration = 0.15f;
    close.apply = [card](float u) { card->transform.localScale = Vec2{1, 1} * (1 - 0.15f * u); };
    close.onEnd = [root, card] {
        // The close clip ends at 0.85, so full size is restored before hiding and the next showing
        // does not start from a shrunken card.
        card->transform.localScale = {1, 1};
        root->SetActive(false);
    };
    a->AddClip(openTrigger, open);
    a->AddClip(closeTrigger, close);
    return a;
}

std::vector<GameObject*> Stars(GameObject* parent, const std::string& name, Vec2 pos, float size) {
    std::vector<GameObject*> stars;
    for (int i = 0; i < 3; ++i) {
        // The stars stand 1.1 sizes apart around pos: at size 40 their centres are at -44, 0 and
        // +44. Names end in 1 to 3.
        Image* s = Picture(parent, name + std::to_string(i + 1), {pos.x + (i - 1) * size * 1.1f, pos.y},
                           {size, size}, "assets/art/fx/star.svg");
        stars.push_back(s->gameObject);
    }
    return stars;
}

void ShowGrade(const std::vector<GameObject*>& stars, int n) {
    // All go off first, so a drop from three stars to one leaves no old ones lit.
    for (auto* s : stars) s->SetActive(false);
    if (n < 1 || n > 3) return;
    for (int i = 0; i < n && i < int(stars.size()); ++i) stars[i]->SetActive(true);
}

// Every order below root is overwritten with the same value, so steps such as a panel's 100, 101
// and 102 collapse and the hierarchy alone decides what is on top. Content added later inherits
// the new order.
void SetSortingOrder(GameObject* root, int order) {
    for (auto& c : root->Components()) {
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->sortingOrder = order;
        else if (auto* l = dynamic_cast<Label*>(c.get()))
            l->sortingOrder = order;
        else if (auto* pe = dynamic_cast<ParticleEffect*>(c.get()))
            pe->sortingOrder = order;
    }
    for (GameObject* ch : root->children()) SetSortingOrder(ch, order);
}

namespace {
float interfaceScale = 1;
bool colourSafe = false;
}  // namespace

bool ColourSafe() {
    return colourSafe;
}

void SetColourSafe(bool on) {
    colourSafe = on;
}

float InterfaceScale() {
    return interfaceScale;
}

void SetInterfaceScale(float scale) {
    interfaceScale = scale;
    // Screen text is told of each change here, so the scale should be changed through this setter
    // only.
    SetScreenTextShrink(scale);
}

float PanelScale(Vec2 cardSize) {
    const float s = interfaceScale;
    // Scales up to 1 pass through unfitted, as does any scale for a card without a real size,
    // which also avoids dividing by zero.
    if (s <= 1 || cardSize.x <= 0 || cardSize.y <= 0) return s;
    const float fit = std::min(kScreenRoom.x / cardSize.x, kScreenRoom.y / cardSize.y);
    // At scale 1.5 a 620 x 640 card fits 700 / 620 = 1.13 times, so it shows at 1.13. A card 800
    // wide would fit only 0.875 times, but is held at 1.
    return std::max(1.f, std::min(s, fit));
}

}  // namespace ui

GameObject* BuildLoadingBackdrop(GameObject* parent, bool withCard) {
    // The root has no picture of its own, so its pieces inherit one order from above it and draw
    // in the order they are added: the sky has to come first and the card last.
    GameObject* root = ui::Node(parent, "Backdrop");
    Image* sky = ui::Picture(root, "Sky", {0, 0}, {720, 1280}, "assets/art/building/sky.svg");
    sky->raycastTarget = true;  // nothing below is tappable while it shows
    ui::Picture(root, "Ground", {0, -560}, {720, 200}, "assets/art/building/ground.svg");
    ui::Picture(root, "Logo", {0, 420}, {440, 300}, "assets/art/ui/logo.svg");
    if (!withCard) return root;
    Image* card = ui::Card(root, "Card", {0, -110}, {620, 640}, palette::kCard, 36, palette::kOutline, 4);
    // The result here is the card, not the root; to hide or remove the whole backdrop, go through
    // its parent.
    return card->gameObject;
}
