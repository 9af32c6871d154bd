#pragma once
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Render.h"

// The level-up panel: the new level, and either the bread that opens at it (the recipes'
// `unlockLevel`) or how many levels are left until the next one.
class LevelUpUI : public Component {
  public:
    BW_INSTANCE(LevelUpUI);
    Animator* animator = nullptr;  // on the panel: "LevelUp_Open" / "LevelUp_Close"
    Label* levelText = nullptr;
    Label* infoText1 = nullptr;
    Label* infoText2 = nullptr;
    std::vector<GameObject*> bakerys;   // entry k: the picture of the k-th unlock level's recipe
    Image* recipeArt = nullptr;         // the bread's own picture, for a recipe beyond those
    GameObject* noRecipeArt = nullptr;  // shown in the picture's place on the other levels

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    // Opens at once, or once a gacha result on the screen has been closed.
    void OpenLevelUpUI_Ani(float lv);
    float waitingLevel() const { return waitingLevel_; }
    void CloseLevelUpUI_Ani();
    GameObject* panel() const { return animator ? animator->gameObject : nullptr; }

  private:
    float waitingLevel_ = 0;  // a level-up held back by a gacha result, else 0
};

// The hidden panel under the canvas, with its pictures assets/art/levelup/bakery_N.svg.
LevelUpUI* BuildLevelUpPanel(GameObject* canvas);
