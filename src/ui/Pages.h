#pragma once
// Laying out any number of like things on a card: a grid that picks the largest cells that hold
// them all, and pages with arrows when even the smallest cells cannot.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

namespace ui {

// Cells `side` wide, `columns` to a row centred on x = 0, `pitch` apart; rows from `top` down,
// `rowPitch` apart (0: `pitch`).
struct Grid {
    int columns = 1, rows = 1;
    float side = 88, pitch = 97, top = 0, rowPitch = 0;
    std::size_t PerPage() const { return std::size_t(columns) * std::size_t(rows); }
    // Where item `i` goes on its page.
    Vec2 Place(std::size_t i) const;
};

// The first of `grids` (largest cells first) that holds `count` on one page; the last, paged,
// when none does. `grids` must not be empty.
const Grid& FitGrid(const std::vector<Grid>& grids, std::size_t count);

// Shows one page of objects at a time, with arrows at the ends that would do nothing hidden and
// "2 / 3" in its label. Lone pages show no arrows and no label.
class Pager : public Component {
  public:
    std::vector<std::vector<GameObject*>> pages;
    int page = 0;
    GameObject* prevBtn = nullptr;
    GameObject* nextBtn = nullptr;
    Label* pageText = nullptr;

    void Show(int p);
    void Next() { Show(page + 1); }
    void Prev() { Show(page - 1); }
    // Turns to the page that holds `o` (nothing when none does).
    void ShowPageOf(const GameObject* o);
};

// A pager on `parent` over `pages`, its arrows (88 × 88) at `prevPos` and `nextPos` and its label
// at `textPos`; made only when there is more than one page (nullptr otherwise), and named
// `name` + "PrevBtn" / "NextBtn" / "PageText".
Pager* MakePager(GameObject* parent, const std::string& name, std::vector<std::vector<GameObject*>> pages,
                 Vec2 prevPos, Vec2 nextPos, Vec2 textPos, Color textColor);

}  // namespace ui
