/*
 * Shows one line of text on a card for a set number of seconds. BuildToast makes the card and its
 * label and hands them to the component; Show then fills in the text and the time left, and Update
 * counts that down until Hide. Whether the card is active is the only record of a toast being up.
 */
#include "ui/Toast.h"

#include "platform/Reflect.h"
#include "ui/HudLayout.h"
#include "ui/Widgets.h"

void Toast::Awake() {
    instance = this;
    if (card) card->SetActive(false);
}

void Toast::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Toast::Update(float dt) {
    if (!shown()) return;
    left_ -= dt;
    if (left_ <= 0) Hide();
}

// A second call while a line is up replaces the text and starts the time afresh; nothing is
// queued.
void Toast::Show(const std::string& line, float seconds) {
    if (text) text->text = line;
    left_ = seconds;
    if (card) card->SetActive(true);
}

void Toast::Hide() {
    left_ = 0;
    if (card) card->SetActive(false);
}

bool Toast::shown() const {
    return card && card->activeSelf();
}

// The result is a reference, so the empty answer needs a string that outlives the call.
const std::string& Toast::line() const {
    static const std::string none;
    return text && shown() ? text->text : none;
}

Toast* BuildToast(GameObject* canvas) {
    GameObject* root = ui::Node(canvas, "Toast");
    auto* t = root->AddComponent<Toast>();
    // Over the ground, above the stand's button and the bottom bar: the storeys stay in sight.
    Image* card =
        ui::Card(root, "ToastCard", {0, -330}, {560, 96}, palette::kOutline, 48, palette::kCream, 3);
    t->card = card->gameObject;
    t->text = ui::Text(t->card, "ToastText", {0, 0}, "", 28, palette::kTextLight);
    t->text->maxWidth = 520;
    ui::SetSortingOrder(root, ui::layer::kMessage);
    ui::PlaceOnHud(root, ui::HudRow::OverBoard);
    return t;
}

BW_REFLECT(Toast) {
    r.op("Hide", &Toast::Hide);
}
