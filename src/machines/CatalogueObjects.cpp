#include "machines/CatalogueObjects.h"

#include <string>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/World.h"
#include "flow/Items.h"
#include "flow/Prefabs.h"
#include "flow/Rails.h"
#include "machines/FountainController.h"
#include "machines/KneaderController.h"
#include "machines/MachineCommon.h"
#include "machines/OvenController.h"
#include "machines/Producers.h"
#include "machines/WindController.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "selling/SalesStandManager.h"
#include "ui/Widgets.h"

namespace {
using namespace slotlook;

// Converts building units of the slot into the local units of an object placed at `pos` with
// `scale`, so parts can be laid out where they must be seen whatever the kind's placement.
struct SlotFrame {
    Vec2 pos, scale;
    Vec2 Local(Vec2 bu) const { return {(bu.x - pos.x) / scale.x, (bu.y - pos.y) / scale.y}; }
    Vec2 Size(Vec2 bu) const { return {bu.x / scale.x, bu.y / scale.y}; }
};

// The centre of items riding a rail.
constexpr float kRideY = kBeltTop + itemlook::kRadius / world::kBuildingUnit;
// Kneaders, ovens and fountains act on an item once it is well inside the opening at their foot
// (x 40..88 of the 128 box); products come out in the right half of that opening, clear of the
// next cell.
constexpr float kIntakeWidth = 10;
constexpr float kOutletX = 17;

GameObject* Child(GameObject* parent, const std::string& name, Vec2 local = {}) {
    GameObject* o = Engine::Get().CreateObject(name, parent);
    o->transform.localPosition = local;
    return o;
}

// A child whose own units are building units again (labels and badges keep their size on
// every kind, whatever the kind's placement scale).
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
                 Color color, TextAlign align = TextAlign::Center) {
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

std::string ItemPicture(const std::string& name) {
    return content::Items().Sprite(name);
}

void FillRecord(MachineStatus* ms, const CatalogueEntry& e) {
    ms->isRail = e.isRail;
    ms->objName = e.name;
    ms->machineName = e.machineName;
    ms->engName = e.engName;
    ms->info = e.info;
    ms->engInfo = e.engInfo;
    ms->abilInfo = e.abilInfo;
    ms->engAbilInfo = e.engAbilInfo;
    ms->grade = e.grade;
    ms->sellPrice = e.sellPrice;
    ms->machineSprite = e.sprite;
    ms->speed = e.speed;
    ms->defaultSpeed = e.defaultSpeed;
    ms->productionItemName = e.productionItemName;
    ms->maxDurability = e.maxDurability;
    ms->currentDurability = e.currentDurability;
    ms->equipSlotNumber = MachineStatus::kNotPlaced;
}

// ---- rails -----------------------------------------------------------------------------------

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

void BuildRail(GameObject* root, const CatalogueEntry& e, const SlotFrame& f) {
    auto* rc = root->AddComponent<RailController>();
    rc->exp = e.rail.exp;
    rc->defaultRail = e.rail.defaultRail;
    if (e.behaviour == Behaviour::DownRail) {
        // The moving part rises and sinks between local heights 0 and 2 of a frame whose unit is
        // 10 building units: from 10 below the ordinary rail line to 10 above it, starting on it.
        constexpr float kLiftUnit = 10;
        GameObject* lift = Child(root, "Lift", {0, 0});
        lift->transform.localScale = {kLiftUnit / f.scale.x, kLiftUnit / f.scale.y};
        float startHeight = (kRailY - f.pos.y) / kLiftUnit;
        GameObject* belt = Child(lift, "Belt", {0, startHeight});
        AddRailBody(belt, {kLiftUnit, kLiftUnit}, e);
        belt->AddComponent<RailBody>()->railController = rc;
        belt->AddComponent<UpDownRail>();
        return;
    }
    AddRailBody(root, f.scale, e);
    if (e.behaviour == Behaviour::RotatingRail) root->AddComponent<RotatingRail>();
}

// ---- machines --------------------------------------------------------------------------------

float PictureSide(const CatalogueEntry& e) {
    switch (e.behaviour) {
        case Behaviour::Pillar:
            return 100;
        case Behaviour::Fountain:
            return 102;
        case Behaviour::Wind:
            return e.grade == 1 ? 90 : 98;
        case Behaviour::SalesStand:
            return 98;
        default:
            return 94;
    }
}

WorkAnimation* AddPicture(GameObject* root, const CatalogueEntry& e, const SlotFrame& f, bool animated) {
    float side = PictureSide(e);
    // Feet (y 114 of the 128 box) on the rail line.
    float centreY = kFeetY + side * (114.f - 64.f) / 128.f;
    GameObject* pic = Child(root, "Picture", f.Local({f.pos.x, centreY}));
    auto* sr = pic->AddComponent<SpriteRenderer>();
    sr->sprite = e.sprite;
    sr->size = f.Size({side, side});
    sr->sortingOrder = world::order::kMachine;
    if (!animated) return nullptr;
    auto* anim = pic->AddComponent<WorkAnimation>();
    anim->length = e.loopSeconds > 0 ? e.loopSeconds : 2.f;
    anim->eventTime = anim->length * 0.6f;
    anim->bobAmount = 0.035f;
    return anim;
}

float PictureTop(const CatalogueEntry& e) {
    return kFeetY + PictureSide(e) * 0.82f;
}

void AddDurability(GameObject* root, MachineStatus* ms, const CatalogueEntry& e, const SlotFrame& f) {
    GameObject* d = BuNode(root, f, "Durability", {f.pos.x - 26, PictureTop(e) - 6});
    WorldCard(d, "Back", {0, 0}, {50, 26}, Color{0.23f, 0.15f, 0.08f, 0.86f}, 13, palette::kCardEdge, 2);
    ms->parentDurability = d;
    ms->durabilityText =
        WorldText(d, "Value", {0, 0}, std::to_string(e.currentDurability), 18, palette::kTextLight);
}

Collider* AddTrigger(GameObject* root, const SlotFrame& f, Vec2 centreBu, Vec2 sizeBu) {
    root->layer = world::kMachineLayer;
    auto* c = root->AddComponent<Collider>();
    c->bodyType = BodyType::Static;
    c->shape = ShapeType::Box;
    c->isTrigger = true;
    c->size = f.Size(sizeBu);
    c->offset = f.Local(centreBu);
    return c;
}

GameObject* AddExit(GameObject* root, const SlotFrame& f, Vec2 bu) {
    return Child(root, "entObj", f.Local(bu));
}

// The chosen product in a bubble at the machine's shoulder, its foot above `countersTop` (the top of
// the ingredient counts, which the tutorial shows together with it).
Image* AddProductBubble(GameObject* root, const CatalogueEntry& e, const SlotFrame& f, GameObject** group,
                        const std::string& picture, float countersTop) {
    constexpr float kSide = 44, kGap = 4;
    const float y = std::max(PictureTop(e) - 4, countersTop + kGap + kSide / 2);
    GameObject* g = BuNode(root, f, "SelectItem", {f.pos.x + 27, y});
    WorldCard(g, "Bubble", {0, 0}, {kSide, kSide}, palette::kCard, kSide / 2, palette::kOutline, 2.5f);
    GameObject* holder = Child(g, "Holder", {0, 0});
    Image* img = WorldPicture(holder, "selectItemImg", {0, 0}, {32, 32}, picture);
    *group = g;
    return img;
}

const std::string& FirstDough() {
    return content::Items().doughs.front().dough;
}

const BreadRecipe& FirstBread() {
    return content::Items().breads.front();
}

void BuildKneader(GameObject* root, MachineStatus* ms, const CatalogueEntry& e, const SlotFrame& f) {
    auto* k = root->AddComponent<KneaderController>();
    AddTrigger(root, f, {0, kRideY}, {kIntakeWidth, 26});
    k->entObj = AddExit(root, f, {kOutletX, kRideY + 4});
    WorkAnimation* anim = AddPicture(root, e, f, true);
    anim->onEvent = [k] { k->AniCreateItem(); };
    AddDurability(root, ms, e, f);
    constexpr float kCountersY = 4, kCountersH = 78;
    // A new kneader shows the first dough, an oven the first bread and its dough, until chosen.
    k->selectItemImg = AddProductBubble(root, e, f, &k->parentSelectItem, ItemPicture(FirstDough()),
                                        kCountersY + kCountersH / 2);
    GameObject* c = BuNode(root, f, "CookingIngredients", {0, kCountersY});
    WorldCard(c, "Back", {0, 0}, {76, kCountersH}, palette::kCard, 12, palette::kOutline, 2.5f);
    const char* kinds[3] = {"Egg1", "Flour1", "Milk1"};
    Label** labels[3] = {&k->eggCntText, &k->flourCntText, &k->milkCntText};
    for (int i = 0; i < 3; ++i) {
        float y = 24 - 24.f * i;
        WorldPicture(c, kinds[i], {-18, y}, {22, 22}, ItemPicture(kinds[i]));
        *labels[i] = WorldText(c, std::string(kinds[i]) + "Cnt", {14, y}, "0", 18, palette::kText);
    }
    k->parentCookingIngredients = c;
}

void BuildOven(GameObject* root, MachineStatus* ms, const CatalogueEntry& e, const SlotFrame& f) {
    auto* o = root->AddComponent<OvenController>();
    AddTrigger(root, f, {0, kRideY}, {kIntakeWidth, 26});
    o->entObj = AddExit(root, f, {kOutletX, kRideY + 4});
    WorkAnimation* anim = AddPicture(root, e, f, true);
    anim->onEvent = [o] { o->AniCreateItem(); };
    AddDurability(root, ms, e, f);
    constexpr float kCountersY = 8, kCountersH = 40;
    o->selectItemImg = AddProductBubble(root, e, f, &o->parentSelectItem, ItemPicture(FirstBread().bread),
                                        kCountersY + kCountersH / 2);
    o->selectItemImg->size = {28, 28};
    GameObject* c = BuNode(root, f, "CookingIngredients", {0, kCountersY});
    WorldCard(c, "Back", {0, 0}, {72, kCountersH}, palette::kCard, 12, palette::kOutline, 2.5f);
    o->doughImg = WorldPicture(c, "doughImg", {-16, 0}, {28, 28}, ItemPicture(FirstBread().dough));
    o->doughCntText = WorldText(c, "doughCnt", {16, 0}, "0", 20, palette::kText);
    o->parentCookingIngredients = c;
}

void BuildProducer(GameObject* root, const CatalogueEntry& e, const SlotFrame& f) {
    GameObject* exit = AddExit(root, f, {f.pos.x + 26, kRideY + 6});
    WorkAnimation* anim = AddPicture(root, e, f, true);
    if (e.products.size() >= 2) {
        auto* c = root->AddComponent<ChickenCowController>();
        c->entObj = exit;
        c->productItem1 = e.products[0];
        c->productItem2 = e.products[1];
        anim->onEvent = [c] { c->AniCreateItem(); };
    } else {
        auto* g = root->AddComponent<GrinderController>();
        g->entObj = exit;
        anim->onEvent = [g] { g->AniCreateItem(); };
    }
}

void BuildTreasureBox(GameObject* root, const CatalogueEntry& e, const SlotFrame& f) {
    auto* t = root->AddComponent<TreasureBoxController>();
    t->entObj = AddExit(root, f, {f.pos.x + 24, kRideY + 6});
    t->outputs = e.treasure;
    WorkAnimation* anim = AddPicture(root, e, f, true);
    anim->onEvent = [t] { t->AniCreateItem(); };
}

void BuildWind(GameObject* root, const CatalogueEntry& e, const SlotFrame& f) {
    auto* w = root->AddComponent<WindController>();
    w->isRight = e.wind.isRight;
    w->windStrength = e.wind.windStrength;
    WorkAnimation* anim = AddPicture(root, e, f, true);
    anim->playing = false;
    anim->bobAmount = 0.05f;
    // The wind reaches over the machine's own cell and half of the next one downwind.
    float side = e.wind.isRight ? 1.f : -1.f;
    GameObject* area = Child(root, "Wind", {0, 0});
    area->tag = "Wind";
    area->layer = world::kMachineLayer;
    auto* c = area->AddComponent<Collider>();
    c->bodyType = BodyType::Static;
    c->shape = ShapeType::Box;
    c->isTrigger = true;
    c->size = f.Size({130, 46});
    c->offset = f.Local({f.pos.x + side * 25, kRideY + 8});
    // Soft streaks downwind while it blows.
    auto* p = area->AddComponent<ParticleEffect>();
    p->sprite = "assets/art/fx/sparkle.svg";
    p->rate = 5;
    p->lifetime = 0.7f;
    p->startSize = 10;
    p->endSize = 4;
    p->velocity = {side * 150, 0};
    p->spread = 18;
    p->color = {1, 1, 1, 0.7f};
    p->sortingOrder = world::order::kOverlay;
    area->SetActive(false);
    w->windArea = c;
}
}  // namespace

GameObject* MakeCatalogueObject(const CatalogueEntry& e) {
    Engine& eng = Engine::Get();
    GameObject* root = eng.CreateObject(e.name);
    SlotFrame f{{e.placement.position[0], e.placement.position[1]},
                {e.placement.scale[0], e.placement.scale[1]}};
    root->transform.localScale = f.scale;
    auto* ms = root->AddComponent<MachineStatus>();
    FillRecord(ms, e);
    switch (e.behaviour) {
        case Behaviour::Rail:
        case Behaviour::RotatingRail:
        case Behaviour::DownRail:
            BuildRail(root, e, f);
            break;
        case Behaviour::Producer:
            BuildProducer(root, e, f);
            AddDurability(root, ms, e, f);
            break;
        case Behaviour::TreasureBox:
            BuildTreasureBox(root, e, f);
            AddDurability(root, ms, e, f);
            break;
        case Behaviour::Pillar: {
            auto* p = root->AddComponent<PillarController>();
            p->time = e.pillar.time;
            p->dollar = e.pillar.dollar;
            p->exp = e.pillar.exp;
            AddPicture(root, e, f, true)->eventName.clear();
            AddDurability(root, ms, e, f);
            break;
        }
        case Behaviour::Kneader:
            BuildKneader(root, ms, e, f);
            break;
        case Behaviour::Oven:
            BuildOven(root, ms, e, f);
            break;
        case Behaviour::Fountain: {
            auto* fc = root->AddComponent<FountainController>();
            fc->type = e.fountainType;
            AddTrigger(root, f, {0, kRideY}, {kIntakeWidth, 26});
            AddPicture(root, e, f, true)->eventName.clear();
            AddDurability(root, ms, e, f);
            break;
        }
        case Behaviour::Wind:
            BuildWind(root, e, f);
            AddDurability(root, ms, e, f);
            break;
        case Behaviour::SalesStand: {
            // Breads ride into the stand's front and are taken into the shared stock; the rest
            // rides on to the arrival point.
            root->tag = "SalesStand";
            root->AddComponent<SalesStandController>()->space = e.standSpace;
            AddTrigger(root, f, {0, kRideY}, {kIntakeWidth, 26});
            AddPicture(root, e, f, false);
            AddDurability(root, ms, e, f);
            break;
        }
    }
    return root;
}

void ResetToTemplate(GameObject* object, const CatalogueEntry& e) {
    auto* ms = object ? object->GetComponent<MachineStatus>() : nullptr;
    if (!ms) return;
    FillRecord(ms, e);
    ms->isEquip = false;
    // A machine without a durability display has none (a rail), as when it was made.
    if (!ms->parentDurability) ms->currentDurability = 0;
    if (ms->durabilityText) ms->durabilityText->text = std::to_string(ms->currentDurability);
    ms->StopSmoke();
    if (ms->smokeParticle) ms->smokeParticle->gameObject->SetActive(false);
    if (auto* k = object->GetComponent<KneaderController>()) {
        k->eggCnt = k->flourCnt = k->milkCnt = 0;
        for (Label* l : {k->eggCntText, k->flourCntText, k->milkCntText})
            if (l) l->text = "0";
        k->isCrt = false;
        k->machineStatus = ms;
        k->SelectedDoughImg();
    }
    if (auto* o = object->GetComponent<OvenController>()) {
        o->doughCnt = 0;
        if (o->doughCntText) o->doughCntText->text = "0";
        o->isCrt = false;
        o->machineStatus = ms;
        o->SelectedBreadImg();
        o->SetDoughImg();
    }
    if (auto* t = object->GetComponent<TreasureBoxController>()) t->isCrt = false;
    if (WorkAnimation* anim = machine::WorkAnimationOf(object)) {
        anim->speed = machine::kBaseRate;
        anim->Restart();
    }
}

void RegisterCatalogueObjects() {
    for (const CatalogueEntry& kind : content::Kinds().kinds) {
        std::string name = kind.name;
        RegisterPrefab(name, [name](Engine&) -> GameObject* {
            const CatalogueEntry* e = content::Kinds().Find(name);
            return e ? MakeCatalogueObject(*e) : nullptr;
        });
    }
}
