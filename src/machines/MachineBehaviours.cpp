// The rows of the behaviours the machines area owns: how each is built, put back, described,
// whether it has a recipe choice and what it waits for.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/Behaviours.h"
#include "machines/FountainController.h"
#include "machines/KindParts.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/Producers.h"
#include "machines/WindController.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "ui/Widgets.h"

namespace {
using namespace kindparts;

// The chosen product in a bubble at the machine's shoulder, its foot above `countersTop` (the top
// of the ingredient counts, which the tutorial shows together with it).
Image* AddProductBubble(GameObject* root, const SlotFrame& f, GameObject** group, const std::string& picture,
                        float countersTop) {
    // The bubble's centre takes the higher of two heights: near the picture's top, or clear of the
    // counters. With counters ending at 43, the second is 43 + 4 + 22 = 69, where 22 is half the
    // bubble.
    constexpr float kSide = 44, kGap = 4;
    const float y = std::max(PictureTop(kPictureSide) - 4, countersTop + kGap + kSide / 2);
    GameObject* g = BuNode(root, f, "SelectItem", {f.pos.x + 27, y});
    WorldCard(g, "Bubble", {0, 0}, {kSide, kSide}, palette::kCard, kSide / 2, palette::kOutline, 2.5f);
    // The controllers set the picture's local position to {0, 0}, so its parent has to sit at the
    // bubble's centre.
    GameObject* holder = Child(g, "Holder", {0, 0});
    Image* img = WorldPicture(holder, "selectItemImg", {0, 0}, {32, 32}, picture);
    *group = g;
    return img;
}

// The content must list at least one dough, since front() has no valid result on an empty list.
const std::string& FirstDough() {
    return content::Items().doughs.front().dough;
}

// Needs at least one bread in the content, for the same reason as FirstDough.
const BreadRecipe& FirstBread() {
    return content::Items().breads.front();
}

// ---- producers, treasure box, pillar ----------------------------------------------------------

void BuildProducer(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    // Builds the exit first because either controller below needs it, and the picture before the
    // branch because each branch hooks its own controller to the animation's event.
    const SlotFrame f = FrameOf(e);
    GameObject* exit = AddExit(root, f, {f.pos.x + 26, kRideY + 6});
    WorkAnimation* anim = AddPicture(root, e, f, kPictureSide, true);
    // The number of products picks the controller. Two or more give the pair maker, which uses the
    // first two entries; otherwise the grinder is used, which takes its product's name from the
    // record on each cycle.
    if (e.products.size() >= 2) {
        auto* c = root->AddComponent<ChickenCowController>();
        c->entObj = exit;
        c->productItem1 = e.products[0];
        c->productItem2 = e.products[1];
        // The callback keeps a bare pointer, so the controller has to live as long as the
        // animation that calls it. Both are built for the same machine object.
        anim->onEvent = [c] { c->AniCreateItem(); };
    } else {
        auto* g = root->AddComponent<GrinderController>();
        g->entObj = exit;
        anim->onEvent = [g] { g->AniCreateItem(); };
    }
    AddDurability(root, ms, e, f, kPictureSide);
}

// The box has no recipe: the weighted list given here is what AniCreateItem draws from, and a
// cycle of the work loop starts each draw.
void BuildTreasureBox(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    const SlotFrame f = FrameOf(e);
    auto* t = root->AddComponent<TreasureBoxController>();
    t->entObj = AddExit(root, f, {f.pos.x + 24, kRideY + 6});
    t->outputs = e.treasure;
    WorkAnimation* anim = AddPicture(root, e, f, kPictureSide, true);
    anim->onEvent = [t] { t->AniCreateItem(); };
    AddDurability(root, ms, e, f, kPictureSide);
}

// Copies the payment's interval and amounts from the catalogue; the controller pays them out from
// its own routine, not from the work loop.
void BuildPillar(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    constexpr float kSide = 100;
    const SlotFrame f = FrameOf(e);
    auto* p = root->AddComponent<PillarController>();
    p->time = e.pillar.time;
    p->dollar = e.pillar.dollar;
    p->exp = e.pillar.exp;
    // The loop is there for show, so its event has no name. DescribeMachineCounters goes by that
    // too: it reports no rate for an animation with an empty event name.
    AddPicture(root, e, f, kSide, true)->eventName.clear();
    AddDurability(root, ms, e, f, kSide);
}

// ---- kneader and oven -------------------------------------------------------------------------

void BuildKneader(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    // Puts the controller, the intake and the exit on the machine, then the picture whose event
    // drives the kneading, and last the two overlays. The controller's Start and OnEnable show the
    // product bubble and hide the counters, so both groups are handed to it.
    const SlotFrame f = FrameOf(e);
    auto* k = root->AddComponent<KneaderController>();
    AddIntake(root, f);
    k->entObj = AddExit(root, f, {kOutletX, kRideY + 4});
    WorkAnimation* anim = AddPicture(root, e, f, kPictureSide, true);
    anim->onEvent = [k] { k->AniCreateItem(); };
    AddDurability(root, ms, e, f, kPictureSide);
    // The counters' card is centred at 4 and 78 high, so its top is at 4 + 39 = 43. That height
    // goes to the bubble, which must stay above it.
    constexpr float kCountersY = 4, kCountersH = 78;
    // A new kneader shows the first dough, an oven the first bread and its dough, until chosen.
    k->selectItemImg = AddProductBubble(root, f, &k->parentSelectItem, ItemPicture(FirstDough()),
                                        kCountersY + kCountersH / 2);
    GameObject* c = BuNode(root, f, "CookingIngredients", {0, kCountersY});
    WorldCard(c, "Back", {0, 0}, {76, kCountersH}, palette::kCard, 12, palette::kOutline, 2.5f);
    const char* kinds[3] = {"Egg1", "Flour1", "Milk1"};
    // Pairs with `kinds` by index, so the two arrays have to keep the same order; otherwise a
    // count would stand beside the wrong ingredient.
    Label** labels[3] = {&k->eggCntText, &k->flourCntText, &k->milkCntText};
    for (int i = 0; i < 3; ++i) {
        // Rows lie at 24, 0 and -24, from egg at the top to milk at the bottom.
        float y = 24 - 24.f * i;
        WorldPicture(c, kinds[i], {-18, y}, {22, 22}, ItemPicture(kinds[i]));
        *labels[i] = WorldText(c, std::string(kinds[i]) + "Cnt", {14, y}, "0", 18, palette::kText);
    }
    k->parentCookingIngredients = c;
}

// Puts the counters and their labels back to zero together, since the labels are otherwise
// rewritten only when an item arrives or a cycle runs.
void ResetKneader(GameObject* root, MachineStatus* ms) {
    auto* k = root->GetComponent<KneaderController>();
    if (!k) return;
    k->eggCnt = k->flourCnt = k->milkCnt = 0;
    for (Label* l : {k->eggCntText, k->flourCntText, k->milkCntText})
        if (l) l->text = "0";
    k->isCrt = false;
    // Must come before SelectedDoughImg, which reads the chosen dough from this record.
    k->machineStatus = ms;
    k->SelectedDoughImg();
}

void DescribeKneader(GameObject* root, nlohmann::json& out) {
    if (auto* k = root->GetComponent<KneaderController>()) {
        out["eggCnt"] = k->eggCnt;
        out["flourCnt"] = k->flourCnt;
        out["milkCnt"] = k->milkCnt;
        out["isCrt"] = k->isCrt;
    }
}

// It can knead once it holds every unit of its chosen dough; without a recipe it never can.
Intake KneaderIntake(GameObject* root, const MachineStatus& ms) {
    auto* k = root->GetComponent<KneaderController>();
    if (!k) return {};
    // Looks the recipe up on every call, so a changed choice counts at once.
    const DoughRecipe* r = content::Items().FindDough(ms.productionItemName);
    // Packs the three counts into one number that changes when a count does: 2 eggs, 3 flour and 4
    // milk give 2000006 + 3027 + 4 = 2003037. Different stocks stay distinct while milk is under
    // 1009 and flour under 991. The cast to long long matters because the egg part would overflow
    // a 32-bit int from 2148 eggs on.
    return {(long long)k->eggCnt * 1000003LL + k->flourCnt * 1009LL + k->milkCnt,
            r && k->eggCnt >= r->egg && k->flourCnt >= r->flour && k->milkCnt >= r->milk};
}

// Lists each ingredient that falls short with the units held and the units needed: 1 egg for a
// recipe of 3 gives {"Egg", 1, 3}. An empty list means either that nothing is short or that there
// is no recipe, and KneaderIntake tells the two apart.
std::vector<Shortage> KneaderLacks(GameObject* root, const MachineStatus& ms) {
    std::vector<Shortage> out;
    auto* k = root->GetComponent<KneaderController>();
    // A missing controller also leaves the recipe null, so the one check below guards both
    // pointers.
    const DoughRecipe* r = k ? content::Items().FindDough(ms.productionItemName) : nullptr;
    if (!r) return out;
    if (k->eggCnt < r->egg) out.push_back({"Egg", k->eggCnt, r->egg});
    if (k->flourCnt < r->flour) out.push_back({"Flour", k->flourCnt, r->flour});
    if (k->milkCnt < r->milk) out.push_back({"Milk", k->milkCnt, r->milk});
    return out;
}

// Follows the same plan as BuildKneader with a single counter, for the dough of the chosen bread.
void BuildOven(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    const SlotFrame f = FrameOf(e);
    auto* o = root->AddComponent<OvenController>();
    AddIntake(root, f);
    o->entObj = AddExit(root, f, {kOutletX, kRideY + 4});
    WorkAnimation* anim = AddPicture(root, e, f, kPictureSide, true);
    anim->onEvent = [o] { o->AniCreateItem(); };
    AddDurability(root, ms, e, f, kPictureSide);
    // The lower card ends at 8 + 20 = 28, so the bubble's centre may come down to 28 + 4 + 22 =
    // 54.
    constexpr float kCountersY = 8, kCountersH = 40;
    o->selectItemImg = AddProductBubble(root, f, &o->parentSelectItem, ItemPicture(FirstBread().bread),
                                        kCountersY + kCountersH / 2);
    // Smaller than the bubble's usual 32. SelectedBreadImg then scales the picture by the bread's
    // own factors on top of this size.
    o->selectItemImg->size = {28, 28};
    GameObject* c = BuNode(root, f, "CookingIngredients", {0, kCountersY});
    WorldCard(c, "Back", {0, 0}, {72, kCountersH}, palette::kCard, 12, palette::kOutline, 2.5f);
    o->doughImg = WorldPicture(c, "doughImg", {-16, 0}, {28, 28}, ItemPicture(FirstBread().dough));
    o->doughCntText = WorldText(c, "doughCnt", {16, 0}, "0", 20, palette::kText);
    o->parentCookingIngredients = c;
}

void ResetOven(GameObject* root, MachineStatus* ms) {
    auto* o = root->GetComponent<OvenController>();
    if (!o) return;
    o->doughCnt = 0;
    if (o->doughCntText) o->doughCntText->text = "0";
    o->isCrt = false;
    // Both picture calls below find the chosen bread through this record, so it is set first.
    o->machineStatus = ms;
    o->SelectedBreadImg();
    o->SetDoughImg();
}

void DescribeOven(GameObject* root, nlohmann::json& out) {
    if (auto* o = root->GetComponent<OvenController>()) {
        out["doughCnt"] = o->doughCnt;
        out["isCrt"] = o->isCrt;
    }
}

// It bakes one bread from one dough.
Intake OvenIntake(GameObject* root, const MachineStatus&) {
    auto* o = root->GetComponent<OvenController>();
    if (!o) return {};
    // With a single counter the count itself can serve as the changing number, with no packing as
    // in KneaderIntake.
    return {o->doughCnt, o->doughCnt >= 1};
}

// Gives at most one entry, naming the dough of the chosen bread: {dough, 0, 1} when the oven is
// empty.
std::vector<Shortage> OvenLacks(GameObject* root, const MachineStatus& ms) {
    std::vector<Shortage> out;
    auto* o = root->GetComponent<OvenController>();
    const BreadRecipe* r = o ? content::Items().FindBread(ms.productionItemName) : nullptr;
    if (r && o->doughCnt < 1) out.push_back({r->dough, o->doughCnt, 1});
    return out;
}

// ---- fountain and wind ------------------------------------------------------------------------

void BuildFountain(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    constexpr float kSide = 102;
    const SlotFrame f = FrameOf(e);
    auto* fc = root->AddComponent<FountainController>();
    // The type is set before the rest is built and is what the behaviour's description reports.
    fc->type = e.fountainType;
    AddIntake(root, f);
    AddPicture(root, e, f, kSide, true)->eventName.clear();
    AddDurability(root, ms, e, f, kSide);
}

void BuildWind(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    // Grade 1 has a smaller picture; the same side must go to the picture and to the durability
    // card, which is placed by it.
    const float pictureSide = e.grade == 1 ? 90 : 98;
    const SlotFrame f = FrameOf(e);
    auto* w = root->AddComponent<WindController>();
    w->isRight = e.wind.isRight;
    w->windStrength = e.wind.windStrength;
    WorkAnimation* anim = AddPicture(root, e, f, pictureSide, true);
    // The machine is built at rest: its loop stands still here and the wind area is hidden at the
    // end.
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
    // Size and offset are given in building units and converted, because the area sits under a
    // root with its own placement and scale.
    c->size = f.Size({130, 46});
    // The box is 130 wide and its centre lies 25 downwind, so from the machine's placement it
    // reaches 40 upwind and 90 downwind. For a machine blowing left the same reach is mirrored by
    // `side`.
    c->offset = f.Local({f.pos.x + side * 25, kRideY + 8});
    // Soft streaks downwind while it blows.
    auto* p = area->AddComponent<ParticleEffect>();
    p->sprite = "assets/art/fx/sparkle.svg";
    p->rate = 5;
    p->lifetime = 0.7f;
    p->startSize = 10;
    p->endSize = 4;
    // The sign of `side` sends the streaks the same way as the box is shifted.
    p->velocity = {side * 150, 0};
    p->spread = 18;
    p->color = {1, 1, 1, 0.7f};
    p->sortingOrder = world::order::kOverlay;
    // Hides the trigger and the streaks together, as both sit on this one object.
    area->SetActive(false);
    w->windArea = c;
    AddDurability(root, ms, e, f, pictureSide);
}

// Runs while the program's static objects are initialised and enters the rows into the shared
// table; the constant exists only so that its initialiser runs. Members a row does not name keep
// their defaults, so whoever uses a row has to test an optional function first, as
// DescribeMachineCounters does.
[[maybe_unused]] const bool registered = [] {
    BehaviourTable& t = Behaviours();
    t.Add(Behaviour::Producer,
          {.build = BuildProducer, .describe = [](GameObject* root, nlohmann::json& out) {
               // A producer with a grinder has no such component and so adds no keys.
               if (auto* c = root->GetComponent<ChickenCowController>()) {
                   out["productItem1"] = c->productItem1;
                   out["productItem2"] = c->productItem2;
               }
           }});
    // Reset clears only the critical flag. The box keeps no stock, and its controller looks the
    // record up itself when it starts or is enabled.
    t.Add(Behaviour::TreasureBox, {.build = BuildTreasureBox,
                                   .reset =
                                       [](GameObject* root, MachineStatus*) {
                                           if (auto* b = root->GetComponent<TreasureBoxController>())
                                               b->isCrt = false;
                                       },
                                   .describe =
                                       [](GameObject* root, nlohmann::json& out) {
                                           if (auto* b = root->GetComponent<TreasureBoxController>())
                                               out["isCrt"] = b->isCrt;
                                       }});
    t.Add(Behaviour::Pillar, {.build = BuildPillar, .describe = [](GameObject* root, nlohmann::json& out) {
                                  if (auto* p = root->GetComponent<PillarController>())
                                      out["isStart"] = p->isStart;
                              }});
    // Kneader and oven are the rows here that hold stock between cycles, so they also supply a
    // recipe choice, an intake state and a list of what is lacking.
    t.Add(Behaviour::Kneader, {.build = BuildKneader,
                               .reset = ResetKneader,
                               .describe = DescribeKneader,
                               .recipe = RecipeChoice::Dough,
                               .intake = KneaderIntake,
                               .lacking = KneaderLacks});
    t.Add(Behaviour::Oven, {.build = BuildOven,
                            .reset = ResetOven,
                            .describe = DescribeOven,
                            .recipe = RecipeChoice::Bread,
                            .intake = OvenIntake,
                            .lacking = OvenLacks});
    t.Add(Behaviour::Fountain,
          {.build = BuildFountain, .describe = [](GameObject* root, nlohmann::json& out) {
               if (auto* f = root->GetComponent<FountainController>()) out["type"] = f->type;
           }});
    // The switch is asked from the controller at the time of the call.
    t.Add(Behaviour::Wind, {.build = BuildWind, .describe = [](GameObject* root, nlohmann::json& out) {
                                if (auto* w = root->GetComponent<WindController>())
                                    out["windOn"] = w->windOn();
                            }});
    return true;
}();
}  // namespace
