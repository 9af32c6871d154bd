// A new player, scripted through the console, from an empty save: takes every advert bonus as it is
// offered (the dollar bonus whenever it is back, double speed and double critical whenever they have
// run out, repair of every machine whenever one runs low), closes what pops up, and leaves the
// factory running for two simulated hours. The line must never stop. Every ten minutes the run
// prints a row of docs/economy.md.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "../ads/AdsTestKit.h"

namespace {

class NewPlayer {
  public:
    explicit NewPlayer(AdsGame& game) : game_(game) {}

    std::vector<json> Do(const std::string& line) {
        game_.out.str("");  // two hours of answers would otherwise be read again by every command
        return game_.Do(line);
    }
    nlohmann::json State() { return Do("state").at(0); }
    void Tap(const std::string& name) { Do("tap " + name); }
    // Watches an advert to its end and closes it, as a patient player does.
    void Watch() {
        Do("wait 5.1");
        if (State()["adverts"]["card"]["shown"].get<bool>()) Tap("AdvertCloseBtn");
        ++adverts;
    }
    void CloseWhatPoppedUp(const nlohmann::json& s) {
        if (s["panels"]["levelUpUI"].get<bool>()) Tap("LevelUpOkBtn");
        if (s["panels"]["infoMessageUI"].get<bool>()) Tap("InfoOkBtn");
        if (s["panels"]["adInfoCanvas"].get<bool>()) Tap("CloseBtn");
    }
    // One look at the screen: whatever is offered and useful is taken.
    void Play() {
        nlohmann::json s = State();
        CloseWhatPoppedUp(s);
        const nlohmann::json& b = s["bonuses"];
        if (!b["isAdDollar"].get<bool>()) {
            Tap("DollarBonusBtn");
            Watch();
            ++dollarBonuses;
        }
        for (auto [flag, button] :
             {std::pair{"doubleSpeed", "SpeedBonusBtn"}, {"doubleCrt", "CriticalBonusBtn"}}) {
            if (b[flag].get<bool>()) continue;
            CloseWhatPoppedUp(State());
            Tap(button);
            Tap("AdInfoAdBtn");
            Watch();
        }
        int lowest = 1 << 30;
        for (const auto& slot : s["slots"])
            if (slot["machine"].is_object())
                lowest = std::min(lowest, slot["machine"]["currentDurability"].get<int>());
        lowestSeen = std::min(lowestSeen, lowest);
        if (lowest <= 50) {
            CloseWhatPoppedUp(State());
            Tap("RepairBonusBtn");
            Tap("AdInfoAdBtn");
            Watch();
            ++repairs;
        }
        CloseWhatPoppedUp(State());
    }

    int adverts = 0, dollarBonuses = 0, repairs = 0;
    int lowestSeen = 1 << 30;

  private:
    AdsGame& game_;
};

TEST(NewPlayer, TakingEveryBonusKeepsTheLineRunningForTwoHours) {
    TestFolder dir(TestFolder::Medium::Memory);  // two hours rewrite the save files some 20,000 times
    AdsGame game(dir.path(), "en");
    ASSERT_TRUE(game.StartPlaying());
    NewPlayer player(game);
    std::printf(
        "| minute | level | dollars | line sales | line dollars | bonus dollars | repairs | adverts |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    long long lastSales = 0, lastLine = 0;
    double lastBonus = 0;
    for (int minute = 10; minute <= 120; minute += 10) {
        const double until = game.engine.time() + 600;
        while (game.engine.time() < until) {
            player.Play();
            game.Run(10);
        }
        const nlohmann::json s = player.State();
        const long long sales = s["sales"]["totals"]["count"].get<long long>();
        const long long line = s["sales"]["totals"]["dollars"].get<long long>();
        const double bonus = AdsGame::BesidesSales() - 300;  // the new game's 300 dollars
        std::printf("| %d | %.0f | %.0f | %lld | %lld | %.0f | %d | %d |\n", minute,
                    s["player"]["level"].get<double>(), s["player"]["dollar"].get<double>(),
                    sales - lastSales, line - lastLine, bonus - lastBonus, player.repairs, player.adverts);
        EXPECT_GT(sales - lastSales, 100) << "the line sold too little by minute " << minute;
        lastSales = sales;
        lastLine = line;
        lastBonus = bonus;
    }
    EXPECT_GT(player.lowestSeen, 0) << "no machine ever wore out";
    EXPECT_GE(player.dollarBonuses, 20);
    EXPECT_GE(player.repairs, 2);
}

}  // namespace
