// Eight hours of a player's life with the game, scripted through the console from an empty save and
// tapping only what the screen shows: every advert bonus as it is offered (as the new player does),
// a machine box from the gacha whenever the dollars allow it, the next floor when it is cheap beside
// the balance, three ovens from the dollar store and their merge once the dollars cover it, a winter
// theme as soon as the gold does, and the goals' cards closed as they come. The player leaves twice
// for an hour and collects the offline offer with its advert on return. Every 20 minutes of play
// the run prints a row of docs/economy.md ("Eight hours"). About five minutes here, so it is left out
// of the suite and run by hand:
//   build/tests/test_e2e --gtest_also_run_disabled_tests --gtest_filter='LongPlay.*'
// LONG_PLAY_MINUTES shortens the run; LONG_PLAY_DEBUG prints the panels up after every minute.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "../ads/AdsTestKit.h"

namespace {

const int kMinutes = std::getenv("LONG_PLAY_MINUTES") ? std::atoi(std::getenv("LONG_PLAY_MINUTES")) : 500;
constexpr int kAwaySeconds = 3600;
constexpr int kReturns[] = {160, 330};  // the minutes of play after which the player leaves

class Player {
  public:
    explicit Player(const std::filesystem::path& dir) : dir_(dir) { Begin(); }

    // Quits the game, lets the wall clock run while away, and starts it again.
    void LeaveAndReturn() {
        Do("pause");
        Do("quit");
        game_.reset();
        wall_ += kAwaySeconds;
        Begin();
        const nlohmann::json s = State();
        if (s["panels"]["offlineRevenueUi"].get<bool>()) {
            Tap("AdRevenueBtn");
            Watch();
        }
    }

    void Run(double seconds) {
        game_->Run(seconds);
        wall_ += int64_t(seconds);
        game_->clock->Set(wall_);
    }
    AdsGame& game() { return *game_; }

    std::vector<nlohmann::json> Do(const std::string& line) {
        game_->out.str("");  // eight hours of answers would otherwise be read again by every command
        return game_->Do(line);
    }
    nlohmann::json State() { return Do("state").at(0); }
    void Tap(const std::string& name) { Do("tap " + name + "\nwait 0.3"); }
    void Watch() {
        Do("wait 5.1");
        if (State()["adverts"]["card"]["shown"].get<bool>()) Tap("AdvertCloseBtn");
    }
    void CloseWhatPoppedUp() {
        for (int i = 0; i < 6; ++i) {
            const nlohmann::json s = State();
            const nlohmann::json& p = s["panels"];
            auto shown = [&p](const char* name) { return p.contains(name) && p[name].get<bool>(); };
            const bool card = s.contains("goals") && s["goals"]["cardShown"].get<bool>();
            if (shown("infoMessageUI")) {
                Tap("InfoOkBtn");
            } else if (shown("levelUpUI")) {
                Tap("LevelUpOkBtn");
            } else if (card) {
                // The card of a goal reached opens the book: collect, and close it.
                Tap("GoalCardBtn");
                CollectGoals();
            } else if (shown("adInfoCanvas")) {
                Tap("CloseBtn");
            } else {
                return;
            }
        }
    }
    void CollectGoals() {
        Tap("GoalCollectAllBtn");
        if (State()["panels"]["infoMessageUI"].get<bool>()) Tap("InfoOkBtn");
        Tap("GoalBookCloseBtn");
    }

    // One look at the screen every ten seconds: the bonuses, as the new player takes them.
    void TakeBonuses() {
        CloseWhatPoppedUp();
        nlohmann::json s = State();
        const nlohmann::json& b = s["bonuses"];
        if (!b["isAdDollar"].get<bool>()) {
            Tap("DollarBonusBtn");
            Watch();
        }
        for (auto [flag, button] :
             {std::pair{"doubleSpeed", "SpeedBonusBtn"}, {"doubleCrt", "CriticalBonusBtn"}}) {
            if (b[flag].get<bool>()) continue;
            CloseWhatPoppedUp();
            Tap(button);
            Tap("AdInfoAdBtn");
            Watch();
        }
        int lowest = 1 << 30;
        for (const auto& slot : s["slots"])
            if (slot["machine"].is_object())
                lowest = std::min(lowest, slot["machine"]["currentDurability"].get<int>());
        if (lowest <= 50) {
            CloseWhatPoppedUp();
            Tap("RepairBonusBtn");
            Tap("AdInfoAdBtn");
            Watch();
        }
        CloseWhatPoppedUp();
    }

    // One look at the shops every minute: what the player can afford and wants.
    void Shop() {
        CloseWhatPoppedUp();
        // Goals reached while a panel was up wait on the book's button.
        if (const nlohmann::json s = State(); s.contains("goals") && s["goals"]["toCollect"].get<int>() > 0) {
            Tap("GoalBookBtn");
            CollectGoals();
        }
        PlayerManager& p = TestGame::Player();
        InventoryManager& inv = TestGame::Inv();
        if (p.gold >= 50 && !boughtTheme) {
            const double before = p.gold;
            Tap("FloorsBtn");
            Tap("ThemesBtn");
            Tap("BuySnowNightBtn");
            CloseWhatPoppedUp();
            Tap("ThemeCloseBtn");
            Tap("CloseBtn");
            if (p.gold < before) boughtTheme = true;
        }
        CloseWhatPoppedUp();
        // A machine box when the price is small beside the balance and there is room for it.
        const double box = 35.0 * p.level;
        if (p.dollar >= 4 * box && int(inv.items.size()) < inv.maxSpace) {
            Tap("GachaBtn");
            Tap("MachineBoxDollarBtn");
            Tap("SelectBtn0");
            Tap("ResultOkBtn");
            Tap("BoxCloseBtn");
            Tap("GachaCloseBtn");
            ++boxes;
        }
        CloseWhatPoppedUp();
        // Three ovens to merge once the merge is a fifth of the balance at most.
        int stored = 0;
        for (GameObject* o : inv.items)
            if (o->name == "1_Oven_Black" && !TestGame::Rec(o)->isEquip) ++stored;
        if (stored < 3 && p.dollar >= 5 * 5150) {
            Tap("ShopBtn");
            for (; stored < 3; ++stored) {
                Tap("StoreBuy_1_Oven_Black");
                CloseWhatPoppedUp();
            }
            Tap("StoreCloseBtn");
        }
        CloseWhatPoppedUp();
        const size_t before = inv.items.size();
        Tap("InventoryBtn");
        Tap("MergeBtn");
        Tap("MergeConfirmBtn");
        CloseWhatPoppedUp();
        Tap("MergeCloseBtn");
        Tap("CloseBtn");
        if (inv.items.size() + 2 == before) ++merges;
        CloseWhatPoppedUp();
    }

    bool boughtTheme = false;
    int boxes = 0, merges = 0;

  private:
    void Begin() {
        game_ = std::make_unique<AdsGame>(dir_, "en");
        game_->clock->Set(wall_);
        EXPECT_TRUE(game_->StartPlaying());
    }

    std::filesystem::path dir_;
    std::unique_ptr<AdsGame> game_;
    int64_t wall_ = TestGame::kStart;
};

TEST(LongPlay, DISABLED_EightHoursOfPlayBuyAThemeWithGoalGoldAndMergeMachines) {
    TestFolder dir(TestFolder::Medium::Memory);
    Player player(dir.path());
    std::printf("| minute | level | dollars | gold | goals done | boxes | merges | theme |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int returns = 0;
    for (int minute = 1; minute <= kMinutes; ++minute) {
        for (int i = 0; i < 6; ++i) {
            player.TakeBonuses();
            player.Run(10);
        }
        player.Shop();
        if (std::getenv("LONG_PLAY_DEBUG")) {
            const nlohmann::json st = player.State();
            std::string up;
            for (auto& [k, v] : st["panels"].items())
                if (v.get<bool>()) up += k + " ";
            std::printf("%d: %s dollars %.0f level %.0f items %zu\n", minute, up.c_str(),
                        st["player"]["dollar"].get<double>(), st["player"]["level"].get<double>(),
                        TestGame::Inv().items.size());
        }
        if (minute % 20 == 0 || minute == kMinutes) {
            const nlohmann::json s = player.State();
            const int done = s.contains("goals") ? s["goals"]["done"].get<int>() : 0;  // collected
            std::printf("| %d | %.0f | %.0f | %.0f | %d | %d | %d | %s |\n", minute,
                        s["player"]["level"].get<double>(), s["player"]["dollar"].get<double>(),
                        s["player"]["gold"].get<double>(), done, player.boxes, player.merges,
                        player.boughtTheme ? "yes" : "no");
            std::fflush(stdout);
        }
        if (returns < 2 && minute == kReturns[returns]) {
            player.LeaveAndReturn();
            ++returns;
        }
    }
    EXPECT_TRUE(player.boughtTheme) << "the goals' gold never bought a theme in eight hours";
    EXPECT_GE(player.merges, 2);
}

}  // namespace
