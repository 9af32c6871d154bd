// The settings panel holds whatever rows and pages are registered: it never outgrows its card or
// the screen at any interface scale, every row is reachable, pages go back, names replace.
#include <gtest/gtest.h>

#include <set>

#include "LayoutBoxes.h"
#include "TestGame.h"
#include "core/SceneParts.h"
#include "platform/Input.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {

// Tests the planner alone, with plain numbers and no engine, so a wrong split shows here apart
// from any fault in the layout.
TEST(SettingsSheets, RowsGoOnToTheNextSheetWhenTheCardIsFull) {
    struct Case {
        const char* what;
        std::vector<float> heights;
        // Runs parallel to heights, one entry for each row. Neighbours with the same name share a
        // heading.
        std::vector<std::string> sections;
        float available;
        // Row indices by sheet, in the order the rows were given.
        std::vector<std::vector<int>> sheets;
    };
    // No rows give no sheet at all, not an empty one. Three rows of 100 overflow 300 although
    // their heights add up to just that. In the repeated heading case rows 2 and 3 come to 210 of
    // 290, and the heading drawn again above them leaves no room for both. The row of 500 is still
    // placed, alone, so no row is dropped for its size.
    const Case cases[] = {
        {"nothing", {}, {}, 300, {}},
        {"all fit", {100, 100}, {"", ""}, 300, {{0, 1}}},
        {"the third overflows", {100, 100, 100}, {"", "", ""}, 300, {{0, 1}, {2}}},
        {"a heading takes room", {100, 100}, {"A", "B"}, 300, {{0}, {1}}},
        {"one heading for a section", {100, 100}, {"A", "A"}, 300, {{0, 1}}},
        {"a section that goes on repeats its heading",
         {100, 100, 100, 110},
         {"A", "A", "A", "A"},
         290,
         {{0, 1}, {2}, {3}}},
        {"a row taller than the card has a sheet of its own",
         {100, 500, 100},
         {"", "", ""},
         300,
         {{0}, {1}, {2}}},
    };
    for (const Case& c : cases) {
        ui::SettingsSheetPlan plan = ui::PlanSettingsSheets(c.heights, c.sections, c.available);
        EXPECT_EQ(plan.sheets, c.sheets) << c.what;
    }
}

using layout_boxes::Box;
using layout_boxes::BoxOf;
using layout_boxes::Extent;

// Builds the play scene's cameras, canvases and HUD on a bare Engine, so a test can register rows
// of its own and step time itself. Registered rows and the interface scale outlive a test, which
// is why both SetUp and TearDown reset such state.
class SettingsPanel : public GameTest {
  protected:
    Engine engine;
    UIManager* ui = nullptr;
    void SetUp() override {
        Paths::SetSaveFolder(dir.path().string());
        InfoMessageManager::ClearPending();
        // Has to come before the scene is loaded: the tests count on rows such as BatterySaverBtn,
        // which they never add themselves, being there afterwards.
        ui::ClearSettings();
        engine.RegisterScene("InGame", [](Engine& e) {
            CreateShellPersistents(e);
            BuildCameraAndCanvases(e);
            BuildHud(e);
        });
        engine.RegisterScene("Tutorial", [](Engine&) {});
        engine.LoadSceneNow("InGame");
        Run(2.1);
        ui = UIManager::instance;
        ASSERT_NE(ui, nullptr);
    }
    // Runs even when a test stops at a failed ASSERT, so a scale of 1.5 cannot leak into the next
    // test. Dropping the rows also drops their callbacks, one of which refers to a local variable
    // of its test.
    void TearDown() override {
        ui::SetInterfaceScale(1);
        ui::ClearSettings();
    }
    // Steps the engine in ticks of 0.02 s, counted from its present time, and stops early if the
    // game asks to quit. A remainder below 1e-9 s does not cost another tick.
    void Run(double seconds) {
        const double until = engine.time() + seconds;
        while (engine.time() + 1e-9 < until && !engine.quitRequested()) engine.Tick(0.02f);
    }
    // Goes through the pointer input as a player would, so the object's canvas position is first
    // turned into a screen position. A failed ASSERT in here leaves only this helper; the calling
    // test goes on.
    void Tap(const std::string& name) {
        GameObject* o = engine.Find(name);
        ASSERT_NE(o, nullptr) << name;
        const Vec2 at = Input::CanvasToScreen(o->WorldPosition());
        engine.input().PointerDown(at);
        engine.input().PointerUp(at);
        engine.Tick(0.02f);
        engine.Tick(0.02f);
    }
    GameObject* Card() { return ui->settingUI->FindChild("Card"); }
};

// Pages through all sheets at each scale and gathers the names of the rows met. Comparing that set
// with the registered names at the end proves that each row can be reached.
TEST_F(SettingsPanel, ManyRowsStayInsideTheCardAndTheScreenAtEveryScaleAndEachIsReachable) {
    std::set<std::string> registered;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "ExtraRow" + std::to_string(i);
        registered.insert(name);
        // Rows 0 to 7 go under "Sound" and 8 to 15 under "Game", so headings compete with the rows
        // for room.
        const std::string section = i < 8 ? "Sound" : i < 16 ? "Game" : "";
        // Every third row is a choice of three, the others are switches with a second line of
        // text: 8 choices and 16 switches, mixed so that different kinds of row share a sheet.
        if (i % 3 == 0)
            ui::AddSettingsChoice(
                {name, "", section, 150 + i}, "Music", 3, [](int k) { return std::to_string(k); },
                [] { return 1; }, [](int) {});
        else
            ui::AddSettingsSwitch(
                {name, "", section, 150 + i}, "Battery saver", "30 frames a second, less power",
                [i] { return i % 2 == 0; }, [] {});
    }
    // The main page's own rows. The comparison at the end is exact, so a row added to or taken off
    // that page must change here too.
    for (const char* hud : {"EnvSoundBtn", "BgmSoundBtn", "BatterySaverBtn", "MachineStatusBtn",
                            "DisplayPageBtn", "ThemeAndKeys", "LanguageRow", "ReducedHintsBtn"})
        registered.insert(hud);
    // The canvas is 720 by 1280 with its origin in the middle.
    const Box screen{-360, 360, -640, 640};
    for (float scale : {0.8f, 0.9f, 1.f, 1.1f, 1.25f, 1.5f}) {
        SCOPED_TRACE(scale);
        ui::SetInterfaceScale(scale);
        ui->OpenSettingUI();
        Run(0.5);
        std::set<std::string> seen;
        // The loop normally ends at the sheet without a next button; the limit of 20 stops it if
        // that button never goes away.
        for (int sheet = 0; sheet < 20; ++sheet) {
            const Box card = BoxOf(Card()->GetComponent<Image>());
            EXPECT_TRUE(card.Inside(screen));
            std::vector<Box> rows;
            GameObject* content = Card()->FindChild("SettingsContent");
            ASSERT_NE(content, nullptr);
            for (GameObject* row : content->children()) {
                const std::string& n = row->name;
                // A row's container is named after the row with "Row" added: "ExtraRow0" sits in
                // "ExtraRow0Row". The length is tested first because size() - 3 would wrap around
                // for a shorter name. Headings and other children are passed over.
                if (n.size() < 3 || n.substr(n.size() - 3) != "Row" || !row->activeSelf()) continue;
                // The set is kept across sheets, so a row shown on two of them fails here.
                EXPECT_TRUE(seen.insert(n.substr(0, n.size() - 3)).second) << n << " twice";
                const Box b = Extent(row);
                EXPECT_TRUE(b.Inside(card)) << n;
                // Compares with the rows already met on this sheet, which covers each pair once.
                for (const Box& o : rows) EXPECT_FALSE(b.Overlaps(o)) << n;
                rows.push_back(b);
            }
            for (const char* foot : {"SettingsPrevBtn", "SettingsNextBtn"})
                if (GameObject* f = engine.Find(foot)) {
                    const Box b = Extent(f);
                    EXPECT_TRUE(b.Inside(card)) << foot;
                    for (const Box& o : rows) EXPECT_FALSE(b.Overlaps(o)) << foot;
                }
            // Every target stays big enough from 100 % up.
            std::function<void(GameObject*)> targets = [&](GameObject* g) {
                // A button's size is stated before scaling, so it is multiplied by the world scale
                // to get what the finger meets. The 0.01 allows for float rounding.
                if (auto* btn = g->GetComponent<Button>(); btn && scale >= 1) {
                    const Vec2 s = g->WorldScale();
                    EXPECT_GE(btn->size.x * s.x, 88 - 0.01f) << g->name;
                    EXPECT_GE(btn->size.y * s.y, 88 - 0.01f) << g->name;
                }
                for (GameObject* c : g->children()) targets(c);
            };
            targets(Card());
            if (!engine.Find("SettingsNextBtn")) break;
            Tap("SettingsNextBtn");
        }
        // A missing name is a row no sheet showed; an extra one is a row this test does not know.
        EXPECT_EQ(seen, registered);
        ui->CloseSettingUI();
        Run(0.5);
    }
}

// A choice's caption is one line at every scale: below 100 % the floor of 20 px raises it past the
// size it was fitted at, and it must not then wrap ("100" over "%").
TEST_F(SettingsPanel, EveryChoiceCaptionIsOneLineAtEveryScale) {
    for (float scale : {0.8f, 0.9f, 1.f, 1.1f, 1.25f, 1.5f}) {
        SCOPED_TRACE(scale);
        ui::SetInterfaceScale(scale);
        ui->OpenSettingUI();
        Run(0.5);
        // At a large scale the row that opens the page may have moved to a later sheet, so the
        // test pages forward until it appears.
        for (int sheet = 0; sheet < 5 && !engine.Find("DisplayPageBtn"); ++sheet) Tap("SettingsNextBtn");
        Tap("DisplayPageBtn");
        Run(0.5);
        int captions = 0;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            // Leaves out everything below an inactive object too, so hidden captions are not
            // measured.
            if (!g->activeSelf()) return;
            if (auto* l = g->GetComponent<Label>(); l && g->name == "Caption" && !l->text.empty()) {
                ++captions;
                // Works out the size the label gets on screen, with its floor applied. The checks
                // below use this size, since the label's own size may be smaller than what is
                // drawn.
                const LabelFit fit = FitLabel(*l, g->WorldScale(), 1, true, [&](float size) {
                    return MeasureTextWidth(l->text, size, l->face);
                });
                EXPECT_GE(fit.size, kMinScreenText - 0.01f) << l->text;
                EXPECT_EQ(MeasureTextLines(l->text, fit.size, l->face, fit.maxWidth), 1) << l->text;
                // and inside its chip
                const Button* chip = g->parent()->GetComponent<Button>();
                // The caption must sit directly under its button, whose width is the limit for the
                // text.
                ASSERT_NE(chip, nullptr);
                EXPECT_LE(MeasureTextWidth(l->text, fit.size, l->face), chip->size.x * g->WorldScale().x)
                    << l->text;
            }
            for (GameObject* c : g->children()) walk(c);
        };
        for (int sheet = 0; sheet < 5; ++sheet) {
            walk(Card());
            if (!engine.Find("SettingsNextBtn")) break;
            Tap("SettingsNextBtn");
        }
        // Three number forms and six scales make nine. Without this count the test would pass if
        // the walk found no caption at all.
        EXPECT_GE(captions, 9);  // the number forms and the scales
        ui->CloseSettingUI();
        Run(0.5);
    }
}

TEST_F(SettingsPanel, APageOpensFromItsRowAndTheBackButtonOrKeyReturnsBeforeTheKeyCloses) {
    ui->OpenSettingUI();
    Run(0.5);
    Tap("DisplayPageBtn");
    EXPECT_EQ(ui::SettingsPage(), "DisplayPageBtn");
    EXPECT_EQ(ui->settingUI->FindChild("Title")->GetComponent<Label>()->text, "Display");
    EXPECT_NE(engine.Find("ReducedMotionBtn"), nullptr);
    // Rows of the main page are gone while another page is open, so finding one by name tells
    // which page is shown.
    EXPECT_EQ(engine.Find("BatterySaverBtn"), nullptr);
    Tap("SettingsBackBtn");
    EXPECT_EQ(ui::SettingsPage(), "");
    EXPECT_NE(engine.Find("BatterySaverBtn"), nullptr);
    EXPECT_EQ(engine.Find("SettingsBackBtn"), nullptr);

    Tap("DisplayPageBtn");
    // The key undoes one step at a time: the first press returns to the main page and leaves the
    // panel open, the second closes it.
    engine.input().BackKey();
    Run(0.1);
    EXPECT_EQ(ui::SettingsPage(), "");
    EXPECT_TRUE(ui->settingUI->activeSelf());
    engine.input().BackKey();
    Run(0.5);
    EXPECT_FALSE(ui->settingUI->activeSelf());

    // Closed on a page, it opens again on the main page.
    ui->OpenSettingUI();
    Run(0.5);
    Tap("DisplayPageBtn");
    ui->CloseSettingUI();
    Run(0.5);
    ui->OpenSettingUI();
    Run(0.5);
    EXPECT_EQ(ui::SettingsPage(), "");
    EXPECT_NE(engine.Find("BatterySaverBtn"), nullptr);
}

TEST_F(SettingsPanel, ARowRegisteredAgainUnderItsNameReplacesTheOldOneEvenWhileOpen) {
    ui->OpenSettingUI();
    Run(0.5);
    ui::OpenSettingsPage("");
    while (!engine.Find("LanguageRow1") && ui::SettingsSheet() < 5) Tap("SettingsNextBtn");
    // Only a choice has this numbered button, so it shows that the old row is on the sheet before
    // it is replaced.
    ASSERT_NE(engine.Find("LanguageRow1"), nullptr);  // the language choice's second button
    int taps = 0;
    // Same name, different kind of row. The panel is not reopened, so the open sheet itself has to
    // follow the change within the next ticks.
    ui::AddSettingsButton({"LanguageRow", "", "", 400}, "Language", [&] { ++taps; });
    Run(0.1);
    EXPECT_EQ(engine.Find("LanguageRow1"), nullptr);
    Tap("LanguageRow");
    // The tap reached the new row's callback, and exactly once.
    EXPECT_EQ(taps, 1);
    // A page of an unknown name is no page: the main page stays.
    ui::OpenSettingsPage("NoSuchPage");
    EXPECT_EQ(ui::SettingsPage(), "");
}
}  // namespace
