#pragma once
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Engine.h"

// The HUD's panel motions under their named triggers ("GachaUI_Open", "GachaUI2_Close", ...).
// Each panel's card has its own animator; a trigger goes to whichever knows it.
class UIAnimation : public Component {
  public:
    BW_INSTANCE(UIAnimation);
    std::vector<Animator*> animators;  // the gacha panels' (the inventory keeps its own)
    std::string lastTrigger;

    void Awake() override;
    void OnDestroy() override;
    void SetTrigger(const std::string& trigger);

    void OpenGachaUI_Ani();
    void CloseGachaUI_Ani();
    void OpenGachaUI2_Ani();
    void CloseGachaUI2_Ani();
    void OpenGachaResultUI_Ani();
    void CloseGachaResultUI_Ani();
    void OpenInventoryUI_Ani();
    void CloseInventoryUI_Ani();
};

namespace ui {
// Fires `trigger` on the HUD's animation (nothing without one).
void Animate(const std::string& trigger);
// Whether the HUD's animation is there to move panels (without it a panel is shown or hidden
// at once).
bool Animates();
// The animators the gacha panels' triggers go to (nothing without the HUD's animation).
void SetPanelAnimators(std::vector<Animator*> animators);
}  // namespace ui
