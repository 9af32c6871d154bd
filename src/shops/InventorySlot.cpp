#include "shops/InventorySlot.h"

#include <algorithm>

#include "board/MachineStatus.h"
#include "board/StarRow.h"
#include "core/Links.h"
#include "flow/Prefabs.h"
#include "platform/Reflect.h"
#include "platform/Render.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

// Follows itemObj, so call it again after the row gets another item; a row without an item hides
// the tab.
void InventorySlot::SetEquipImg() {
    auto* m = itemObj ? itemObj->GetComponent<MachineStatus>() : nullptr;
    if (equiImg) equiImg->SetActive(m && m->isEquip);
}

namespace {
constexpr float kNameSize = 20;
}  // namespace

void InventorySlot::SetName(const std::string& name, const std::string& variant) {
    // A name of two lines with a variant under it ("Air Conditioner" / "Blows left") needs three
    // lines: the picture moves up (and is drawn smaller, PictureSize), the placed tab with it.
    threeLines = itemName && !variant.empty() &&
                 MeasureTextWidth(name, kNameSize, FontFace::Title) > itemName->maxWidth;
    if (itemName) {
        itemName->text = name;
        itemName->gameObject->transform.localPosition.y = variant.empty() ? -58.f
                                                          : threeLines    ? -33.f
                                                                          : -46.f;
    }
    if (itemVariant) {
        itemVariant->text = variant;
        itemVariant->gameObject->SetActive(!variant.empty());
        itemVariant->gameObject->transform.localPosition.y = threeLines ? -71.f : -68.f;
    }
    if (itemImg) itemImg->gameObject->transform.localPosition.y = threeLines ? 24.f : 22.f;
    if (equiImg) equiImg->transform.localPosition.y = threeLines ? 6.f : -12.f;
}

void InventorySlot::SetGrade(int grade) {
    ShowStarsCentred(grades, grade);
}

void InventorySlot::OpenSelectItemUI() {
    links::ChooseToBuild(itemObj);
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    ui->OpenSelectItemUI();
    auto* m = itemObj ? itemObj->GetComponent<MachineStatus>() : nullptr;
    // A placed item can only be looked at.
    if (m && !m->isEquip)
        ui->SelectBtnEnable();
    else
        ui->SelectBtnDisable();
}

// ---- the grid ----

int InventoryGrid::PageCount() const {
    int rows = 0;
    for (GameObject* c : gameObject->children())
        if (c->tag == "InventorySlot") ++rows;
    const int perPage = columns * rowsPerPage;
    return std::max(1, (rows + perPage - 1) / perPage);
}

// Stops at the last page and does not wrap round.
void InventoryGrid::NextPage() {
    page = std::min(page + 1, PageCount() - 1);
    Layout();
}

void InventoryGrid::PrevPage() {
    page = std::max(page - 1, 0);
    Layout();
}

void InventoryGrid::Layout() {
    const int perPage = columns * rowsPerPage;
    const int pages = PageCount();
    // An empty grid (the panel closed, its rows back in the pool) keeps the page for its next
    // listing: the player comes back to the page they left.
    bool any = false;
    for (GameObject* c : gameObject->children()) any = any || c->tag == "InventorySlot";
    if (any) page = std::clamp(page, 0, pages - 1);
    int i = 0;
    for (GameObject* c : gameObject->children()) {
        if (c->tag != "InventorySlot") continue;
        const int onPage = i / perPage;
        const int k = i % perPage;
        const int col = k % columns, row = k / columns;
        c->transform.localPosition = {(col - (columns - 1) / 2.f) * cell.x,
                                      ((rowsPerPage - 1) / 2.f - row) * cell.y};
        c->SetActive(onPage == page);
        ++i;
    }
    if (pageText) pageText->text = std::to_string(page + 1) + " / " + std::to_string(pages);
    if (prevBtn) prevBtn->SetActive(pages > 1);
    if (nextBtn) nextBtn->SetActive(pages > 1);
    if (pageText) pageText->gameObject->SetActive(pages > 1);
}

void InventoryGrid::Update(float) {
    // Rows come and go through the pool; keep the page filled in order.
    Layout();
}

// ---- the row template ----

GameObject* MakeInventorySlot(Engine& e) {
    GameObject* root = e.CreateObject("InventorySlot");
    root->tag = "InventorySlot";
    root->screenSpace = true;
    auto* row = root->AddComponent<InventorySlot>();
    auto* card = root->AddComponent<Image>();
    card->size = {140, 176};
    card->color = palette::kCream;
    card->cornerRadius = 20;
    card->outlineColor = palette::kCardEdge;
    card->outlineWidth = 3;
    auto* button = root->AddComponent<Button>();
    button->size = {140, 176};
    button->operation = "InventorySlot.OpenSelectItemUI";
    button->onClick = [row] { row->OpenSelectItemUI(); };

    // Stars, the picture with the placed tab over its foot, then the name: one line and a variant
    // line under it, or a name of up to two lines.
    row->grades = MakeStarRow(root, "Grade", {0, 70}, 26);
    row->itemImg = ui::Picture(root, "ItemImg", {0, 22}, {76, 76}, "");
    row->itemName = ui::Text(root, "ItemName", {0, -58}, "", kNameSize, palette::kText, TextAlign::Center,
                             FontFace::Title);
    row->itemName->maxWidth = 132;
    row->itemVariant = ui::Text(root, "ItemVariant", {0, -68}, "", 20, palette::kMuted);
    row->itemVariant->maxWidth = 132;
    row->itemVariant->gameObject->SetActive(false);

    // The placed marker: a green tab across the foot of the picture.
    Image* tab = ui::Card(root, "EquipImg", {0, -12}, {104, 30}, palette::kGreen, 15, palette::kOutline, 2);
    ui::KeyedText(tab->gameObject, "Caption", {0, 0}, "Placed", 20, palette::kTextLight, TextAlign::Center,
                  FontFace::Title);
    row->equiImg = tab->gameObject;
    row->equiImg->SetActive(false);

    ui::SetSortingOrder(root, ui::layer::kPanel);
    return root;
}

// ListItems asks the pool for rows by this name.
BW_PREFAB("InventorySlot") {
    return MakeInventorySlot(e);
}

BW_REFLECT(InventorySlot) {
    r.op("SetEquipImg", &InventorySlot::SetEquipImg);
    r.op("SetGrade", &InventorySlot::SetGrade);
    r.op("OpenSelectItemUI", &InventorySlot::OpenSelectItemUI);
}
