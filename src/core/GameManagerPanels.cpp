// The shell's two panels of the advert rewards: the offline revenue offer, shown after time away,
// and the advert-information panel of the three bonuses; and the coin burst of a collected offer.
#include "core/GameManager.h"
#include "core/Links.h"
#include "core/StateSections.h"
#include "save/Prefs.h"
#include "ui/Widgets.h"

namespace {
using ui::Shown;

// A wide button with a keyed caption over a dollar amount; returns the amount's label.
Label* OfferButton(GameObject* card, const std::string& name, Vec2 pos, const std::string& key,
                   ui::ButtonStyle style, const std::string& operation, std::function<void()> onClick) {
    Button* b = ui::TextButton(card, name, pos, {264, 132}, "", std::move(onClick), style);
    // The operation is a bare name set beside the callback, and nothing here ties the two
    // together: a button that gets another action needs both changed.
    b->operation = operation;
    GameObject* o = b->gameObject;
    Label* caption = ui::KeyedText(o, "Caption", {0, 30}, key, 28, palette::kTextLight, TextAlign::Center,
                                   FontFace::Title);
    // Narrower than the 264 of the button, which leaves 12 free on each side of the centred
    // caption.
    caption->maxWidth = 240;
    caption->outlineWidth = 2;  // light text stays readable on the orange and the blue
    caption->outlineColor = palette::kOutline;
    ui::Picture(o, "DollarIcon", {-78, -24}, {40, 40}, "assets/art/fx/dollar.svg");
    // Left-aligned just right of the icon, so a longer amount grows away from the dollar sign
    // instead of over it.
    Label* amount =
        ui::Text(o, "Amount", {-50, -26}, "", 34, palette::kTextLight, TextAlign::Left, FontFace::Title);
    amount->outlineWidth = 2;
    amount->outlineColor = palette::kOutline;
    return amount;
}

// Builds the offer and leaves its changing parts in the manager's fields; the amounts and the away
// and welcome texts start blank here. The callbacks keep the bare pointer `m`, so the manager has
// to outlive the panel's buttons.
void BuildOfflinePanel(GameObject* canvas, GameManager* m) {
    // Closing the offer collects it: time away is never lost to a stray tap.
    ui::Panel p = ui::MakePanel(canvas, "OfflineRevenueUI", {640, 1120}, "Offline Earnings",
                                [m] { m->OnClickRevenue(); });
    // The same operation as the Collect button below, since both run OnClickRevenue.
    p.close->operation = "GameManager.OnClickRevenue";
    GameObject* card = p.card;
    ui::Picture(card, "Sleeping", {0, 340}, {300, 225}, "assets/art/ads/offline.svg");
    // How long, and how much of it counted.
    m->awayText = ui::Text(card, "AwayText", {0, 170}, "", 26, palette::kText);
    m->awayText->maxWidth = 560;
    ui::KeyedText(card, "EarnedLabel", {0, 72}, "Your factory earned", 28, Color::Hex(0x8a5a32),
                  TextAlign::Center, FontFace::Title);
    Image* well =
        ui::Card(card, "RevenueWell", {0, 5}, {360, 76}, palette::kCream, 38, palette::kCardEdge, 3);
    ui::Picture(well->gameObject, "DollarIcon", {-130, 0}, {56, 56}, "assets/art/fx/dollar.svg");
    m->revenueTotalText = ui::Text(well->gameObject, "RevenueTotal", {-92, -2}, "", 44, palette::kText,
                                   TextAlign::Left, FontFace::Title);
    // What to know on return.
    Image* notes =
        ui::Card(card, "WelcomeWell", {0, -175}, {580, 220}, palette::kCream, 24, palette::kCardEdge, 3);
    m->welcomeText = ui::Text(notes->gameObject, "WelcomeText", {0, 0}, "", 24, palette::kText);
    m->welcomeText->maxWidth = 540;
    m->welcomeText->minFontSize = 20;
    m->revenueText = OfferButton(card, "RevenueBtn", {-148, -420}, "Collect", ui::ButtonStyle::Secondary,
                                 "GameManager.OnClickRevenue", [m] { m->OnClickRevenue(); });
    // This button pays nothing itself: it only requests an advert, with 6 as the type. Unlike the
    // button of the bonus panel it does not ask TellIfBonusBusy first.
    m->adRevenueText =
        OfferButton(card, "AdRevenueBtn", {148, -420}, "Collect ×3", ui::ButtonStyle::Primary,
                    "RewardedAdController.OnBtnViewAdClicked", [] { links::RequestRewardedAdvert(6); });
    // The root is kept rather than the card: the state section passes it to Shown to tell whether
    // the offer is on screen.
    m->offlineRevenueUi = p.root;

    // The coin burst rises over the dollar label once the panel has gone.
    GameObject* coins = ui::Node(canvas, "DollarParticle", {180, 420});
    // The burst hangs on the canvas, not on the panel, so that it can still play when the panel's
    // root is no longer shown.
    auto* burst = coins->AddComponent<ParticleEffect>();
    burst->sprite = "assets/art/fx/coin.svg";
    // No loop and no rate: the 28 coins of the burst are all there is, thrown out together instead
    // of in a stream.
    burst->loop = false;
    burst->rate = 0;
    burst->burst = 28;
    burst->duration = 0.1f;
    burst->lifetime = 1.1f;
    burst->startSize = 44;
    burst->endSize = 30;
    burst->velocity = {0, 120};
    burst->spread = 40;
    m->dollarParticle = burst;
}

// One panel serves several bonuses, so the title, picture and text are kept in the manager's
// fields to be changed for the bonus at hand. Only the two buttons and the icon's well stay the
// same.
void BuildAdInfoPanel(GameObject* canvas, GameManager* m) {
    ui::Panel p =
        ui::MakePanel(canvas, "AdInfoCanvas", {600, 680}, "Bonus", [m] { m->OnClickCloseAdInfoCanvas(); });
    p.close->operation = "GameManager.OnClickCloseAdInfoCanvas";
    GameObject* card = p.card;
    // The title follows the bonus shown, so it is a plain label over the keyed one.
    p.title->gameObject->SetActive(false);
    // Takes its place from the hidden title, and its sorting order below, so it stays in line with
    // the panel's frame if MakePanel ever lays titles out differently.
    m->adInfoTitle = ui::Text(card, "BonusTitle", p.title->gameObject->transform.localPosition, "", 36,
                              palette::kOutline, TextAlign::Center, FontFace::Title);
    m->adInfoTitle->sortingOrder = p.title->sortingOrder;
    // The corner value 95 is half of the 190 side, which rounds the square into a disc behind the
    // icon.
    ui::Card(card, "IconWell", {0, 140}, {190, 190}, palette::kCream, 95, palette::kCardEdge, 3);
    m->adInfoImg = ui::Picture(card, "BonusImg", {0, 140}, {160, 160}, "assets/art/ui/bonus_speed.svg");
    m->infoText = ui::Text(card, "InfoText", {0, -30}, "", 28, palette::kText);
    m->infoText->maxWidth = 520;
    // The advert type is read at the click, not when the panel is built, because this one button
    // stands for whichever bonus is current. When TellIfBonusBusy answers true, no advert is
    // requested.
    Button* ad = ui::TextButton(
        card, "AdInfoAdBtn", {-135, -220}, {250, 104}, "Watch an ad",
        [] {
            const int type = links::AdvertType();
            if (!links::TellIfBonusBusy(type)) links::RequestRewardedAdvert(type);
        },
        ui::ButtonStyle::Primary, 30);
    ad->operation = "RewardedAdController.OnBtnViewAdClicked";
    // TextButton made this caption, so it is fetched by its child name to get the same outline as
    // the captions built by hand.
    if (auto* caption = ad->gameObject->FindChild("Caption")->GetComponent<Label>()) {
        caption->outlineWidth = 2;
        caption->outlineColor = palette::kOutline;
    }
    Button* gold = ui::TextButton(
        card, "AdInfoGoldBtn", {135, -220}, {250, 104}, "", [m] { m->OnClickGoldReward(); },
        ui::ButtonStyle::Secondary, 30);
    gold->operation = "GameManager.OnClickGoldReward";
    ui::Picture(gold->gameObject, "GoldIcon", {-62, 0}, {52, 52}, "assets/art/fx/gold.svg");
    // The price is only a text key here. What a click really takes is settled in
    // OnClickGoldReward, so a new price means changing both.
    Label* goldCaption = ui::KeyedText(gold->gameObject, "Caption", {18, 0}, "5 Gold", 30,
                                       palette::kTextLight, TextAlign::Center, FontFace::Title);
    goldCaption->outlineWidth = 2;
    goldCaption->outlineColor = palette::kOutline;
    m->adInfoCanvas = p.root;
}
}  // namespace

// The component comes first because both builders write into its fields and bind their buttons to
// it.
GameManager* BuildGameManager(GameObject* canvas) {
    auto* m = Engine::Get().CreateObject("GameManager")->AddComponent<GameManager>();
    BuildOfflinePanel(canvas, m);
    BuildAdInfoPanel(canvas, m);
    // Looks the manager up on each call instead of capturing `m`, so the section can outlast the
    // manager and then simply writes nothing.
    AddStateSection("offline", [](nlohmann::json& s) {
        auto* g = GameManager::instance;
        if (!g) return;
        // The raw numbers stand beside the label texts, so what was computed can be compared with
        // what is displayed. A label that is not there gives an empty text.
        s["offline"] = {{"sec", g->sec},
                        {"revenue", g->revenue},
                        {"offerOpen", g->offerOpen},
                        {"revenueText", g->revenueText ? g->revenueText->text : std::string()},
                        {"adRevenueText", g->adRevenueText ? g->adRevenueText->text : std::string()},
                        {"awayText", g->awayText ? g->awayText->text : std::string()},
                        {"welcomeText", g->welcomeText ? g->welcomeText->text : std::string()},
                        {"lastTime", Prefs().GetString(GameManager::kLastTimeKey)}};
        // Other sections may write to "panels" too: an object already there is kept and added to,
        // and only a missing or wrong value is replaced by a new one.
        nlohmann::json& panels = s["panels"];
        if (!panels.is_object()) panels = nlohmann::json::object();
        panels["offlineRevenueUi"] = Shown(g->offlineRevenueUi);
        panels["adInfoCanvas"] = Shown(g->adInfoCanvas);
    });
    return m;
}
