// The theme panel, and the snow the winter themes wear.
#include "board/StarRow.h"
#include "content/Content.h"
#include "shops/BuildingManager.h"
#include "shops/GachaLayout.h"
#include "shops/ShopPanels.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using namespace shop_panels;
using gacha_layout::kGoldIcon;
using gacha_layout::kNote;
using gacha_layout::PriceButton;
using ui::ButtonStyle;

// Keeps the theme rows' buttons true to what is owned and worn.
class ThemeRows : public Component {
  public:
    // The slots start null and are filled row by row after the component has been added, so
    // Refresh checks each pointer before using it. The index is the theme number.
    std::array<GameObject*, 3> applyBtns{}, inUse{};
    std::array<Label*, 3> status{};
    void OnEnable() override { Refresh(); }
    void Update(float) override { Refresh(); }
    // Polled every frame, so a purchase or a theme change made elsewhere shows up without a
    // message being sent. With no building manager the rows keep their last state.
    void Refresh() {
        auto* b = BuildingManager::instance;
        if (!b) return;
        for (int n = 0; n < 3; ++n) {
            const size_t i = size_t(n);
            // Being worn takes precedence over being owned. With themes 0 and 1 owned and themeNum
            // 1, row 0 shows its apply button, row 1 its "In use" card and row 2 neither.
            const bool owned = b->Owns(n), worn = b->themeNum == n;
            if (applyBtns[i]) applyBtns[i]->SetActive(owned && !worn);
            if (inUse[i]) inUse[i]->SetActive(worn);
            if (status[i])
                status[i]->text =
                    worn ? Tr("지금 건물에 적용된 테마입니다.", "Your building is using this theme.")
                    : owned
                        ? Tr("보유 중입니다. 언제든 적용할 수 있습니다.", "You own this: apply it any time.")
                        : Tr("50골드로 한 번 구매하면 언제든 적용할 수 있습니다.",
                             "Buy it once for 50 gold, then apply it any time.");
        }
    }
};
}  // namespace

namespace shop_panels {
void BuildThemePanel(GameObject* canvas, UIManager& m) {
    const Vec2 size{640, 900};
    ui::Panel p = ui::MakePanel(canvas, "ThemeUI", size, "Themes",
                                [] {
                                    // The HUD manager is looked up at the click, so a press
                                    // without one does nothing.
                                    if (UIManager* u = Hud()) u->CloseThemeUI();
                                },
                                {0, -20});
    m.themeUI = p.root;
    p.close->gameObject->name = "ThemeCloseBtn";
    GameObject* c = p.card;
    auto* rows = c->AddComponent<ThemeRows>();
    const FloorsContent& floors = content::Floors();
    struct Theme {
        const char* key;
        Color sky;
    };
    // The position here is the theme number passed to Owns and ApplyTheme and used to index
    // themeSprites, so reordering the entries would pair names with the wrong themes.
    const Theme themes[3] = {{"Default", Color::Hex(0xbfe3f7)},
                             {"Winter Night", Color::Hex(0x2c3d73)},
                             {"Winter Day", Color::Hex(0xd7ecfa)}};
    for (int n = 0; n < 3; ++n) {
        const size_t i = size_t(n);
        // Row centres fall at 215, -47 and -309; the step of 262 leaves 16 units between rows 246
        // high.
        const float y = 215 - 262.f * n;
        Image* row = ui::Card(c, "ThemeRow" + std::to_string(n), {0, y}, {590, 246}, palette::kCream, 26,
                              palette::kCardEdge, 3);
        GameObject* r = row->gameObject;
        // A little building in the theme's colours.
        Image* preview =
            ui::Card(r, "Preview", {-160, 0}, {236, 210}, themes[n].sky, 18, palette::kOutline, 3);
        const auto& sprites = floors.themeSprites[i];
        // The parts are stacked by hand: the storey reaches down to -52.5 and the ground up to
        // -38.5, so they overlap by 14, and the roof's foot at 24 meets the storey's top at 24.5.
        ui::Picture(preview->gameObject, "Ground", {0, -70}, {228, 63}, sprites[4]);
        ui::Picture(preview->gameObject, "Storey", {0, -14}, {200, 77}, sprites[6]);
        ui::Picture(preview->gameObject, "Roof", {0, 48}, {206, 48}, sprites[2]);
        Key(r, "Name", {-28, 78}, themes[n].key, 30, palette::kText, TextAlign::Left);
        rows->status[i] = Plain(r, "Status", {-28, 24}, 22, kNote, TextAlign::Left, FontFace::Body);
        rows->status[i]->maxWidth = 290;
        Button* apply = ui::TextButton(
            r, "ApplyThemeBtn" + std::to_string(n), {148, -68}, {240, 88}, "Apply",
            [n] {
                // n is captured by value because the loop variable is gone by the time of the
                // click.
                if (auto* b = BuildingManager::instance) b->ApplyTheme(n);
            },
            ButtonStyle::Primary, 30);
        apply->operation = "BuildingManager.ApplyTheme";
        rows->applyBtns[i] = apply->gameObject;
        // Shares its rectangle with the apply and buy buttons. Refresh never shows this card and
        // the apply button together, since one needs the theme worn and the other needs it not
        // worn.
        Image* inUse = ui::Card(r, "InUse", {148, -68}, {240, 88}, palette::kGreen, 28, palette::kOutline, 3);
        Key(inUse->gameObject, "Caption", {0, 0}, "In use", 30, palette::kTextLight);
        rows->inUse[i] = inUse->gameObject;
        if (n == 0) continue;
        // PriceButton returns the price label and hands the button itself back through this
        // pointer.
        Button* buy = nullptr;
        Label* price = PriceButton(
            r, n == 1 ? "BuySnowNightBtn" : "BuySnowDayBtn", {148, -68}, {240, 88}, kGoldIcon,
            [n] {
                if (auto* b = BuildingManager::instance) n == 1 ? b->BuySnowCityNight() : b->BuySnowCityDay();
            },
            ButtonStyle::Secondary, &buy);
        // Only a text: no amount is passed to the buy calls, so this figure and the one in
        // Refresh's status line have to agree with what those calls charge.
        price->text = Tr("50 구매", "Buy 50");
        buy->operation = n == 1 ? "BuildingManager.BuySnowCityNight" : "BuildingManager.BuySnowCityDay";
        // Refresh does not touch the buy buttons; they are handed to the building manager, which
        // must therefore exist when the panel is built.
        if (auto* b = BuildingManager::instance)
            (n == 1 ? b->snowNightBuyBtn : b->snowDayBuyBtn) = buy->gameObject;
    }
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    p.root->SetActive(false);
}

// Falling snow over the building, under the HUD: worn with the winter themes.
ParticleEffect* BuildSnow(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "Snow", {0, 690});
    auto* snow = o->AddComponent<ParticleEffect>();
    snow->sprite = "assets/art/fx/snowflake.svg";
    snow->rate = 7;
    snow->ambient = true;  // reduced motion: the flakes stand still
    snow->lifetime = 22;
    snow->startSize = snow->endSize = 20;
    snow->sizeJitter = 0.4f;
    snow->alphaJitter = 0.4f;
    // Over its lifetime of 22 a flake falls 66 * 22 = 1452 units, from 690 down to -762, so a
    // change to the speed needs a matching lifetime to keep the same reach.
    snow->velocity = {0, -66};
    snow->spread = 16;
    snow->sway = 16;
    snow->emitArea = {780, 30};
    snow->fadeOverLife = false;
    snow->fadeEdge = 0.05f;
    snow->prewarm = true;
    snow->sortingOrder = ui::layer::kHud - 1;
    o->SetActive(false);
    return snow;
}
}  // namespace shop_panels
