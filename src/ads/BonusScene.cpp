// The advert bonuses' part of the play scene: the bonus manager with its row of buttons on the
// ground above the bottom bar, the second advert provider's controller; the first provider's controller and
// the advert card, which live across scenes; and their sections of the console's `state`.
#include <functional>

#include "ads/ADBonusManager.h"
#include "ads/AdvertCard.h"
#include "ads/RewardedAdController.h"
#include "ads/VideoAdController.h"
#include "core/Links.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "platform/Reflect.h"
#include "ui/KeyBindings.h"
#include "ui/KeysCard.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

std::string Text(const Label* l) {
    return l ? l->text : std::string();
}

float Fill(const Image* im) {
    return im ? im->fillAmount : 0.f;
}

// One bonus button: its picture, and while the bonus runs a shade that fills over it as the time
// runs out and a countdown pill below it.
// The bonus buttons stand in a row on the ground, between the stand's button and the rail turner,
// clear of the board: over the storeys they covered the arrival baskets and their floating texts.
constexpr float kRowY = ui::layout::kGroundRowY;

struct BonusButton {
    const char* name;
    const char* sprite;
    float x;
    int type;  // 0 critical, 1 speed, 2 repair all, 7 dollar bonus
    GameObject** icon;
    Image** img;
    Label** cntText;
};

void BuildButton(GameObject* row, ADBonusManager* m, const BonusButton& b) {
    const int type = b.type;
    Button* button = ui::IconButton(row, b.name, {b.x, kRowY}, {96, 96}, b.sprite, [m, type] {
        // A bonus that runs is told as such before anything is offered.
        if (m->TellIfBusy(type)) return;
        if (type == 7)
            links::RequestRewardedAdvert(7);
        else
            links::OpenAdInfoCanvas(type);
    });
    button->size = {100, 100};
    button->operation =
        type == 7 ? "RewardedAdController.OnBtnViewAdClicked" : "GameManager.OnClickOpenAdInfoCanvas";
    GameObject* o = button->gameObject;
    // Over the button, in drawing order: the shade of a running bonus, the advert tag, its countdown.
    GameObject* running = b.icon ? ui::Node(o, "BuffIcon") : nullptr;
    Image* shade = running ? ui::Picture(running, "Fill", {0, 0}, {96, 96}, b.sprite) : nullptr;
    Image* tag = ui::Card(o, "AdTag", {30, 38}, {50, 30}, palette::kGold, 15, palette::kOutline, 2);
    ui::Text(tag->gameObject, "AdTagText", {0, 0}, Tr("광고", "AD"), 20, palette::kText, TextAlign::Center,
             FontFace::Title);
    if (!running) return;
    shade->color = Color{0.16f, 0.1f, 0.05f, 0.62f};
    shade->fillAmount = 0;
    Image* pill = ui::Card(o, "CntText", {0, -46}, {76, 36}, palette::kText, 18, palette::kCream, 2);
    Label* count = pill->gameObject->AddComponent<Label>();
    count->fontSize = 24;
    count->color = palette::kTextLight;
    count->face = FontFace::Title;
    running->SetActive(false);
    pill->gameObject->SetActive(false);
    *b.icon = running;
    *b.img = shade;
    *b.cntText = count;
}
}  // namespace

void CreateAdvertPersistents(Engine& e) {
    if (!RewardedAdController::instance)
        e.CreateObject("RewardedAdController")->AddComponent<RewardedAdController>();
    if (!AdvertCard::instance) BuildAdvertCard(e);
    AddStateSection("adverts", [](nlohmann::json& s) {
        auto* c = RewardedAdController::instance;
        auto* v = VideoAdController::instance;
        auto* card = AdvertCard::instance;
        adverts::Service& service = Engine::Get().adverts();
        const adverts::Status st = service.status();
        s["adverts"] = {
            {"settings", adverts::SettingsText(service.settings())},
            {"adType", c ? nlohmann::json(c->adType) : nlohmann::json(nullptr)},
            {"first",
             {{"initialized", st.initialized},
              {"loaded", c && c->rewardedAd && c->rewardedAd->IsLoaded()},
              {"loading", st.loading},
              {"requests", c ? c->requests : 0}}},
            {"second",
             {{"initialized", st.videoInitialized},
              {"ready", service.second().IsReady(VideoAdController::rewarded_video_id)},
              {"type", v ? nlohmann::json(v->type) : nlohmann::json(nullptr)}}},
            {"card",
             {{"shown", card && Shown(card->card)},
              {"showcase", card && card->showing() ? card->showcase : std::string()},
              {"remaining", card ? card->Remaining() : 0.0},
              {"closeShown", card && Shown(card->closeBtn)}}},
        };
        nlohmann::json& panels = s["panels"];
        if (!panels.is_object()) panels = nlohmann::json::object();
        panels["advertCard"] = card && Shown(card->card);
    });
}

void BuildBonuses(Engine& e) {
    GameObject* canvas = ui::Canvas(e);
    auto* m = e.CreateObject("ADBonusManager")->AddComponent<ADBonusManager>();
    e.CreateObject("VideoAdController")->AddComponent<VideoAdController>();
    GameObject* row = ui::Node(canvas, "BonusButtons");
    const BonusButton buttons[] = {
        {"SpeedBonusBtn", "assets/art/ui/bonus_speed.svg", -120, 1, &m->spdBuffIcon, &m->spdImg,
         &m->spdCntText},
        {"CriticalBonusBtn", "assets/art/ui/bonus_critical.svg", -18, 0, &m->crtBuffIcon, &m->crtImg,
         &m->crtCntText},
        {"RepairBonusBtn", "assets/art/ui/bonus_repair.svg", 84, 2, nullptr, nullptr, nullptr},
        {"DollarBonusBtn", "assets/art/ui/bonus_dollar.svg", 186, 7, &m->dollarIcon, &m->dollarImg,
         &m->dollarCntText},
    };
    for (const BonusButton& b : buttons) BuildButton(row, m, b);
    // The row's buttons from the left on 1 to 4, as a tap on each.
    const struct {
        const char *id, *kr, *en, *button;
    } bonusKeys[] = {{"bonusSpeed", "두 배 속도 보너스", "Double speed bonus", "SpeedBonusBtn"},
                     {"bonusCritical", "두 배 크리티컬 보너스", "Double critical bonus", "CriticalBonusBtn"},
                     {"bonusRepair", "모두 수리 보너스", "Repair-all bonus", "RepairBonusBtn"},
                     {"bonusDollar", "달러 보너스", "Dollar bonus", "DollarBonusBtn"}};
    int digit = 1;
    for (const auto& k : bonusKeys) {
        const std::string button = k.button;
        ui::AddKeyAction({k.id, k.kr, k.en, ui::key_group::kBonuses, {{keys::Digit(digit++)}}, [button] {
                              ui::PressHudButton(button);
                          }});
    }
    ui::SetSortingOrder(row, ui::layer::kHud);
    // The stand's drawer opens over the row: it steps aside meanwhile.
    ui::HideWhilePanelShown(row, "salesStandUI");

    AddStateSection("bonuses", [](nlohmann::json& s) {
        auto* b = ADBonusManager::instance;
        if (!b) return;
        s["bonuses"] = {
            {"doubleSpeed", b->doubleSpeed},
            {"doubleCrt", b->doubleCrt},
            {"isAdDollar", b->isAdDollar},
            {"spdTime", b->spdTime},
            {"crtTime", b->crtTime},
            {"dollarTime", b->dollarTime},
            {"spdBuffIcon", Shown(b->spdBuffIcon)},
            {"crtBuffIcon", Shown(b->crtBuffIcon)},
            {"dollarIcon", Shown(b->dollarIcon)},
            {"spdCntText", Text(b->spdCntText)},
            {"crtCntText", Text(b->crtCntText)},
            {"dollarCntText", Text(b->dollarCntText)},
            {"spdFill", Fill(b->spdImg)},
            {"crtFill", Fill(b->crtImg)},
            {"dollarFill", Fill(b->dollarImg)},
        };
    });
}
