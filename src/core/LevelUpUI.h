#pragma once
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Render.h"

// The level-up panel: the new level, and either the bread that a fifth level brings or how many
// levels are left until the next one.
class LevelUpUI : public Component {
  public:
    BW_INSTANCE(LevelUpUI);
    Animator* animator = nullptr;  // on the panel: "LevelUp_Open" / "LevelUp_Close"
    Label* levelText = nullptr;
    Label* infoText1 = nullptr;
    Label* infoText2 = nullptr;
    std::vector<GameObject*> bakerys;   // entry k: the recipe announced at level 5 * (k + 1)
    GameObject* noRecipeArt = nullptr;  // shown in the picture's place on the other levels

    void Awake() override;
    void OnDestroy() override;
    void OpenLevelUpUI_Ani(float lv);
    void CloseLevelUpUI_Ani();
    GameObject* panel() const { return animator ? animator->gameObject : nullptr; }
};

// The hidden panel under the canvas, with its pictures assets/art/levelup/bakery_N.svg.
LevelUpUI* BuildLevelUpPanel(GameObject* canvas);
