#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

// The dollar store: fixed offers ("content/shops.json"), each 50 dollars. It does not ask for a
// free inventory space.
class StoreManager : public Component {
  public:
    BW_INSTANCE(StoreManager);  // for the console; the panel's buttons hold the manager
    static constexpr double kPrice = 50;
    GameObject* shopUI = nullptr;
    std::vector<std::string> offers;  // catalogue names, in row order

    void Awake() override;
    void OnDestroy() override;
    void OpenShopBtn();
    void CloseShopBtn();
    void BuyItem(const std::string& name);     // an offer's buy button
    void CreateItem(const std::string& name);  // the bought item into the inventory
};

// One offer row of the secret shop (a pooled "ShopSlot").
class ShopSlot : public Component {
  public:
    std::string itemName;  // catalogue name, also its pool name
    int grade = 1;
    std::vector<GameObject*> grades;
    Label* itemNameText = nullptr;
    Label* itemInfoText = nullptr;
    Label* itemGoldPriceText = nullptr;
    Label* itemDollarPriceText = nullptr;
    Image* itemImg = nullptr;
    bool isDollar = false;
    GameObject* dollarObj = nullptr;
    GameObject* goldObj = nullptr;

    void Start() override;
    void OnEnable() override;
    void ObjDollarCheck(bool dollar, int rowGrade);
    void SetGrade(int rowGrade);
    void BuyGoldItem();
    void BuyDollarItem();
    void CreateItem(const std::string& name);

    double Price() const;  // grade x 25 gold, or grade x 100000 dollars
    // Buys the row's item in `gold` or dollars; a row sells only in its own currency, once.
    void Buy(bool gold);
};

// The secret shop: after a wait of openStdTime it opens for 120 s with seven offers, one per item
// family, each of a rolled grade and priced in gold or, now and then, in dollars.
class SecretShopManager : public Component {
  public:
    BW_INSTANCE(SecretShopManager);  // for the console and the HUD's door
    static constexpr float kOpenSeconds = 120;
    static constexpr float kBarSeconds = 300;  // the time bar's full length
    GameObject* secretShopUI = nullptr;
    float openStdTime = 600;
    float openShopCnt = 0;
    float shopCnt = 0;
    bool isBtnActive = false;
    bool isOpen = false;
    bool isCreateItem = false;
    Label* shopCntText = nullptr;
    Label* openShopCntText = nullptr;
    Image* fill = nullptr;
    std::vector<ShopSlot*> itemList;
    GameObject* slotList = nullptr;  // the panel's list the rows go under (tag "ShopSlots")
    int min = 0, sec = 0;
    // The HUD's door: locked while waiting, open while the shop is.
    Image* doorImg = nullptr;

    // The families offered, in row order: the kind names (engName) of the kinds the catalogue
    // sells in the secret shop, each once, in catalogue order.
    static const std::vector<std::string>& Families();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OpenShopBtn();
    void CloseShopBtn();
    void CreateItemList();
    // Buys offer `index` of itemList in its own currency, as its row's button does (the console's
    // way to a row).
    void BuyOffer(int index);
    ShopSlot* CreateItem(const std::string& key);
    // The two per-frame routines, started when the manager first runs (a call starts one afresh).
    void OpenShopCount();
    void OpendShopCount();

    // A bought row leaves the list and goes back to the pool (once).
    void Remove(ShopSlot* row);
    // The waiting and the open period's step for one frame of dt seconds.
    void WaitStep(float dt);
    void OpenStep(float dt);

  private:
    void Close(bool panelShown);
    RoutineId waitRoutine_ = 0, openRoutine_ = 0;
};

// The pool template of an offer row.
GameObject* MakeShopSlot(Engine& e);
