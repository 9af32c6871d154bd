#pragma once
// The dough and bread choice panels: what a kneader kneads and what an oven bakes.
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

namespace ui {
class Pager;
}

// The dough panel: a button per dough recipe, in table order, a lock cover over each that opens
// at a level (all but the first), selection marks; paged when the card cannot hold them all.
class DoughManager : public Component {
  public:
    BW_INSTANCE(DoughManager);
    std::vector<GameObject*> lockDoughs;      // the covers, in table order
    std::vector<int> coverLevels;             // the level that lifts each cover
    std::vector<GameObject*> selectedImgs;    // a mark per dough
    std::vector<std::string> selectItemImgs;  // a picture per dough
    ui::Pager* pager = nullptr;               // only while there are pages
    GameObject* panel = nullptr;              // the panel itself (UIManager.selectDoughUI)
    Label* eggCntText = nullptr;              // the three requirement labels ("4EA")
    Label* flourCntText = nullptr;
    Label* milkCntText = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetDoughUI();
    void SetSelectedImg();
    void SelectDoughtBtn(std::string itemName);
};

// The bread panel: a button per oven bread, in table order, a lock cover over each that opens at a
// level (all but the first), marks, the dough it needs; paged like the dough panel.
class BreadManager : public Component {
  public:
    BW_INSTANCE(BreadManager);
    Image* reqItemImg = nullptr;
    Label* reqItemCntText = nullptr;
    std::vector<std::string> reqItemsImg;     // the dough pictures, in table order
    std::vector<GameObject*> lockBreads;      // the covers, in table order
    std::vector<int> coverLevels;             // the level that lifts each cover
    std::vector<std::string> selectItemImgs;  // a picture per bread, by panel index
    std::vector<GameObject*> selectedImgs;    // a mark per bread, by panel index
    ui::Pager* pager = nullptr;               // only while there are pages
    GameObject* panel = nullptr;              // UIManager.selectBreadUI

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetBreadUI();
    void SetSelectedImg();
    void SelectBreadBtn(std::string itemName);
    void SetReqItemImage(std::string productionItemName);
};

// What the machine information panel does for a kneader or an oven: by its catalogue kind's
// behaviour, shows the dough or bread choice and applies the machine's current product to it.
// Other machines: nothing.
void OpenRecipeChoiceFor(GameObject* machine);

// Builds both panels (hidden) under the screen canvas, with DoughManager and BreadManager.
void BuildRecipePanels(Engine& e);
