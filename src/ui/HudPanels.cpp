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
template <class M>
std::function<GameObject*()> Field(GameObject* M::*field) {
    return [field]() -> GameObject* { return M::instance ? M::instance->*field : nullptr; };
}

template <class M>
std::function<void()> Op(void (M::*op)()) {
    return [op] {
        if (M::instance) (M::instance->*op)();
    };
}
}  // namespace

void RegisterHudPanels() {
    using ui::AddPanel;
    // Messages and covers that come by themselves: they do not stop the camera.
    AddPanel({"infoMessageUI", Field(&InfoMessageManager::infoMessageUI),
              Op(&InfoMessageManager::CloseInfoMessageUI), false});
    AddPanel({"levelUpUI", [] { return LevelUpUI::instance ? LevelUpUI::instance->panel() : nullptr; },
              Op(&LevelUpUI::CloseLevelUpUI_Ani), false});
    AddPanel({"loadingUI", Field(&LoadingManager::loadingObj), {}, false});
    // The HUD's own.
    // The back key leaves a settings page for the page it came from before it closes the panel.
    AddPanel({"settingUI", Field(&UIManager::settingUI), [] {
                  if (!ui::SettingsBack() && UIManager::instance) UIManager::instance->CloseSettingUI();
              }});
    AddPanel({"scaleConfirmUI", [] { return ui::ScaleConfirmPanel(); }, [] { ui::RevertScaleTrial(); }});
    AddPanel({"menuUI", Field(&UIManager::menuUI), Op(&UIManager::CloseMenuUI)});
    AddPanel({"themeUI", Field(&UIManager::themeUI), Op(&UIManager::CloseThemeUI)});
    // The board's: the inventory and its detail, a slot's panel and what opens over it.
    AddPanel({"inventoryUI", Field(&UIManager::inventoryUI), Op(&UIManager::CloseInventoryUI)});
    AddPanel({"selectItemUI", Field(&UIManager::selectItemUI), Op(&UIManager::CloseSelectItemUI)});
    AddPanel({"slotItemUI", Field(&UIManager::slotItemUI), Op(&UIManager::CloseSlotItemInfoUI)});
    AddPanel({"selectDoughUI", Field(&UIManager::selectDoughUI), Op(&UIManager::CloseSelectDoughUI)});
    AddPanel({"selectBreadUI", Field(&UIManager::selectBreadUI), Op(&UIManager::CloseSelectBreadUI)});
    AddPanel({"repairUI", Field(&UIManager::repairUI), Op(&UIManager::CloseRepairUI)});
    AddPanel(
        {"yesOrNoUI_machine", Field(&UIManager::yesOrNoUI_machine), Op(&UIManager::CloseYesOrNo_Machine)});
    AddPanel({"yesOrNoUI_rail", Field(&UIManager::yesOrNoUI_rail), Op(&UIManager::CloseYesOrNo_Rail)});
    AddPanel({"yesOrNoUI_inven", Field(&UIManager::yesOrNoUI_inven), Op(&UIManager::CloseYesOrNo_Inven)});
    // The shops' (the shops add their managers' own panels, RegisterShopPanels).
    AddPanel({"gachaUI", Field(&UIManager::gachaUI), Op(&UIManager::CloseGachaUI)});
    AddPanel({"gachaResultUI", Field(&UIManager::gachaResultUI), Op(&UIManager::CloseGachaResultUI)});
    // The offline offer waits for one of its two buttons: the back key must not choose for the player.
    AddPanel({"offlineRevenueUi", Field(&GameManager::offlineRevenueUi), {}});
    AddPanel({"adInfoCanvas", Field(&GameManager::adInfoCanvas), Op(&GameManager::OnClickCloseAdInfoCanvas)});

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
