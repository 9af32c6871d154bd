#pragma once
// The dough and bread choice panels: what a kneader kneads and what an oven bakes.
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

// The dough panel: ten dough buttons, lock covers over "Dough2".."Dough10", selection marks.
class DoughManager : public Component {
  public:
    BW_INSTANCE(DoughManager);
    std::vector<GameObject*> lockDoughs;      // 9 covers: "Dough2".."Dough10"
    std::vector<GameObject*> selectedImgs;    // 10 marks: "Dough1".."Dough10"
    std::vector<std::string> selectItemImgs;  // 10 pictures: "Dough1".."Dough10"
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

// The bread panel: 21 oven breads, lock covers over breads 1..20, marks, the dough it needs.
class BreadManager : public Component {
  public:
    BW_INSTANCE(BreadManager);
    Image* reqItemImg = nullptr;
    Label* reqItemCntText = nullptr;
    std::vector<std::string> reqItemsImg;     // 10 dough pictures
    std::vector<GameObject*> lockBreads;      // 20 covers: "Stick".."TwoTieredChocoCake"
    std::vector<std::string> selectItemImgs;  // 21 bread pictures, by panel index
    std::vector<GameObject*> selectedImgs;    // 21 marks, by panel index
    GameObject* panel = nullptr;              // UIManager.selectBreadUI

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetBreadUI();
    void SetSelectedImg();
    void SelectBreadBtn(std::string itemName);
    void SetReqItemImage(std::string productionItemName);
};

// What the machine information panel does for a kneader or an oven: by the record's engName,
// shows the dough or bread choice and applies the machine's current product to it. Other
// machines: nothing.
void OpenRecipeChoiceFor(GameObject* machine);

// Builds both panels (hidden) under the screen canvas, with DoughManager and BreadManager.
void BuildRecipePanels(Engine& e);
