#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

struct CatalogueEntry;

// The gacha: the three-box draw (pay once, open one box free and one more for an advert or 5 gold)
// and the single draw, each for machines or rails, in dollars or in gold. Every item drawn goes
// into the inventory at once and is shown on the result panel. Holds the catalogue list.
class GachaManager : public Component {
  public:
    BW_INSTANCE(GachaManager);
    std::vector<const CatalogueEntry*> gachaObjs;  // the catalogue: what can be drawn, in draw order
    std::vector<const CatalogueEntry*> tempObjs;   // the current three-box draw, box 0, 1, 2
    GameObject* gachaUI2 = nullptr;                // the box panel
    GameObject* closeBtn = nullptr;                // shown once the free box is open
    std::array<GameObject*, 3> selectBtns{};       // open this box free
    std::array<GameObject*, 3> adBtns{};           // open this box after an advert
    std::array<GameObject*, 3> goldBarBtns{};      // open this box for 5 gold
    std::array<GameObject*, 3> getTexts{};         // the marker over an opened box
    std::array<Image*, 3> boxImgs{};
    Label* machineAmountText = nullptr;  // dollar price of the machine three-box draw
    Label* railAmountText = nullptr;     // and of the rail one
    std::string closeBox = "assets/art/gacha/box_closed.svg";
    std::string openBox = "assets/art/gacha/box_open.svg";
    ParticleEffect* openParticle = nullptr;

    // The panels' other parts: single-draw prices, what an opened box held, the line that says
    // what the player can do next.
    Label* machineSingleAmountText = nullptr;
    Label* railSingleAmountText = nullptr;
    std::array<Image*, 3> prizeImgs{};
    std::array<GameObject*, 3> bursts{};
    Label* boxHintText = nullptr;
    GameObject* doneBtn = nullptr;  // the way out once both boxes are open
    GameObject* oddsUI = nullptr;   // the odds page

    void Awake() override;
    void OnDestroy() override;

    void OpenGachaBG_UI(int kind);  // 0 normal machine, 1 gold machine, 2 normal rail, 3 gold rail
    void SelectBtn(int b);
    void AdBtn(int b);       // the advert's reward for box b
    void GoldBarBtn(int b);  // box b for 5 gold
    void OpenResultGachaUI(int b);
    void GetGradeMachine(int grade);
    void GetGradeRail(int grade);
    void SetGrade(int grade);
    void CloseGachaBG_UI();
    void SetGachaAmount();
    void NormalMachineGachaBtn();
    void NormalRailGachaBtn();
    void GoldMachineGachaBtn();
    void GoldRailGachaBtn();
    // Development aid: fills every free inventory space with random entries (console only).
    void Test();

    // The box panel's "watch an ad" button of box b: asks for the advert (reward type 3 + b).
    void RequestAdvert(int b);
    // The template of catalogue name `name`, or nullptr.
    const CatalogueEntry* Find(const std::string& name) const;
    // Whether box b offers that way of opening it now.
    bool Offers(const std::array<GameObject*, 3>& buttons, int b) const;

  private:
    // Fills the result panel with `entry`, delivers it for `price` and opens the panel; false
    // (nothing changed, the player told why) when refused.
    bool Deliver(const CatalogueEntry* entry, double price, bool gold, bool needsSpace);
    void GetGrade(bool rail, int grade);
    void SingleDraw(bool rail, bool gold);
    void ShowBox(int b, bool opened);
    void SecondBoxOpened(int b);
    void SetHint(const std::string& korean, const std::string& english);
};

// The catalogue list, also without a GachaManager in the scene (tests, start-up order).
const std::vector<const CatalogueEntry*>& CatalogueList();
// The kinds the gacha draws (the catalogue's "soldIn" holds "gacha"), in catalogue order.
const std::vector<const CatalogueEntry*>& GachaList();
