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
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
GameObject* gFallbackMachine = nullptr;
uint64_t gFallbackId = 0;

bool Alive(GameObject* o, uint64_t id) {
    if (!o || !Engine::Exists()) return false;
    for (auto& p : Engine::Get().Objects())
        if (p.get() == o) return p->id() == id && !p->destroyed();
    return false;
}

// The machine the panels act on: the board's selected slot's, else the one the panels were last
// opened for (fixtures, and the moment before the board's managers exist).
GameObject* RecipeMachine() {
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
}  // namespace

// ---- DoughManager ----------------------------------------------------------------------------

void DoughManager::Awake() {
    instance = this;
}

void DoughManager::OnDestroy() {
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
    MachineStatus* m = SelectedRecord();
    int i = m ? DoughIndex(m->productionItemName) : -1;
    if (i >= 0 && i < int(selectedImgs.size()) && selectedImgs[i]) ShowChosen(selectedImgs[i], pager);
}

void DoughManager::SelectDoughtBtn(std::string itemName) {
    HideAll(selectedImgs);
    MachineStatus* m = SelectedRecord();
    if (!m) return;
    m->productionItemName = itemName;
    if (UIManager::instance) UIManager::instance->SetProductImg(itemName);
    auto* kneader = SelectedMachineComponent<KneaderController>();
    if (kneader) kneader->SelectedDoughImg();
    const int i = DoughIndex(itemName);
    if (i < 0) return;
    const DoughRecipe& recipe = content::Items().doughs[size_t(i)];
    UIManager* ui = UIManager::instance;
    const std::pair<Label*, int> needs[] = {{ui ? ui->eggCntText : eggCntText, recipe.egg},
                                            {ui ? ui->flourCntText : flourCntText, recipe.flour},
                                            {ui ? ui->milkCntText : milkCntText, recipe.milk}};
    for (auto [label, units] : needs)
        if (label) label->text = std::to_string(units) + "EA";
    if (i < int(selectedImgs.size()) && selectedImgs[i]) selectedImgs[i]->SetActive(true);
    if (kneader && kneader->selectItemImg) kneader->selectItemImg->sprite = DoughPicture(i);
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
    MachineStatus* m = SelectedRecord();
    int i = m ? content::Items().BreadIndex(m->productionItemName) : -1;
    if (i >= 0 && i < int(selectedImgs.size()) && selectedImgs[i]) ShowChosen(selectedImgs[i], pager);
}

void BreadManager::SelectBreadBtn(std::string itemName) {
    HideAll(selectedImgs);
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
    int doughIndex = DoughIndex(b->dough);
    std::string dough = doughIndex >= 0 && doughIndex < int(reqItemsImg.size()) ? reqItemsImg[doughIndex]
                                                                                : DoughPicture(doughIndex);
    if (reqItemImg) reqItemImg->sprite = dough;
    if (reqItemCntText) reqItemCntText->text = std::to_string(b->doughCount) + "EA";
    int index = content::Items().BreadIndex(b->bread);
    if (auto* oven = SelectedMachineComponent<OvenController>()) {
        if (oven->selectItemImg) oven->selectItemImg->sprite = BreadPicture(index);
        if (oven->doughImg) oven->doughImg->sprite = dough;
    }
    if (index >= 0 && index < int(selectedImgs.size()) && selectedImgs[index])
        selectedImgs[index]->SetActive(true);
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
constexpr float kCardY = -302;
constexpr int kOrder = 105;  // just over the machine information panel (panels draw at 100)

void SetOrder(GameObject* root, int order) {
    for (auto& c : root->Components()) {
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->sortingOrder = order;
        else if (auto* l = dynamic_cast<Label*>(c.get()))
            l->sortingOrder = order;
    }
    for (GameObject* ch : root->children()) SetOrder(ch, order);
}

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
    rail->operation = "UIManager.ShowRailCard";
    rail->size = {140, 88};  // a finger's target over the slim tab
    return {root, body};
}

struct ChoiceButton {
    GameObject* cell;
    GameObject* mark;
    GameObject* cover;
};

// One product button: a thick orange frame when chosen, and optionally a lock cover.
ChoiceButton MakeChoice(GameObject* parent, const std::string& name, Vec2 pos, float side,
                        const std::string& picture, std::function<void()> onClick, int lockLevel) {
    GameObject* cell = ui::Node(parent, name, pos);
    Image* mark = ui::Card(cell, "Selected", {0, 0}, {side + 12, side + 12}, palette::kAccent, 22,
                           palette::kOutline, 3);
    Image* bg = ui::Card(cell, "Button", {0, 0}, {side, side}, palette::kCream, 18, palette::kCardEdge, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    b->size = {side, side};
    b->onClick = std::move(onClick);
    ui::Picture(bg->gameObject, "Picture", {0, 2}, {side * 0.78f, side * 0.78f}, picture);
    GameObject* cover = nullptr;
    if (lockLevel > 0) {
        Image* c = ui::Card(bg->gameObject, "Lock", {0, 0}, {side, side}, Color{0.23f, 0.15f, 0.08f, 0.72f},
                            18, Color::Clear(), 0);
        c->raycastTarget = true;  // a locked button cannot be pressed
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
    mark->gameObject->SetActive(false);
    return {cell, mark->gameObject, cover};
}

// What a choice panel holds: each product's name and level, in panel order.
struct Choice {
    std::string name;
    int unlockLevel = 0;
};

struct Choices {
    std::vector<std::string> pictures;
    std::vector<GameObject*> marks;
    std::vector<GameObject*> covers;
    std::vector<int> coverLevels;  // the level that lifts each cover
    ui::Pager* pager = nullptr;
};

// The product buttons of a choice panel on the largest of `grids` that holds them all, paged on
// the last when none does: the arrows go to the card's lower corners (`arrowsY`), the page number
// to the header's right.
Choices BuildChoices(GameObject* body, const std::vector<Choice>& list, const std::vector<ui::Grid>& grids,
                     float arrowsY, const std::function<void(const std::string&)>& pick) {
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
            i == 0 ? 0 : c.unlockLevel);
        out.marks.push_back(cb.mark);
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

// An "EA" requirement: a picture with its label under it.
Label* Requirement(GameObject* parent, const std::string& name, Vec2 pos, const std::string& picture,
                   const std::string& captionKey, Image** pictureOut = nullptr) {
    GameObject* cell = ui::Node(parent, name, pos);
    const bool captioned = !captionKey.empty();
    const float y = captioned ? 14.f : 0.f;
    ui::Card(cell, "Back", {0, captioned ? 6.f : 0.f}, {captioned ? 150.f : 170.f, captioned ? 112.f : 88.f},
             palette::kCream, 18, palette::kCardEdge, 3);
    Image* pic = ui::Picture(cell, "Picture", {-36, y}, {58, 58}, picture);
    if (pictureOut) *pictureOut = pic;
    Label* count =
        ui::Text(cell, "Count", {34, y}, "1EA", 28, palette::kText, TextAlign::Center, FontFace::Title);
    if (captioned) ui::KeyedText(cell, "Caption", {0, -32}, captionKey, 22, palette::kMuted);
    return count;
}

void BuildDoughPanel(Engine& e, GameObject* canvas) {
    const ItemCatalogue& items = content::Items();
    GameObject* holder = e.CreateObject("DoughManager");
    auto* dm = holder->AddComponent<DoughManager>();
    Card card = RecipeCard(canvas, "SelectDoughUI", "Choose Dough");
    dm->panel = card.root;
    std::vector<Choice> list;
    for (const DoughRecipe& d : items.doughs) list.push_back({d.dough, d.unlockLevel});
    // Two rows over the ingredients: large cells (their rows a little further apart than their
    // columns), else the bread panel's.
    const std::vector<ui::Grid> grids = {{5, 2, 108, 124, 140, 126}, {7, 2, 88, 97, 146}};
    Choices c = BuildChoices(card.body, list, grids, -188, [](const std::string& name) {
        if (DoughManager::instance) DoughManager::instance->SelectDoughtBtn(name);
    });
    dm->selectItemImgs = std::move(c.pictures);
    dm->selectedImgs = std::move(c.marks);
    dm->lockDoughs = std::move(c.covers);
    dm->coverLevels = std::move(c.coverLevels);
    dm->pager = c.pager;
    ui::KeyedText(card.body, "Needed", {0, -86}, "Ingredients Needed", 26, palette::kText, TextAlign::Center,
                  FontFace::Title);
    dm->eggCntText = Requirement(card.body, "Egg", {-170, -188}, ItemPicture("Egg1"), "Egg");
    dm->flourCntText = Requirement(card.body, "Flour", {0, -188}, ItemPicture("Flour1"), "Flour");
    dm->milkCntText = Requirement(card.body, "Milk", {170, -188}, ItemPicture("Milk1"), "Milk");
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
    Choices c = BuildChoices(card.body, list, {{7, 3, 88, 97, 146}}, -194, [](const std::string& name) {
        if (BreadManager::instance) BreadManager::instance->SelectBreadBtn(name);
    });
    bm->selectItemImgs = std::move(c.pictures);
    bm->selectedImgs = std::move(c.marks);
    bm->lockBreads = std::move(c.covers);
    bm->coverLevels = std::move(c.coverLevels);
    bm->pager = c.pager;
    ui::KeyedText(card.body, "Needed", {-110, -194}, "Dough Needed", 26, palette::kText, TextAlign::Center,
                  FontFace::Title);
    bm->reqItemCntText = Requirement(card.body, "Dough", {110, -194}, ItemPicture(items.breads.front().dough),
                                     "", &bm->reqItemImg);
    AddPanelMotion(card.root, "SelectBread_Open", "SelectBread_Close");
    SetOrder(card.root, kOrder);
    card.root->SetActive(false);
}
}  // namespace

void BuildRecipePanels(Engine& e) {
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
}
