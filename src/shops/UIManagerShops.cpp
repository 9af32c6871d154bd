// The gacha and theme section of the HUD manager: opening and closing the gacha panel, its result
// panel and the theme panel. The panels are laid out in shops/GachaPanels.cpp and
// shops/ThemePanel.cpp; the draws are GachaManager's, the themes BuildingManager's.
#include "core/Links.h"
#include "platform/Reflect.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "ui/UIAnimation.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using ui::Show;
}  // namespace

void UIManager::OpenGachaUI() {
    links::SetDragging(false);
    ui::Animate("GachaUI_Open");
    if (!ui::Animates()) Show(gachaUI, true);
    if (auto* g = GachaManager::instance) g->SetGachaAmount();
}

void UIManager::CloseGachaUI() {
    links::SetDragging(true);
    ui::Animate("GachaUI_Close");
    if (!ui::Animates()) Show(gachaUI, false);
}

void UIManager::OpenGachaResultUI() {
    Show(gachaResultUI, true);
    ui::Animate("GachaResultUI_Open");
    links::SetDragging(false);
}

void UIManager::CloseGachaResultUI() {
    Show(gachaResultUI, false);
    ui::Animate("GachaResultUI_Close");
    // On only if no other panel (the gacha's, the box panel) is still up under it.
    links::SetDragging(true);
}

void UIManager::OpenThemeUI() {
    links::SetDragging(false);
    if (auto* b = BuildingManager::instance) b->CheckTheme();
    Show(themeUI, true);
}

void UIManager::CloseThemeUI() {
    links::SetDragging(true);
    Show(themeUI, false);
}

BW_REFLECT_MORE(UIManager, Shops) {
    r.field("gachaItemImg", &UIManager::gachaItemImg);
    r.field("gachaItemName", &UIManager::gachaItemName);
    r.field("gachaItemInfo", &UIManager::gachaItemInfo);
    r.field("gachaSpeedText", &UIManager::gachaSpeedText);
    r.field("gachaDurabilityText", &UIManager::gachaDurabilityText);
    r.getter("grades", [](UIManager& m) { return m.grades; });
    r.op("OpenGachaUI", &UIManager::OpenGachaUI);
    r.op("CloseGachaUI", &UIManager::CloseGachaUI);
    r.op("OpenGachaResultUI", &UIManager::OpenGachaResultUI);
    r.op("CloseGachaResultUI", &UIManager::CloseGachaResultUI);
    r.op("OpenThemeUI", &UIManager::OpenThemeUI);
    r.op("CloseThemeUI", &UIManager::CloseThemeUI);
}
