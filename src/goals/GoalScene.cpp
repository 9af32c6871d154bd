// The goals' part of the play scene: the manager, the book's button on the level card with its
// badge, the card that tells a goal reached, the book panel, and their section of `state`.
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "goals/GoalManager.h"
#include "ui/HudLayout.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
// Seven rows are what fits. Row centres run from 370 down to 370 - 6 * 112 = -302, so the last
// card ends at -353 and the buttons below begin at -442. An eighth row would reach down to -465
// and overlap them.
constexpr int kRowsPerPage = 7;
// Distance from one row's centre to the next. The card is drawn 10 shorter (102), which leaves the
// gap between rows.
constexpr float kRowHeight = 112;

// Looks the level card up by name, so that card must already exist for the button to sit on it.
// Without it the button goes straight on the canvas, and the position changes too because it is
// relative to the parent.
void BuildBookButton(Engine& e, GoalManager* m) {
    GameObject* levelCard = e.Find("LevelCard");
    GameObject* parent = levelCard ? levelCard : ui::Canvas(e);
    const Vec2 at = levelCard ? Vec2{122, 42} : Vec2{-58, 594};
    Button* b = ui::IconButton(parent, "GoalBookBtn", at, {64, 64}, "assets/art/ui/goal_book.svg",
                               [m] { m->OpenGoalBookUI(); });
    // Replaces the 64 by 64 given at creation with 88 by 88, the height the book's own buttons
    // have.
    b->size = {88, 88};
    b->operation = "GoalManager.OpenGoalBookUI";
    Image* badge =
        ui::Card(b->gameObject, "Badge", {28, 26}, {40, 32}, Color::Hex(0xc0392b), 16, palette::kCream, 2);
    // The manager is handed only the count's label, not the badge around it. The badge is the
    // label's parent, and it starts hidden because nothing has been counted yet.
    m->badgeText = ui::Text(badge->gameObject, "Count", {0, 0}, "", 20, Color::White(), TextAlign::Center,
                            FontFace::Title);
    badge->gameObject->SetActive(false);
    ui::SetSortingOrder(b->gameObject, ui::layer::kHud);
}

// Over the level and money cards for a few seconds, where it hides no control (the book's button under
// it does what a tap on it does: open the book) and the board and the earnings row stay free.
void BuildCard(GameObject* canvas, GoalManager* m) {
    GameObject* root = ui::Node(canvas, "GoalCard", {0, 552});
    Image* card = ui::Card(root, "Card", {0, 0}, {700, 128}, palette::kCard, 28, palette::kOutline, 3);
    card->raycastTarget = true;
    auto* tap = card->gameObject->AddComponent<Button>();
    tap->size = {700, 128};
    tap->onClick = [m] { m->GoalCardBtn(); };
    tap->operation = "GoalManager.GoalCardBtn";
    // Renamed once built, to match its operation. A search for "Card" no longer finds it.
    card->gameObject->name = "GoalCardBtn";
    ui::Picture(card->gameObject, "Mark", {-298, 0}, {72, 72}, "assets/art/ui/goal_done.svg");
    ui::KeyedText(card->gameObject, "Heading", {-250, 26}, "Goal reached!", 24, palette::kMuted,
                  TextAlign::Left, FontFace::Title);
    m->cardName = ui::Text(card->gameObject, "Name", {-250, -18}, "", 30, palette::kText, TextAlign::Left,
                           FontFace::Title);
    // The name runs from -250 to at most 130, and the right-aligned reward from 324 back to at
    // least 134. Widening either one makes long texts collide.
    m->cardName->maxWidth = 380;
    m->cardReward = ui::Text(card->gameObject, "Reward", {324, 0}, "", 28, palette::kText, TextAlign::Right,
                             FontFace::Title);
    m->cardReward->maxWidth = 190;
    // Six above the HUD's layer, where the book's button is, so the card draws over that button.
    ui::SetSortingOrder(root, ui::layer::kHud + 6);
    ui::PlaceOnHud(root, ui::HudRow::Top);
    root->SetActive(false);
    m->goalCard = root;
}

// Builds the panel and a fixed set of rows once. Turning a page refills these rows with other
// goals, it does not create new ones, so texts start empty and the icons are placeholders.
void BuildBook(GameObject* canvas, GoalManager* m) {
    ui::Panel p = ui::MakePanel(canvas, "GoalBookUI", {680, 1120}, "Goals", [m] { m->CloseGoalBookUI(); });
    p.close->gameObject->name = "GoalBookCloseBtn";
    m->summaryText =
        ui::Text(p.card, "Summary", {-300, 446}, "", 26, palette::kMuted, TextAlign::Left, FontFace::Title);
    m->summaryText->maxWidth = 440;
    m->pageText =
        ui::Text(p.card, "Page", {300, 446}, "1 / 1", 26, palette::kMuted, TextAlign::Right, FontFace::Title);
    // Centre of the first row; the others step down from it.
    const float top = 370;
    for (int i = 0; i < kRowsPerPage; ++i) {
        GoalManager::Row r;
        Image* bg = ui::Card(p.card, "GoalRow", {0, top - i * kRowHeight}, {620, kRowHeight - 10},
                             palette::kCream, 20, palette::kCardEdge, 2);
        r.root = bg->gameObject;
        r.mark = ui::Picture(r.root, "Mark", {-262, 0}, {60, 60}, "assets/art/ui/goal_next.svg");
        r.name =
            ui::Text(r.root, "Name", {-220, 20}, "", 26, palette::kText, TextAlign::Left, FontFace::Title);
        r.name->maxWidth = 330;
        r.info = ui::Text(r.root, "Info", {-220, -20}, "", 21, palette::kMuted, TextAlign::Left);
        // Info ends at -220 + 340 = 120, exactly where the right-aligned progress may begin (290 -
        // 170). The two limits have to change together.
        r.info->maxWidth = 340;
        r.rewardIcon = ui::Picture(r.root, "RewardIcon", {200, 20}, {40, 40}, "assets/art/fx/gold.svg");
        r.reward =
            ui::Text(r.root, "Reward", {226, 20}, "", 24, palette::kText, TextAlign::Left, FontFace::Title);
        r.reward->maxWidth = 80;
        r.progress = ui::Text(r.root, "Progress", {290, -22}, "", 22, palette::kText, TextAlign::Right,
                              FontFace::Title);
        r.progress->maxWidth = 170;
        // On a goal reached, its reward is the button that collects it.
        Button* collect = ui::TextButton(r.root, "GoalCollectBtn", {222, 0}, {150, 88}, "", [m, i] {
            // The goal is read from the row at the moment of the tap, since the same row shows
            // different goals over time. The index is captured, not the row: `r` is a local that
            // gets copied into the vector, so a reference to it would dangle. This relies on
            // `rows` being empty before the loop, so that row i lands at index i.
            const GoalEntry* g = m->rows[size_t(i)].goal;
            // A row that holds no goal ignores the tap.
            if (g) m->Collect(g->id);
        });
        collect->operation = "GoalManager.Collect";
        r.collect = collect->gameObject;
        r.collectIcon = ui::Picture(r.collect, "Icon", {-38, 0}, {40, 40}, "assets/art/fx/gold.svg");
        r.collectText =
            ui::Text(r.collect, "Amount", {-12, 0}, "", 26, Color::White(), TextAlign::Left, FontFace::Title);
        r.collectText->maxWidth = 80;
        // Shares the right side of the row with the reward and progress texts (the button spans
        // 147 to 297), so it stays hidden until the row shows a goal that can be collected.
        r.collect->SetActive(false);
        // Copied in only when complete. A row holds nothing but pointers, so the vector can move
        // its rows while growing.
        m->rows.push_back(r);
    }
    Button* prev = ui::TextButton(
        p.card, "GoalPrevBtn", {-200, -486}, {120, 88}, "", [m] { m->PrevPage(); }, ui::ButtonStyle::Plain);
    ui::Text(prev->gameObject, "Caption", {0, 0}, "<", 36, palette::kText, TextAlign::Center,
             FontFace::Title);
    // Sits between the page buttons: it spans -120 to 120, they begin at 140 on either side,
    // leaving gaps of 20.
    Button* all = ui::TextButton(p.card, "GoalCollectAllBtn", {0, -486}, {240, 88}, "Collect all",
                                 [m] { m->CollectAll(); });
    all->operation = "GoalManager.CollectAll";
    m->collectAllBtn = all->gameObject;
    m->collectAllBtn->SetActive(false);
    Button* next = ui::TextButton(
        p.card, "GoalNextBtn", {200, -486}, {120, 88}, "", [m] { m->NextPage(); }, ui::ButtonStyle::Plain);
    ui::Text(next->gameObject, "Caption", {0, 0}, ">", 36, palette::kText, TextAlign::Center,
             FontFace::Title);
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    m->goalBookUI = p.root;
}
}  // namespace

// The manager is created before the three builders because each stores the objects it makes in the
// manager's fields.
void BuildGoals(Engine& e) {
    content::Goals();  // a broken file stops the start here, by name
    GameObject* canvas = ui::Canvas(e);
    auto* m = e.CreateObject("GoalManager")->AddComponent<GoalManager>();
    BuildBookButton(e, m);
    BuildCard(canvas, m);
    BuildBook(canvas, m);
    // These callbacks look the manager up on each call and cope with there being none, instead of
    // holding on to `m`.
    ui::AddPanel({"goalBookUI",
                  [] { return GoalManager::instance ? GoalManager::instance->goalBookUI : nullptr; },
                  [] {
                      if (GoalManager::instance) GoalManager::instance->CloseGoalBookUI();
                  }});
    // The card is no panel: it holds nothing still, the back key passes it by, and it goes by itself.
    AddStateSection("goals", [](nlohmann::json& s) {
        auto* g = GoalManager::instance;
        // With no manager the section is left out altogether, not written empty.
        if (!g) return;
        nlohmann::json list = nlohmann::json::array();
        for (const GoalEntry& goal : content::Goals().goals) {
            // The same state the book works with, turned into a word. Whatever is not done,
            // reached or next comes out as "hidden".
            const GoalManager::Shown st = g->StateOf(goal);
            list.push_back({{"id", goal.id},
                            {"state", st == GoalManager::Shown::Done      ? "done"
                                      : st == GoalManager::Shown::Reached ? "reached"
                                      : st == GoalManager::Shown::Next    ? "next"
                                                                          : "hidden"},
                            {"progress", g->Progress(goal)},
                            {"target", goal.target}});
        }
        // "toCollect" counts goals reached but not collected, while "waiting" says whether a card
        // is still queued to be told. "page" is the manager's own number, which starts at 0
        // although the label starts at "1 / 1".
        s["goals"] = {{"done", g->DoneCount()},
                      {"toCollect", g->WaitingCount()},
                      {"total", content::Goals().goals.size()},
                      {"cardShown", ui::Shown(g->goalCard)},
                      {"cardName", g->cardName ? g->cardName->text : ""},
                      {"waiting", g->CardWaiting()},
                      {"bookShown", ui::Shown(g->goalBookUI)},
                      {"page", g->page},
                      {"list", list}};
    });
}
