#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Render.h"

// What the content opens at a level: the oven breads and doughs whose recipes open there
// (`unlockLevel`) and the floors that can be bought from there.
struct LevelOpening {
    std::vector<std::string> breads, doughs;
    std::vector<int> floors;
};
LevelOpening OpensAtLevel(int level);
// The first level above `level` at which anything opens; 0 when nothing is left.
int NextOpeningLevel(float level);
// The card's two texts for the new level `lv`: what it opens, else what comes next and at which
// level (in the language shown).
using LevelUpLines = std::pair<std::string, std::string>;
LevelUpLines LevelUpText(float lv);

// The level-up panel: the new level and what it opens, or what the next opening level brings.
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
