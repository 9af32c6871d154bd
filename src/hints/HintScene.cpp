// The first-time hints' part of the play scene: the manager, its card (one of the panels, so the
// back key closes it) and the `hints` section of `state`. Their switch, "Reduced hints", is the
// HUD's (ui/HudScene.cpp), among the settings laid out before the first layout.
#include <nlohmann/json.hpp>

#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "hints/HintManager.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
constexpr Vec2 kCardSize = {680, 230};

// A card across the screen: the bulb and "Tip" over the text on the left, "Got it" on the right.
// A tap anywhere on it closes it too.
void BuildCard(GameObject* canvas, HintManager* m) {
    GameObject* root = ui::Node(canvas, "HintUI");
    Image* card = ui::Card(root, "HintCard", {0, HintManager::kBoardHintY}, kCardSize, palette::kCard, 28,
                           palette::kOutline, 3);
    card->raycastTarget = true;
    auto* tap = card->gameObject->AddComponent<Button>();
    tap->size = kCardSize;
    tap->onClick = [m] { m->Dismiss(); };
    tap->operation = "HintManager.Dismiss";
    GameObject* c = card->gameObject;
    ui::Picture(c, "Mark", {-300, 72}, {60, 60}, "assets/art/ui/hint.svg");
    ui::KeyedText(c, "Heading", {-258, 72}, "Hint", 26, palette::kMuted, TextAlign::Left, FontFace::Title);
    m->text = ui::Text(c, "HintText", {-318, -22}, "", 26, palette::kText, TextAlign::Left);
    m->text->maxWidth = 440;
    Button* gotIt = ui::TextButton(
        c, "HintGotItBtn", {222, -4}, {176, 96}, "Got it", [m] { m->Dismiss(); }, ui::ButtonStyle::Primary,
        28);
    gotIt->operation = "HintManager.Dismiss";
    // Over the panels it explains, under the level-up card and the messages (which close it).
    ui::SetSortingOrder(root, ui::layer::kLevelUp - 10);
    m->card = root;
    m->box = c;
    root->SetActive(false);
}
}  // namespace

void BuildHints(Engine& e) {
    auto* m = e.CreateObject("HintManager")->AddComponent<HintManager>();
    BuildCard(ui::Canvas(e), m);
    ui::AddPanel({"hintUI", [] { return HintManager::instance ? HintManager::instance->card : nullptr; },
                  [] {
                      if (HintManager::instance) HintManager::instance->Dismiss();
                  },
                  false});
    AddStateSection("hints", [](nlohmann::json& s) {
        const HintManager* h = HintManager::instance;
        if (!h) return;
        nlohmann::json seen = nlohmann::json::object();
        for (const HintManager::Hint& hint : HintManager::Hints()) seen[hint.id] = HintManager::Seen(hint.id);
        s["hints"] = {{"shown", h->shown() ? h->shown()->id : ""}, {"seen", seen}};
    });
}
