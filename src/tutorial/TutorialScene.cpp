// The "Tutorial" scene: a storey with its own little line (tutorial machines over the real items),
// a mock-up of the play screen's bottom bar, gacha, inventory and machine-information panels, and
// the steps that walk a new player through them.
#include <cmath>
#include <nlohmann/json.hpp>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/Links.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "core/World.h"
#include "flow/Rails.h"
#include "machines/CatalogueObjects.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/Producers.h"
#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/SaveFiles.h"
#include "save/TextForms.h"
#include "shops/BuildingManager.h"
#include "shops/GachaLayout.h"
#include "shops/GachaOdds.h"
#include "shops/InventorySlot.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialMachines.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TypingText.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/UIAnimation.h"
#include "ui/Widgets.h"

namespace {
using ui::ButtonStyle;
using ui::Shown;

// Over the mock-up panels: the steps, then the skip button; the loading cover over everything.
constexpr int kOverGacha = ui::layer::kPanel + 10;
// Prize panels lie over the boxes they come from, and the boxes over the gacha panel, so closing
// the top one uncovers the one below.
constexpr int kResultLayer = ui::layer::kPanel + 20;
constexpr int kStepLayer = ui::layer::kPanel + 40;
constexpr int kSkipLayer = ui::layer::kPanel + 45;

using gacha_layout::kDollarIcon;
using gacha_layout::kNote;

TutorialManager* Manager() {
    return TutorialManager::instance;
}

// What a button of the tutorial screen does: tells the manager it was pressed.
std::function<void()> Press(const std::string& name) {
    // The name is copied into the callback and the manager is looked up at the press, so a button
    // built before the manager is ready, or pressed after it has gone, does no harm.
    return [name] {
        if (TutorialManager* m = Manager()) m->Press(name);
    };
}

const CatalogueEntry& Kind(const std::string& name) {
    const CatalogueEntry* e = content::Kinds().Find(name);
    // A wrong name stops the scene from being built, so callers can use the returned entry without
    // a null test.
    if (!e) throw ContentError("content/tutorial.json: unknown catalogue name " + Quote(name));
    return *e;
}

// ---- the line ----

// A machine or rail of the tutorial line: the real kind's look, with its own behaviour switched
// off (the tutorial component beside it does the work) and no durability shown.
GameObject* LineObject(GameObject* slot, const std::string& kind) {
    const CatalogueEntry& e = Kind(kind);
    // Builds the complete real object, so its pictures, labels and animation come along with the
    // controllers that are switched off next.
    GameObject* o = MakeCatalogueObject(e);
    o->name = "Tutorial" + kind;
    // A kind has only some of these components, so the list holds nulls for the rest. They are
    // disabled rather than removed because BuildLine still reads the labels and entObj out of the
    // kneader's and oven's controllers.
    for (Component* c : std::initializer_list<Component*>{
             o->GetComponent<MachineStatus>(), o->GetComponent<RailController>(),
             o->GetComponent<KneaderController>(), o->GetComponent<OvenController>(),
             o->GetComponent<GrinderController>(), o->GetComponent<ChickenCowController>()})
        if (c) c->enabled = false;
    if (GameObject* d = o->FindChild("Durability")) d->SetActive(false);
    o->SetParent(slot);
    // Set after SetParent, since the catalogue's placement is relative to the cell.
    o->transform.localPosition = {e.placement.position[0], e.placement.position[1]};
    o->transform.localScale = {e.placement.scale[0], e.placement.scale[1]};
    return o;
}

// Connects a machine's work animation to its tutorial component: the animation's event is what
// makes the product. Returns null, and drops the callback, when the machine has no such animation.
WorkAnimation* Work(GameObject* machine, std::function<void()> onEvent) {
    auto* anim = machine->GetComponentInChildren<WorkAnimation>(true);
    if (anim) anim->onEvent = std::move(onEvent);
    return anim;
}

GameObject* AddRail(GameObject* slot, const std::string& kind, float speed) {
    GameObject* r = LineObject(slot, kind);
    auto* rail = r->AddComponent<TutorialRail>();
    // Replaces TutorialRail's default speed with the one from the tutorial content, so all rails
    // of the line run alike.
    rail->speed = speed;
    return r;
}

GameObject* AddProducer(GameObject* slot, const std::string& kind) {
    GameObject* m = LineObject(slot, kind);
    auto* g = m->AddComponent<TutorialGrinder>();
    g->entObj = m->FindChild("entObj");
    // The product comes from the catalogue entry, so a different machine kind in the content
    // brings its own product with it.
    g->productionItemName = Kind(kind).productionItemName;
    // The callback keeps a bare pointer to g, which belongs to the same machine as the animation
    // that calls it.
    g->animator = Work(m, [g] { g->AniCreateItem(); });
    return m;
}

// A cell the player can tap while a step points at it.
void MakeTappable(GameObject* slot, const std::string& name, Vec2 size) {
    // One name does three jobs: TutorialPointer finds the cell by it, the manager compares it with
    // the step's press, and the check at the end of BuildTutorialScene looks for it.
    GameObject* t = Engine::Get().CreateObject(name, slot);
    auto* b = t->AddComponent<Button>();
    b->size = size;
    b->pressScale = 1;
    b->onClick = Press(name);
}

void BuildLine(Engine& e, const TutorialSteps& content, TutorialManager* m) {
    const FloorsContent& f = content::Floors();
    // The line is laid out around the world's origin at zoom 1. TutorialPointer converts cell
    // positions with these same two values, so its ring follows if they change.
    e.input().cameraPosition = {0, 0};
    e.input().cameraZoom = 1;

    GameObject* sky = e.CreateObject("Sky");
    auto* skyPicture = sky->AddComponent<SpriteRenderer>();
    // Theme 0 is used for the sky here and the storey below, whatever theme the player's building
    // wears.
    skyPicture->sprite = f.themeSprites[0][0];
    skyPicture->size = f.skySize;
    skyPicture->sortingOrder = world::order::kSky;

    GameObject* building = e.CreateObject("TutorialBuilding");
    building->transform.localPosition = {0, world::kBuildingOriginY};
    // Scaling the building lets everything parented under it, storey and cells included, be placed
    // in the building's own units.
    building->transform.localScale = {world::kBuildingUnit, world::kBuildingUnit};
    MakeGround(e, building);
    MakeRoof(e, building);

    GameObject* storey = e.CreateObject("TutorialStorey", building);
    storey->transform.localPosition = {0, f.firstStoreyY};
    auto* storeyPicture = storey->AddComponent<SpriteRenderer>();
    storeyPicture->sprite = f.themeSprites[0][6];
    storeyPicture->size = f.storeySize;
    storeyPicture->sortingOrder = world::order::kStorey;

    // Cells 0 to 4 are indexed directly below, so the floors content must list at least five slot
    // positions.
    std::vector<GameObject*> slots;
    for (size_t i = 0; i < f.slotXs.size(); ++i) {
        GameObject* so = e.CreateObject("TutorialSlot" + std::to_string(i), storey);
        so->transform.localPosition = {f.slotXs[i], f.slotY};
        MakeCellPicture(e, so);
        slots.push_back(so);
    }
    // Left to right: the cell that gets the rail and the milk cow, a grinder, a chicken, the
    // kneader and the oven; the basket at the end counts the baguettes.
    const float speed = content.railSpeed;
    // Rail and milk cow are both built now and hidden; the manager's Tutorial3_4 shows the rail on
    // its first call and the cow on its second. Their kinds come from the content because they are
    // also the two prizes of the mock draws.
    m->rail = AddRail(slots[0], content.railKind, speed);
    m->rail->SetActive(false);
    m->milkCow = AddProducer(slots[0], content.machineKind);
    m->milkCow->SetActive(false);
    // One button serves both installs: it is a child of the cell, not of the rail or the cow, so
    // it stays in place while they appear.
    MakeTappable(slots[0], "EmptyCell", f.cellSize);

    AddRail(slots[1], "1_Rail", speed);
    AddProducer(slots[1], "2_Grinder_Green");
    AddRail(slots[2], "1_Rail", speed);
    AddProducer(slots[2], "2_Chicken");

    AddRail(slots[3], "1_Rail", speed);
    GameObject* kneader = LineObject(slots[3], "1_Kneader_White");
    auto* k = kneader->AddComponent<TutorialKneader>();
    // The real controller is switched off but still holds the pointers to the machine's counters,
    // so the tutorial kneader takes them over and writes its own counts into the labels the player
    // knows.
    if (auto* real = kneader->GetComponent<KneaderController>()) {
        k->entObj = real->entObj;
        k->eggCntText = real->eggCntText;
        k->flourCntText = real->flourCntText;
        k->milkCntText = real->milkCntText;
        // The counters show the grade 2 ingredients this kneader takes.
        if (GameObject* c = real->parentCookingIngredients)
            for (auto [shown, taken] : {std::pair{"Egg1", "Egg2"}, {"Flour1", "Flour2"}, {"Milk1", "Milk2"}})
                if (GameObject* pic = c->FindChild(shown))
                    if (auto* im = pic->GetComponent<Image>()) im->sprite = content::Items().Sprite(taken);
    }
    // The returned animation is not kept, as TutorialKneader has no field for it; the grinder and
    // the oven do store theirs.
    Work(kneader, [k] { k->AniCreateItem(); });
    MakeTappable(slots[3], "KneaderCell", f.cellSize);

    AddRail(slots[4], "1_Rail", speed);
    GameObject* oven = LineObject(slots[4], "1_Oven_Black");
    auto* o = oven->AddComponent<TutorialOven>();
    // Same borrowing as for the kneader: the oven's own dough counter shows the tutorial's count.
    if (auto* real = oven->GetComponent<OvenController>()) {
        o->entObj = real->entObj;
        o->doughCntText = real->doughCntText;
    }
    o->animator = Work(oven, [o] { o->AniCreateItem(); });
    MakeTappable(slots[4], "OvenCell", f.cellSize);

    MakeArrivalBasket(e, storey, "TutorialArrivalPoint")->AddComponent<TutorialArrivalPoint>();
}

// ---- the mock-up panels ----

Label* Key(GameObject* parent, const std::string& name, Vec2 pos, const std::string& key, float size,
           Color color = palette::kText, TextAlign align = TextAlign::Center,
           FontFace face = FontFace::Title) {
    return ui::KeyedText(parent, name, pos, key, size, color, align, face);
}

// The real panel's draw section, its buttons telling the steps they were pressed and showing the
// prices of a first visit: the first three boxes of each are on the house.
// The level the real gacha panel will ask its prices at once the tutorial ends: the saved player's
// on a replay, else a new player's (no player lives in this scene, so the facade answers that one).
float PlayerLevelAfter() {
    const auto saved = ReadPlayerData(Paths::SaveFolder() + std::string(kPlayerFileName));
    // The record is trusted only when the file reads well, holds exactly one player and gives a
    // level of at least 1. A saved level of 12 answers 12; a missing file, two records or level 0
    // fall through to the facade.
    if (saved.ok() && saved.records.size() == 1 && saved.records[0].level >= 1) return saved.records[0].level;
    return links::Level();
}

void DrawSection(GameObject* card, float y, bool rail) {
    // Press is passed as the maker of click handlers, so the section's buttons report their names
    // to the manager instead of drawing anything.
    const gacha_layout::DrawPrices prices = gacha_layout::BuildDrawSection(card, y, rail, Press);
    const gacha::DollarPriceTexts real = gacha::DollarPrices(PlayerLevelAfter());
    // The dollar labels are overwritten after the layout is built, so they show the prices for the
    // level found above.
    prices.boxDollar->text = real.box;
    prices.onceDollar->text = real.single;
}

// A panel of the tutorial screen: the real panel's card, its close button hidden unless the step
// needs it, and its motion under the HUD's triggers.
ui::Panel MockPanel(GameObject* canvas, const std::string& name, Vec2 size, const std::string& title,
                    std::vector<Animator*>& motions, const std::string& trigger, Vec2 at = {0, 0},
                    const std::string& closeName = "") {
    // An empty close name gives the button a click that does nothing. MakePanel makes the button
    // either way, which is why it is hidden below rather than left out.
    ui::Panel p = ui::MakePanel(canvas, name, size, title,
                                closeName.empty() ? std::function<void()>() : Press(closeName), at);
    if (closeName.empty())
        p.close->gameObject->SetActive(false);
    else
        p.close->gameObject->name = closeName;
    // A trigger of "GachaUI" listens for "GachaUI_Open" and "GachaUI_Close", the strings
    // TutorialManager passes to ui::Animate, so the two must be spelled alike. The motions are
    // gathered here and given to UIAnimation once all panels exist.
    if (!trigger.empty())
        motions.push_back(ui::CardMotion(p.root, p.card, trigger + "_Open", trigger + "_Close"));
    return p;
}

GameObject* BuildGachaMock(GameObject* canvas, std::vector<Animator*>& motions) {
    ui::Panel p = MockPanel(canvas, "GachaUI", {680, 1100}, "Gacha", motions, "GachaUI", {0, -10});
    GameObject* c = p.card;
    gacha_layout::BuildCard(c, [c](float y, bool rail) { DrawSection(c, y, rail); });
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    return p.root;
}

// The three boxes; any of them opens the prize.
GameObject* BuildBoxMock(GameObject* canvas, const std::string& name, const std::string& boxName,
                         std::vector<Animator*>& motions, bool animated) {
    // Just the rail draw's boxes carry the motion. The machine draw's panel has no trigger, so the
    // "GachaUI2" animations never move it as well.
    ui::Panel p = MockPanel(canvas, name, {680, 820}, "Pick a box!", motions, animated ? "GachaUI2" : "");
    GameObject* c = p.card;
    for (int b = 0; b < 3; ++b) {
        // Gives -215, 0 and 215. With tap areas 200 wide, 15 units stay free between neighbours.
        const float x = -215.f + 215.f * float(b);
        // The middle box is the one the hand points at.
        const std::string n = b == 1 ? boxName : boxName + (b == 0 ? "Left" : "Right");
        Image* boxImg = ui::Picture(c, n, {x, 110}, {180, 180}, "assets/art/gacha/box_closed.svg");
        auto* tap = boxImg->gameObject->AddComponent<Button>();
        tap->size = {200, 200};
        // All three report the plain name although their objects are called, for example,
        // RailBoxLeft, RailBox and RailBoxRight. The step therefore accepts any box, while the
        // pointer's search by name finds the middle one.
        tap->onClick = Press(boxName);
    }
    Label* foot = Key(c, "BoxFoot", {0, -320}, "What you open goes to your inventory.", 24, kNote,
                      TextAlign::Center, FontFace::Body);
    foot->maxWidth = 600;
    ui::SetSortingOrder(p.root, kOverGacha);
    return p.root;
}

std::string SpeedText(const CatalogueEntry& e) {
    return FloatToText(e.speed) + "/s";  // as the real panels write it
}

GameObject* BuildResultMock(GameObject* canvas, const std::string& name, const std::string& okName,
                            const CatalogueEntry& prize, std::vector<Animator*>& motions, bool animated) {
    ui::Panel p = MockPanel(canvas, name, {600, 860}, "Get!", motions, animated ? "GachaResultUI" : "");
    GameObject* c = p.card;
    ui::Picture(c, "Burst", {0, 215}, {300, 300}, "assets/art/gacha/open_burst.svg");
    // Rails are drawn as a flat strip of 190 by 48, machines in a square of 190; the box has to
    // match the picture's shape.
    ui::Picture(c, "GachaItemImg", {0, 215}, prize.isRail ? Vec2{190, 48} : Vec2{190, 190}, prize.sprite);
    ui::ShowGrade(ui::Stars(c, "GachaGrade", {0, 68}, 38), prize.grade);
    Label* title = ui::Text(c, "GachaItemName", {0, 20}, Tr(prize.machineName, prize.engName), 34);
    title->face = FontFace::Title;
    Label* info = ui::Text(c, "GachaItemInfo", {0, -70},
                           Tr(prize.info, prize.engInfo) + "\n<color=#d9731c>" +
                               Tr(prize.abilInfo, prize.engAbilInfo) + "</color>",
                           24, palette::kText, TextAlign::Center, FontFace::Body);
    info->maxWidth = 520;
    auto chip = [c](const std::string& n, float x, const std::string& key, const std::string& value) {
        Image* bg = ui::Card(c, n, {x, -205}, {200, 86}, palette::kCream, 18, palette::kCardEdge, 2);
        Key(bg->gameObject, "Caption", {0, 21}, key, 21, kNote);
        ui::Text(bg->gameObject, "Value", {0, -14}, value, 28, palette::kText, TextAlign::Center,
                 FontFace::Title);
    };
    // The chips are 200 wide and centred at -110 and 110, which leaves 20 units between them.
    chip("SpeedChip", -110, "Speed", SpeedText(prize));
    // A dash stands in for the durability of a rail; for a machine the catalogue's full value is
    // shown, as the prize is new.
    chip("DurabilityChip", 110, "Durability", prize.isRail ? "-" : std::to_string(prize.maxDurability));
    Key(c, "ResultWhere", {0, -280}, "Find it in your inventory.", 22, kNote, TextAlign::Center,
        FontFace::Body);
    // okName is both the object's name, which the pointer searches for, and the name reported on
    // the press.
    ui::TextButton(c, okName, {0, -360}, {260, 92}, "OK", Press(okName), ButtonStyle::Primary, 30);
    ui::SetSortingOrder(p.root, kResultLayer);
    return p.root;
}

// The inventory with the two prizes; choosing one shows its install button.
void BuildInventoryMock(GameObject* canvas, TutorialManager* m, const TutorialSteps& content,
                        std::vector<Animator*>& motions) {
    ui::Panel p =
        MockPanel(canvas, "InventoryUI", {680, 1060}, "Inventory", motions, "InventoryUI", {0, -20});
    Image* countBar =
        ui::Card(p.card, "CountBar", {0, 382}, {600, 64}, palette::kCream, 32, palette::kCardEdge, 2);
    // The count is a fixed text matching the two entries built below; nothing updates it.
    ui::Text(countBar->gameObject, "ItemNumText", {0, 0}, Tr("아이템 수 : ", "Number of items : ") + "2 / 30",
             27, palette::kText, TextAlign::Center, FontFace::Title);
    // The order matters: index 0 fills the manager's select_Slot1 and inven_Equip1, index 1 the
    // second pair, and the step operations rely on the rail being the first.
    const std::string kinds[2] = {content.railKind, content.machineKind};
    for (int i = 0; i < 2; ++i) {
        const CatalogueEntry& e = Kind(kinds[i]);
        const std::string n = std::to_string(i + 1);
        // Chosen: an orange frame behind the entry and its install button below it.
        GameObject* chosen = ui::Node(p.card, "Select" + n, Vec2{-225.f + 150.f * float(i), 245});
        ui::Card(chosen, "Ring", {0, 0}, {160, 196}, palette::kAccent, 26, palette::kOutline, 3);
        // Lies inside the "Select" node, so hiding that node takes the install button away
        // together with the ring.
        ui::TextButton(chosen, "InvenInstallBtn" + n, {0, -150}, {200, 88}, "Install",
                       Press("InvenInstallBtn" + n), ButtonStyle::Primary, 30);
        // The real inventory's row is reused so that both look alike; only its data and its click
        // are supplied here.
        GameObject* row = MakeInventorySlot(Engine::Get());
        row->name = "InvenSlot" + n;
        row->SetParent(p.card);
        // The same place as the "Select" node above: -225 for the first entry and -75 for the
        // second. The two expressions must change together.
        row->transform.localPosition = {-225.f + 150.f * float(i), 245};
        auto* slot = row->GetComponent<InventorySlot>();
        slot->SetGrade(e.grade);
        slot->SetName(Tr(e.machineName, e.engName), "");
        slot->itemImg->sprite = e.sprite;
        // Rails get a flat box again, 112 by 28, instead of the row's own image size.
        if (e.isRail) slot->itemImg->size = {112, 28};
        // Replaces the row's click, so choosing an entry only tells the manager "InvenSlot1" or
        // "InvenSlot2" was pressed.
        row->GetComponent<Button>()->onClick = Press(row->name);
        (i == 0 ? m->inven_Equip1 : m->inven_Equip2) = slot->equiImg;

        // Stays hidden until SelectSlot1 or SelectSlot2 shows it; the matching InstallSlot
        // operation hides it again.
        chosen->SetActive(false);
        (i == 0 ? m->select_Slot1 : m->select_Slot2) = chosen;
    }
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
}

// A machine's information panel, as a tap on a placed machine opens it.
GameObject* BuildInfoMock(GameObject* canvas, const std::string& name, const std::string& closeName,
                          const CatalogueEntry& e, std::vector<Animator*>& motions) {
    // No trigger is given, so the manager opens and closes this panel with Show alone. It sits 250
    // above the centre, which leaves room below for the speech bubble.
    ui::Panel p = MockPanel(canvas, name, {680, 560}, "Machine Info", motions, "", {0, 250}, closeName);
    GameObject* c = p.card;
    ui::Card(c, "PictureWell", {-210, 90}, {196, 196}, palette::kCream, 28, palette::kCardEdge, 3);
    ui::Picture(c, "MachineImg", {-210, 90}, {170, 170}, e.sprite);
    ui::ShowGrade(ui::Stars(c, "Grade", {-210, -30}, 30), e.grade);
    Label* title = ui::Text(c, "Name", {-90, 172}, Tr(e.machineName, e.engName), 32, palette::kText,
                            TextAlign::Left, FontFace::Title);
    title->maxWidth = 380;
    Label* info =
        ui::Text(c, "Info", {-90, 60},
                 Tr(e.info, e.engInfo) + "\n<color=#d9731c>" + Tr(e.abilInfo, e.engAbilInfo) + "</color>", 24,
                 palette::kText, TextAlign::Left, FontFace::Body);
    info->maxWidth = 390;
    struct Chip {
        const char* key;
        std::string value;
        const char* icon;
    };
    // An empty value marks the chip that shows the product's picture instead of a text, so a chip
    // that is meant to show text must never be given an empty one.
    const Chip chips[] = {{"Price", gacha::PlainPrice(e.sellPrice), kDollarIcon},
                          {"Speed", SpeedText(e), nullptr},
                          {"Durability", std::to_string(e.maxDurability), nullptr},
                          {"Product", "", nullptr}};
    // Four chips 150 wide at a step of 158 have their centres at -237, -79, 79 and 237: 8 units
    // apart and even about the middle. A fifth chip would need a new start and step.
    float x = -237;
    for (const Chip& ch : chips) {
        Image* bg = ui::Card(c, std::string(ch.key) + "Chip", {x, -110}, {150, 86}, palette::kCream, 18,
                             palette::kCardEdge, 2);
        Key(bg->gameObject, "Caption", {0, 21}, ch.key, 21, kNote);
        if (ch.icon) ui::Picture(bg->gameObject, "Icon", {-45, -14}, {36, 36}, ch.icon);
        if (ch.value.empty())
            ui::Picture(bg->gameObject, "ProductImg", {0, -14}, {40, 40},
                        content::Items().Sprite(e.productionItemName));
        else
            ui::Text(bg->gameObject, "Value", {ch.icon ? 12.f : 0.f, -14}, ch.value, 28, palette::kText,
                     TextAlign::Center, FontFace::Title);
        x += 158;
    }
    Key(c, "CareNote", {0, -215}, "In your factory you can repair, retrieve or sell it here.", 22, kNote,
        TextAlign::Center, FontFace::Body)
        ->maxWidth = 620;
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    return p.root;
}

// The play screen's bottom bar; only the inventory and the gacha answer here.
void BuildBottomBar(GameObject* canvas) {
    Image* bar =
        ui::Card(canvas, "BottomBar", {0, -578}, {712, 140}, palette::kCard, 30, palette::kOutline, 3);
    struct Entry {
        const char* name;
        const char* sprite;
        const char* key;
    };
    // The names are what a step's press is compared with. Every button reports its press, and the
    // manager ignores the ones the current step does not wait for.
    const Entry entries[] = {{"InventoryBtn", "btn_inventory", "Inventory"},
                             {"GachaBtn", "btn_gacha", "Gacha"},
                             {"ShopBtn", "btn_shop", "Shop"},
                             {"FloorsBtn", "btn_floors", "Add Floor"},
                             {"MenuBtn", "btn_menu", "Menu"},
                             {"SettingsBtn", "btn_settings", "Settings"}};
    // Six buttons at a step of 118 run from -295 to 295, centred on the bar.
    float x = -295;
    for (const Entry& en : entries) {
        Button* b = ui::IconButton(bar->gameObject, en.name, {x, 14}, {96, 96},
                                   std::string("assets/art/ui/") + en.sprite + ".svg", Press(en.name));
        // The tap area is larger than the 96 unit icon so that it takes in the caption as well;
        // 112 of the 118 step keeps neighbours from overlapping.
        b->size = {112, 130};
        Label* cap = Key(b->gameObject, "Caption", {0, -58}, en.key, 24);
        cap->maxWidth = 116;
        x += 118;
    }
    ui::SetSortingOrder(bar->gameObject, ui::layer::kHud);
}

// ---- the steps ----

// The speech bubble sits at the bottom of the screen, or at the top when the button it points
// at is in the lower part, so that it never covers that button.
constexpr float kBubbleLow = -330, kBubbleHigh = 400;

// The highlight ring and the pointing hand over the button a step waits for; they follow the
// button while its panel pops in.
class TutorialPointer : public Component {
  public:
    std::string target;
    // Ring and hand must be set before the first Follow, which uses them unchecked; the bubble may
    // be null.
    GameObject* ring = nullptr;
    GameObject* hand = nullptr;
    GameObject* bubble = nullptr;

    // Forgets the last button and restarts the pulse, then places everything at once so the step
    // does not show a frame with the ring at an old spot.
    void OnEnable() override {
        found_ = nullptr;
        t_ = 0;
        Follow();
    }
    void Update(float dt) override {
        t_ += dt;
        Follow();
    }

  private:
    void Follow() {
        // The button found is kept between frames and looked up by name again once it is no longer
        // active. Until the search finds something, ring and hand stay hidden, and Follow tries
        // again on the next update.
        if (!found_ || !found_->activeInHierarchy()) found_ = Engine::Get().Find(target);
        const bool on = found_ != nullptr;
        ring->SetActive(on);
        hand->SetActive(on);
        if (!on) return;
        const Input& in = Engine::Get().input();
        const Vec2 w = found_->WorldPosition();
        // Panel buttons already have screen positions; cells live in the world and go through the
        // camera. A cell at (100, 50) with the camera at (0, 20) and zoom 2 lands at (200, 60).
        const Vec2 at = found_->screenSpace ? w : (w - in.cameraPosition) * in.cameraZoom;
        // The size for a target that has no Button component to give one.
        Vec2 size{96, 96};
        if (auto* b = found_->GetComponent<Button>()) size = b->size;
        // Panels open by scaling, so a screen button's size is multiplied by its current scale and
        // the ring grows with it.
        const Vec2 scale = found_->screenSpace ? found_->WorldScale() : Vec2{1, 1};
        size = {size.x * scale.x, size.y * scale.y};
        ring->transform.localPosition = at;
        // A bottom bar button at -578 + 14 = -564 sends the bubble up to 400. An inventory entry
        // at about 225 leaves it at -330, where it covers -445 to -215.
        if (bubble) bubble->transform.localPosition.y = at.y < -100 ? kBubbleHigh : kBubbleLow;
        // With reduced motion the ring and the hand stand still at their middle positions.
        const bool still = Animator::Instant();
        // Swings between 1 and 1.06, or rests at 1.03 with reduced motion. For a button of 240 by
        // 88 the ring goes from 272 by 120 to about 288 by 127, so it never shrinks onto the
        // button.
        const float pulse = 1.f + 0.03f * (still ? 1.f : 1.f + std::sin(t_ * 4.f));
        ring->GetComponent<Image>()->size = Vec2{size.x + 32, size.y + 32} * pulse;
        // The fingertip (22, 8 of the 96 box, drawn at 76) rests on the bottom edge's middle and bobs.
        const float bob = 4.f * (still ? 1.f : 1.f + std::sin(t_ * 7.85f));
        // The picture is placed by its centre, so the centre goes about 20.6 right of the
        // fingertip, 76 * (0.5 - 22/96), and about 31.7 below it, 76 * (0.5 - 8/96). The bob runs
        // from 0 to 8 and is subtracted, so the tip moves down from the edge and never up over the
        // button.
        hand->transform.localPosition = {at.x + 76 * (0.5f - 22.f / 96.f),
                                         at.y - size.y / 2 - 76 * (0.5f - 8.f / 96.f) - bob};
    }
    GameObject* found_ = nullptr;
    float t_ = 0;
};

const char* PoseSprite(TutorialStep::Pose p) {
    switch (p) {
        case TutorialStep::Pose::Point:
            return "assets/art/tutorial/guide_point.svg";
        case TutorialStep::Pose::Cheer:
            return "assets/art/tutorial/guide_cheer.svg";
        // Any pose without a case of its own gets the talking guide.
        default:
            return "assets/art/tutorial/guide_talk.svg";
    }
}

GameObject* BuildStep(GameObject* canvas, const TutorialStep& s, size_t index, TutorialManager* m) {
    GameObject* step = ui::Node(canvas, "Step_" + s.name);
    // This splits the steps into two kinds: those moved on by tapping the bubble, which get a hint
    // line, and those waiting for a named button, which get the pointer.
    const bool tapStep = s.press.empty();
    Image* bubble =
        ui::Card(step, "SpeechBubble", {0, kBubbleLow}, {690, 230}, palette::kCard, 32, palette::kOutline, 4);
    auto* tap = bubble->gameObject->AddComponent<Button>();
    tap->size = {690, 230};
    tap->pressScale = 1;
    bubble->raycastTarget = true;
    // The height is worked out from the bubble's lower edge: -115 is that edge, 92 half the
    // picture's height and 4 a small gap, which gives -19.
    ui::Picture(bubble->gameObject, "Guide", {-255, -115 + 92 + 4}, {150, 184}, PoseSprite(s.pose));
    // Tap steps have their text raised by 18 to make room for the hint line at -88.
    Label* text = ui::Text(bubble->gameObject, "Text", {-165, tapStep ? 18.f : 0.f}, "", 28, palette::kText,
                           TextAlign::Left, FontFace::Body);
    text->maxWidth = 480;
    auto* typing = bubble->gameObject->AddComponent<TypingText>();
    typing->contentText = text;
    typing->krText = s.krText;
    typing->enText = s.enText;
    typing->delay = s.delay;
    // The bubble's click goes to the typing text alone. A step waiting for a button sets no
    // onFinishedTap, so tapping its bubble can never move that step on.
    tap->onClick = [typing] { typing->End_Typing(); };
    if (tapStep) {
        typing->onFinishedTap = [m] { m->BubbleTapped(); };
        // The last step is recognised from m->steps, which must therefore be filled before any
        // step is built. With 5 steps, index 4 gets "Tap to start".
        Key(bubble->gameObject, "Hint", {320, -88},
            index + 1 == m->steps.size() ? "Tap to start" : "Tap to continue", 24, palette::kMuted,
            TextAlign::Right, FontFace::Title);
    } else {
        GameObject* pointer = ui::Node(step, "Pointer");
        auto* p = pointer->AddComponent<TutorialPointer>();
        // The same string the manager compares in Press, so the button pointed at is the button
        // that moves the step on.
        p->target = s.press;
        p->bubble = bubble->gameObject;
        p->ring = ui::Picture(pointer, "Highlight", {}, {128, 128}, "assets/art/tutorial/highlight.svg")
                      ->gameObject;
        p->hand = ui::Picture(pointer, "Hand", {}, {76, 76}, "assets/art/tutorial/hand.svg")->gameObject;
    }
    ui::SetSortingOrder(step, kStepLayer);
    return step;
}

}  // namespace

void BuildTutorialScene(Engine& e) {
    const TutorialSteps& content = content::Tutorial();
    // The manager comes first because the builders below store their objects in its fields and
    // BuildStep reads its steps.
    GameObject* holder = e.CreateObject("TutorialManager");
    auto* m = holder->AddComponent<TutorialManager>();
    m->steps = content.steps;
    BuildLine(e, content, m);

    GameObject* canvas = ui::Canvas(e);
    BuildBottomBar(canvas);
    // Collects the motions of all animated panels while they are built, so it must outlast the
    // last builder before it is handed to UIAnimation.
    std::vector<Animator*> motions;
    m->gachaUI = BuildGachaMock(canvas, motions);
    m->gachaUI2 = BuildBoxMock(canvas, "GachaUI2", "RailBox", motions, true);
    m->rail_resultGachaUI =
        BuildResultMock(canvas, "RailResultUI", "RailResultOkBtn", Kind(content.railKind), motions, true);
    m->gachaUI2_1 = BuildBoxMock(canvas, "GachaUI2_1", "MachineBox", motions, false);
    m->machine_resultGachaUI = BuildResultMock(canvas, "MachineResultUI", "MachineResultOkBtn",
                                               Kind(content.machineKind), motions, false);
    BuildInventoryMock(canvas, m, content, motions);
    // The two information panels describe the kneader and the oven that stand in cells 3 and 4, so
    // their kinds must match the ones BuildLine places there.
    m->slotItemUI1 = BuildInfoMock(canvas, "SlotItemUI1", "Info1CloseBtn", Kind("1_Kneader_White"), motions);
    m->slotItemUI2 = BuildInfoMock(canvas, "SlotItemUI2", "Info2CloseBtn", Kind("1_Oven_Black"), motions);
    auto* anim = ui::Node(canvas, "UIAnimation")->AddComponent<UIAnimation>();
    // Assigned only after the last animated panel is built; a panel added below this line would
    // not have its motion in the list.
    anim->animators = motions;

    // One object per step in content order, which keeps tutoObj and steps on the same index; the
    // manager uses tutoCnt for both.
    for (size_t i = 0; i < content.steps.size(); ++i)
        m->tutoObj.push_back(BuildStep(canvas, content.steps[i], i, m));

    // Skipping is always at hand, in the corner no panel covers.
    Image* ribbon = ui::Card(canvas, "TutorialRibbon", {-150, 596}, {380, 76}, palette::kAccent, 38,
                             palette::kOutline, 3);
    Key(ribbon->gameObject, "Title", {0, 0}, "Tutorial", 34, palette::kTextLight);
    ui::SetSortingOrder(ribbon->gameObject, kSkipLayer);
    // Calls the manager directly instead of going through Press, which would ignore it on any step
    // not waiting for this button.
    Button* skip = ui::TextButton(
        canvas, "SkipBtn", {250, 592}, {190, 88}, "Skip", [m] { m->Skip(); }, ButtonStyle::Plain, 30);
    ui::SetSortingOrder(skip->gameObject, kSkipLayer);

    // The cover while the play scene loads.
    GameObject* cover = ui::Node(canvas, "TutorialLoading");
    GameObject* coverCard = BuildLoadingBackdrop(cover, true);
    ui::Picture(coverCard, "Basket", {0, 140}, {240, 240}, "assets/art/building/arrival.svg");
    ui::KeyedText(coverCard, "LoadingTitle", {0, -40}, "Loading...", 44, palette::kText, TextAlign::Center,
                  FontFace::Title);
    ui::SetSortingOrder(cover, ui::layer::kLoading);
    // TutorialComplete shows this cover for the second before the play scene is loaded.
    m->loading = cover;

    // Anything start-up had to repair is told here too, not only in the play scene.
    BuildInfoMessage(canvas);

    // Every button a step waits for is on this screen.
    for (const TutorialStep& s : content.steps) {
        // Steps moved on by their bubble name no button, so there is nothing to look for.
        if (s.press.empty()) continue;
        bool found = false;
        // Hidden objects count too, since many of these buttons sit on panels that open later. A
        // step whose button did not exist could never be passed, so a wrong name stops the scene
        // here instead of leaving the player stuck.
        for (auto& o : e.Objects())
            found = found || (!o->destroyed() && o->name == s.press && o->GetComponent<Button>());
        if (!found)
            throw ContentError("content/tutorial.json: entry " + Quote(s.name) +
                               ": field \"press\": no button " + Quote(s.press) + " on the tutorial screen");
    }
}

// The tutorial's part of `state` (docs/state.md): absent outside the tutorial scene.
void InstallTutorialConsole(Console&) {
    AddStateSection("tutorial", [](nlohmann::json& s) {
        TutorialManager* m = TutorialManager::instance;
        // Returning early adds no key at all, so a reader can tell a missing tutorial from one at
        // its first step.
        if (!m) return;
        nlohmann::json panels = nlohmann::json::object();
        // Each member pointer is applied to the current manager, so a panel added to Objects
        // appears here without further change.
        for (const auto& [name, field] : TutorialManager::Objects()) panels[name] = Shown(m->*field);
        std::string step;
        // The step is reported from what is really on screen, not from tutoCnt, which may run past
        // the end. The name stays empty when no step is shown, and the last match would win if
        // several were.
        for (size_t i = 0; i < m->tutoObj.size(); ++i)
            if (Shown(m->tutoObj[i])) step = m->steps[i].name;
        s["tutorial"] = {
            {"tutoCnt", m->tutoCnt},
            {"steps", m->tutoObj.size()},
            {"step", step},
            {"target", m->Target()},
            {"arrived", TutorialArrivalPoint::instance ? TutorialArrivalPoint::instance->tempDollar : 0.f},
            {"shown", panels}};
    });
}
