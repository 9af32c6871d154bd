/*
 * Shows the short text that rises and fades beside a sale, using pooled objects. The controller's
 * three Create functions differ only in pool and layer: the shared Create takes a text from the
 * pool, puts it under the tagged layer, fills in its lines and activates it last. Activation
 * starts FloatingText's own cycle, in which OnEnable schedules the return and notes the starting
 * place, Update animates from there, and DestroyObj gives the object back under poolItemName. The
 * templates for the pools are built by MakeText, and the console reaches the same functions by
 * object name.
 */
#include "selling/FloatingText.h"

#include <algorithm>
#include <string_view>

#include "core/Links.h"
#include "core/World.h"
#include "flow/Prefabs.h"
#include "platform/Reflect.h"
#include "ui/Statuses.h"
#include "ui/Widgets.h"

// ---- FloatingText ----

void FloatingText::OnEnable() {
    // One showing, one return, 3 s later.
    returnCall_ = Engine::Get().Invoke(this, kLifetime, [this] { DestroyObj(); });
    age_ = 0;
    // Update places the text relative to this point, so the object must already be in position
    // when it is enabled.
    start_ = gameObject->transform.localPosition;
    // Base colours are taken once only. Update writes faded values into the labels, so reading
    // them again on a reused text would pick up an alpha near 0.
    if (!haveColors_) {
        if (dollarText) dollarColor_ = dollarText->color;
        if (expText) expColor_ = expText->color;
        haveColors_ = true;
    }
    // Applies the first frame's look at once, so a reused text does not appear faded out as its
    // last showing ended.
    Update(0);
}

void FloatingText::OnDisable() {}

// Position, alpha and scale are all computed from the age and the stored base values, so nothing
// accumulates between frames. At 1.5 s, t is 0.5 and ease 0.75, which puts the text 52.5 up with
// the default rise of 70; at 2.4 s, t is 0.8 and alpha 0.5. The labels grow from 0.75 to full size
// in the first 0.15 s.
void FloatingText::Update(float dt) {
    age_ += dt;
    const float t = std::clamp(age_ / float(kLifetime), 0.f, 1.f);
    // Rise quickly at first, then drift; fade out over the last 40 %.
    const float ease = 1 - (1 - t) * (1 - t);
    gameObject->transform.localPosition = {start_.x, start_.y + rise * ease};
    const float alpha = t < 0.6f ? 1.f : std::max(0.f, 1 - (t - 0.6f) / 0.4f);
    const float pop = age_ < 0.15f ? 0.75f + 0.25f * (age_ / 0.15f) : 1.f;
    for (auto [label, base] : {std::pair{dollarText, dollarColor_}, std::pair{expText, expColor_}}) {
        if (!label) continue;
        label->color = base;
        label->color.a = base.a * alpha;
        label->gameObject->transform.localScale = {pop, pop};
    }
}

void FloatingText::SetDollarColor(Color c) {
    // Setting haveColors_ makes OnEnable skip its own capture, so the experience line's colour has
    // to be saved here first or it would be drawn with an unset base.
    if (!haveColors_ && expText) expColor_ = expText->color;
    haveColors_ = true;
    dollarColor_ = c;
    if (dollarText) dollarText->color = c;
}

void FloatingText::SetDollarText(const std::string& text) {
    if (dollarText) dollarText->text = text;
}

void FloatingText::SetExpText(const std::string& text) {
    if (expText) expText->text = text;
}

void FloatingText::DestroyObj() {
    links::PushToPool(poolItemName, gameObject);
}

// ---- FloatingTextController ----

namespace {
// A text under a screen-space layer (the customers' texts over the stand's drawer) is drawn and
// placed in screen space with it.
void SetScreenSpace(GameObject* o, bool screen) {
    // The flag is held per object, so the labels below the root need it as well.
    o->screenSpace = screen;
    for (GameObject* c : o->children()) SetScreenSpace(c, screen);
}

void Create(const char* poolName, const char* layerTag, const std::string& dollarText,
            const std::string& expText, GameObject* location) {
    // Checked before the pool is touched, so a missing seller takes no text out of it.
    if (!location) return;
    GameObject* text = links::PopFromPool(poolName);
    if (!text) return;
    Engine& e = Engine::Get();
    FloatingTextController::canvas = e.FindWithTag(layerTag);
    const Vec2 kept = text->WorldPosition();
    text->SetParent(FloatingTextController::canvas);
    SetScreenSpace(text, FloatingTextController::canvas && FloatingTextController::canvas->screenSpace);
    text->SetWorldPosition(kept);
    const Vec2 p = location->WorldPosition();
    text->SetWorldPosition({p.x + kFloatingTextOffset * world::kWorldUnit, p.y});
    text->transform.localScale = {1, 1};
    if (auto* ft = text->GetComponent<FloatingText>()) {
        if (ft->dollarText) {
            // A critical sale is told by its size and its "!!" as well as its colour.
            const bool critical = std::string_view(poolName) == "CriDollarText";
            ft->dollarText->text = ui::status::SaleText(dollarText, critical);
            // Set at every showing, so a reused text follows the palette chosen now.
            ft->SetDollarColor(ui::status::SaleColor(critical));
        }
        if (ft->expText) ft->expText->text = "+EXP " + expText;
    }
    // Must stay last: OnEnable reads the local position as the start of the rise, and an earlier
    // call would animate from the old place.
    text->SetActive(true);
}
}  // namespace

void FloatingTextController::CreateDollarFloatingText(const std::string& dollarText,
                                                      const std::string& expText, GameObject* location) {
    Create("DollarText", "Canvas", dollarText, expText, location);
}

void FloatingTextController::CreateCriDollarFloatingText(const std::string& dollarText,
                                                         const std::string& expText, GameObject* location) {
    Create("CriDollarText", "Canvas", dollarText, expText, location);
}

void FloatingTextController::CreateQ_DollarFloatingText(const std::string& dollarText,
                                                        const std::string& expText, GameObject* location) {
    Create("Q_DollarText", "QCanvas", dollarText, expText, location);
}

// ---- templates ----

namespace {
struct TextLook {
    float dollarSize, expSize;
    Color dollarColor;
    // Looks given with three values keep this order; the drawer's text passes a fourth to be drawn
    // above its layer.
    int order = world::order::kFloatingText;
};

GameObject* MakeText(Engine& e, const std::string& poolName, const TextLook& look) {
    GameObject* root = e.CreateObject(poolName);
    auto* ft = root->AddComponent<FloatingText>();
    // DestroyObj returns the object to the pool of this name, so it has to equal the name Create
    // takes it from.
    ft->poolItemName = poolName;
    // The lines end at the text's own place and run leftwards, back over the seller: the end of a
    // line sells at the building's right edge, where a centred text would leave the screen.
    auto line = [&](const char* name, float y, float size, Color color) {
        GameObject* o = e.CreateObject(name, root);
        o->transform.localPosition = {0, y};
        auto* l = o->AddComponent<Label>();
        l->align = TextAlign::Right;
        l->fontSize = size;
        l->color = color;
        l->face = FontFace::Title;
        // Dollar sizes 35, 38 and 46 get the thicker outline; the critical text's experience line,
        // at exactly 32, still gets 3.
        l->outlineWidth = size > 32 ? 4.f : 3.f;
        l->outlineColor = Color::Hex(0x3a2412);
        l->sortingOrder = look.order;
        return l;
    };
    // Offsets scale with the font so the lines stay apart: sizes 35 and 27 put the dollars at
    // 19.25 above the root and the experience at 16.2 below.
    ft->dollarText = line("DollarText", look.dollarSize * 0.55f, look.dollarSize, look.dollarColor);
    ft->expText = line("ExpText", -look.expSize * 0.6f, look.expSize, Color::Hex(0x7cc6f2));
    return root;
}
}  // namespace

GameObject* MakeDollarText(Engine& e) {
    // The dollar colour here is only the template's; Create replaces it at each showing.
    return MakeText(e, "DollarText", {35, 27, Color::Hex(0xf5c84c)});
}

GameObject* MakeCriDollarText(Engine& e) {
    return MakeText(e, "CriDollarText", {46, 32, Color::Hex(0xff5a1f)});
}

GameObject* MakeQ_DollarText(Engine& e) {
    // Over the stand's drawer, where the customers pay.
    return MakeText(e, "Q_DollarText", {38, 28, Color::Hex(0xf5c84c), ui::layer::kDrawer + 5});
}

BW_PREFAB("DollarText") {
    return MakeDollarText(e);
}
BW_PREFAB("CriDollarText") {
    return MakeCriDollarText(e);
}
BW_PREFAB("Q_DollarText") {
    return MakeQ_DollarText(e);
}

BW_REFLECT(FloatingText) {
    r.field("dollarText", &FloatingText::dollarText);
    r.field("expText", &FloatingText::expText);
    r.field("poolItemName", &FloatingText::poolItemName);
    r.op("SetDollarText", &FloatingText::SetDollarText);
    r.op("SetExpText", &FloatingText::SetExpText);
    r.op("DestroyObj", &FloatingText::DestroyObj);
}

namespace {
// The console names the seller by its object name.
void CreateAt(void (*create)(const std::string&, const std::string&, GameObject*), const std::string& d,
              const std::string& x, const std::string& objectName) {
    // If no object is found, the null location makes Create return without showing anything.
    create(d, x, Engine::Get().Find(objectName));
}
void ConsoleDollar(std::string d, std::string x, std::string at) {
    CreateAt(&FloatingTextController::CreateDollarFloatingText, d, x, at);
}
void ConsoleCri(std::string d, std::string x, std::string at) {
    CreateAt(&FloatingTextController::CreateCriDollarFloatingText, d, x, at);
}
void ConsoleQ(std::string d, std::string x, std::string at) {
    CreateAt(&FloatingTextController::CreateQ_DollarFloatingText, d, x, at);
}
}  // namespace

BW_REFLECT(FloatingTextController) {
    // These ops keep the controller's names but take the seller's object name where the C++
    // functions take a pointer.
    r.staticOp("CreateDollarFloatingText", &ConsoleDollar);
    r.staticOp("CreateCriDollarFloatingText", &ConsoleCri);
    r.staticOp("CreateQ_DollarFloatingText", &ConsoleQ);
}
