// The HUD at every interface scale, in both languages: every part inside the screen and clear of
// the others and of the board's band, no text under 20 px or out of its part, targets of 88 from
// 100 % up, and every cell and arrival basket still scrolled clear of the HUD.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "LayoutBoxes.h"
#include "TestGame.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/GameSettings.h"
#include "selling/ArrivalPoint.h"
#include "selling/SalesStandManager.h"
#include "shops/BuildingManager.h"
#include "ui/CameraHandler.h"
#include "ui/HudLayout.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using layout_boxes::Box;
using layout_boxes::DrawnSize;
using layout_boxes::Extent;
using layout_boxes::kScreen;
using layout_boxes::TargetOf;
using layout_boxes::TextBox;
using layout_boxes::What;

// Each part the player sees on its own, by name.
std::map<std::string, GameObject*> Parts(Engine& e) {
    std::map<std::string, GameObject*> parts;
    for (const char* name : {"LevelCard", "MoneyCard", "SecretShopBtn", "EarningsBtn", "ItemViewBtn",
                             "StandBtn", "RailDirectionBtn"})
        if (GameObject* o = e.Find(name)) parts[name] = o;
    for (const char* holder : {"BottomBar", "BonusButtons"})
        if (GameObject* h = e.Find(holder))
            for (GameObject* c : h->children())
                if (c->GetComponent<Button>()) parts[c->name] = c;
    return parts;
}

// What a part's texts and targets must keep to, whatever else it shows.
void CheckTextsAndTargets(GameObject* part, const Box& room, float scale) {
    const float least = scale >= 1 ? 88 : 88 * 0.8f;  // below 100 %: still a comfortable click
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->activeSelf()) return;
        if (auto* l = g->GetComponent<Label>(); l && !l->text.empty()) {
            EXPECT_GE(DrawnSize(l), 20 - 0.01f) << g->name << " \"" << l->text << "\"";
            const Box t = TextBox(l);
            EXPECT_TRUE(t.Inside(room, 2)) << g->name << " \"" << l->text << "\" " << t << " out of " << room;
            EXPECT_TRUE(t.Inside(kScreen)) << g->name;
        }
        if (auto* b = g->GetComponent<Button>()) {
            const Box t = TargetOf(b);
            EXPECT_GE(t.r - t.l, least - 0.01f) << g->name;
            EXPECT_GE(t.t - t.b, least - 0.01f) << g->name;
        }
        for (GameObject* c : g->children()) walk(c);
    };
    walk(part);
}

// Texts the interface scale makes smaller are drawn at 20 px at least; other texts as they are.
TEST(ScreenTexts, AFloorOf20ForWhatTheScaleShrinks) {
    struct Case {
        const char* what;
        float shrink, scaled, drawn;
    };
    const Case cases[] = {
        {"at 100 % nothing changes", 1, 16, 16},
        {"above 100 % nothing changes", 1.5f, 18, 18},
        {"24 px at 80 % is raised", 0.8f, 19.2f, 20},
        {"20 px at 90 % is raised", 0.9f, 18, 20},
        {"36 px at 80 % stays above the floor", 0.8f, 28.8f, 28.8f},
        {"a text growing in from nothing stays small", 0.8f, 4, 5},
        {"nothing stays nothing", 0.8f, 0, 0},
    };
    for (const Case& c : cases) {
        SetScreenTextShrink(c.shrink);
        EXPECT_FLOAT_EQ(ScreenTextSize(c.scaled), c.drawn) << c.what;
    }
    SetScreenTextShrink(1);
}

class HudScale : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudScale, EveryPartFitsAtEveryStepAndTheBoardStaysReachable) {
    const std::string lang = GetParam();
    {
        TestGame::Options options;
        options.lang = lang;
        TestGame first(dir.path(), options);
        ASSERT_TRUE(first.Start());
        TestGame::Grant(40, 1e8);  // four storeys
        for (int i = 0; i < 3; ++i) BuildingManager::instance->CreateFloor();
        TestGame::Told();
    }
    TestGame::Options options;
    options.lang = lang;
    TestGame game(dir.path(), options);
    ASSERT_TRUE(game.Start());
    TestGame::CloseInfo();
    // Balances whose digits are long in every number form.
    TestGame::Player().dollar = 123456789012.0;
    TestGame::Player().gold = 1234567;
    TestGame::Ui().SetDollarText();
    TestGame::Ui().SetGoldText();
    game.Do("call GoalManager.CollectAll");
    for (int i = 0; i < 10; ++i) game.Do("call GoalManager.CloseGoalCard\nframes 2");
    for (int percent : GameSettings::kScaleSteps) {
        const float scale = percent / 100.f;
        SCOPED_TRACE(lang + " at " + std::to_string(percent) + " %");
        GameSettings::instance->TryInterfaceScale(percent);
        GameSettings::instance->KeepInterfaceScale();
        game.Frames(3);
        const ui::HudRows rows = ui::RowsAt(scale);
        const Box band{-360, 360, rows.bandBottom, rows.bandTop};
        const auto parts = Parts(game.engine);
        ASSERT_EQ(parts.size(), 17u);  // 7 named, 6 on the bar, 4 bonuses
        GameObject* bar = game.engine.Find("BottomBar");
        const Box barBox = layout_boxes::BoxOf(bar->GetComponent<Image>());
        // The bar lies on the screen's lower edge and may run past it; nothing else may.
        EXPECT_TRUE((Box{barBox.l, barBox.r, -640, barBox.t}).Inside(kScreen));
        EXPECT_FALSE(barBox.Overlaps(band));
        // Pictures clear of pictures (the bonuses' tags reach a pixel over their neighbour's round
        // icon's corner) and targets of targets (a target may reach under a neighbour's edge); no
        // target over the board.
        std::vector<std::tuple<std::string, Box, Box>> seen;
        for (const auto& [name, o] : parts) {
            const Box pictures = Extent(o, What::ShownPictures), targets = Extent(o, What::Targets);
            EXPECT_TRUE(pictures.Inside(kScreen)) << name << " " << pictures;
            EXPECT_FALSE(targets.Overlaps(band)) << name << " stands over the board " << targets;
            const bool onBar = o->parent() == bar || (scale > 1 && name == "ItemViewBtn");
            if (onBar)
                EXPECT_TRUE(pictures.Inside(barBox)) << name << " off the bar";
            else
                EXPECT_FALSE(pictures.Overlaps(barBox)) << name << " over the bar";
            for (const auto& [other, p, t] : seen) {
                EXPECT_FALSE(pictures.Overlaps(p, 1.5f)) << name << " over " << other;
                EXPECT_FALSE(targets.Overlaps(t)) << name << "'s target over " << other << "'s";
            }
            seen.push_back({name, pictures, targets});
            // A caption under a bar's button may go down into the bar's lower edge.
            Box room = pictures.Join(targets);
            if (onBar) room.b = barBox.b;
            CheckTextsAndTargets(o, room, scale);
        }
        // What lies over a row now and then: the rail turner's banner, the toast, the stand's drawer.
        game.Do("tap RailDirectionBtn\nframes 3");
        GameObject* banner = game.engine.Find("CancelBtn");
        ASSERT_TRUE(ui::Shown(banner));
        EXPECT_TRUE(Extent(banner).Inside(kScreen));
        EXPECT_FALSE(Extent(banner, What::Targets).Overlaps(band));
        CheckTextsAndTargets(banner, Extent(banner), scale);
        game.Do("tap CancelIcon\nframes 3");
        Toast::instance->Show("Floor 4 has stopped: the oven waits for dough", 2);
        game.Frames(2);
        EXPECT_TRUE(Extent(Toast::instance->card).Inside(kScreen));
        CheckTextsAndTargets(Toast::instance->card, Extent(Toast::instance->card), scale);
        Toast::instance->Hide();
        SalesStandManager::instance->OpenSalesStand();
        game.Frames(20);
        GameObject* drawer = SalesStandManager::instance->salesStandUI;
        const Box drawerBox = Extent(drawer);
        EXPECT_TRUE(drawerBox.Inside(kScreen)) << drawerBox;
        for (const auto& [name, o] : parts) {
            if (o->parent() == bar) {
                EXPECT_FALSE(drawerBox.Overlaps(Extent(o))) << name;
            }
        }
        EXPECT_FALSE(drawerBox.Overlaps(Extent(parts.at("LevelCard")))) << drawerBox;
        CheckTextsAndTargets(drawer, drawerBox, scale);
        game.Do("tap SalesStandCloseBtn\nframes 20");
        ASSERT_FALSE(ui::Shown(drawer));

        // Every cell and basket can be scrolled wholly into the band.
        CameraHandler& camera = *CameraHandler::instance;
        std::vector<std::pair<std::string, Vec2>> targets;
        for (Slot* s : SlotManager::instance->slots)
            targets.push_back({"slot " + std::to_string(s->Number()), s->gameObject->WorldPosition()});
        for (const auto& o : game.engine.Objects())
            if (o->GetComponent<ArrivalPoint>()) targets.push_back({"arrival point", o->WorldPosition()});
        ASSERT_EQ(SlotManager::instance->slots.size(), 20u);
        const float was = camera.Position().y;
        for (const auto& [name, at] : targets) {
            bool clear = false;
            for (float y = camera.Low(); y <= camera.High() + 1e-4f && !clear; y += 0.02f) {
                camera.SetPosition({0, y});
                const float c = Input::ScreenToCanvas(game.engine.input().WorldToScreen(at)).y;
                clear = c - 60 >= band.b && c + 60 <= band.t;
            }
            EXPECT_TRUE(clear) << name << " can never be scrolled clear of the HUD";
        }
        camera.SetPosition({0, was});
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HudScale, ::testing::Values("kr", "en"));

}  // namespace
