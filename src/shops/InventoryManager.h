#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

struct InventoryData;

// Every machine and rail the player owns, placed or stored, and the capacity for them.
class InventoryManager : public Component {
  public:
    BW_INSTANCE(InventoryManager);
    // False until Load has read the save file: a Save before that would replace the saved
    // game with empty or new-game values, so it writes nothing.
    bool saveFileRead = false;
    int maxSpace = 20;  // content data until the player file sets it
    int currentSpace = 0;
    std::vector<GameObject*> items;
    GameObject* InvenExpansionUI = nullptr;
    Label* buyDollarText = nullptr;
    Label* buyGoldText = nullptr;
    std::string path;

    void Awake() override;
    void OnDestroy() override;

    void Load();
    void DefaultAddItem(const std::string& name, int durability, int slot);
    void Save();
    void ItemNumRefresh();
    void ListItems();
    void RemoveListItems();
    void RemoveItem(GameObject* item);
    void OpenInvenExpansionUI();
    void CloseInvenExpansionUI();
    void SetBuyText();
    void BuySpaceDollar();
    void BuySpaceGold();

    // Rebuilds `items` from saved records (names outside the catalogue are dropped).
    void ApplyRecords(const std::vector<InventoryData>& records);
    // The item-count line, e.g. "Number of items : 10 / 20".
    std::string ItemNumText() const;
    // The three stable descending sorts of the listing: grade, then name, then placed.
    static void SortItems(std::vector<GameObject*>& list, bool korean);
    int saveCount = 0;

  private:
    void AddBoughtSpace();  // the common end of both capacity purchases
};
