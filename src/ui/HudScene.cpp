// The play scene's camera and canvases, and its heads-up display with the shell's panels.
#include <functional>
#include <iterator>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/History.h"
#include "core/LevelUpUI.h"
#include "core/Links.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "core/SceneParts.h"
#include "core/World.h"
#include "platform/Input.h"
#include "ui/CameraHandler.h"
#include "ui/HudLayout.h"
#include "ui/InfoMessageManager.h"
#include "ui/KeysCard.h"
#include "ui/Localization.h"
#include "ui/MachineBadges.h"
#include "ui/MenuController.h"
#include "ui/Panels.h"
#include "ui/SavesPage.h"
#include "ui/ScaleConfirm.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"
#include "ui/StatisticsPanel.h"
#include "ui/Statuses.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/UndoButton.h"
#include "ui/Widgets.h"

namespace {
// Small marks that show a level at a glance: the first `level()` filled (five bars beside a sound
// button), or with `onlyCurrent` just the one at `level()` (a cycle's current step).
class LevelPips : public Component {
  public:
    // Asked again on every Update, so the marks follow the value whoever changes it and need no
    // notification.
    std::function<int()> level;
    bool onlyCurrent = false;
    std::vector<Image*> pips;
    void Update(float) override {
        // Without a level function nothing is filled: -1 matches no index in the onlyCurrent mode,
        // and 0 lies above no index in the other.
        const int n = level ? level() : (onlyCurrent ? -1 : 0);
        // With n = 3, the filling mode colours pips 0, 1 and 2, while onlyCurrent colours pip 3
        // alone. A value outside the range is harmless: it fills all, or none.
        for (int i = 0; i < int(pips.size()); ++i)
            pips[i]->color = (onlyCurrent ? i == n : i < n) ? palette::kAccent : palette::kCardEdge;
    }
};

// Builds five bars that rise to the right and hands them to one LevelPips, so `level` is expected
// to run from 0 (none filled) to 5 (all filled).
LevelPips* AddPips(GameObject* parent, Vec2 pos, std::function<int()> level) {
    GameObject* row = ui::Node(parent, "Pips", pos);
    auto* pips = row->AddComponent<LevelPips>();
    pips->level = std::move(level);
    for (int i = 0; i < 5; ++i) {
        // Heights run 18, 26, 34, 42, 50. Positions are centres, so h / 2 - 22 puts every bar's
        // bottom edge at -22 and they stand on one line.
        float h = 18.f + 8.f * i;
        pips->pips.push_back(ui::Card(row, "Pip", {i * 30.f, h / 2 - 22}, {20, h}, palette::kCardEdge, 6,
                                      palette::kOutline, 2));
    }
    return pips;
}

// A pill that reacts to taps over a taller area than it shows, so it stays a comfortable target.
Button* Pill(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
             std::function<void()> onClick) {
    // A corner radius of half the height makes the ends fully round.
    Image* bg = ui::Card(parent, name, pos, size, palette::kCard, size.y / 2, palette::kOutline, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    // The tap area is set apart from the card's drawn size: a pill 60 high would still react over
    // 88. The width stays as drawn, so neighbours side by side do not overlap.
    b->size = {size.x, std::max(size.y, 88.f)};
    b->onClick = std::move(onClick);
    return b;
}

void BuildTopBar(GameObject* hud, UIManager* m) {
    // Level and experience.
    Image* lv = ui::Card(hud, "LevelCard", {-180, 552}, {340, 160}, palette::kCard, 28, palette::kOutline, 3);
    GameObject* lvCard = lv->gameObject;
    ui::Picture(lvCard, "ExpIcon", {-130, 42}, {52, 52}, "assets/art/fx/exp.svg");
    m->levelText = ui::Text(lvCard, "LevelText", {-96, 42}, "LEVEL 1", 36, palette::kText, TextAlign::Left,
                            FontFace::Title);
    m->expBar = ui::Bar(lvCard, "ExpBar", {0, 0}, {300, 22}, palette::kExp);
    m->expText = ui::Text(lvCard, "ExpText", {0, -46}, "", 24, palette::kText);

    // Balances.
    Image* money =
        ui::Card(hud, "MoneyCard", {180, 552}, {340, 160}, palette::kCard, 28, palette::kOutline, 3);
    GameObject* moneyCard = money->gameObject;
    ui::Card(moneyCard, "DollarWell", {14, 36}, {290, 58}, palette::kCream, 29, palette::kCardEdge, 2);
    ui::Picture(moneyCard, "DollarIcon", {-128, 36}, {60, 60}, "assets/art/fx/dollar.svg");
    m->dollarText = ui::Text(moneyCard, "DollarText", {-88, 34}, "300", 34, palette::kText, TextAlign::Left,
                             FontFace::Title);
    m->dollarAnimator = m->dollarText->gameObject->AddComponent<Animator>();
    AddPulse(m->dollarAnimator, "Hit");
    ui::Card(moneyCard, "GoldWell", {14, -36}, {290, 58}, palette::kCream, 29, palette::kCardEdge, 2);
    ui::Picture(moneyCard, "GoldIcon", {-128, -36}, {60, 60}, "assets/art/fx/gold.svg");
    m->goldText = ui::Text(moneyCard, "GoldText", {-88, -38}, "0", 34, palette::kText, TextAlign::Left,
                           FontFace::Title);
    // A balance of many digits shrinks to stay in its well.
    for (Label* l : {m->dollarText, m->goldText}) {
        l->maxWidth = 147 + 88;
        l->minFontSize = 24;
    }

    // The earnings meter: a tap opens the statistics (where the meter can be restarted).
    Button* meter = Pill(hud, "EarningsBtn", {-34, ui::layout::kEarningsRowY}, {408, 88}, [] {
        if (StatisticsPanel::instance) StatisticsPanel::instance->OpenStatisticsUI();
    });
    meter->operation = "StatisticsPanel.OpenStatisticsUI";
    GameObject* meterObj = meter->gameObject;
    ui::Picture(meterObj, "CoinIcon", {-170, 0}, {48, 48}, "assets/art/fx/coin.svg");
    ui::KeyedText(meterObj, "EarningsLabel", {-138, 0}, "Earnings", 26, palette::kMuted, TextAlign::Left,
                  FontFace::Title);
    m->earningsPerSecondText = ui::Text(meterObj, "EarningsPerSecondText", {180, 0}, "0.00 Dollar/s", 28,
                                        palette::kText, TextAlign::Right, FontFace::Title);
    m->earningsPerSecondText->maxWidth = 230;
    // Over the meter itself while it measures again: below it lie the storeys.
    Image* notice = ui::Card(hud, "RemeasureText", {-34, ui::layout::kEarningsRowY}, {380, 64},
                             palette::kText, 32, Color::Clear(), 0);
    ui::KeyedText(notice->gameObject, "RemeasureLabel", {0, 0}, "Measuring again...", 24,
                  palette::kTextLight);
    notice->gameObject->SetActive(false);
    m->remeasureText = notice->gameObject;

    // The board overlay switch, with the marker of the view shown.
    Button* view =
        Pill(hud, "ItemViewBtn", {268, ui::layout::kEarningsRowY}, {172, 88}, [m] { m->SwitchItemView(); });
    view->operation = "UIManager.SwitchItemView";
    struct Marker {
        const char* key;
        GameObject** field;
    };
    // "View" above, the view shown in the middle, and below it one pip per view of the cycle, the
    // current one filled: the switch says there are four and where it stands.
    ui::KeyedText(view->gameObject, "Caption", {0, 24}, "View", 20, palette::kMuted, TextAlign::Center,
                  FontFace::Title);
    GameObject* pipRow = ui::Node(view->gameObject, "ViewPips", {0, -30});
    auto* pips = pipRow->AddComponent<LevelPips>();
    pips->onlyCurrent = true;
    pips->level = [m] { return m->itemViewCnt; };
    for (int i = 0; i < 4; ++i)
        pips->pips.push_back(ui::Card(pipRow, "Pip", {(i - 1.5f) * 22, 0}, {12, 12}, palette::kCardEdge, 6,
                                      Color::Clear(), 0));
    const Marker markers[] = {{"Off", &m->off},
                              {"Ingredients", &m->cookingIngredients},
                              {"Durability", &m->durability},
                              {"Products", &m->production}};
    for (const Marker& mk : markers) {
        Label* l = ui::KeyedText(view->gameObject, "Marker", {0, -2}, mk.key, 24, palette::kText,
                                 TextAlign::Center, FontFace::Title);
        l->maxWidth = 160;
        *mk.field = l->gameObject;
        l->gameObject->SetActive(mk.field == &m->off);
    }
}

void BuildBottomBar(GameObject* hud, UIManager* m) {
    Image* bar = ui::Card(hud, "BottomBar", {0, -578}, {712, 140}, palette::kCard, 30, palette::kOutline, 3);
    struct Entry {
        const char* name;
        const char* sprite;
        const char* key;
        const char* operation;
        std::function<void()> onClick;
    };
    const Entry entries[] = {
        {"InventoryBtn", "btn_inventory", "Inventory", "UIManager.OpenInventoryUI",
         [m] { m->OpenInventoryUI(); }},
        {"GachaBtn", "btn_gacha", "Gacha", "UIManager.OpenGachaUI", [m] { m->OpenGachaUI(); }},
        {"ShopBtn", "btn_shop", "Shop", "StoreManager.OpenShopBtn", [] { links::OpenShop(); }},
        {"FloorsBtn", "btn_floors", "Add Floor", "BuildingManager.OpenExtensionBuildingUI",
         [] { links::OpenFloorPanel(); }},
        {"MenuBtn", "btn_menu", "Menu", "UIManager.OpenMenuUI", [m] { m->OpenMenuUI(); }},
        {"SettingsBtn", "btn_settings", "Settings", "UIManager.OpenSettingUI", [m] { m->OpenSettingUI(); }},
    };
    // Inset from the bar's rounded ends, so the outer English captions keep clear of its edge.
    float x = -280;
    for (const Entry& en : entries) {
        Button* b = ui::IconButton(bar->gameObject, en.name, {x, 14}, {96, 96},
                                   std::string("assets/art/ui/") + en.sprite + ".svg", en.onClick);
        b->size = {112, 130};  // the caption below is part of the target
        b->operation = en.operation;
        Label* cap = ui::KeyedText(b->gameObject, "Caption", {0, -58}, en.key, 24, palette::kText,
                                   TextAlign::Center, FontFace::Title);
        cap->maxWidth = 116;
        x += 112;
    }
}

// The sound manager (which outlives the scene) shows a level's picture on the button it holds: it
// holds this one until the button goes.
class SoundPicture : public Component {
  public:
    Image* image = nullptr;
    Image* SoundManager::*field = nullptr;
    void OnDestroy() override {
        if (SoundManager* s = SoundManager::instance; s && s->*field == image) s->*field = nullptr;
    }
};

void HoldSoundPicture(Image* image, Image* SoundManager::*field) {
    auto* p = image->gameObject->AddComponent<SoundPicture>();
    p->image = image;
    p->field = field;
    if (SoundManager* s = SoundManager::instance) {
        s->*field = image;
        s->SetEnv();
        s->SetBgm();
    }
}

// Keeps a legend chip in the palette chosen.
class LegendColour : public Component {
  public:
    Image* image = nullptr;
    std::function<Color()> color;
    void Update(float) override { image->color = color(); }
};

void AddStatusLegend();

// The display page's number form, interface scale and palette.
void RegisterDisplaySettings() {
    auto settings = [] { return GameSettings::instance; };
    ui::AddSettingsChoice(
        {"NumberFormBtn", "DisplayPageBtn", "Numbers", 210}, "Number form", ui::kNumberForms,
        // Each form shown by the amount it writes, in the player's language.
        [](int i) { return ui::FormatAmount(1234567, ui::NumberForm(i), IsKorean()); },
        [settings] { return settings() ? settings()->numberForm : 0; },
        [settings](int i) {
            if (settings()) settings()->SetNumberForm(i);
        });
    ui::AddSettingsChoice(
        {"ScaleBtn", "DisplayPageBtn", "Size", 310}, "Interface scale",
        int(std::size(GameSettings::kScaleSteps)),
        [](int i) { return std::to_string(GameSettings::kScaleSteps[i]) + "%"; },
        [settings] {
            const int now = settings() ? settings()->interfaceScale : 100;
            for (int i = 0; i < int(std::size(GameSettings::kScaleSteps)); ++i)
                if (GameSettings::kScaleSteps[i] == now) return i;
            return -1;
        },
        [settings](int i) {
            GameSettings* g = settings();
            if (!g || g->interfaceScale == GameSettings::kScaleSteps[i]) return;
            g->TryInterfaceScale(GameSettings::kScaleSteps[i]);
            ui::AskKeepScale(
                [] {
                    if (GameSettings::instance) GameSettings::instance->KeepInterfaceScale();
                },
                [] {
                    if (GameSettings::instance) GameSettings::instance->RevertInterfaceScale();
                });
        });
    ui::AddSettingsSwitch(
        {"ColourSafeBtn", "DisplayPageBtn", "Colours", 410}, "Colour-safe palette",
        "Statuses told apart by every eye", [settings] { return settings() && settings()->colourSafe; },
        [settings] {
            if (settings()) settings()->ToggleColourSafe();
        });
    AddStatusLegend();
}

// Under the palette switch: each state the palette colours, with its mark, as the game shows it
// (tools/colours/check_colours.py measures these on the shots).
void AddStatusLegend() {
    constexpr float kHeight = 150;
    ui::AddSettingsRow(
        {{"StatusLegend", "DisplayPageBtn", "Colours", 420}, kHeight, [](GameObject* row, float width) {
             ui::Card(row, "RowBg", {0, 0}, {width, kHeight}, palette::kCream, 24, palette::kCardEdge, 2);
             Label* l = ui::KeyedText(row, "RowLabel", {-width / 2 + 25, 46}, "How statuses look", 26,
                                      palette::kMuted, TextAlign::Left, FontFace::Title);
             l->maxWidth = width - 50;
             struct Chip {
                 const char* name;
                 std::function<Color()> color;
                 const char* mark;
                 const char* sprite;
             };
             const Chip chips[] = {
                 {"Plenty", [] { return ui::status::PatienceColor(0); }, "", nullptr},
                 {"Hurry", [] { return ui::status::PatienceColor(1); }, "!", nullptr},
                 {"Leaving", [] { return ui::status::PatienceColor(2); }, "!!", nullptr},
                 {"Sale", [] { return ui::status::SaleColor(false); }, "+$", nullptr},
                 {"Critical", [] { return ui::status::SaleColor(true); }, "+$!!", nullptr},
                 {"Ready", [] { return ui::status::ReadyColor(); }, "", nullptr},
                 {"Worn", nullptr, "", "assets/art/ui/badge_worn.svg"},
                 {"Waiting", nullptr, "", "assets/art/ui/badge_waiting.svg"},
             };
             const int n = int(std::size(chips));
             const float each = (width - 40) / n;
             for (int i = 0; i < n; ++i) {
                 const Chip& c = chips[i];
                 const Vec2 at{-width / 2 + 20 + each * (i + 0.5f), -22};
                 if (c.sprite) {
                     ui::Picture(row, std::string("Legend") + c.name, at, {60, 60}, c.sprite);
                     continue;
                 }
                 Image* chip = ui::Card(row, std::string("Legend") + c.name, at, {each - 10, 60}, c.color(),
                                        14, palette::kOutline, 2);
                 Label* mark = ui::Text(chip->gameObject, "Mark", {0, 0}, c.mark, 24, palette::kText,
                                        TextAlign::Center, FontFace::Title);
                 mark->outlineWidth = 3;
                 mark->outlineColor = palette::kCard;
                 auto* follow = chip->gameObject->AddComponent<LegendColour>();
                 follow->image = chip;
                 follow->color = c.color;
             }
         }});
}

// The HUD's own settings, registered with the settings panel (ui/SettingsPanel.h).
void RegisterHudSettings(UIManager* m) {
    struct LevelRow {
        const char* key;
        const char* name;
        const char* tag;
        int order;
        std::function<void()> onClick;
        std::function<int()> level;
        Image* SoundManager::*image;
        std::string stepName;  // the steps' buttons: stepName + 1..5
        std::function<void(int)> setLevel;
    };
    const LevelRow levels[] = {
        {"Sound Effects", "EnvSoundBtn", "EnvSoundImg", 110, [m] { m->SoundSetEnv(); },
         [] { return SoundManager::instance ? SoundManager::instance->envSound : 0; },
         &SoundManager::EnvSoundImg, "EnvStep",
         [](int level) {
             if (SoundManager::instance) SoundManager::instance->SetEnvLevel(level);
         }},
        {"Music", "BgmSoundBtn", "BgmImg", 120, [m] { m->SoundSetBgm(); },
         [] { return SoundManager::instance ? SoundManager::instance->bgmSound : 0; }, &SoundManager::BgmImg,
         "BgmStep",
         [](int level) {
             if (SoundManager::instance) SoundManager::instance->SetBgmLevel(level);
         }},
    };
    for (const LevelRow& r : levels) {
        constexpr float kHeight = 116;
        ui::AddSettingsRow(
            {{r.name, "", "Sound", r.order}, kHeight, [r](GameObject* row, float width) {
                 const float left = -width / 2 + 25;
                 ui::Card(row, "RowBg", {0, 0}, {width, kHeight}, palette::kCream, 24, palette::kCardEdge, 2);
                 ui::KeyedText(row, "RowLabel", {left, 22}, r.key, 32, palette::kText, TextAlign::Left,
                               FontFace::Title);
                 // Each step is a target of its own (88 wide, side by side); the button at the right
                 // steps round as before, through silence.
                 LevelPips* pips = AddPips(row, {left + 10, -14}, r.level);
                 // Side by side from the left edge to the speaker button: 88 or more at 100 %.
                 const float each = (width - 8 - 88) / 5;
                 for (int i = 0; i < int(pips->pips.size()); ++i) {
                     // A clear card: the target sits on the panel's layer, over the row's card.
                     GameObject* step = ui::Card(row, r.stepName + std::to_string(i + 1),
                                                 {-width / 2 + 4 + each / 2 + each * i, -14}, {each, 88},
                                                 Color::Clear(), 0, Color::Clear(), 0)
                                            ->gameObject;
                     auto* b = step->AddComponent<Button>();
                     b->size = {each, 88};
                     b->onClick = [set = r.setLevel, i] { set(i + 1); };
                     pips->pips[i]->gameObject->transform.localPosition.x =
                         step->transform.localPosition.x - (left + 10);
                 }
                 Button* b = ui::IconButton(row, r.name, {width / 2 - 48, 0}, {88, 100},
                                            "assets/art/ui/sound_on.svg", r.onClick);
                 b->gameObject->tag = r.tag;
                 HoldSoundPicture(b->gameObject->GetComponent<Image>(), r.image);
             }});
    }
    struct SwitchRow {
        const char* key;
        const char* captionKey;
        const char* name;
        int order;
        std::function<void()> onClick;
        std::function<bool()> value;
    };
    const SwitchRow switches[] = {
        {"Battery saver", "30 frames a second, less power", "BatterySaverBtn", 210,
         [] {
             if (GameSettings::instance) GameSettings::instance->ToggleBatterySaver();
         },
         [] { return GameSettings::instance && GameSettings::instance->batterySaver; }},
        {"Machine status", "Badges on stopped machines", "MachineStatusBtn", 230,
         [] {
             if (GameSettings::instance) GameSettings::instance->ToggleMachineStatus();
         },
         [] { return GameSettings::instance && GameSettings::instance->machineStatus; }},
    };
    for (const SwitchRow& r : switches)
        ui::AddSettingsSwitch({r.name, "", "Game", r.order}, r.key, r.captionKey, r.value, r.onClick);
    // The first-time hints (hints/HintManager.h), after the language: a player who knows the game
    // looks for it on the second sheet.
    ui::AddSettingsSwitch(
        {"ReducedHintsBtn", "", "Hints", 450}, "Reduced hints", "No first-time tips",
        [] { return links::ReducedHints(); }, [] { links::ToggleReducedHints(); });
    ui::AddSettingsPage({"DisplayPageBtn", "", "", 310}, "Display", "Motion, numbers, size, colours");
    RegisterDisplaySettings();
    ui::AddSettingsSwitch(
        {"ReducedMotionBtn", "DisplayPageBtn", "Motion", 110}, "Reduced motion", "Panels appear at once",
        [] { return GameSettings::instance && GameSettings::instance->reducedMotion; },
        [] {
            if (GameSettings::instance) GameSettings::instance->ToggleReducedMotion();
        });
    // The building's looks, also reachable from the floor panel; the keys card; the saves card.
    ui::AddSettingsRow({{"ThemeAndKeys", "", "", 350}, 96, [m](GameObject* row, float width) {
                            const float each = (width - 32) / 3;
                            ui::TextButton(
                                row, "ThemeBtn", {-(each + 16), 0}, {each, 96}, "Themes",
                                [m] {
                                    m->CloseSettingUI();
                                    m->OpenThemeUI();
                                },
                                ui::ButtonStyle::Primary, 30);
                            ui::TextButton(
                                row, "KeysBtn", {0, 0}, {each, 96}, "Keys", [] { ui::OpenKeysCard(); },
                                ui::ButtonStyle::Secondary, 30);
                            ui::TextButton(
                                row, "SavesBtn", {each + 16, 0}, {each, 96}, "Saves",
                                [] { ui::OpenSavesPage(); }, ui::ButtonStyle::Secondary, 30);
                        }});
    // The language: the system's (as on the first start), or one the player picks; every text
    // follows at once.
    ui::AddSettingsChoice(
        {"LanguageRow", "", "", 400}, "Language", 3,
        // The languages by their own names; the system's in the language shown.
        [](int i) {
            return i == 0 ? Tr("시스템", "System") : i == 1 ? std::string("한국어") : std::string("English");
        },
        [] { return GameSettings::instance ? GameSettings::instance->language : 0; },
        [](int choice) {
            if (GameSettings::instance) GameSettings::instance->SetLanguage(choice);
        });
}
}  // namespace

// Makes what the rest of the scene is drawn on: the camera with its handler and music, the touch
// effect, and the canvases for the screen and the world. BuildHud asks for the screen canvas
// through the same ui::Canvas call.
void BuildCameraAndCanvases(Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* handler = cam->AddComponent<CameraHandler>();
    handler->minDis = 0;
    handler->maxDis = 0;  // the building raises it with every storey
    // A drag across the whole screen moves the camera by the screen's height: the board follows the finger.
    handler->panSpeed = Input::kHeight / world::kWorldUnit;
    cam->AddComponent<MusicSource>();
    // Input gets the same starting point as the handler, the lowest position, converted from units
    // to pixels.
    e.input().cameraPosition = {0, CameraPixelsFromUnits(handler->minDis)};
    e.input().cameraZoom = 1;
    e.CreateObject("TouchEffect")->AddComponent<TouchEffect>();
    ui::Canvas(e);
    ui::WorldCanvas(e);
    // The customers' floating texts: in screen space, over the sales stand's drawer.
    GameObject* q = e.CreateObject("QCanvas");
    q->tag = "QCanvas";
    q->screenSpace = true;
}

void BuildHud(Engine& e) {
    GameObject* canvas = ui::Canvas(e);
    GameObject* hud = ui::Node(canvas, "HUD");
    auto* m = hud->AddComponent<UIManager>();
    hud->AddComponent<MachineBadges>();
    BuildTopBar(hud, m);
    BuildBottomBar(hud, m);
    ui::SetSortingOrder(hud, ui::layer::kHud);
    ui::FollowInterfaceScale(hud);
    ui::BuildUndoButton(canvas);  // over the messages: not on the HUD's layer

    e.CreateObject("PlayerManager")->AddComponent<PlayerManager>();
    BuildHistory(e);
    BuildGameManager(canvas);
    RegisterHudSettings(m);
    m->settingUI = ui::BuildSettingsPanel(canvas, [m] { m->CloseSettingUI(); });
    ui::BuildScaleConfirm(canvas);
    BuildMenuPanel(canvas, *m);
    BuildStatisticsPanel(canvas);
    RegisterHudPanels();
    ui::BuildKeysCard(canvas);
    ui::BuildSavesPage(canvas);
    ui::RegisterHudKeys();
    BuildLevelUpPanel(canvas);
    BuildInfoMessage(canvas);
    BuildToast(canvas);
    BuildLoadingOverlay(canvas);
}
