#pragma once
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Render.h"
#include "ui/Panels.h"

// The heads-up display manager of the play scene. It owns the HUD labels and every panel; the
// operations of each area live in that area's file (ui/UIManager.cpp for the HUD,
// board/UIManagerBoard.cpp for the inventory and slot panels, machines/UIManagerRecipes.cpp for
// the recipe panels, shops/UIManagerShops.cpp for the gacha and theme panels).
class UIManager : public Component {
  public:
    BW_INSTANCE(UIManager);

    // ---- HUD (ui/UIManager.cpp) ----
    int itemViewCnt = 0;
    float earningsPerSecondTime = 0;
    float tempEarningsPerSecondTime = 0;
    Label* earningsPerSecondText = nullptr;
    GameObject* remeasureText = nullptr;
    Label* levelText = nullptr;
    Label* expText = nullptr;
    Image* expBar = nullptr;  // the experience bar beside the label
    Label* dollarText = nullptr;
    Animator* dollarAnimator = nullptr;
    Label* goldText = nullptr;
    GameObject* gachaUI = nullptr;
    GameObject* gachaResultUI = nullptr;
    GameObject* menuUI = nullptr;
    GameObject* themeUI = nullptr;
    GameObject* settingUI = nullptr;
    GameObject* durability = nullptr;
    GameObject* cookingIngredients = nullptr;
    GameObject* production = nullptr;
    GameObject* off = nullptr;
    int ClickCount = 0;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void SetLevelText();
    void SetDollarText();
    void SetGoldText();
    void OpenSettingUI();
    void CloseSettingUI();
    void SoundSetEnv();
    void SoundSetBgm();
    void TutorialStart();
    void ResetEarningsPerSecondTime();
    void SwitchItemView();
    void DoubleClick();
    void OpenMenuUI();
    void CloseMenuUI();
    // The slot panel's "makes" picture, changed the moment a recipe is chosen.
    void SetProductImg(const std::string& item);
    // The recipe choice of a kneader or oven lies over the slot panel's rail card: these go from
    // one to the other.
    void ShowRailCard();
    void ShowRecipeChoice();
    bool RecipeChoiceAvailable() const;  // the open slot holds a kneader or an oven (machines/)
    // The panels up, in the order they came up (the back key closes the last).
    std::vector<std::string> OpenPanels() const { return panelStack_.Names(); }
    // The top panel still up (what the back key and Enter act on), or null.
    const ui::PanelEntry* TopPanel() const { return panelStack_.Top(); }

    // ---- Inventory and build mode (board/UIManagerBoard.cpp) ----
    GameObject* inventoryUI = nullptr;
    Label* itemNumText = nullptr;
    GameObject* selectItemUI = nullptr;
    Image* selectItemImg = nullptr;
    std::vector<GameObject*> selectItemGrades;
    Label* selectItemInfo = nullptr;
    Label* selectItemName = nullptr;
    Label* selectItemSell = nullptr;
    Label* selectSpeedText = nullptr;
    Label* selectDurabilityText = nullptr;
    GameObject* selectBtns = nullptr;
    GameObject* closeBtn = nullptr;
    GameObject* yesOrNoUI_machine = nullptr;
    GameObject* yesOrNoUI_rail = nullptr;
    GameObject* yesOrNoUI_inven = nullptr;
    GameObject* cancelBtn = nullptr;
    Animator* inventoryAnimator = nullptr;

    void OpenInventoryUI();
    void CloseInventoryUI();
    void OpenSelectItemUI();
    void CloseSelectItemUI();
    void SetGrade(int grade, const std::vector<GameObject*>& stars);
    void SelectBtnEnable();
    void SelectBtnDisable();
    void CreateSelectItem();
    void EnableCancelBtn();
    void DisabledCancelBtn();
    void OpenYesOrNo_Machine();
    void CloseYesOrNo_Machine();
    void OpenYesOrNo_Rail();
    void CloseYesOrNo_Rail();
    void OpenYesOrNo_Inven();
    void CloseYesOrNo_Inven();

    // ---- Slot information panels (board/UIManagerBoard.cpp) ----
    GameObject* slotItemUI = nullptr;         // the panel that shows a tapped slot
    GameObject* slotItemMachineUI = nullptr;  // its machine part
    GameObject* slotItemRailUI = nullptr;     // its rail part
    GameObject* repairUI = nullptr;
    Image* slotItemMachineImg = nullptr;
    Label* slotItemMachineName = nullptr;
    Label* slotItemMachineInfo = nullptr;
    std::vector<GameObject*> slotItemMachineGrades;
    Label* slotItemMachineSell = nullptr;
    Label* slotItemMachineSpeed = nullptr;
    Label* slotItemMachineDurabilityText = nullptr;
    Image* slotItemMachineProductImg = nullptr;  // what the machine makes
    Image* slotItemRailImg = nullptr;
    Label* slotItemRailName = nullptr;
    Label* slotItemRailInfo = nullptr;
    std::vector<GameObject*> slotItemRailGrades;
    Label* slotItemRailSell = nullptr;
    Label* slotItemRailSpeed = nullptr;
    Label* repairAmountText = nullptr;
    void SetRepairText();  // refreshes open panels that show a durability figure
    void OpenSlotItemInfoMachineUI(const std::string& picture, const std::string& name,
                                   const std::string& kindWord, const std::string& description,
                                   const std::string& ability, int grade, int sellPrice, float speed,
                                   int durabilityValue, const std::string& productionItemName);
    void OpenSlotItemInfoRailUI(const std::string& picture, const std::string& name,
                                const std::string& description, const std::string& ability, int grade,
                                int sellPrice, float speed);
    void CloseSlotItemInfoUI();
    void OpenRepairUI();
    void OpenInvenRepairUI();
    void CloseRepairUI();
    void RepairMachineBtn();
    void RetrieveMachine();
    void RetrieveRail();
    void SellMachine();
    void SellRail();
    void InvenItemSell();

    // ---- Gacha result and theme panels (shops/UIManagerShops.cpp) ----
    std::vector<GameObject*> grades;  // the result panel's three stars
    Image* gachaItemImg = nullptr;
    Label* gachaItemName = nullptr;
    Label* gachaItemInfo = nullptr;
    Label* gachaSpeedText = nullptr;
    Label* gachaDurabilityText = nullptr;
    void OpenGachaUI();
    void CloseGachaUI();
    void OpenGachaResultUI();
    void CloseGachaResultUI();
    void OpenThemeUI();
    void CloseThemeUI();

    // ---- Recipe choice panels (machines/UIManagerRecipes.cpp) ----
    GameObject* selectDoughUI = nullptr;
    GameObject* selectBreadUI = nullptr;
    Label* eggCntText = nullptr;
    Label* flourCntText = nullptr;
    Label* milkCntText = nullptr;
    void OpenSelectDoughUI();
    void CloseSelectDoughUI();
    void OpenSelectBreadUI();
    void CloseSelectBreadUI();

  private:
    RoutineId earningsRoutine_ = 0, remeasureRoutine_ = 0;
    CallId doubleClickCall_ = 0;
    ui::PanelStack panelStack_;
};

// The overlays of every machine placed on the board (durability; a kneader's or oven's ingredients
// and recipe), shown or hidden with the HUD's view toggles; defined with the recipes' section
// (machines/UIManagerRecipes.cpp).
void ShowMachineOverlays(bool durability, bool ingredients, bool recipe);
