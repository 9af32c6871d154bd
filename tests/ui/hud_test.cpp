#include <gtest/gtest.h>

#include "TestGame.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "content/Content.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/LastTime.h"
#include "core/PlayerManager.h"
#include "core/SceneParts.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/RecipePanels.h"
#include "platform/Input.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "selling/ArrivalPoint.h"
#include "selling/SalesLog.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/StoreManager.h"
#include "ui/CameraHandler.h"
#include "ui/MachineBadges.h"
#include "ui/MenuController.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {

// The shell's half of the play scene (camera, canvases, HUD and its managers), loaded and ready:
// no board, so nothing sells while the meter is measured.
class Hud : public GameTest {
  protected:
    Engine engine;
    // Borrowed from the loaded scene and null until the end of SetUp, where a missing manager
    // stops the test before its body can use it.
    UIManager* ui = nullptr;
    // The order matters: the save folder is set before the scene is built, and notices left in the
    // static waiting list are dropped so that an earlier test's message cannot come up here.
    void SetUp() override {
        Paths::SetSaveFolder(dir.path().string());
        InfoMessageManager::ClearPending();
        engine.RegisterScene("InGame", [](Engine& e) {
            CreateShellPersistents(e);
            BuildCameraAndCanvases(e);
            BuildHud(e);
        });
        // An empty scene is enough, since the tutorial button's test only asks which scene is
        // current.
        engine.RegisterScene("Tutorial", [](Engine&) {});
        engine.LoadSceneNow("InGame");
        Run(2.1);
        ui = UIManager::instance;
        ASSERT_NE(ui, nullptr);
    }
    // Ticks in steps of 0.02 s until the engine clock reaches the target. The tolerance keeps a
    // clock that is less than a nanosecond short from costing another tick. A quit request ends
    // the loop early, so less time than asked may have passed afterwards.
    void Run(double seconds) {
        const double until = engine.time() + seconds;
        while (engine.time() + 1e-9 < until && !engine.quitRequested()) engine.Tick(0.02f);
    }
    // One press and exactly one frame to handle it. Calls in a row therefore put presses in
    // neighbouring frames, which the quit tests count on.
    void Back() {
        engine.input().BackKey();
        engine.Tick(0.02f);
    }
};

// The reset comes first because it also sets tempDollar to 0. The 150 dollars put in afterwards,
// spread over 60 s, give 150 / 60 = 2.50.
TEST_F(Hud, EarningsMeterShowsDollarsPerSecondSinceItsReset) {
    ui->ResetEarningsPerSecondTime();
    PlayerManager::instance->tempDollar = 150;
    Run(60);
    EXPECT_EQ(ui->earningsPerSecondText->text, "2.50 Dollar/s");
}

// The notice's time counts from the latest press: it is still up 0.6 s after the second one and
// gone by 0.8 s, so its length has to stay between those two.
TEST_F(Hud, ResetFlashesTheNoticeAndRestartsFromZero) {
    PlayerManager::instance->tempDollar = 40;
    ui->ResetEarningsPerSecondTime();
    EXPECT_EQ(PlayerManager::instance->tempDollar, 0);
    Run(0.1);
    EXPECT_TRUE(ui->remeasureText->activeSelf());
    ui->ResetEarningsPerSecondTime();  // a second press starts the notice over
    Run(0.6);
    EXPECT_TRUE(ui->remeasureText->activeSelf());
    Run(0.2);
    EXPECT_FALSE(ui->remeasureText->activeSelf());
    // The reset emptied tempDollar and nothing was earned since, so the rate is zero although the
    // meter's clock has moved on.
    EXPECT_EQ(ui->earningsPerSecondText->text, "0.00 Dollar/s");
}

TEST_F(Hud, TheMeterStartsOverAfterTwoHours) {
    // Two hours are 7200 s. One tick of 0.02 s takes 7199.99 to about 7200.01, over the limit, so
    // both the clock and the dollars counted with it have to start again.
    ui->earningsPerSecondTime = 7199.99f;
    PlayerManager::instance->tempDollar = 500;
    Run(0.04);
    EXPECT_LT(ui->earningsPerSecondTime, 1);
    EXPECT_EQ(PlayerManager::instance->tempDollar, 0);
}

// Presses of the back key with nothing open: a second press within a second of the first quits,
// on the next frame without a press; presses further apart each start the count again.
struct BackPresses {
    const char* name;
    std::vector<double> gaps;  // seconds run after each press but the last
    double after;              // seconds run after the last press
    bool quits;
    int clicks;  // presses counted at the end (-1: not looked at, the game has quit)
};
void PrintTo(const BackPresses& c, std::ostream* os) {
    *os << c.name;
}
class HudBackKey : public Hud, public ::testing::WithParamInterface<BackPresses> {};

TEST_P(HudBackKey, QuitsOnlyOnASecondPressWithinASecond) {
    const BackPresses& c = GetParam();
    Back();
    for (double gap : c.gaps) {
        Run(gap);
        EXPECT_FALSE(engine.quitRequested());
        Back();
    }
    EXPECT_FALSE(engine.quitRequested()) << "quit in the frame of a press";
    Run(c.after);
    EXPECT_EQ(engine.quitRequested(), c.quits);
    if (c.clicks >= 0) {
        EXPECT_EQ(ui->ClickCount, c.clicks);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timings, HudBackKey,
    ::testing::Values(BackPresses{"TwoHalfASecondApart", {0.5}, 0.02, true, -1},
                      BackPresses{"TwoFarApart", {1.5}, 0.5, false, 1},
                      // Each in a frame of its own: no frame without a press came between.
                      BackPresses{"ThreeInThreeFrames", {0, 0}, 0.02, true, -1}),
    [](const ::testing::TestParamInfo<BackPresses>& p) { return std::string(p.param.name); });

TEST_F(Hud, OverlaySwitchCyclesThroughFourViews) {
    // Collects every marker that is up, so comparing with a list of one name proves both that this
    // marker shows and that the other three are hidden.
    auto shownMarker = [&] {
        std::vector<std::string> shown;
        // Only the first entry spells out std::pair: the list's element type is deduced from it
        // and the other braces convert to that type, so it cannot be shortened like the rest.
        for (auto [name, o] : {std::pair{"off", ui->off},
                               {"cookingIngredients", ui->cookingIngredients},
                               {"durability", ui->durability},
                               {"production", ui->production}})
            if (o->activeSelf()) shown.push_back(name);
        return shown;
    };
    EXPECT_EQ(shownMarker(), std::vector<std::string>{"off"});
    const char* expected[] = {"cookingIngredients", "durability", "production", "off"};
    for (int i = 0; i < 4; ++i) {
        ui->SwitchItemView();
        EXPECT_EQ(shownMarker(), std::vector<std::string>{expected[i]});
        // The counter and the view go together: 0 is off, 1 the ingredients, 2 the durability and
        // 3 the production. The fourth switch wraps, (3 + 1) % 4 = 0, back to the view the test
        // began with.
        EXPECT_EQ(ui->itemViewCnt, (i + 1) % 4);
    }
    ui->itemViewCnt = 7;  // not a step of the cycle: nothing moves
    ui->SwitchItemView();
    EXPECT_EQ(ui->itemViewCnt, 7);
}

TEST_F(Hud, TheMeterReadsZeroOnAFrameOfNoLengthAfterAReset) {
    ui->ResetEarningsPerSecondTime();
    PlayerManager::instance->tempDollar = 5;  // a sale in the very frame of the reset
    // With a frame of zero length the elapsed time is still 0, and 5 divided by it would print as
    // infinity. The meter has to show 0.00 for such a frame.
    engine.Tick(0.f);
    EXPECT_EQ(ui->earningsPerSecondText->text, "0.00 Dollar/s");
    EXPECT_EQ(ui->tempEarningsPerSecondTime, 0.f);
}

TEST_F(Hud, TheBackKeyClosesTheTopPanelBeforeItCountsTowardQuitting) {
    ui->OpenSettingUI();
    ui->OpenMenuUI();  // over the settings
    Run(0.1);
    Back();
    EXPECT_FALSE(ui->menuUI->activeSelf());
    EXPECT_TRUE(ui->settingUI->activeSelf());
    EXPECT_FALSE(CameraHandler::instance->bDragging);  // the settings still hold the camera
    Back();
    EXPECT_FALSE(ui->settingUI->activeSelf());
    EXPECT_TRUE(CameraHandler::instance->bDragging);
    // The two presses were spent on the panels and left the count at 0, so quitting still takes
    // two further presses and a frame after them.
    EXPECT_EQ(ui->ClickCount, 0);
    EXPECT_FALSE(engine.quitRequested());
    Back();
    Back();
    engine.Tick(0.02f);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(Hud, TheMenuReopensAtItsFirstPageWithTheCoversOfUnreachedLevels) {
    MenuController* menu = MenuController::instance;
    ASSERT_NE(menu, nullptr);
    // The page checks below press Next three times and expect index 3, which takes at least four
    // pages.
    ASSERT_GE(menu->menus.size(), 4u);
    ASSERT_EQ(menu->hideMenus.size(), 20u);
    auto shownPages = [&] {
        std::vector<int> shown;
        for (int i = 0; i < int(menu->menus.size()); ++i)
            if (menu->menus[i]->activeSelf()) shown.push_back(i);
        return shown;
    };
    // The fraction must not count as a level reached: 12.9 passes the steps at 5 and 10 only, so
    // 20 - 2 = 18 covers stay. Cover 1 belongs to level 10 and is off, cover 2 to the next step
    // and is on.
    PlayerManager::instance->level = 12.9f;
    ui->OpenMenuUI();
    EXPECT_TRUE(ui->menuUI->activeSelf());
    EXPECT_FALSE(CameraHandler::instance->bDragging);
    int covered = 0;
    for (GameObject* c : menu->hideMenus) covered += c->activeSelf();
    EXPECT_EQ(covered, 18);  // levels 5 and 10 uncovered
    EXPECT_FALSE(menu->hideMenus[1]->activeSelf());
    EXPECT_TRUE(menu->hideMenus[2]->activeSelf());
    for (int i = 0; i < 3; ++i) menu->NextBtn();
    EXPECT_EQ(shownPages(), std::vector<int>{3});
    // Five presses from index 3 reach at most index 8, so this arrives at the last page only while
    // the menu has nine pages or fewer. A longer menu needs more presses here.
    for (int i = 0; i < 5; ++i) menu->NextBtn();  // the last page stays
    EXPECT_EQ(shownPages(), std::vector<int>{int(menu->menus.size()) - 1});
    ui->CloseMenuUI();
    EXPECT_TRUE(CameraHandler::instance->bDragging);
    // The menu was closed on its last page, so showing index 0 now proves that opening resets the
    // page rather than keeping it.
    ui->OpenMenuUI();
    EXPECT_EQ(shownPages(), std::vector<int>{0});
    menu->PrevBtn();  // the first page stays
    EXPECT_EQ(shownPages(), std::vector<int>{0});
    menu->NextBtn();
    EXPECT_EQ(shownPages(), std::vector<int>{1});
    // The label counts from one while the page index counts from zero, so index 1 reads as page 2.
    EXPECT_EQ(menu->pageText->text, "2 / " + std::to_string(menu->menus.size()));
}

}  // namespace

namespace {

// The whole play scene, with the default board of a new game.
class HudOnBoard : public GameTest {
  protected:
    // Owns the whole game, engine included. It is made anew for each test, so levels, items and
    // open panels do not carry over.
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = std::make_unique<TestGame>(dir.path());
        // A fatal failure in SetUp makes the test framework skip the body, so the tests below can
        // take the play scene for granted.
        ASSERT_TRUE(game->RunUntilScene("InGame"));
        game->Run(2.1);
    }
};

TEST_F(HudOnBoard, OverlaySwitchShowsTheChosenDisplaysOnPlacedMachines) {
    std::vector<KneaderController*> kneaders;
    std::vector<MachineStatus*> records;
    // A slot entry can be null and a slot can have no machine, so both are checked before a
    // component is asked for. Machines without a durability display are left out of the records.
    for (Slot* s : SlotManager::instance->slots) {
        if (!s || !s->machine) continue;
        if (auto* k = s->machine->GetComponent<KneaderController>()) kneaders.push_back(k);
        if (auto* m = s->machine->GetComponent<MachineStatus>(); m && m->parentDurability)
            records.push_back(m);
    }
    // Empty lists would let the loops below pass without checking anything.
    ASSERT_FALSE(kneaders.empty());
    ASSERT_FALSE(records.empty());
    struct Step {
        bool durability, ingredients, recipe;
    };
    // One row for each switch, in the order of the cycle that starts from off: ingredients,
    // durability, recipe, then nothing again.
    const Step steps[] = {
        {false, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (const Step& st : steps) {
        UIManager::instance->SwitchItemView();
        for (KneaderController* k : kneaders) {
            EXPECT_EQ(k->parentCookingIngredients->activeSelf(), st.ingredients);
            EXPECT_EQ(k->parentSelectItem->activeSelf(), st.recipe);
        }
        for (MachineStatus* m : records) EXPECT_EQ(m->parentDurability->activeSelf(), st.durability);
    }
}

TEST_F(HudOnBoard, FloorsButtonOpensTheFloorPurchase) {
    // Below level 3 the building refuses with its one-language message; from 3 the panel opens.
    GameObject* floors = game->engine.Find("FloorsBtn");
    ASSERT_NE(floors, nullptr);
    floors->GetComponent<Button>()->Click();
    EXPECT_EQ(InfoMessageManager::instance->infoText->text, "3레벨부터 건물을 올릴 수 있습니다.");
    // Only the level changes between the two clicks, so the refusal and the opening panel differ
    // for that reason alone.
    PlayerManager::instance->level = 3;
    floors->GetComponent<Button>()->Click();
    ASSERT_NE(BuildingManager::instance->extensionBuildingUI, nullptr);
    EXPECT_TRUE(BuildingManager::instance->extensionBuildingUI->activeSelf());
    EXPECT_EQ(BuildingManager::instance->amountText->text, "10");
}

TEST_F(HudOnBoard, EveryReleaseLeavesATouchMarkFromThePool) {
    // Counts the marks on show, not those in existence: a pooled object that is inactive, or under
    // an inactive parent, is left out.
    auto shownMarks = [&] {
        int n = 0;
        for (auto& o : game->engine.Objects())
            if (o->name == "Touch" && o->activeInHierarchy()) ++n;
        return n;
    };
    const int before = shownMarks();
    // Press and release get a frame each, so the release arrives as an event of its own. The
    // result is measured against the count before, as marks may already be up.
    game->engine.input().PointerDown({360, 700});
    game->engine.Tick(0.02f);
    game->engine.input().PointerUp({360, 700});
    game->engine.Tick(0.02f);
    EXPECT_EQ(shownMarks(), before + 1);
}

}  // namespace

// Machines that stand still wear a badge saying why; the setting takes them all off.
TEST_F(HudOnBoard, StillMachinesWearABadgeOfWhy) {
    auto badges = [] {
        std::vector<std::string> out;
        for (Slot* s : SlotManager::instance->slots) {
            const auto st = MachineBadges::instance->StatusOf(s ? s->machine : nullptr);
            out.push_back(st == MachineBadges::Status::Worn      ? "worn"
                          : st == MachineBadges::Status::Waiting ? "waiting"
                                                                 : "");
        }
        return out;
    };
    int kneaderSlot = -1, ovenSlot = -1;
    const auto& slots = SlotManager::instance->slots;
    for (int i = 0; i < int(slots.size()); ++i) {
        if (!slots[i] || !slots[i]->machine) continue;
        if (slots[i]->machine->GetComponent<KneaderController>()) kneaderSlot = i;
        if (slots[i]->machine->GetComponent<OvenController>()) ovenSlot = i;
    }
    ASSERT_GE(kneaderSlot, 0);
    ASSERT_GE(ovenSlot, 0);
    // Once the first dough has reached the oven the line runs; then it shows nothing, on any frame,
    // for well past the waiting time: its machines gather between products, but something new keeps
    // coming in.
    auto* oven = slots[ovenSlot]->machine->GetComponent<OvenController>();
    for (int f = 0; f < 1500 && oven->doughCnt == 0; ++f) game->Frame();
    ASSERT_GT(oven->doughCnt, 0) << "no dough reached the oven in 30 s";
    const std::vector<std::string> none(slots.size(), "");
    for (int f = 0; f < int(3 * MachineBadges::kWaitSeconds / TestGame::kFrame); ++f) {
        game->Frame();
        ASSERT_EQ(badges(), none) << "after " << f * TestGame::kFrame << " s";
    }

    // The kneader wears out: it says so at once, and the oven after it runs dry and waits.
    TestGame::Rec(slots[kneaderSlot]->machine)->currentDurability = 0;
    game->Frame();
    EXPECT_EQ(badges()[kneaderSlot], "worn");
    game->Run(MachineBadges::kWaitSeconds + 6);
    EXPECT_EQ(badges()[ovenSlot], "waiting");

    GameSettings::instance->SetMachineStatus(false);
    game->Frame();
    EXPECT_EQ(badges(), none);
    GameSettings::instance->SetMachineStatus(true);
    game->Frame();
    EXPECT_EQ(badges()[kneaderSlot], "worn");
}

// The slot panel's "makes" picture follows a new recipe at once, while the panel stays open.
TEST_F(HudOnBoard, ChoosingARecipeChangesTheMakesPictureAtOnce) {
    TestGame::Grant(20, 0);
    const auto& slots = SlotManager::instance->slots;
    // The choice serves twice, as the name handed to the manager and as the key of the sprite that
    // the panel must then show.
    struct Case {
        const char* kind;
        const char* choice;
        std::function<void()> choose;
    } cases[] = {
        {"kneader", "Dough2", [] { DoughManager::instance->SelectDoughtBtn("Dough2"); }},
        {"oven", "Macaroon", [] { BreadManager::instance->SelectBreadBtn("Macaroon"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int slot = -1;
        for (int i = 0; i < int(slots.size()); ++i) {
            GameObject* m = slots[i] ? slots[i]->machine : nullptr;
            if (m && (std::string(c.kind) == "kneader" ? m->GetComponent<KneaderController>() != nullptr
                                                       : m->GetComponent<OvenController>() != nullptr))
                slot = i;
        }
        ASSERT_GE(slot, 0);
        game->Do("tap slot " + std::to_string(slot));
        ASSERT_TRUE(UIManager::instance->slotItemUI->activeSelf());
        // No frame runs between the choice and the check, so the picture has to change within the
        // selection call itself. An update left to the next frame would fail here.
        c.choose();
        EXPECT_EQ(UIManager::instance->slotItemMachineProductImg->sprite, content::Items().Sprite(c.choice));
        // Closed before the next round, which has to tap another slot on the board.
        UIManager::instance->CloseSlotItemInfoUI();
    }
}

// Every button of the HUD, tapped where the player sees it: the panel it opens comes up alone,
// holds the camera, and the back key closes it again without counting toward quitting.
TEST_F(HudOnBoard, EveryHudButtonOpensItsPanelAndTheBackKeyClosesIt) {
    TestGame::Grant(5, 100000);                    // floors from level 3
    SecretShopManager::instance->shopCnt = 0.05f;  // the secret shop's door opens
    game->Run(0.5);
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {
        {"InventoryBtn", "inventoryUI"},
        {"GachaBtn", "gachaUI"},
        {"ShopBtn", "shopUI"},
        {"FloorsBtn", "extensionBuildingUI"},
        {"MenuBtn", "menuUI"},
        {"SettingsBtn", "settingUI"},
        {"SecretShopBtn", "secretShopUI"},
        {"SpeedBonusBtn", "adInfoCanvas"},
        {"CriticalBonusBtn", "adInfoCanvas"},
        {"RepairBonusBtn", "adInfoCanvas"},
        {"DollarBonusBtn", "advertCard"},
        {"StandBtn", "salesStandUI"},
        {"EarningsBtn", "statisticsUI"},
    };
    auto upPanels = [&] {
        std::vector<std::string> up;
        const nlohmann::json state = game->Do("state").back();
        for (auto& [name, shown] : state["panels"].items())
            if (shown.get<bool>()) up.push_back(name);
        return up;
    };
    ASSERT_EQ(upPanels(), std::vector<std::string>{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        game->Do(std::string("tap ") + c.button + "\nwait 0.5");
        EXPECT_EQ(upPanels(), std::vector<std::string>{c.panel});
        // The stand's drawer lifts the board above it and leaves it free to drag.
        EXPECT_EQ(CameraHandler::instance->bDragging, std::string(c.panel) == "salesStandUI");
        game->Do("key back\nwait 0.5");
        TestGame::CloseInfo();  // an advert closed early says it paid nothing
        EXPECT_EQ(upPanels(), std::vector<std::string>{});
        EXPECT_TRUE(CameraHandler::instance->bDragging);
        EXPECT_FALSE(game->engine.quitRequested());
    }
    // The view switch of the top bar opens nothing: the view moves on.
    game->Do("tap ItemViewBtn\nframes 2");
    EXPECT_EQ(UIManager::instance->itemViewCnt, 1);
    EXPECT_EQ(upPanels(), std::vector<std::string>{});
}

// A panel closed over another leaves the camera still: it moves only once no panel is up.
TEST_F(HudOnBoard, ClosingAPanelOverAnotherKeepsTheCameraStill) {
    TestGame::Grant(5, 100000);
    // Each case opens one panel over another and closes them from the inside out. The steps are
    // functions, so they run against the live managers only when the loop reaches them.
    struct Case {
        const char* name;
        std::function<void()> openOuter, openInner, closeInner, closeOuter;
    } cases[] = {
        {"gacha result over the boxes", [] { UIManager::instance->OpenGachaUI(); },
         [] {
             GachaManager::instance->OpenGachaBG_UI(0);
             GachaManager::instance->SelectBtn(0);
         },
         [] { UIManager::instance->CloseGachaResultUI(); },
         [] {
             GachaManager::instance->CloseGachaBG_UI();
             UIManager::instance->CloseGachaUI();
         }},
        {"detail over the inventory", [] { UIManager::instance->OpenInventoryUI(); },
         [] {
             // The detail panel is opened for the object held in buildObj, so that is set first.
             // Taking front() relies on a new game's inventory holding at least one item.
             TestGame::Build().buildObj = TestGame::Inv().items.front();
             UIManager::instance->OpenSelectItemUI();
         },
         [] { UIManager::instance->CloseSelectItemUI(); }, [] { UIManager::instance->CloseInventoryUI(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.openOuter();
        game->Run(0.5);
        c.openInner();
        game->Run(0.5);
        EXPECT_FALSE(CameraHandler::instance->bDragging);
        c.closeInner();
        // Checked at once and again half a second later, because neither the close call nor the
        // end of the closing animation may free the camera while the outer panel is up.
        EXPECT_FALSE(CameraHandler::instance->bDragging);
        game->Run(0.5);
        EXPECT_FALSE(CameraHandler::instance->bDragging);
        c.closeOuter();
        game->Run(0.5);
        EXPECT_TRUE(CameraHandler::instance->bDragging);
    }
}

// A kneader's recipe choice lies over the slot panel's rail card: a tab goes to the rail card and
// one on the rail card comes back.
TEST_F(HudOnBoard, TheRecipeChoiceAndTheRailCardEachReachTheOther) {
    const auto& slots = SlotManager::instance->slots;
    int kneader = -1;
    for (int i = 0; i < int(slots.size()); ++i)
        if (slots[i] && slots[i]->machine && slots[i]->machine->GetComponent<KneaderController>())
            kneader = i;
    ASSERT_GE(kneader, 0);
    UIManager& ui = *UIManager::instance;
    game->Do("tap slot " + std::to_string(kneader) + "\nwait 0.5");
    // Tapping a kneader's slot brings up the recipe choice directly, with no tab pressed first.
    ASSERT_TRUE(ui.selectDoughUI->activeInHierarchy());
    game->Do("tap RailTabBtn\nwait 0.5");
    EXPECT_FALSE(ui.selectDoughUI->activeInHierarchy());
    EXPECT_TRUE(ui.slotItemRailUI->activeInHierarchy());
    game->Do("tap RecipeTabBtn\nwait 0.5");
    EXPECT_TRUE(ui.selectDoughUI->activeInHierarchy());
    // The slot panel has to stay open beneath both tabs, so that changing between them does not
    // close it.
    EXPECT_TRUE(ui.slotItemUI->activeInHierarchy());
}

// With reduced motion panels are in place at once and a touch leaves no mark; the setting is kept.
TEST_F(HudOnBoard, ReducedMotionMakesPanelsInstantAndDropsTouchMarks) {
    auto shownMarks = [&] {
        int n = 0;
        for (auto& o : game->engine.Objects())
            if (o->name == "Touch" && o->activeInHierarchy()) ++n;
        return n;
    };
    // The opening animation is measured on the child named Card, whose scale grows to 1.
    GameObject* card = nullptr;
    for (GameObject* c : UIManager::instance->inventoryUI->children())
        if (c->name == "Card") card = c;
    ASSERT_NE(card, nullptr);
    auto tapOnce = [&] {
        game->engine.input().PointerDown({360, 700});
        game->engine.Tick(0.02f);
        game->engine.input().PointerUp({360, 700});
        game->engine.Tick(0.02f);
    };
    // Moving: the inventory's card is still growing a frame after it opened.
    UIManager::instance->OpenInventoryUI();
    game->Frame();
    EXPECT_LT(card->transform.localScale.x, 1.f);
    UIManager::instance->CloseInventoryUI();
    game->Run(0.5);

    GameSettings::instance->SetReducedMotion(true);
    UIManager::instance->OpenInventoryUI();
    // No frame has run since the call, so the panel must be up at its full scale of 1 inside the
    // open call itself.
    EXPECT_TRUE(UIManager::instance->inventoryUI->activeSelf());
    EXPECT_EQ(card->transform.localScale.x, 1.f);
    UIManager::instance->CloseInventoryUI();
    EXPECT_FALSE(UIManager::instance->inventoryUI->activeSelf());  // gone at once too
    // Lets earlier movement die down, so that the count taken next is steady.
    game->Run(2);
    const int before = shownMarks();
    tapOnce();
    EXPECT_EQ(shownMarks(), before);

    // Clears the field in memory only, going round the setter. The true seen after Load() can then
    // have come only from the stored setting, which SetReducedMotion(true) must have written.
    GameSettings::instance->reducedMotion = false;
    GameSettings::instance->Load();  // read back from the store
    EXPECT_TRUE(GameSettings::instance->reducedMotion);
    // Goes through the setter so that the stored value is turned off along with the field.
    GameSettings::instance->SetReducedMotion(false);
}

// The offline offer waits for one of its two buttons: the back key neither closes nor pays it, nor
// counts toward quitting; the collect button still pays it once.
using HudOffer = GameTest;
TEST_F(HudOffer, TheBackKeyLeavesTheOfflineOfferOpenAndUnpaid) {
    Paths::SetSaveFolder(dir.path().string());
    Prefs().SetString(GameManager::kLastTimeKey, FormatLastTime(TestGame::kStart - 1000));
    ASSERT_TRUE(Prefs().Save().ok);
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    GameManager& g = *GameManager::instance;
    ASSERT_TRUE(g.offerOpen);
    const auto besidesSales = [] { return TestGame::Player().dollar - double(SalesLog::Get().dollars()); };
    const auto offerShown = [&] { return game.Do("state").back()["panels"]["offlineRevenueUi"] == true; };
    ASSERT_TRUE(offerShown());
    const double before = besidesSales();
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        game.Do("key back\nwait 0.3");
        EXPECT_TRUE(offerShown());
        EXPECT_TRUE(g.offerOpen);
        EXPECT_EQ(besidesSales(), before);
        EXPECT_EQ(TestGame::Ui().ClickCount, 0);
    }
    EXPECT_FALSE(game.engine.quitRequested());
    game.Do("tap RevenueBtn\nwait 0.3");
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(besidesSales(), before + OfflinePayment(g.revenue, 1));
    EXPECT_GT(g.revenue, 0);
}

namespace {
// The screen rectangle (canvas space, y up) of a board cell or arrival point around its centre.
Rect BoardRect(Vec2 worldCentre, Vec2 half) {
    const Vec2 c = Input::ScreenToCanvas(Engine::Get().input().WorldToScreen(worldCentre));
    return {c.x - half.x, c.y - half.y, 2 * half.x, 2 * half.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect CanvasRect(const Button* b) {
    const Rect r = b->ScreenRect();
    const Vec2 lowLeft = Input::ScreenToCanvas({r.x, r.y});
    const Vec2 upRight = Input::ScreenToCanvas({r.x + r.w, r.y + r.h});
    return {std::min(lowLeft.x, upRight.x), std::min(lowLeft.y, upRight.y), std::abs(r.w), std::abs(r.h)};
}
}  // namespace

// A player back in a four-storey building: every control of the HUD (and the banner of the rail and
// build modes) stays off the board's band, and every cell and arrival basket can be scrolled fully
// into that band.
TEST_F(GameTest, AfterARestartNothingOfTheHudCoversTheBoard) {
    {
        TestGame first(dir.path());
        ASSERT_TRUE(first.Start());
        TestGame::Grant(40, 1e8);
        for (int i = 0; i < 3; ++i) BuildingManager::instance->CreateFloor();
        TestGame::Told();
    }
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::CloseInfo();
    const Rect view{-360, ui::layout::kBoardViewBottom, 720,
                    ui::layout::kBoardViewTop - ui::layout::kBoardViewBottom};
    for (const char* mode : {"play", "turning rails"}) {
        SCOPED_TRACE(mode);
        if (std::string(mode) == "turning rails") game.Do("tap RailDirectionBtn");
        game.Frames(20);
        for (const auto& o : game.engine.Objects()) {
            auto* b = o->GetComponent<Button>();
            if (!b || !o->screenSpace || !o->activeInHierarchy()) continue;
            EXPECT_FALSE(Overlap(CanvasRect(b), view)) << o->name << " stands over the board";
        }
    }
    CameraHandler& camera = *CameraHandler::instance;
    std::vector<std::pair<std::string, Vec2>> targets;
    for (Slot* s : SlotManager::instance->slots)
        targets.push_back({"slot " + std::to_string(s->Number()), s->gameObject->WorldPosition()});
    for (const auto& o : game.engine.Objects())
        if (o->GetComponent<ArrivalPoint>()) targets.push_back({"arrival point", o->WorldPosition()});
    ASSERT_EQ(SlotManager::instance->slots.size(), 20u);
    for (const auto& [name, at] : targets) {
        bool seen = false;
        for (float y = camera.minDis; y <= camera.maxDis + 1e-4f && !seen; y += 0.02f) {
            camera.SetPosition({0, y});
            const Rect r = BoardRect(at, {55, 60});
            seen = r.y >= view.y && r.y + r.h <= view.y + view.h;
        }
        EXPECT_TRUE(seen) << name << " can never be scrolled clear of the HUD";
    }
}
