/*
 * Shows the merges that storage allows now, one at a time, and hands the chosen kind to
 * shops::PlanMerge and shops::DoMerge. The list of merges is not kept: Shown and Refresh both ask
 * shops::PossibleMerges again, and index is only a position in that fresh list. A handler that
 * moves index or merges from the panel therefore ends by redrawing through Refresh.
 * BuildMergePanel creates the component and fills its widget pointers; the panel list and the
 * state section registered there find it later through instance.
 */
#include "shops/MergePanel.h"

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "core/Links.h"
#include "core/StateSections.h"
#include "platform/Reflect.h"
#include "shops/Merge.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
bool IsShown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// Gives an empty name for a kind the catalogue lacks, so Refresh can pass on a failed Find
// unchecked.
std::string KindName(const CatalogueEntry* e) {
    if (!e) return "";
    return OneLineName(IsKorean() ? e->machineName : e->engName, e, IsKorean());
}
}  // namespace

void MergePanel::Awake() {
    instance = this;
}

// Clears instance only if it is still this one, so a panel destroyed late does not unhook a newer
// one.
void MergePanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MergePanel::Start() {
    AddEntryButton();
}

// Start may run before the inventory panel has its card, so this tries again on each update until
// the button is in place.
void MergePanel::Update(float) {
    if (!entryAdded_) AddEntryButton();
}

// The inventory's own button, under its grid: the inventory panel is the board's, built beside ours.
void MergePanel::AddEntryButton() {
    UIManager* ui = UIManager::instance;
    GameObject* card = ui && ui->inventoryUI ? ui->inventoryUI->FindChild("Card") : nullptr;
    if (!card) return;
    // Set only once the card is found: the early return above leaves it false, which keeps Update
    // trying, and from here on no second button is added.
    entryAdded_ = true;
    // Between the page arrows.
    Button* b = ui::TextButton(
        card, "MergeBtn", {0, -482}, {200, 88}, "", [this] { OpenMergeUI(); }, ui::ButtonStyle::Secondary,
        28);
    b->operation = "MergePanel.OpenMergeUI";
    ui::Picture(b->gameObject, "Icon", {-60, 0}, {52, 52}, "assets/art/ui/merge_button.svg");
    ui::KeyedText(b->gameObject, "Caption", {24, 0}, "Merge", 28, Color::White(), TextAlign::Center,
                  FontFace::Title)
        ->maxWidth = 110;
}

// Clamps a copy of index, because storage may have shrunk since the last Refresh: with index 2 and
// one merge left it gives entry 0. The empty list returns first, since std::clamp must not get an
// upper bound of -1.
std::string MergePanel::Shown() const {
    const auto possible = shops::PossibleMerges();
    if (possible.empty()) return "";
    return possible[size_t(std::clamp(index, 0, int(possible.size()) - 1))]->from;
}

void MergePanel::OpenMergeUI() {
    if (!mergeUI) return;
    index = 0;
    mergeUI->SetActive(true);
    // Dragging stays off while the panel is open; CloseMergeUI turns it on again, so close through
    // that method rather than by hiding mergeUI.
    links::SetDragging(false);
    Refresh();
}

void MergePanel::CloseMergeUI() {
    if (mergeUI) mergeUI->SetActive(false);
    links::SetDragging(true);
}

// Steps without a bound and lets Refresh clamp, so paging stops at the ends instead of wrapping:
// with three merges, index 2 becomes 3 and then 2 again.
void MergePanel::NextMerge() {
    ++index;
    Refresh();
}

void MergePanel::PrevMerge() {
    --index;
    Refresh();
}

void MergePanel::MergeConfirmBtn() {
    const std::string from = Shown();
    if (from.empty()) return;
    // A merge on show can still be refused, as PossibleMerges counts stored machines but not
    // dollars. DoMerge tells the player either way, so its result is not needed here.
    shops::DoMerge(shops::PlanMerge(from));
    // With five stored, a merge leaves two, the kind drops out of the list, and the same index
    // shows whichever merge follows it.
    Refresh();
    links::RelistInventoryIfShown();
}

// Works by kind, whatever page is on show and even with the panel closed; PlanMerge refuses a kind
// that has no merge or too few stored.
void MergePanel::Merge(const std::string& from) {
    shops::DoMerge(shops::PlanMerge(from));
    if (IsShown(mergeUI)) Refresh();
}

void MergePanel::Refresh() {
    const auto possible = shops::PossibleMerges();
    const int n = int(possible.size());
    // Zero merges is a case of its own because std::clamp needs its upper bound to be no less than
    // its lower one.
    index = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    if (offer) offer->SetActive(n > 0);
    if (nothing) nothing->SetActive(n == 0);
    if (pager) pager->SetActive(n > 1);
    // With no merges this reads "1 / 0", but the pager holding it has just been hidden.
    if (pageText) pageText->text = std::to_string(index + 1) + " / " + std::to_string(n);
    if (n == 0) return;
    const MergeEntry& m = *possible[size_t(index)];
    const CatalogueEntry* in = content::Kinds().Find(m.from);
    const CatalogueEntry* out = content::Kinds().Find(m.to);
    // The inputs are all of one kind, so they share a picture and grade. inputStars is read with
    // the same i, so BuildMergePanel must fill both vectors in step.
    for (size_t i = 0; i < inputPictures.size(); ++i) {
        inputPictures[i]->sprite = in ? in->sprite : "";
        ui::ShowGrade(inputStars[i], in ? in->grade : 0);
    }
    if (outputPicture) outputPicture->sprite = out ? out->sprite : "";
    ui::ShowGrade(outputStars, out ? out->grade : 0);
    if (inputName) inputName->text = KindName(in) + " ×3";
    if (outputName) outputName->text = KindName(out);
    if (priceText) priceText->text = ui::Amount(m.dollars);
}

MergePanel* BuildMergePanel(GameObject* canvas) {
    // The component sits on its own node beside the panel, not inside it, so hiding mergeUI does
    // not deactivate it.
    auto* m = ui::Node(canvas, "MergeManager")->AddComponent<MergePanel>();
    ui::Panel p = ui::MakePanel(canvas, "MergeUI", {640, 1000}, "Merge", [m] { m->CloseMergeUI(); });
    p.close->gameObject->name = "MergeCloseBtn";
    m->mergeUI = p.root;
    ui::Text(p.card, "About", {0, 380},
             Tr("같은 등급의 같은 기계 3개를 합치면\n한 등급 높은 기계 1개가 됩니다.",
                "Three of the same machine and grade\nmake one of the next grade."),
             24, palette::kMuted)
        ->maxWidth = 580;

    // Holds what belongs to a possible merge, so that Refresh can swap it for "Nothing" with two
    // SetActive calls.
    m->offer = ui::Node(p.card, "Offer");
    for (int i = 0; i < 3; ++i) {
        // Gives x of -190, 0 and 190; the plus signs, 95 further right, fall at -95 and 95, midway
        // between neighbouring cells.
        const float x = (i - 1) * 190.f;
        Image* cell =
            ui::Card(m->offer, "Input", {x, 200}, {160, 170}, palette::kCream, 22, palette::kCardEdge, 2);
        m->inputStars.push_back(ui::Stars(cell->gameObject, "Stars", {0, 58}, 28));
        m->inputPictures.push_back(ui::Picture(cell->gameObject, "Picture", {0, -14}, {116, 116}, ""));
        if (i < 2)
            ui::Text(m->offer, "Plus", {x + 95, 200}, "+", 40, palette::kText, TextAlign::Center,
                     FontFace::Title);
    }
    m->inputName =
        ui::Text(m->offer, "InputName", {0, 88}, "", 26, palette::kText, TextAlign::Center, FontFace::Title);
    m->inputName->maxWidth = 560;
    ui::Picture(m->offer, "Arrow", {0, 26}, {56, 56}, "assets/art/ui/merge_arrow.svg");
    Image* made = ui::Card(m->offer, "Output", {0, -100}, {210, 200}, palette::kCream, 26, palette::kGold, 4);
    m->outputStars = ui::Stars(made->gameObject, "Stars", {0, 70}, 34);
    m->outputPicture = ui::Picture(made->gameObject, "Picture", {0, -16}, {150, 150}, "");
    m->outputName = ui::Text(m->offer, "OutputName", {0, -226}, "", 30, palette::kText, TextAlign::Center,
                             FontFace::Title);
    m->outputName->maxWidth = 560;
    Button* go = ui::TextButton(
        m->offer, "MergeConfirmBtn", {0, -320}, {340, 100}, "", [m] { m->MergeConfirmBtn(); },
        ui::ButtonStyle::Primary);
    go->operation = "MergePanel.MergeConfirmBtn";
    ui::KeyedText(go->gameObject, "Caption", {-70, 0}, "Merge", 30, Color::White(), TextAlign::Center,
                  FontFace::Title);
    ui::Picture(go->gameObject, "DollarIcon", {20, 0}, {44, 44}, "assets/art/fx/dollar.svg");
    m->priceText =
        ui::Text(go->gameObject, "Price", {50, 0}, "", 30, Color::White(), TextAlign::Left, FontFace::Title);
    m->priceText->maxWidth = 110;
    ui::Text(m->offer, "Note", {0, -395},
             Tr("설치된 기계는 합성되지 않습니다.", "Placed machines are not merged."), 22, palette::kMuted);

    // Hangs on the card rather than on the offer because it has its own condition: more than one
    // merge.
    m->pager = ui::Node(p.card, "Pager", {0, -450});
    ui::Text(ui::TextButton(
                 m->pager, "MergePrevBtn", {-200, 0}, {120, 88}, "", [m] { m->PrevMerge(); },
                 ui::ButtonStyle::Plain)
                 ->gameObject,
             "Caption", {0, 0}, "<", 36, palette::kText, TextAlign::Center, FontFace::Title);
    m->pageText =
        ui::Text(m->pager, "Page", {0, 0}, "1 / 1", 28, palette::kText, TextAlign::Center, FontFace::Title);
    ui::Text(ui::TextButton(
                 m->pager, "MergeNextBtn", {200, 0}, {120, 88}, "", [m] { m->NextMerge(); },
                 ui::ButtonStyle::Plain)
                 ->gameObject,
             "Caption", {0, 0}, ">", 36, palette::kText, TextAlign::Center, FontFace::Title);

    m->nothing = ui::Node(p.card, "Nothing");
    ui::Picture(m->nothing, "Icon", {0, 120}, {160, 160}, "assets/art/ui/merge_button.svg");
    ui::Text(m->nothing, "Text", {0, -80},
             Tr("창고에 같은 등급의 같은 기계가 3개 모이면 여기에서 합성할 수 있습니다. 설치된 기계는 먼저 "
                "회수하세요.",
                "When three of the same machine and grade are in storage, merge them here. Retrieve placed "
                "machines first."),
             26, palette::kText)
        ->maxWidth = 540;
    ui::SetSortingOrder(p.root, ui::layer::kPanel + 20);

    // Both callbacks look instance up when called instead of capturing m, so they do nothing once
    // the panel is destroyed. Closing goes through CloseMergeUI to turn dragging back on.
    ui::AddPanel({"mergeUI", [] { return MergePanel::instance ? MergePanel::instance->mergeUI : nullptr; },
                  [] {
                      if (MergePanel::instance) MergePanel::instance->CloseMergeUI();
                  }});
    AddStateSection("merge", [](nlohmann::json& s) {
        auto* mp = MergePanel::instance;
        if (!mp) return;
        nlohmann::json possible = nlohmann::json::array();
        for (const MergeEntry* e : shops::PossibleMerges()) possible.push_back(e->from);
        // "current" is filled even while the panel is hidden; "shown" tells the two cases apart.
        s["merge"] = {{"shown", IsShown(mp->mergeUI)}, {"possible", possible}, {"current", mp->Shown()}};
    });
    return m;
}

BW_REFLECT(MergePanel) {
    r.op("OpenMergeUI", &MergePanel::OpenMergeUI);
    r.op("CloseMergeUI", &MergePanel::CloseMergeUI);
    r.op("NextMerge", &MergePanel::NextMerge);
    r.op("PrevMerge", &MergePanel::PrevMerge);
    r.op("MergeConfirmBtn", &MergePanel::MergeConfirmBtn);
    r.op("Merge", &MergePanel::Merge);
    // A value written here need not be in range, as Shown and Refresh clamp it.
    r.field("index", &MergePanel::index);
    r.field("mergeUI", &MergePanel::mergeUI);
}
