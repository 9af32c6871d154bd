// The "Tutorial" scene: a welcome card that explains the factory and starts the game.
#include "platform/Reflect.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/InfoMessageManager.h"
#include "ui/Widgets.h"

void TutorialManager::Awake() {
    instance = this;
    if (loading) loading->SetActive(false);
}

void TutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialManager::TutorialComplete() {
    if (completing_) return;  // a second tap while the cover shows changes nothing
    completing_ = true;
    if (loading) loading->SetActive(true);
    if (Tutorial::instance) {
        Tutorial::instance->isCheck = true;
        Tutorial::instance->Save();
    }
    Engine::Get().Invoke(this, 1.0, [this] { NextScene(); });
}

void TutorialManager::NextScene() {
    Engine::Get().LoadScene("InGame");
}

void BuildTutorialScene(Engine& e) {
    GameObject* canvas = ui::Canvas(e);
    GameObject* root = ui::Node(canvas, "TutorialWelcome");
    GameObject* holder = ui::Node(root, "TutorialManager");
    auto* m = holder->AddComponent<TutorialManager>();

    GameObject* card = BuildLoadingBackdrop(root, true);
    card->transform.localPosition = {0, -120};
    card->GetComponent<Image>()->size = {640, 720};
    Label* title = ui::KeyedText(card, "WelcomeTitle", {0, 300}, "Welcome to your bakery!", 40,
                                 palette::kAccent, TextAlign::Center, FontFace::Title);
    title->maxWidth = 590;
    struct Line {
        const char* icon;
        const char* key;
    };
    const Line lines[] = {
        {"assets/art/items/Egg1.svg", "Machines make eggs, milk and flour."},
        {"assets/art/items/Dough1.svg", "Rails carry them to kneaders and ovens."},
        {"assets/art/items/Baguette.svg", "Sell fresh bread to earn dollars and EXP."},
        {"assets/art/fx/star.svg", "Level up to unlock new recipes and floors."},
    };
    float y = 190;
    for (const Line& l : lines) {
        ui::Picture(card, "Icon", {-240, y}, {72, 72}, l.icon);
        Label* t = ui::KeyedText(card, "Line", {-190, y}, l.key, 28, palette::kText, TextAlign::Left);
        t->maxWidth = 450;
        y -= 105;
    }
    ui::TextButton(
        card, "StartBtn", {0, -285}, {360, 104}, "Start", [m] { m->TutorialComplete(); },
        ui::ButtonStyle::Primary, 40);

    // The cover while the play scene loads.
    GameObject* cover = ui::Node(canvas, "TutorialLoading");
    GameObject* coverCard = BuildLoadingBackdrop(cover, true);
    ui::Picture(coverCard, "Basket", {0, 140}, {240, 240}, "assets/art/building/arrival.svg");
    ui::KeyedText(coverCard, "LoadingTitle", {0, -40}, "Loading...", 44, palette::kText, TextAlign::Center,
                  FontFace::Title);
    ui::SetSortingOrder(cover, ui::layer::kLoading);
    m->loading = cover;

    // Anything start-up had to repair is told here too, not only in the play scene.
    BuildInfoMessage(canvas);
}

BW_REFLECT(TutorialManager) {
    r.field("loading", &TutorialManager::loading);
    r.op("TutorialComplete", &TutorialManager::TutorialComplete);
    r.op("NextScene", &TutorialManager::NextScene);
}
