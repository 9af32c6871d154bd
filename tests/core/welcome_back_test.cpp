// The welcome back: the offline panel says how long the player was away, how much of it counted
// (the cap said plainly), and what the game knows needs them: worn machines, a bonus the leave ended.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "ads/ADBonusManager.h"
#include "core/GameManager.h"

namespace {
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A first run that stamps its leave at TestGame::kStart, after `before` has run in it; then a start
// `away` seconds later. Returns the second run, in play.
std::unique_ptr<TestGame> ComeBack(const std::filesystem::path& dir, const std::string& lang, float level,
                                   int64_t away, const std::function<void(TestGame&)>& before = {}) {
    {
        TestGame first(dir, {.lang = lang});
        EXPECT_TRUE(first.Start());
        TestGame::Grant(level, 100);
        TestGame::Player().Save();
        if (before) before(first);
    }
    auto game = std::make_unique<TestGame>(dir, TestGame::Options{.lang = lang});
    game->clock->Advance(away);
    EXPECT_TRUE(game->Start());
    game->Frames(2);
    return game;
}
}  // namespace

TEST_F(GameTest, TheWelcomeBackSaysHowMuchOfTheTimeAwayCounted) {
    struct Case {
        const char* lang;
        int64_t away;
        std::vector<std::string> says;
    } cases[] = {
        {"en", 3 * 3600, {"You were away for 3 h.", "Counted 66 of 180 minutes", "66 minutes at most"}},
        {"kr", 3 * 3600, {"3시간 동안", "180분 중 66분이 계산되었습니다", "최대 66분까지"}},
        {"en", 192 * 60, {"3 h 12 min", "Counted 66 of 192 minutes"}},
        {"en", 30 * 60, {"30 min", "All 30 minutes counted."}},
        {"en", 42, {"42 s", "All 42 seconds counted."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.away));
        TestFolder folder;
        auto game = ComeBack(folder.path(), c.lang, 8, c.away);
        GameManager& g = *GameManager::instance;
        ASSERT_TRUE(g.offerOpen);
        for (const std::string& part : c.says) EXPECT_TRUE(Has(g.awayText->text, part)) << g.awayText->text;
        if (c.away >= 3 * 3600) {
            EXPECT_EQ(g.revenueText->text, "4,000") << "level 8 is capped at 4,000";
        }
    }
}

TEST_F(GameTest, TheWelcomeBackNamesWornMachinesAndABonusTheLeaveEnded) {
    struct Case {
        const char* what;
        bool wear, bonus;
        std::vector<std::string> says, not_;
    } cases[] = {
        {"a worn machine", true, false, {"1 machine is worn out"}, {"bonus"}},
        {"a bonus running at the leave",
         false,
         true,
         {"Your Double Speed bonus ended when the game closed"},
         {"worn"}},
        {"nothing", false, false, {"as you left it"}, {"worn", "bonus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        auto game = ComeBack(folder.path(), "en", 8, 3 * 3600, [&](TestGame& first) {
            if (c.wear) TestGame::Rec(TestGame::S(0)->machine)->currentDurability = 0;
            if (c.bonus) ADBonusManager::instance->DoubleSpeedBtn();
            first.Run(1);
            SlotManager::instance->Save();
        });
        const std::string text = GameManager::instance->welcomeText->text;
        for (const std::string& part : c.says) EXPECT_TRUE(Has(text, part)) << text;
        for (const std::string& part : c.not_) EXPECT_FALSE(Has(text, part)) << text;
    }
}
