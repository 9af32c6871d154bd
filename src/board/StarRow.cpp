/*
 * Builds a row of grade stars and centres the shown ones by moving the row, not the stars.
 */
#include "board/StarRow.h"

#include "ui/Widgets.h"

std::vector<GameObject*> MakeStarRow(GameObject* parent, const std::string& name, Vec2 pos, float size) {
    GameObject* row = ui::Node(parent, name, pos);
    auto* r = row->AddComponent<StarRow>();
    r->baseX = pos.x;
    r->step = size * 1.1f;
    return ui::Stars(row, name, {0, 0}, size);
}

void ShowStarsCentred(const std::vector<GameObject*>& stars, int n) {
    ui::ShowGrade(stars, n);
    if (stars.empty() || !stars[0]->parent()) return;
    GameObject* row = stars[0]->parent();
    auto* r = row->GetComponent<StarRow>();
    if (!r || n < 1 || n > 3) return;
    // Measured from baseX, so repeated calls don't add up: n = 1 moves it one step.
    row->transform.localPosition.x = r->baseX + float(3 - n) * r->step / 2;
}
