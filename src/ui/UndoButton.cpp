#include "ui/UndoButton.h"

#include <cmath>
#include <string>

#include "board/Undo.h"
#include "platform/Reflect.h"
#include "ui/HudLayout.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
class UndoButton : public Component {
  public:
    BW_INSTANCE(UndoButton);
    GameObject* pill = nullptr;
    Label* caption = nullptr;
    bool offered = false;  // for the console: the button is up

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        // What it would take back belongs to this scene.
        undo::Forget();
    }
    void Update(float) override {
        offered = undo::Offered();
        // Over the message that says what was done, under any panel (Ctrl+Z works there).
        const bool shown = offered && !ui::AnyPanelHoldingCamera();
        if (pill->activeSelf() != shown) pill->SetActive(shown);
        if (offered)
            caption->text =
                Tr("되돌리기", "Undo") + " (" + std::to_string(int(std::ceil(undo::SecondsLeft()))) + ")";
    }
    void Undo() { undo::Take(); }
};
}  // namespace

namespace ui {
void BuildUndoButton(GameObject* hud) {
    GameObject* holder = Node(hud, "UndoHolder");
    auto* u = holder->AddComponent<UndoButton>();
    // On the ground above the bonus row, clear of the board's first storey.
    Image* bg = Card(holder, "UndoBtn", {0, -330}, {260, 88}, palette::kText, 44, palette::kCream, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    b->size = {260, 88};
    b->onClick = [u] { u->Undo(); };
    b->operation = "UndoButton.Undo";
    u->pill = bg->gameObject;
    u->caption = Text(bg->gameObject, "Caption", {0, 0}, "", 30, palette::kTextLight, TextAlign::Center,
                      FontFace::Title);
    u->pill->SetActive(false);
    ui::SetSortingOrder(holder, ui::layer::kMessage + 1);
    ui::PlaceOnHud(holder, ui::HudRow::OverBoard);
}
}  // namespace ui

BW_REFLECT(UndoButton) {
    r.field("offered", &UndoButton::offered, false);
    r.op("Undo", &UndoButton::Undo);
}
