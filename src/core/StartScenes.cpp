// The start scene with its loading tip, the "Loading" chooser, and the objects that live across
// scenes.
#include "core/GameSettings.h"
#include "core/GameWindow.h"
#include "core/Loading.h"
#include "core/LoadingManager.h"
#include "core/SceneParts.h"
#include "platform/Engine.h"
#include "ui/KeyBindings.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/Widgets.h"

void CreateShellPersistents(Engine& e) {
    // Localization first: the others may already have something to tell, in the player's language.
    e.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    CreateTutorialPersistents(e);
    e.CreateObject("SoundManager")->AddComponent<SoundManager>();
    e.CreateObject("GameSettings")->AddComponent<GameSettings>();
    e.CreateObject("KeyBindings")->AddComponent<KeyBindings>();
    e.CreateObject("GameWindow")->AddComponent<GameWindow>();
    e.FlushCreation();
}

void BuildStartScene(Engine& e) {
    CreateShellPersistents(e);
    CreatePool(e);
    CreateAdvertPersistents(e);

    GameObject* canvas = ui::Canvas(e);
    GameObject* card = BuildLoadingBackdrop(canvas, true);
    auto* tip = card->AddComponent<Loading>();
    tip->items = TipItems();

    Image* ribbon =
        ui::Card(card, "TipRibbon", {0, 320}, {180, 60}, palette::kAccent, 30, palette::kOutline, 3);
    ui::KeyedText(ribbon->gameObject, "TipTitle", {0, 0}, "Tip", 32, palette::kTextLight, TextAlign::Center,
                  FontFace::Title);
    // From the top: the machine, its grade and name, up to four lines about it, and its ability on
    // one line in a band (shrunk to fit, wrapped only below 20 px), each clear of the next.
    ui::Card(card, "ItemWell", {0, 180}, {200, 200}, palette::kCream, 100, palette::kCardEdge, 4);
    tip->itemImg = ui::Picture(card, "ItemImg", {0, 184}, {176, 176}, "");
    tip->grades = ui::Stars(card, "Grade", {0, 52}, 44);
    tip->itemNameTxt =
        ui::Text(card, "ItemNameTxt", {0, -8}, "", 38, palette::kText, TextAlign::Center, FontFace::Title);
    tip->itemInfoTxt = ui::Text(card, "ItemInfoTxt", {0, -112}, "", 27, palette::kText);
    tip->itemInfoTxt->maxWidth = 540;
    Image* abil =
        ui::Card(card, "AbilBand", {0, -248}, {584, 70}, palette::kCream, 20, palette::kCardEdge, 2);
    tip->itemAbilInfoTxt =
        ui::Text(abil->gameObject, "ItemAbilInfoTxt", {0, 0}, "", 25, Color::Hex(0xb0581c));
    tip->itemAbilInfoTxt->maxWidth = 560;
    tip->itemAbilInfoTxt->minFontSize = 20;
    ui::ShowGrade(tip->grades, 0);

    Label* wait = ui::KeyedText(canvas, "LoadingLabel", {0, -505}, "Loading...", 34, palette::kTextLight,
                                TextAlign::Center, FontFace::Title);
    wait->outlineWidth = 3;
    wait->outlineColor = palette::kOutline;
}

// Makes none of the persistent objects. BuildStartScene has already created them, and calling
// CreateShellPersistents here would add a second set.
void BuildLoadingScene(Engine& e) {
    GameObject* canvas = ui::Canvas(e);
    GameObject* card = BuildLoadingBackdrop(canvas, true);
    auto* chooser = card->AddComponent<NextScene>();
    ui::Picture(card, "Basket", {0, 140}, {240, 240}, "assets/art/building/arrival.svg");
    ui::KeyedText(card, "LoadingTitle", {0, -40}, "Loading...", 44, palette::kText, TextAlign::Center,
                  FontFace::Title);
    // Only this line is handed to the chooser. The title above it is a keyed text that nothing
    // here keeps a pointer to.
    chooser->loadingText = ui::Text(card, "LoadingText", {0, -120}, "", 30, palette::kText);
    chooser->loadingText->maxWidth = 560;
}
