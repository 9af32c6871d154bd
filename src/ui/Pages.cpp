/*
 * Places items on grids and shows long lists one page at a time. FitGrid picks a grid, Grid::Place
 * turns an item's index into a position on its page, and MakePager wires arrows and a label to a
 * Pager when there are at least two pages. Every page turn ends in Pager::Show.
 */
#include "ui/Pages.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "ui/Widgets.h"

namespace ui {

Vec2 Grid::Place(std::size_t i) const {
    const std::size_t onPage = i % PerPage();
    const std::size_t col = onPage % std::size_t(columns), row = onPage / std::size_t(columns);
    // With 3 columns, pitch 97 and no rowPitch, item 4 has col 1 and row 1: x = (1 - 1) * 97 = 0,
    // y = top - 97.
    return {(float(col) - float(columns - 1) / 2) * pitch,
            top - float(row) * (rowPitch > 0 ? rowPitch : pitch)};
}

// The result refers into `grids`, so that list must outlive its use.
const Grid& FitGrid(const std::vector<Grid>& grids, std::size_t count) {
    for (const Grid& g : grids)
        if (count <= g.PerPage()) return g;
    return grids.back();
}

void Pager::Show(int p) {
    const int n = int(pages.size());
    // Clamping lets Next and Prev pass page + 1 or page - 1 unchecked: past the last page, Show
    // stays on the last.
    page = std::clamp(p, 0, std::max(n - 1, 0));
    for (int k = 0; k < n; ++k)
        for (GameObject* o : pages[std::size_t(k)])
            if (o) o->SetActive(k == page);
    if (prevBtn) prevBtn->SetActive(page > 0);
    if (nextBtn) nextBtn->SetActive(page < n - 1);
    if (pageText) pageText->text = std::to_string(page + 1) + " / " + std::to_string(std::max(n, 1));
}

void Pager::ShowPageOf(const GameObject* o) {
    // A null `o` ends the search at once, so it cannot match a null held in a page.
    for (std::size_t k = 0; o && k < pages.size(); ++k)
        if (std::find(pages[k].begin(), pages[k].end(), o) != pages[k].end()) return Show(int(k));
}

Pager* MakePager(GameObject* parent, const std::string& name, std::vector<std::vector<GameObject*>> pages,
                 Vec2 prevPos, Vec2 nextPos, Vec2 textPos, Color textColor) {
    if (pages.size() < 2) return nullptr;
    auto* pager = parent->AddComponent<Pager>();
    pager->pages = std::move(pages);
    // The arrows are signs, not texts.
    auto arrow = [&](const std::string& button, Vec2 pos, const char* sign, bool forward) {
        Button* b = TextButton(
            parent, name + button, pos, {88, 88}, "",
            [pager, forward] { forward ? pager->Next() : pager->Prev(); }, ButtonStyle::Plain);
        Text(b->gameObject, "Caption", {0, 0}, sign, 36, palette::kText, TextAlign::Center, FontFace::Title);
        b->operation = forward ? "Pager.Next" : "Pager.Prev";
        return b->gameObject;
    };
    pager->prevBtn = arrow("PrevBtn", prevPos, "<", false);
    pager->nextBtn = arrow("NextBtn", nextPos, ">", true);
    pager->pageText =
        Text(parent, name + "PageText", textPos, "", 24, textColor, TextAlign::Center, FontFace::Title);
    // Comes after the arrows and the label are set, because Show hides the back arrow and writes
    // the first page text.
    pager->Show(0);
    return pager;
}

}  // namespace ui

using ui::Pager;

BW_REFLECT(Pager) {
    r.field("page", &Pager::page);
    r.op("Next", &Pager::Next);
    r.op("Prev", &Pager::Prev);
    r.op("Show", &Pager::Show);
}
