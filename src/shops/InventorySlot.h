#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

// One row of the inventory list (a pooled "InventorySlot").
class InventorySlot : public Component {
  public:
    Image* itemImg = nullptr;
    GameObject* equiImg = nullptr;  // the placed-on-board marker
    GameObject* itemObj = nullptr;  // the inventory item this row shows
    std::vector<GameObject*> grades;
    Label* itemName = nullptr;
    Label* itemVariant = nullptr;  // colour, cream or side under the name, when the kind has one

    // Name and variant line; a name without a variant may take two lines, and so may one with a
    // variant, which then makes room for three lines.
    void SetName(const std::string& name, const std::string& variant);
    bool threeLines = false;  // set by SetName
    // The picture's size for a rail or a machine, smaller while the name takes three lines.
    Vec2 PictureSize(bool rail) const {
        return rail ? Vec2{112, 28} : threeLines ? Vec2{60, 60} : Vec2{76, 76};
    }

    void SetEquipImg();
    void SetGrade(int grade);
    void OpenSelectItemUI();  // the row's tap handler
};

// Lays the rows of the inventory list out in a grid, a page at a time.
class InventoryGrid : public Component {
  public:
    int columns = 4;
    int rowsPerPage = 4;
    Vec2 cell{150, 186};
    int page = 0;
    Label* pageText = nullptr;
    GameObject* prevBtn = nullptr;
    GameObject* nextBtn = nullptr;

    int PageCount() const;
    void NextPage();
    void PrevPage();
    void Layout();
    void Update(float dt) override;
};

// The pool template of a row.
GameObject* MakeInventorySlot(Engine& e);
