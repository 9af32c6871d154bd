#pragma once
// The sales stands: every installed stand adds its space to one shared stock of breads, counted
// per bread and kept in the key-value store; four customer slots order from that stock and pay the
// critical rate for every bread. The stock panel (a drawer over the bottom of the screen, built in
// selling/StandScene.cpp) shows the breads of the player's level band and the customers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Stand.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Render.h"
#include "platform/Routine.h"

class Collider;
class KeyValueStore;

// On every stand object (tag "SalesStand"): its share of the capacity, and the trigger area that
// hands arriving items to the manager.
class SalesStandController : public Component {
  public:
    int space = 0;  // per grade, from the catalogue

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;
};

// One customer slot; slot n's fields are sale<n>Cnt, stdRan<n>, salesObj<n>, ... on the console.
struct CustomerSlot {
    float saleCnt = 0;               // seconds the customer has waited
    int stdRan = 5;                  // the customer's patience, whole seconds
    GameObject* salesObj = nullptr;  // the customer (shown while present; the tap target)
    Image* salesFill = nullptr;      // patience bar
    Label* patienceMark = nullptr;   // "!" or "!!" as patience runs out
    Image* salesBreadImg = nullptr;  // the ordered bread
    Image* salesHumanImg = nullptr;  // the customer's picture
    Label* salesNumText = nullptr;   // the ordered quantity
    int ranHuman = 0;                // index into defaultHumans
    int reqNum = 0;                  // 1-5
    std::string reqBreadName;        // empty until the first order
    // Whether the stock can fill the order: the quantity pill turns green with a tick.
    Image* readyPill = nullptr;
    GameObject* readyMark = nullptr;
    Label* statusText = nullptr;
};

class SalesStandManager : public Component {
  public:
    BW_INSTANCE(SalesStandManager);
    static constexpr int kSlots = 4;
    // No board holds this many of one bread (50 cells of grade-3 stands hold 3,500); a stored
    // count beyond it, below 0 or not a number is not one the game wrote. The total is summed in
    // 64 bits and shown clamped to 32.
    static constexpr std::int32_t kMaxCount = 1000000;
    // The ordered bread is drawn square (the pictures are square) with the larger side of its
    // order size, times this, so every bread keeps its shape and reads well on the bubble.
    static constexpr float kOrderPictureScale = 1.5f;

    int currentSpace = 0;  // sum of the counts, as last recomputed
    int maxSpace = 0;      // sum of the installed stands' space, as last recomputed
    // <bread>Num: breads of each kind in stock, one per row of the bread value table, in its order
    // (sized when the manager wakes).
    std::vector<std::int32_t> counts;
    std::vector<Label*> countTexts;  // <bread>NumText
    Label* totalText = nullptr;
    GameObject* noStandHint = nullptr;   // over the shelf while no stand is installed
    GameObject* salesStandUI = nullptr;  // the stock panel, with the customers
    std::vector<GameObject*> breadsObj;  // Tiles(): a tile per bread, then the fillers
    std::vector<Vec2> shelfPlaces;       // where the eight shown tiles go, in order
    std::array<CustomerSlot, kSlots> sales;
    std::vector<std::string> defaultHumans;  // customer pictures
    std::vector<std::string> breadImgs;      // the bread pictures, in table order

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // ---- stock ----
    void RefreshSpace();
    void GetCurrentSpace();
    // <Bread>Increase: one more of bread `index` when the level lies in its stocking window.
    bool Increase(int index);
    void LoadData();
    void OpenSalesStand();
    void CloseSalesStand();
    void SetBreadObj(int level);
    // An item entering any installed stand.
    void Stock(GameObject* item);

    // ---- customers (n = 1..4) ----
    void SetSales(int n);
    void RandOpenSales(int n);
    void SetRandomHuman(int n);
    void ClickSales(int n);
    std::array<float, 2> SetImgSize(const std::string& imgName) const;
    // Pays for an order: reqNum × 2 × value, the customer floating text at `tr`.
    void Reward(const std::string& breadName, int reqNum, GameObject* tr);
    // Whether slot n has a customer whose order the stock can fill.
    bool CanServe(int n) const;

    // The table position of a bread, or -1; its store key ("baguetteNum").
    static int IndexOf(std::string_view bread);
    static std::string StockKey(std::string_view bread);
    static const std::string& BreadAt(int index);
    // The breads of the bread value table, and the shelf's tiles: one per bread, then the fillers.
    static int Breads();
    static int Tiles() { return Breads() + StandContent::kFillers; }
    // Sizes the counts and their labels to the bread table (when the manager wakes, or earlier
    // for the panel that is built before it does).
    void FitTable();
    // True once the counts in memory are those of the store's file (false while the store could
    // not be opened and this run's counts started from 0).
    bool StockRead() const { return stockRead_; }

  private:
    Routine SaleCount(int n);
    bool Pay(const std::string& breadName, int reqNum, GameObject* tr, int taken);
    void ShowCount(int index);
    void WriteCount(int index);
    void CommitStock();
    void MergeWithFile();
    void RefreshLook(int n);
    void ShowTotal();

    bool stockRead_ = false;
    int shelfLevel_ = -1;              // the level the shown shelf was arranged for
    std::vector<bool> clearedUnread_;  // cleared while the file's counts were not read
};

// The bottom menu's stand button: opens and closes the stock panel.
class BottomMenu : public Component {
  public:
    BW_INSTANCE(BottomMenu);
    Animator* animator = nullptr;
    bool isOpen1 = true;  // true after a press that closed the panel (and at the start: it is closed)
    GameObject* button = nullptr;  // BottomMenu1's button, out of the way while the panel is open
    Label* waitingText = nullptr;  // how many customers can be served now
    GameObject* waitingBadge = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    void BottomMenu1();
};
