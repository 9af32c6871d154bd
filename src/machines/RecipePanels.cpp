#include "machines/RecipePanels.h"

#include <string>

#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "content/Content.h"
#include "core/Behaviours.h"
#include "core/Links.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "platform/Animation.h"
#include "platform/Reflect.h"
#include "ui/Localization.h"
#include "ui/Pages.h"
#include "ui/RecipeTexts.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
// The id is kept beside the pointer because the machine may be destroyed while it is remembered,
// and a later object could get the same address.
GameObject* gFallbackMachine = nullptr;
uint64_t gFallbackId = 0;

bool Alive(GameObject* o, uint64_t id) {
    if (!o || !Engine::Exists()) return false;
    // The pointer is only compared with the engine's own objects, not followed, until a match is
    // found. After that the id tells the remembered object from a newer one at the same address.
    for (auto& p : Engine::Get().Objects())
        if (p.get() == o) return p->id() == id && !p->destroyed();
    return false;
}

// The machine the panels act on: the board's selected slot's, else the one the panels were last
// opened for (fixtures, and the moment before the board's managers exist).
GameObject* RecipeMachine() {
    // A selected slot decides alone: if it holds no machine the result is null, and the fallback
    // is not tried.
    if (auto* b = CreateSlotItemManager::instance; b && b->slot) return b->slot->machine;
    return Alive(gFallbackMachine, gFallbackId) ? gFallbackMachine : nullptr;
}

void SetRecipeFallback(GameObject* machine) {
    gFallbackMachine = machine;
    gFallbackId = machine ? machine->id() : 0;
}

std::string ItemPicture(std::string_view name) {
    return content::Items().Sprite(name);
}

// Looks on the machine object itself, unlike machine::RecordOf, which also climbs to the parents.
MachineStatus* SelectedRecord() {
    GameObject* m = RecipeMachine();
    return m ? m->GetComponent<MachineStatus>() : nullptr;
}

template <class C>
C* SelectedMachineComponent() {
    GameObject* m = RecipeMachine();
    return m ? m->GetComponent<C>() : nullptr;
}

// Panel index of a dough, -1 for any other name.
int DoughIndex(const std::string& name) {
    return content::Items().DoughIndex(name);
}

// The oven bread and its dough, when the player's level allows choosing it.
const BreadRecipe* ChoosableBread(const std::string& name) {
    const BreadRecipe* b = content::Items().FindBread(name);
    if (!b) return nullptr;
    // An unlockLevel of 0 means free from the start. Otherwise the level must reach it: for
    // unlockLevel 12, level 11 gives nullptr and level 12 gives the recipe.
    return b->unlockLevel == 0 || links::Level() >= float(b->unlockLevel) ? b : nullptr;
}

// Marks the chosen product and turns its panel to the page that holds it.
void ShowChosen(GameObject* mark, ui::Pager* pager) {
    mark->SetActive(true);
    if (pager) pager->ShowPageOf(mark->parent());
}

void HideAll(const std::vector<GameObject*>& objs) {
    for (GameObject* o : objs)
        if (o) o->SetActive(false);
}

// Picture of a dough and of an oven bread by panel index: the panels' pictures when the
// panels exist, else the item's own.
std::string DoughPicture(int index) {
    // Index -1, which DoughIndex gives for an unknown name, fails the range checks both here and
    // in the catalogue branch.
    if (DoughManager::instance && index >= 0 && index < int(DoughManager::instance->selectItemImgs.size()))
        return DoughManager::instance->selectItemImgs[index];
    const auto& doughs = content::Items().doughs;
    return index >= 0 && index < int(doughs.size()) ? ItemPicture(doughs[size_t(index)].dough) : "";
}

std::string BreadPicture(int index) {
    if (BreadManager::instance && index >= 0 && index < int(BreadManager::instance->selectItemImgs.size()))
        return BreadManager::instance->selectItemImgs[index];
    const auto& breads = content::Items().breads;
    return index >= 0 && index < int(breads.size()) ? ItemPicture(breads[index].bread) : "";
}

// The picture of the dough `b` is baked from: the panel's own when it has one.
std::string NeededDough(const std::vector<std::string>& panelPictures, const BreadRecipe& b) {
    const int i = DoughIndex(b.dough);
    return i >= 0 && i < int(panelPictures.size()) ? panelPictures[size_t(i)] : DoughPicture(i);
}

// Locked as the dough panel shows it: every dough but the first has a cover until its level.
bool DoughLocked(const std::string& dough, float level) {
    const int i = DoughIndex(dough);
    return i > 0 && level < float(content::Items().doughs[size_t(i)].unlockLevel);
}

void SetText(Label* l, const std::string& text) {
    if (l) l->text = text;
}

// The state of a recipe that can be made: a green that keeps 4.5:1 on the strip's cream at any
// size its line shrinks to (the buttons' green is only for large text).
const Color kOpenGreen = Color::Hex(0x2f7a36);

void FillStrip(RecipeStrip& strip, const RecipeStripText& t) {
    SetText(strip.nameText, t.name);
    SetText(strip.valueText, t.value);
    SetText(strip.statusText, t.status);
    if (strip.statusText) strip.statusText->color = t.locked ? palette::kAccent : kOpenGreen;
}
}  // namespace

RecipeStripText BreadStripText(const std::string& recipe, const std::string& chosen, float level) {
    RecipeStripText t;
    const BreadRecipe* b = content::Items().FindBread(recipe);
    if (!b) return t;
    t.name = ui::ItemName(recipe);
    t.value = ui::SellsForText(content::Items().BreadValue(recipe).value_or(0));
    t.locked = !(b->unlockLevel == 0 || level >= float(b->unlockLevel));
    t.status = t.locked           ? ui::OpensAtText(b->unlockLevel)
               : recipe == chosen ? Tr("지금 굽는 중", "Baking now")
                                  : Tr("누르면 굽습니다", "Tap to bake it");
    return t;
}

RecipeStripText DoughStripText(const std::string& recipe, const std::string& chosen, float level) {
    RecipeStripText t;
    const DoughRecipe* d = content::Items().FindDough(recipe);
    if (!d) return t;
    t.name = ui::ItemName(recipe);
    t.locked = DoughLocked(recipe, level);
    t.status = t.locked           ? ui::OpensAtText(d->unlockLevel)
               : recipe == chosen ? Tr("지금 반죽하는 중", "Kneading now")
                                  : Tr("누르면 만듭니다", "Tap to knead it");
    return t;
}

std::vector<DoughBread> BreadsOfDough(const std::string& dough, float level) {
    std::vector<DoughBread> out;
    const ItemCatalogue& items = content::Items();
    for (const BreadRecipe& b : items.breads)
        if (b.dough == dough)
            out.push_back({b.bread, items.BreadValue(b.bread).value_or(0),
                           b.unlockLevel != 0 && level < float(b.unlockLevel)});
    return out;
}

// ---- DoughManager ----------------------------------------------------------------------------

void DoughManager::Awake() {
    instance = this;
}

void DoughManager::OnDestroy() {
    // Clears the pointer only if it still means this object, so destroying an older manager cannot
    // drop a newer one.
    if (instance == this) instance = nullptr;
}

void DoughManager::Start() {
    // The HUD manager is made after the production part of the scene; hand it the panel now.
    if (UIManager* ui = UIManager::instance) {
        ui->selectDoughUI = panel;
        ui->eggCntText = eggCntText;
        ui->flourCntText = flourCntText;
        ui->milkCntText = milkCntText;
    }
}

void DoughManager::SetDoughUI() {
    const float level = links::Level();
    for (size_t k = 0; k < lockDoughs.size() && k < coverLevels.size(); ++k)
        if (lockDoughs[k]) lockDoughs[k]->SetActive(level < float(coverLevels[k]));
}

void DoughManager::SetSelectedImg() {
    HideAll(selectedImgs);
    HideAll(peekImgs);
    MachineStatus* m = SelectedRecord();
    int i = m ? DoughIndex(m->productionItemName) : -1;
    if (i >= 0 && i < int(selectedImgs.size()) && selectedImgs[i]) ShowChosen(selectedImgs[i], pager);
}

void DoughManager::SelectDoughtBtn(std::string itemName) {
    HideAll(selectedImgs);
    HideAll(peekImgs);
    MachineStatus* m = SelectedRecord();
    if (!m) return;
    m->productionItemName = itemName;
    if (UIManager::instance) UIManager::instance->SetProductImg(itemName);
    auto* kneader = SelectedMachineComponent<KneaderController>();
    if (kneader) kneader->SelectedDoughImg();
    ShowInfo(itemName);
    const int i = DoughIndex(itemName);
    if (i < 0) return;
    if (i < int(selectedImgs.size()) && selectedImgs[i]) selectedImgs[i]->SetActive(true);
    if (kneader && kneader->selectItemImg) kneader->selectItemImg->sprite = DoughPicture(i);
}

void DoughManager::PeekDough(std::string itemName) {
    HideAll(peekImgs);
    const int i = DoughIndex(itemName);
    if (i < 0) return;
    if (i < int(peekImgs.size()) && peekImgs[i]) peekImgs[i]->SetActive(true);
    ShowInfo(itemName);
}

void DoughManager::ShowInfo(const std::string& itemName) {
    const DoughRecipe* recipe = content::Items().FindDough(itemName);
    if (!recipe) {
        // A product that is no dough: the strip tells nothing rather than something old.
        FillStrip(strip, {});
        for (const RecipeStrip::Entry& e : strip.breads) ui::Show(e.root, false);
        SetText(strip.moreText, "");
        return;
    }
    MachineStatus* m = SelectedRecord();
    const float level = links::Level();
    FillStrip(strip, DoughStripText(itemName, m ? m->productionItemName : "", level));
    const std::vector<DoughBread> breads = BreadsOfDough(itemName, level);
    for (size_t k = 0; k < strip.breads.size(); ++k) {
        const RecipeStrip::Entry& e = strip.breads[k];
        ui::Show(e.root, k < breads.size());
        if (k >= breads.size()) continue;
        if (e.picture) {
            e.picture->sprite = ItemPicture(breads[k].bread);
            // A bread whose level is not reached yet is there, but faded.
            e.picture->color = breads[k].locked ? Color{1, 1, 1, 0.45f} : Color::White();
        }
        SetText(e.valueText, std::to_string(breads[k].value));
    }
    const std::size_t beyond = breads.size() > strip.breads.size() ? breads.size() - strip.breads.size() : 0;
    SetText(strip.moreText, beyond ? "+" + std::to_string(beyond) : "");
    UIManager* ui = UIManager::instance;
    const std::pair<Label*, int> needs[] = {{ui ? ui->eggCntText : eggCntText, recipe->egg},
                                            {ui ? ui->flourCntText : flourCntText, recipe->flour},
                                            {ui ? ui->milkCntText : milkCntText, recipe->milk}};
    for (auto [label, units] : needs)
        if (label) label->text = std::to_string(units) + "EA";
}

// ---- BreadManager ----------------------------------------------------------------------------

void BreadManager::Awake() {
    instance = this;
}

void BreadManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BreadManager::Start() {
    if (UIManager* ui = UIManager::instance) ui->selectBreadUI = panel;
}

void BreadManager::SetBreadUI() {
    const float level = links::Level();
    // Covers are only ever taken away here; a new panel starts with all of them on.
    for (size_t k = 0; k < lockBreads.size() && k < coverLevels.size(); ++k)
        if (lockBreads[k] && level >= float(coverLevels[k])) lockBreads[k]->SetActive(false);
    SetSelectedImg();
}

void BreadManager::SetSelectedImg() {
    HideAll(selectedImgs);
    HideAll(peekImgs);
    MachineStatus* m = SelectedRecord();
    int i = m ? content::Items().BreadIndex(m->productionItemName) : -1;
    if (i >= 0 && i < int(selectedImgs.size()) && selectedImgs[i]) ShowChosen(selectedImgs[i], pager);
}

void BreadManager::SelectBreadBtn(std::string itemName) {
    HideAll(selectedImgs);
    HideAll(peekImgs);
    MachineStatus* m = SelectedRecord();
    if (m && ChoosableBread(itemName)) {
        m->productionItemName = itemName;
        if (UIManager::instance) UIManager::instance->SetProductImg(itemName);
    }
    if (auto* oven = SelectedMachineComponent<OvenController>()) {
        // Doughs already taken in are lost with any press, even of the bread already chosen.
        oven->doughCnt = 0;
        if (oven->doughCntText) oven->doughCntText->text = "0";
        oven->SelectedBreadImg();
    }
    SetReqItemImage(itemName);
    links::SaveBoard();
}

void BreadManager::SetReqItemImage(std::string productionItemName) {
    const BreadRecipe* b = ChoosableBread(productionItemName);
    if (!b) return;
    ShowInfo(productionItemName);
    const std::string dough = NeededDough(reqItemsImg, *b);
    int index = content::Items().BreadIndex(b->bread);
    if (auto* oven = SelectedMachineComponent<OvenController>()) {
        if (oven->selectItemImg) oven->selectItemImg->sprite = BreadPicture(index);
        if (oven->doughImg) oven->doughImg->sprite = dough;
    }
    if (index >= 0 && index < int(selectedImgs.size()) && selectedImgs[index])
        selectedImgs[index]->SetActive(true);
}

void BreadManager::PeekBread(std::string itemName) {
    HideAll(peekImgs);
    const int i = content::Items().BreadIndex(itemName);
    if (i < 0) return;
    if (i < int(peekImgs.size()) && peekImgs[i]) peekImgs[i]->SetActive(true);
    ShowInfo(itemName);
}

void BreadManager::ShowInfo(const std::string& itemName) {
    const BreadRecipe* b = content::Items().FindBread(itemName);
    if (!b) return;
    MachineStatus* m = SelectedRecord();
    FillStrip(strip, BreadStripText(itemName, m ? m->productionItemName : "", links::Level()));
    if (reqItemImg) reqItemImg->sprite = NeededDough(reqItemsImg, *b);
    SetText(reqItemCntText, std::to_string(b->doughCount) + "EA");
    SetText(reqItemNameText, ui::ItemName(b->dough));
}

// ---- opening from the machine information panel ------------------------------------------------

void OpenRecipeChoiceFor(GameObject* machine) {
    auto* m = machine ? machine->GetComponent<MachineStatus>() : nullptr;
    if (!m) return;
    SetRecipeFallback(machine);
    UIManager* ui = UIManager::instance;
    // By what the kind does, never by its name: a new kind with a kneader's behaviour chooses a
    // dough like every kneader.
    const BehaviourRow* row = BehaviourOfKind(m->objName);
    const RecipeChoice choice = row ? row->recipe : RecipeChoice::None;
    if (choice == RecipeChoice::Dough) {
        if (ui) ui->OpenSelectDoughUI();
        if (auto* d = DoughManager::instance) {
            d->SetSelectedImg();
            d->SetDoughUI();
            d->SelectDoughtBtn(m->productionItemName);
        }
    } else if (choice == RecipeChoice::Bread) {
        if (ui) ui->OpenSelectBreadUI();
        if (auto* b = BreadManager::instance) {
            b->SetBreadUI();
            b->SetReqItemImage(m->productionItemName);
        }
    }
}

// ---- the panels --------------------------------------------------------------------------------

namespace {
// It covers the lower part of the information panel (the rail part), from just under the
// machine part down to the bottom edge.
constexpr Vec2 kCardSize{700, 580};
// Centre of the card: with a height of 580 it reaches from -12 at the top down to -592.
constexpr float kCardY = -302;
constexpr int kOrder = 105;  // just over the machine information panel (panels draw at 100)

// Walks the whole subtree and sets images and labels that exist at that moment. It therefore runs
// after a panel is fully built; parts added later would keep their own order.
void SetOrder(GameObject* root, int order) {
    for (auto& c : root->Components()) {
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->sortingOrder = order;
        else if (auto* l = dynamic_cast<Label*>(c.get()))
            l->sortingOrder = order;
    }
    for (GameObject* ch : root->children()) SetOrder(ch, order);
}

// The root is what gets opened, closed and hidden as a whole; the body is the parent for
// everything placed on the card.
struct Card {
    GameObject* root;
    GameObject* body;
};

// A card without a dimmed backdrop, in the lower half of the screen under the machine
// information panel, which it belongs to: that panel's close button closes both.
Card RecipeCard(GameObject* canvas, const std::string& name, const std::string& titleKey) {
    const Vec2 size = kCardSize;
    GameObject* root = ui::Node(canvas, name, {0, kCardY});
    Image* card = ui::Card(root, "Card", {0, 0}, size, palette::kCard, 32, palette::kOutline, 4);
    card->raycastTarget = true;  // taps on the card stay on the card
    GameObject* body = card->gameObject;
    // Half the height is 290, so the header is centred at 246. Being 64 high it ends at 278, 12
    // below the card's top edge, and the width of 676 leaves the same 12 on each side.
    ui::Card(body, "Header", {0, size.y / 2 - 44}, {size.x - 24, 64}, palette::kGold, 24, Color::Clear(), 0);
    ui::KeyedText(body, "Title", {0, size.y / 2 - 44}, titleKey, 34, palette::kOutline, TextAlign::Center,
                  FontFace::Title);
    // The rail card lies under this one: a tab in the header goes to it (its own tab comes back).
    Button* rail = ui::TextButton(
        body, "RailTabBtn", {-size.x / 2 + 96, size.y / 2 - 44}, {140, 56}, "Rail",
        [] {
            if (UIManager::instance) UIManager::instance->ShowRailCard();
        },
        ui::ButtonStyle::Plain, 26);
    // Names the same action that the click handler carries out, so the two must be changed
    // together.
    rail->operation = "UIManager.ShowRailCard";
    rail->size = {140, 88};  // a finger's target over the slim tab
    return {root, body};
}

struct ChoiceButton {
    GameObject* cell;
    GameObject* mark;
    GameObject* peek;
    GameObject* cover;
};

// One product button: a thick orange frame when chosen, a gold one when its cover was pressed,
// and optionally a lock cover. A press on the cover tells of the locked product (`onPeek`)
// instead of choosing it.
ChoiceButton MakeChoice(GameObject* parent, const std::string& name, Vec2 pos, float side,
                        const std::string& picture, std::function<void()> onClick,
                        std::function<void()> onPeek, int lockLevel) {
    GameObject* cell = ui::Node(parent, name, pos);
    Image* mark = ui::Card(cell, "Selected", {0, 0}, {side + 12, side + 12}, palette::kAccent, 22,
                           palette::kOutline, 3);
    Image* peek =
        ui::Card(cell, "Peek", {0, 0}, {side + 12, side + 12}, palette::kGold, 22, palette::kOutline, 3);
    Image* bg = ui::Card(cell, "Button", {0, 0}, {side, side}, palette::kCream, 18, palette::kCardEdge, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    b->size = {side, side};
    ui::Picture(bg->gameObject, "Picture", {0, 2}, {side * 0.78f, side * 0.78f}, picture);
    GameObject* cover = nullptr;
    if (lockLevel > 0) {
        Image* c = ui::Card(bg->gameObject, "Lock", {0, 0}, {side, side}, Color{0.23f, 0.15f, 0.08f, 0.72f},
                            18, Color::Clear(), 0);
        ui::Picture(c->gameObject, "LockIcon", {0, 12}, {side * 0.42f, side * 0.42f},
                    "assets/art/fx/lock.svg");
        // One line in both languages: "Lv. 100" fits the smallest cell.
        float size = side >= 100 ? 22.f : 20.f;
        Label* l =
            ui::KeyedText(c->gameObject, "Level", {0, -side * 0.3f}, "Lv. " + std::to_string(lockLevel), size,
                          palette::kTextLight, TextAlign::Center, FontFace::Title);
        l->outlineWidth = 2;
        cover = c->gameObject;
    }
    b->onClick = [cover, onClick = std::move(onClick), onPeek = std::move(onPeek)] {
        if (cover && cover->activeSelf())
            onPeek();
        else
            onClick();
    };
    mark->gameObject->SetActive(false);
    peek->gameObject->SetActive(false);
    return {cell, mark->gameObject, peek->gameObject, cover};
}

// What a choice panel holds: each product's name and level, in panel order.
struct Choice {
    std::string name;
    int unlockLevel = 0;
};

struct Choices {
    std::vector<std::string> pictures;
    std::vector<GameObject*> marks;
    std::vector<GameObject*> peeks;
    std::vector<GameObject*> covers;
    std::vector<int> coverLevels;  // the level that lifts each cover
    ui::Pager* pager = nullptr;
};

// The product buttons of a choice panel on the largest of `grids` that holds them all, paged on
// the last when none does: the arrows go to the card's lower corners (`arrowsY`), the page number
// to the header's right.
Choices BuildChoices(GameObject* body, const std::vector<Choice>& list, const std::vector<ui::Grid>& grids,
                     float arrowsY, const std::function<void(const std::string&)>& pick,
                     const std::function<void(const std::string&)>& peek) {
    Choices out;
    const ui::Grid& grid = ui::FitGrid(grids, list.size());
    std::vector<std::vector<GameObject*>> pages;
    for (size_t i = 0; i < list.size(); ++i) {
        const Choice& c = list[i];
        out.pictures.push_back(ItemPicture(c.name));
        const std::string name = c.name;
        // The first product is always there to choose.
        ChoiceButton cb = MakeChoice(
            body, name, grid.Place(i), grid.side, ItemPicture(name), [pick, name] { pick(name); },
            [peek, name] { peek(name); }, i == 0 ? 0 : c.unlockLevel);
        out.marks.push_back(cb.mark);
        out.peeks.push_back(cb.peek);
        if (cb.cover) {
            out.covers.push_back(cb.cover);
            out.coverLevels.push_back(c.unlockLevel);
        }
        if (i % grid.PerPage() == 0) pages.emplace_back();
        pages.back().push_back(cb.cell);
    }
    out.pager = ui::MakePager(body, "Choice", std::move(pages), {-kCardSize.x / 2 + 60, arrowsY},
                              {kCardSize.x / 2 - 60, arrowsY}, {kCardSize.x / 2 - 90, kCardSize.y / 2 - 44},
                              palette::kOutline);
    return out;
}

struct RequirementParts {
    Label* count = nullptr;
    Image* picture = nullptr;
    Label* caption = nullptr;
};

// An "EA" requirement: a picture with its count beside it and a caption under both (a keyed
// text, or one the panel sets: `keyed` false).
RequirementParts Requirement(GameObject* parent, const std::string& name, Vec2 pos,
                             const std::string& picture, const std::string& caption, bool keyed,
                             Color fill = palette::kCream) {
    GameObject* cell = ui::Node(parent, name, pos);
    RequirementParts out;
    ui::Card(cell, "Back", {0, 6}, {150, 112}, fill, 18, palette::kCardEdge, 3);
    out.picture = ui::Picture(cell, "Picture", {-36, 14}, {58, 58}, picture);
    out.count =
        ui::Text(cell, "Count", {34, 14}, "1EA", 28, palette::kText, TextAlign::Center, FontFace::Title);
    out.caption = keyed ? ui::KeyedText(cell, "Caption", {0, -32}, caption, 22, palette::kMuted)
                        : ui::Text(cell, "Caption", {0, -32}, caption, 22, palette::kMuted);
    out.caption->maxWidth = 138;
    out.caption->minFontSize = 20;
    return out;
}

// A left-aligned line of the strip that shrinks (then wraps) rather than run past its column.
Label* StripLine(GameObject* parent, const std::string& name, Vec2 pos, float size, float width, Color color,
                 FontFace face) {
    Label* l = ui::Text(parent, name, pos, "", size, color, TextAlign::Left, face);
    l->maxWidth = width;
    l->minFontSize = 20;
    return l;
}

// The kneader's card, from the top: the header, two rows of doughs, the strip about the dough
// pressed or chosen (its name and state on the left, the breads it bakes into with their prices on
// the right), then what one dough takes of each ingredient; the page arrows (when the doughs
// need pages) beside the ingredients.
constexpr float kDoughStripY = -72, kDoughStripH = 84;
constexpr std::size_t kStripBreads = 3;
constexpr float kDoughNeedsY = -226;

void DoughStripParts(GameObject* body, RecipeStrip& strip) {
    GameObject* s = ui::Card(body, "RecipeStrip", {0, kDoughStripY}, {660, kDoughStripH}, palette::kCream, 18,
                             palette::kCardEdge, 3)
                        ->gameObject;
    strip.nameText = StripLine(s, "RecipeName", {-310, 18}, 28, 260, palette::kText, FontFace::Title);
    strip.statusText = StripLine(s, "RecipeStatus", {-310, -20}, 24, 260, palette::kText, FontFace::Body);
    // The breads on the right, under their caption: room for the dough with the most, up to
    // three; a dough with more shows "+N" after them.
    constexpr float kLeft = -30, kPitch = 100, kSide = 40;
    ui::KeyedText(s, "BakesInto", {kLeft, 24}, "Bakes", 22, palette::kMuted, TextAlign::Left);
    std::size_t most = 1;
    for (const DoughRecipe& d : content::Items().doughs)
        most = std::max(most, BreadsOfDough(d.dough, 0).size());
    for (std::size_t k = 0; k < std::min<std::size_t>(most, kStripBreads); ++k) {
        // A picture, and its price beside it.
        RecipeStrip::Entry e;
        e.root = ui::Node(s, "Bread" + std::to_string(k), {kLeft + kPitch * float(k), -12});
        e.picture = ui::Picture(e.root, "Picture", {kSide / 2, 0}, {kSide, kSide}, "");
        ui::Picture(e.root, "Dollar", {kSide + 15, 0}, {26, 18}, "assets/art/fx/dollar.svg");
        e.valueText = ui::Text(e.root, "Value", {kSide + 30, 0}, "", 24, palette::kText, TextAlign::Left,
                               FontFace::Title);
        strip.breads.push_back(e);
    }
    strip.moreText = ui::Text(s, "MoreBreads", {318, -12}, "", 22, palette::kMuted, TextAlign::Right);
}

// The oven's strip, between the page arrows under the grid: the bread's name, price and state on
// the left, the dough one bread takes on the right.
constexpr float kBreadStripY = -194;

void BreadStripParts(GameObject* body, BreadManager& bm) {
    GameObject* s = ui::Card(body, "RecipeStrip", {0, kBreadStripY}, {480, 164}, palette::kCream, 18,
                             palette::kCardEdge, 3)
                        ->gameObject;
    bm.strip.nameText = StripLine(s, "RecipeName", {-222, 50}, 30, 280, palette::kText, FontFace::Title);
    bm.strip.valueText = StripLine(s, "RecipeValue", {-222, 2}, 24, 280, palette::kText, FontFace::Body);
    bm.strip.statusText = StripLine(s, "RecipeStatus", {-222, -44}, 24, 280, palette::kText, FontFace::Body);
    ui::KeyedText(s, "Needed", {150, 62}, "Dough Needed", 20, palette::kMuted);
    RequirementParts dough =
        Requirement(s, "Dough", {150, -22}, ItemPicture(content::Items().breads.front().dough), "", false,
                    palette::kCard);
    bm.reqItemCntText = dough.count;
    bm.reqItemImg = dough.picture;
    bm.reqItemNameText = dough.caption;
}

void BuildDoughPanel(Engine& e, GameObject* canvas) {
    const ItemCatalogue& items = content::Items();
    GameObject* holder = e.CreateObject("DoughManager");
    auto* dm = holder->AddComponent<DoughManager>();
    Card card = RecipeCard(canvas, "SelectDoughUI", "Choose Dough");
    dm->panel = card.root;
    std::vector<Choice> list;
    for (const DoughRecipe& d : items.doughs) list.push_back({d.dough, d.unlockLevel});
    // Two rows over the strip: large cells (their rows a little closer than their columns, to
    // leave the strip its room), else the bread panel's.
    const std::vector<ui::Grid> grids = {{5, 2, 100, 124, 146, 110}, {7, 2, 88, 97, 146}};
    Choices c = BuildChoices(
        card.body, list, grids, kDoughNeedsY,
        [](const std::string& name) {
            if (DoughManager::instance) DoughManager::instance->SelectDoughtBtn(name);
        },
        [](const std::string& name) {
            if (DoughManager::instance) DoughManager::instance->PeekDough(name);
        });
    dm->selectItemImgs = std::move(c.pictures);
    dm->selectedImgs = std::move(c.marks);
    dm->peekImgs = std::move(c.peeks);
    dm->lockDoughs = std::move(c.covers);
    dm->coverLevels = std::move(c.coverLevels);
    dm->pager = c.pager;
    DoughStripParts(card.body, dm->strip);
    ui::KeyedText(card.body, "Needed", {0, -138}, "Ingredients Needed", 26, palette::kText, TextAlign::Center,
                  FontFace::Title);
    dm->eggCntText =
        Requirement(card.body, "Egg", {-170, kDoughNeedsY}, ItemPicture("Egg1"), "Egg", true).count;
    dm->flourCntText =
        Requirement(card.body, "Flour", {0, kDoughNeedsY}, ItemPicture("Flour1"), "Flour", true).count;
    dm->milkCntText =
        Requirement(card.body, "Milk", {170, kDoughNeedsY}, ItemPicture("Milk1"), "Milk", true).count;
    AddPanelMotion(card.root, "SelectDough_Open", "SelectDough_Close");
    SetOrder(card.root, kOrder);
    card.root->SetActive(false);
}

void BuildBreadPanel(Engine& e, GameObject* canvas) {
    const ItemCatalogue& items = content::Items();
    GameObject* holder = e.CreateObject("BreadManager");
    auto* bm = holder->AddComponent<BreadManager>();
    Card card = RecipeCard(canvas, "SelectBreadUI", "Choose Bread");
    bm->panel = card.root;
    for (const DoughRecipe& d : items.doughs) bm->reqItemsImg.push_back(ItemPicture(d.dough));
    std::vector<Choice> list;
    for (const BreadRecipe& b : items.breads) list.push_back({b.bread, b.unlockLevel});
    Choices c = BuildChoices(
        card.body, list, {{7, 3, 88, 97, 146}}, kBreadStripY,
        [](const std::string& name) {
            if (BreadManager::instance) BreadManager::instance->SelectBreadBtn(name);
        },
        [](const std::string& name) {
            if (BreadManager::instance) BreadManager::instance->PeekBread(name);
        });
    bm->selectItemImgs = std::move(c.pictures);
    bm->selectedImgs = std::move(c.marks);
    bm->peekImgs = std::move(c.peeks);
    bm->lockBreads = std::move(c.covers);
    bm->coverLevels = std::move(c.coverLevels);
    bm->pager = c.pager;
    BreadStripParts(card.body, *bm);
    AddPanelMotion(card.root, "SelectBread_Open", "SelectBread_Close");
    SetOrder(card.root, kOrder);
    card.root->SetActive(false);
}
}  // namespace

void BuildRecipePanels(Engine& e) {
    // Both panels are placed on this one canvas.
    GameObject* canvas = ui::Canvas(e);
    BuildDoughPanel(e, canvas);
    BuildBreadPanel(e, canvas);
}

BW_REFLECT(DoughManager) {
    r.field("lockDoughs", &DoughManager::lockDoughs);
    r.field("selectedImgs", &DoughManager::selectedImgs);
    r.field("selectItemImgs", &DoughManager::selectItemImgs);
    r.op("SetDoughUI", &DoughManager::SetDoughUI);
    r.op("SetSelectedImg", &DoughManager::SetSelectedImg);
    r.op("SelectDoughtBtn", &DoughManager::SelectDoughtBtn);
    r.op("PeekDough", &DoughManager::PeekDough);
}

BW_REFLECT(BreadManager) {
    r.field("reqItemImg", &BreadManager::reqItemImg);
    r.field("reqItemCntText", &BreadManager::reqItemCntText);
    r.field("reqItemsImg", &BreadManager::reqItemsImg);
    r.field("lockBreads", &BreadManager::lockBreads);
    r.field("selectItemImgs", &BreadManager::selectItemImgs);
    r.field("selectedImgs", &BreadManager::selectedImgs);
    r.op("SetBreadUI", &BreadManager::SetBreadUI);
    r.op("SetSelectedImg", &BreadManager::SetSelectedImg);
    r.op("SelectBreadBtn", &BreadManager::SelectBreadBtn);
    r.op("SetReqItemImage", &BreadManager::SetReqItemImage);
    r.op("PeekBread", &BreadManager::PeekBread);
}
