#pragma once
// What the shops' panel files share: the builders the scene calls, the label helpers they use and
// the offer row that the dollar store and the secret shop both lay out.
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

class GachaManager;
class StoreManager;
class SecretShopManager;
struct CatalogueEntry;

namespace shop_panels {
inline Label* Key(GameObject* parent, const std::string& name, Vec2 pos, const std::string& key, float size,
                  Color color = palette::kText, TextAlign align = TextAlign::Center,
                  FontFace face = FontFace::Title) {
    return ui::KeyedText(parent, name, pos, key, size, color, align, face);
}

inline Label* Plain(GameObject* parent, const std::string& name, Vec2 pos, float size,
                    Color color = palette::kText, TextAlign align = TextAlign::Center,
                    FontFace face = FontFace::Title) {
    return ui::Text(parent, name, pos, "", size, color, align, face);
}

inline UIManager* Hud() {
    return UIManager::instance;
}

// A panel whose title sits on a header picture instead of the plain band.
void HeaderPicture(ui::Panel& p, Vec2 cardSize, const std::string& sprite, float titleDrop);

// The offer's row parts shared by the store and the secret shop: frame, picture, name, line.
struct OfferRow {
    GameObject* root;
    Image* picture;
    Label *name, *line;
    std::vector<GameObject*> stars;
};

// An offer's picture, grade, name and line on its row `root` (the store's and the secret shop's).
OfferRow LayOfferRow(GameObject* root, const std::string& lineName);

// The gacha (GachaPanels.cpp).
GameObject* BuildOddsPage(GameObject* canvas);
void BuildGachaPanel(GameObject* canvas, UIManager& m, GachaManager* g, GameObject* odds,
                     std::vector<Animator*>& motions);
void BuildBoxPanel(GameObject* canvas, GachaManager* g, std::vector<Animator*>& motions);
void BuildResultPanel(GameObject* canvas, UIManager& m, std::vector<Animator*>& motions);
// The dollar store (StorePanel.cpp).
void BuildStorePanel(GameObject* canvas, StoreManager* store);
// The secret shop and its door on the HUD (SecretShopPanels.cpp).
void BuildSecretShopPanel(GameObject* canvas, SecretShopManager* shop);
void BuildSecretDoor(GameObject* canvas, SecretShopManager* shop);
// The themes and the snow (ThemePanel.cpp).
void BuildThemePanel(GameObject* canvas, UIManager& m);
ParticleEffect* BuildSnow(GameObject* canvas);
}  // namespace shop_panels
