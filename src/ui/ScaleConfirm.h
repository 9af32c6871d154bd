#pragma once
// "Keep this scale?": a new interface scale shows at once on trial and goes back by itself after
// ten seconds unless kept, so a scale that hides the buttons cannot lock the player out.
#include <functional>

class GameObject;

namespace ui {
constexpr float kScaleTrialSeconds = 10;

// The hidden question panel, "ScaleConfirmUI", under `canvas` (over the other panels).
GameObject* BuildScaleConfirm(GameObject* canvas);
// Asks, counting down: "Keep" runs `keep`; "Undo", the back key or the end of the time `revert`.
void AskKeepScale(std::function<void()> keep, std::function<void()> revert);
// The question's panel while it lives (for the panel list), else null.
GameObject* ScaleConfirmPanel();
// As "Undo" does.
void RevertScaleTrial();
}  // namespace ui
