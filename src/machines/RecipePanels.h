#pragma once
// The dough and bread choice panels: what a kneader kneads and what an oven bakes.
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

namespace ui {
class Pager;
}

// What the strip under a choice grid tells of one recipe, so the player can weigh it before
// choosing: its name, what a bread sells for, and whether it is being made, can be chosen, or
// opens at a later level.
struct RecipeStripText {
    std::string name;
    std::string value;  // a bread's price; empty for a dough (the breads it bakes into are listed)
    std::string status;
    bool locked = false;
};
// `recipe` as the strip shows it when the machine makes `chosen` and the player is at `level`.
RecipeStripText BreadStripText(const std::string& recipe, const std::string& chosen, float level);
RecipeStripText DoughStripText(const std::string& recipe, const std::string& chosen, float level);

// A bread an oven bakes from a dough, with its price and whether its level is reached.
struct DoughBread {
    std::string bread;
    int value = 0;
    bool locked = false;
};
// The oven breads made from `dough`, in recipe order.
std::vector<DoughBread> BreadsOfDough(const std::string& dough, float level);

// The strip's parts on a card (any may be missing in a fixture).
struct RecipeStrip {
    Label* nameText = nullptr;
    Label* valueText = nullptr;
    Label* statusText = nullptr;
    // A dough's breads: a picture and a price per entry, as many as any dough needs up to three,
    // and "+2" for the breads beyond them.
    struct Entry {
        GameObject* root = nullptr;
        Image* picture = nullptr;
        Label* valueText = nullptr;
    };
    std::vector<Entry> breads;
    Label* moreText = nullptr;
};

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
    std::vector<GameObject*> peekImgs;  // a frame per dough, on the locked one last pressed
    RecipeStrip strip;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetDoughUI();
    void SetSelectedImg();
    void SelectDoughtBtn(std::string itemName);
    // A locked dough's cover pressed: the strip and the requirement labels tell of it; the
    // kneader keeps its dough.
    void PeekDough(std::string itemName);
    // The strip and the requirement labels tell of `itemName` (a dough; anything else: nothing).
    void ShowInfo(const std::string& itemName);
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
    Label* reqItemNameText = nullptr;         // the needed dough's name, under its picture
    std::vector<GameObject*> peekImgs;        // a frame per bread, on the locked one last pressed
    RecipeStrip strip;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetBreadUI();
    void SetSelectedImg();
    void SelectBreadBtn(std::string itemName);
    void SetReqItemImage(std::string productionItemName);
    // A locked bread's cover pressed: the strip and the needed dough tell of it; the oven keeps
    // its bread and the doughs it holds.
    void PeekBread(std::string itemName);
    // The strip and the needed dough tell of `itemName` (an oven bread; anything else: nothing).
    void ShowInfo(const std::string& itemName);
};

// What the machine information panel does for a kneader or an oven: by its catalogue kind's
// behaviour, shows the dough or bread choice and applies the machine's current product to it.
// Other machines: nothing.
void OpenRecipeChoiceFor(GameObject* machine);

// Builds both panels (hidden) under the screen canvas, with DoughManager and BreadManager.
void BuildRecipePanels(Engine& e);
