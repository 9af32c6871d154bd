// The play scene's panels in the one list (ui/Panels.h), with the operation that closes each.
#include "core/GameManager.h"
#include "core/LevelUpUI.h"
#include "core/LoadingManager.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "ui/InfoMessageManager.h"
#include "ui/Panels.h"
#include "ui/ScaleConfirm.h"
#include "ui/SettingsPanel.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

namespace {
using ui::PanelField;
using ui::PanelOp;
}  // namespace

void RegisterHudPanels() {
    using ui::AddPanel;
    // Messages and covers that come by themselves: they do not stop the camera.
    AddPanel({"infoMessageUI", PanelField(&InfoMessageManager::infoMessageUI),
              PanelOp(&InfoMessageManager::CloseInfoMessageUI), false});
    AddPanel({"levelUpUI", [] { return LevelUpUI::instance ? LevelUpUI::instance->panel() : nullptr; },
              PanelOp(&LevelUpUI::CloseLevelUpUI_Ani), false});
    AddPanel({"loadingUI", PanelField(&LoadingManager::loadingObj), {}, false});
    // The HUD's own.
    // The back key leaves a settings page for the page it came from before it closes the panel.
    AddPanel({"settingUI", PanelField(&UIManager::settingUI), [] {
                  if (!ui::SettingsBack() && UIManager::instance) UIManager::instance->CloseSettingUI();
              }});
    AddPanel({"scaleConfirmUI", [] { return ui::ScaleConfirmPanel(); }, [] { ui::RevertScaleTrial(); }});
    AddPanel({"menuUI", PanelField(&UIManager::menuUI), PanelOp(&UIManager::CloseMenuUI)});
    AddPanel({"themeUI", PanelField(&UIManager::themeUI), PanelOp(&UIManager::CloseThemeUI)});
    // The board's: the inventory and its detail, a slot's panel and what opens over it.
    AddPanel({"inventoryUI", PanelField(&UIManager::inventoryUI), PanelOp(&UIManager::CloseInventoryUI)});
    AddPanel({"selectItemUI", PanelField(&UIManager::selectItemUI), PanelOp(&UIManager::CloseSelectItemUI)});
    AddPanel({"slotItemUI", PanelField(&UIManager::slotItemUI), PanelOp(&UIManager::CloseSlotItemInfoUI)});
    AddPanel(
        {"selectDoughUI", PanelField(&UIManager::selectDoughUI), PanelOp(&UIManager::CloseSelectDoughUI)});
    AddPanel(
        {"selectBreadUI", PanelField(&UIManager::selectBreadUI), PanelOp(&UIManager::CloseSelectBreadUI)});
    AddPanel({"repairUI", PanelField(&UIManager::repairUI), PanelOp(&UIManager::CloseRepairUI)});
    AddPanel({"yesOrNoUI_machine", PanelField(&UIManager::yesOrNoUI_machine),
              PanelOp(&UIManager::CloseYesOrNo_Machine)});
    AddPanel(
        {"yesOrNoUI_rail", PanelField(&UIManager::yesOrNoUI_rail), PanelOp(&UIManager::CloseYesOrNo_Rail)});
    AddPanel({"yesOrNoUI_inven", PanelField(&UIManager::yesOrNoUI_inven),
              PanelOp(&UIManager::CloseYesOrNo_Inven)});
    // The shops' (the shops add their managers' own panels, RegisterShopPanels).
    AddPanel({"gachaUI", PanelField(&UIManager::gachaUI), PanelOp(&UIManager::CloseGachaUI)});
    AddPanel(
        {"gachaResultUI", PanelField(&UIManager::gachaResultUI), PanelOp(&UIManager::CloseGachaResultUI)});
    // The offline offer waits for one of its two buttons: the back key must not choose for the player.
    AddPanel({"offlineRevenueUi", PanelField(&GameManager::offlineRevenueUi), {}});
    AddPanel({"adInfoCanvas", PanelField(&GameManager::adInfoCanvas),
              PanelOp(&GameManager::OnClickCloseAdInfoCanvas)});

    AddStateSection("toast", [](nlohmann::json& s) {
        const Toast* t = Toast::instance;
        s["toast"] = {{"text", t ? t->line() : std::string()}, {"shown", t && t->shown()}};
    });
    AddStateSection("ui.panels", [](nlohmann::json& s) {
        nlohmann::json& panels = s["panels"];
        if (!panels.is_object()) panels = nlohmann::json::object();
        for (const ui::PanelEntry& e : ui::Panels())
            if (GameObject* root = e.root ? e.root() : nullptr) panels[e.name] = root->activeInHierarchy();
    });
}
