// The advert bonuses' part of the play scene: the bonus manager with its row of buttons on the
// ground above the bottom bar, the second advert provider's controller; the first provider's controller and
// the advert card, which live across scenes; and their sections of the console's `state`.
#include <functional>

#include "ads/ADBonusManager.h"
#include "ads/AdvertCard.h"
#include "ads/RewardedAdController.h"
#include "ads/VideoAdController.h"
#include "core/Bonuses.h"
#include "core/Links.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "platform/Reflect.h"
#include "ui/HudLayout.h"
#include "ui/KeyBindings.h"
#include "ui/KeysCard.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
using ui::Shown;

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

// The row's first button's place and the step to the next.
constexpr float kFirstX = -120, kStepX = 102;

struct BonusButton {
    const bonuses::Row* row;
    float x;
    GameObject** icon;  // over a bonus with a flag: the shade, its picture and its countdown
    Image** img;
    Label** cntText;
};

void BuildButton(GameObject* row, ADBonusManager* m, const BonusButton& b) {
    const int type = b.row->number;
    // A bonus the advert-information panel offers opens it; any other asks for its advert at once.
    const bool offered = !b.row->offerEn.empty();
    Button* button =
        ui::IconButton(row, b.row->button, {b.x, kRowY}, {96, 96}, b.row->sprite, [m, type, offered] {
            // A bonus that runs is told as such before anything is offered.
            if (m->TellIfBusy(type)) return;
            if (offered)
                links::OpenAdInfoCanvas(type);
            else
                links::RequestRewardedAdvert(type);
        });
    button->size = {100, 100};
    button->operation =
        offered ? "GameManager.OnClickOpenAdInfoCanvas" : "RewardedAdController.OnBtnViewAdClicked";
    GameObject* o = button->gameObject;
    // Over the button, in drawing order: the shade of a running bonus, the advert tag, its countdown.
    GameObject* running = b.icon ? ui::Node(o, "BuffIcon") : nullptr;
    Image* shade = running ? ui::Picture(running, "Fill", {0, 0}, {96, 96}, b.row->sprite) : nullptr;
    Image* tag = ui::Card(o, "AdTag", {30, 38}, {50, 30}, palette::kGold, 15, palette::kOutline, 2);
    Label* adText = ui::Text(tag->gameObject, "AdTagText", {0, 0}, Tr("광고", "AD"), 20, palette::kText,
                             TextAlign::Center, FontFace::Title);
    auto* both = adText->gameObject->AddComponent<BilingualText>();  // follows a language change
    both->kr = "광고";
    both->en = "AD";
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
    // A button per row of the bonus table that has one, from the left in table order; the keys 1, 2,
    // ... press them in that order.
    float x = kFirstX;
    int digit = 1;
    for (const bonuses::Row& r : bonuses::Table()) {
        if (r.button.empty()) continue;
        BonusButton b{&r, x, nullptr, nullptr, nullptr};
        if (r.flag == "doubleSpeed") b = {&r, x, &m->spdBuffIcon, &m->spdImg, &m->spdCntText};
        if (r.flag == "doubleCrt") b = {&r, x, &m->crtBuffIcon, &m->crtImg, &m->crtCntText};
        if (r.flag == "isAdDollar") b = {&r, x, &m->dollarIcon, &m->dollarImg, &m->dollarCntText};
        BuildButton(row, m, b);
        x += kStepX;
        const std::string button = r.button;
        ui::AddKeyAction(
            {r.keyId, r.keyKr, r.keyEn, ui::key_group::kBonuses, {{keys::Digit(digit++)}}, [button] {
                 ui::PressHudButton(button);
             }});
    }
    ui::SetSortingOrder(row, ui::layer::kHud);
    ui::PlaceOnHud(row, ui::HudRow::Ground);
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
