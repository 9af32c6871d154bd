#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

class UIManager;

// The recipe menu: pages of the oven's breads, each with its dough, and a cover over every bread
// whose level is not reached yet (each goes at its recipe's `unlockLevel`).
class MenuController : public Component {
  public:
    BW_INSTANCE(MenuController);
    int pageNum = 0;
    std::vector<GameObject*> hideMenus;  // the covers, in book order
    std::vector<int> hideLevels;         // the level that takes each cover away
    std::vector<GameObject*> menus;      // the pages
    Label* pageText = nullptr;           // "1 / 4"
    GameObject* prevBtn = nullptr;
    GameObject* nextBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DefaultMenuPage();
    void NextBtn();
    void PrevBtn();
    void SetMenu(int lv);

  private:
    void ShowPage();
};

// The menu panel (hidden) with its pages built from the oven's recipes; sets `m.menuUI`.
MenuController* BuildMenuPanel(GameObject* canvas, UIManager& m);
