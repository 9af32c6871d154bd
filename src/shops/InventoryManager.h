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

    // What the listing shows and in which order, chosen by the player on the panel; the list itself
    // (and its file) keeps the order above. Both last while the game runs; the page stays too.
    enum Sort { kUsualOrder = 0, kByKind = 1, kByGrade = 2, kByDurability = 3 };
    enum Filter { kAll = 0, kPlaced = 1, kStored = 2, kMachines = 3, kRails = 4 };
    int sortBy = kUsualOrder;
    int filterBy = kAll;
    // A second tap on the chosen sort goes back to the usual order. Both lists afresh from page 1.
    void SetSort(int sort);
    void SetFilter(int filter);
    // `items` as the listing shows them: kept by the filter, ordered by the sort (stable: items
    // alike keep the order they came in). By kind: the catalogue's order of kinds, then the higher
    // grade; by grade: the higher first, then by kind; by durability: the most worn first (as a
    // share of the full), rails last.
    static std::vector<GameObject*> Arrange(const std::vector<GameObject*>& items, int sortBy, int filterBy);
    int saveCount = 0;

  private:
    void AddBoughtSpace();  // the common end of both capacity purchases
};
