/*
 * Puts a newly chosen interface scale on trial and settles it by one answer. AskKeepScale loads
 * the two callbacks and the clock into the one live ScaleTrial and shows its panel; Update counts
 * down, and both buttons, the panel's close action and the timeout end in Finish.
 * BuildScaleConfirm has to run first, or AskKeepScale finds no panel and keeps the scale at once.
 */
#include "ui/ScaleConfirm.h"

#include <cmath>
#include <string>

#include "ui/Localization.h"
#include "ui/Widgets.h"

namespace ui {
namespace {
class ScaleTrial : public Component {
  public:
    static inline ScaleTrial* current = nullptr;
    Label* countdown = nullptr;
    float left = 0;
    std::function<void()> keep, revert;
    void Awake() override { current = this; }
    void OnDestroy() override {
        if (current == this) current = nullptr;
    }
    void Update(float dt) override {
        left -= dt;
        if (left <= 0) return Finish(false);
        // Rounded up, so 9.2 s left reads 10 and the text never shows 0.
        const std::string n = std::to_string(int(std::ceil(left)));
        countdown->text = Tr(n + "초 후 되돌립니다", "Going back in " + n + " s");
    }
    // Clears both callbacks and hides the panel before running the chosen one, so a callback that
    // asks again does not have its new question wiped or hidden.
    void Finish(bool kept) {
        std::function<void()> f = kept ? keep : revert;
        keep = revert = nullptr;
        gameObject->SetActive(false);
        if (f) f();
    }
};
}  // namespace

GameObject* BuildScaleConfirm(GameObject* canvas) {
    Panel p = MakePanel(canvas, "ScaleConfirmUI", {560, 400}, "Keep this scale?", [] { RevertScaleTrial(); });
    auto* trial = p.root->AddComponent<ScaleTrial>();
    trial->countdown = Text(p.card, "ScaleCountdown", {0, 50}, "", 28, palette::kText);
    trial->countdown->maxWidth = 500;
    TextButton(p.card, "KeepScaleBtn", {-130, -90}, {230, 96}, "Keep", [trial] { trial->Finish(true); });
    TextButton(
        p.card, "UndoScaleBtn", {130, -90}, {230, 96}, "Undo", [trial] { trial->Finish(false); },
        ButtonStyle::Secondary);
    // Over every other panel, under the messages.
    SetSortingOrder(p.root, layer::kLevelUp + 20);
    return p.root;
}

void AskKeepScale(std::function<void()> keep, std::function<void()> revert) {
    ScaleTrial* t = ScaleTrial::current;
    if (!t) {
        if (keep) keep();  // no panel to ask in (a test's bare scene): the choice stands
        return;
    }
    // A second choice while asking: the first question's answer no longer matters.
    t->keep = std::move(keep);
    t->revert = std::move(revert);
    t->left = kScaleTrialSeconds;
    // Writes the full time before the panel shows, in place of the last trial's text.
    t->Update(0);
    t->gameObject->SetActive(true);
}

GameObject* ScaleConfirmPanel() {
    return ScaleTrial::current ? ScaleTrial::current->gameObject : nullptr;
}

void RevertScaleTrial() {
    if (ScaleTrial* t = ScaleTrial::current; t && t->gameObject->activeSelf()) t->Finish(false);
}
}  // namespace ui
