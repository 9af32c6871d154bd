// The shops' part of the play scene: its managers, and the panels built once they exist (the gacha
// in GachaPanels.cpp, the dollar store in StorePanel.cpp, the secret shop in SecretShopPanels.cpp,
// the themes in ThemePanel.cpp; their `state` sections in ShopsState.cpp). What the buttons do is
// the managers' (GachaManager, StoreManager, SecretShopManager, BuildingManager, UIManager's shops
// section).
#include "core/SceneParts.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/MergePanel.h"
#include "shops/ShopPanels.h"
#include "shops/StoreManager.h"
#include "ui/Panels.h"
#include "ui/UIAnimation.h"

namespace shop_panels {
// A panel whose title sits on a header picture instead of the plain band.
void HeaderPicture(ui::Panel& p, Vec2 cardSize, const std::string& sprite, float titleDrop) {
    if (GameObject* band = p.card->FindChild("Header")) band->SetActive(false);
    const float w = cardSize.x - 40, h = w * 180.f / 640.f;
    const float y = cardSize.y / 2 - 20 - h / 2;
    ui::Picture(p.card, "HeaderPicture", {0, y}, {w, h}, sprite);
    // The title and the close button come after it, so they draw over it.
    for (GameObject* o : {p.title->gameObject, p.close->gameObject}) {
        o->SetParent(nullptr);
        o->SetParent(p.card);
    }
    p.title->gameObject->transform.localPosition = {0, y - titleDrop * w / 640.f};
}
}  // namespace shop_panels

namespace {
using namespace shop_panels;

// Builds the shops' panels once the scene's managers exist.
class ShopPanels : public Component {
  public:
    void Start() override {
        UIManager* m = UIManager::instance;
        if (!m) return;
        GameObject* canvas = ui::Canvas(Engine::Get());
        std::vector<Animator*> motions;
        GameObject* odds = BuildOddsPage(canvas);
        if (GachaManager::instance) GachaManager::instance->oddsUI = odds;
        BuildGachaPanel(canvas, *m, GachaManager::instance, odds, motions);
        BuildBoxPanel(canvas, GachaManager::instance, motions);
        BuildResultPanel(canvas, *m, motions);
        BuildStorePanel(canvas, StoreManager::instance);
        BuildSecretShopPanel(canvas, SecretShopManager::instance);
        BuildSecretDoor(canvas, SecretShopManager::instance);
        BuildThemePanel(canvas, *m);
        BuildMergePanel(canvas);
        ui::SetPanelAnimators(motions);
        // Made before the building is loaded, which then starts it for a winter theme.
        if (auto* b = BuildingManager::instance) b->snow = BuildSnow(canvas);
    }
};
}  // namespace

void BuildShops(Engine& e) {
    GameObject* managers = e.CreateObject("ShopManagers");
    managers->AddComponent<StoreManager>();
    managers->AddComponent<SecretShopManager>();
    managers->AddComponent<UIAnimation>();
    managers->AddComponent<ShopPanels>();
    RegisterShopPanels();
}
