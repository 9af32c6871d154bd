// The statistics panel: reached from the earnings meter and the menu, closed by the back key, in
// both languages; a storey's bar shows its machines' time by state, with a shape for each.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/History.h"
#include "ui/StatisticsPanel.h"

namespace {
// Dereferences the instance unchecked, so call it only once a started game has created the panel.
// Up() tests the pointer first for that reason.
StatisticsPanel& Stats() {
    return *StatisticsPanel::instance;
}
bool Up() {
    return StatisticsPanel::instance && Stats().statisticsUI->activeSelf();
}
}  // namespace

TEST_F(GameTest, StatisticsOpenFromTheMeterAndTheMenuAndCloseByTheBackKey) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    struct Case {
        const char* opens;
    } cases[] = {{"tap EarningsBtn"}, {"tap MenuBtn\nwait 0.5\ntap StatisticsBtn"}};
    // Both cases run in the same game, so the second starts from whatever the first left behind.
    // The back key must really have closed the panel before the next script opens it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        game.Do(std::string(c.opens) + "\nwait 0.5");
        EXPECT_TRUE(Up());
        EXPECT_FALSE(UIManager::instance->menuUI->activeSelf()) << "the menu steps aside";
        game.Do("key back\nwait 0.5");
        EXPECT_FALSE(Up());
        // The back key has to be used up by closing the panel, not passed on as a request to leave
        // the game.
        EXPECT_FALSE(game.engine.quitRequested());
    }
    // The meter's own restart is in the panel now.
    game.Do("tap EarningsBtn\nwait 0.5\ntap RestartMeterBtn\nframes 2");
    EXPECT_TRUE(UIManager::instance->remeasureText->activeSelf());
}

TEST_F(GameTest, AStoreysBarShowsItsWornShareWithItsShape) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    int n = 0;
    // Only the first slot with a machine record gets durability 0; the rest get a billion, so they
    // can't wear out during the run. Slots without a record are skipped and don't advance n.
    for (Slot* s : SlotManager::instance->slots)
        if (auto* m = TestGame::Rec(s->machine)) m->currentDurability = n++ == 0 ? 0 : 1000000000;
    game.Run(90);
    game.Do("tap EarningsBtn\nwait 0.2\ntap StatsPageTab1\nwait 0.2");
    ASSERT_EQ(Stats().page, 1);
    const StatisticsPanel::FloorRowParts& row = Stats().floors[0];
    ASSERT_TRUE(row.row->activeSelf());
    EXPECT_FALSE(Stats().floors[1].row->activeSelf()) << "one storey, one row";
    // The enum value is the index into both segments and shapes, so the order of the states must
    // match the order of those arrays.
    const Image* worn = row.segments[size_t(history::MachineState::Worn)];
    ASSERT_TRUE(worn->gameObject->activeSelf());
    // Width over full bar width gives the share of time: 1 worn machine / 5 machines = 0.2,
    // accepted from 0.19 to 0.21.
    EXPECT_NEAR(worn->size.x / StatisticsPanel::kBarWidth, 0.2, 0.01) << "one machine of five";
    EXPECT_TRUE(row.shapes[size_t(history::MachineState::Worn)]->gameObject->activeSelf());
    EXPECT_TRUE(row.shapes[size_t(history::MachineState::Working)]->gameObject->activeSelf());
}

TEST_F(GameTest, StatisticsSpeakThePlayersLanguage) {
    struct Case {
        const char* lang;
        const char* floor;
        const char* tab;
    } cases[] = {{"kr", "1층", "1시간"}, {"en", "Floor 1", "Hour"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // A fresh folder for each language keeps the second game from loading the first one's
        // save. Declared before the game, it is also destroyed after it.
        TestFolder folder;
        TestGame game(folder.path(), {.lang = c.lang});
        ASSERT_TRUE(game.Start());
        game.Run(61);
        game.Do("key back\nwait 0.5");  // the level-up card the first sales brought
        game.Do("tap EarningsBtn\nwait 0.2");
        const auto caption = [](Button* b) {
            return b->gameObject->FindChild("Caption")->GetComponent<Label>()->text;
        };
        EXPECT_EQ(caption(Stats().spanTabs[0]), c.tab);
        EXPECT_FALSE(Stats().breads[0].name->text.empty()) << "the line sold in its first minute";
        game.Do("tap StatsPageTab1\nwait 0.2");
        EXPECT_EQ(Stats().floors[0].name->text, c.floor);
    }
}

TEST_F(GameTest, ATappedCellShowsItsStoreysRateOverTheLastTenMinutes) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(120);
    game.Do("key back\nwait 0.5");  // the level-up card the first sales brought
    game.Do("tap slot 0\nwait 0.5");
    // Read after the last scripted step, so no game time passes between this total and the label
    // checks below.
    const history::Row recent = HistoryManager::instance->Recent(HistoryManager::kRateMinutes);
    ASSERT_GT(recent.floors.at(0).dollars, 0);
    // Scales to a minute by the seconds the row covers: 300 dollars in 120 seconds gives 300 * 60
    // / 120 = 150. The cast comes first, so the division keeps its fraction.
    const std::string rate = stats::RateText(double(recent.floors.at(0).dollars) * 60 / recent.seconds);
    // The "10 min" is literal text and must be changed along with kRateMinutes.
    const std::string expected = "Floor 1: " + rate + " dollars a minute over the last 10 min";
    GameObject* card = UIManager::instance->slotItemUI;
    EXPECT_EQ(card->FindChild("SlotItemMachineUI")
                  ->FindChild("SlotItemMachineWaiting")
                  ->GetComponent<Label>()
                  ->text,
              expected);
    EXPECT_EQ(card->FindChild("SlotItemRailUI")->FindChild("FloorRateText")->GetComponent<Label>()->text,
              expected);
}
