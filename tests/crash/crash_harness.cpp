// Kills the real game with SIGKILL at random moments while it saves as fast as it can, then starts
// it again on what the kill left. After every kill: each save file reads as it is (a kill leaves
// the old or the new file, never a torn one, so no backup is needed), nothing the killed run said
// it had saved is lost, the key-value store keeps its values, and the restarted game comes up (it
// exits 0, its first answer is what the files hold, and it has nothing to tell).
// BAKEWORKS_CRASH_KILLS sets the number of kills (default: a short run).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "CrashKit.h"
#include "TestGame.h"
#include "core/PlayerManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "save/SaveRecovery.h"
#include "save/SaveUnit.h"

namespace fs = std::filesystem;
using namespace crash;

namespace {
int KillCount() {
    const char* v = std::getenv("BAKEWORKS_CRASH_KILLS");
    return v && *v ? std::max(1, std::atoi(v)) : 40;
}

// What the game keeps in the key-value store, and a script line that changes it. Once a kill has
// found a value in the store, every later kill must find it again, of the same kind: a value that
// goes missing is lost. A feature that keeps a value there adds its row.
struct StoreValue {
    const char* key;
    bool integer;      // else a text
    const char* line;  // a script line that changes it; "" when leaving the game ("pause") writes it
};
const StoreValue kStoreValues[] = {
    {"SaveLastTime", false, ""},
    // Beside it, the offline-time rules' mark, long time away, shift and notice (core/LastTime.h).
    {"SaveLastTimeMark", false, ""},
    {"SaveLastTimeLongAway", false, ""},
    {"SaveLastTimeShift", false, ""},
    {"SaveLastTimeBehindTold", true, ""},
    {"BatterySaver", true, "call GameSettings.ToggleBatterySaver"},
    // The sales stand's stock (a new game's level stocks the Baguette family).
    {"baguetteNum", true, "call SalesStandManager.BaguetteIncrease"},
    {"chocoBaguetteNum", true, "call SalesStandManager.ChocoBaguetteIncrease"},
    {"creamBaguetteNum", true, "call SalesStandManager.CreamBaguetteIncrease"},
    {"strawBerryBaguetteNum", true, "call SalesStandManager.StrawBerryBaguetteIncrease"},
    {"ReducedMotion", true, "call GameSettings.ToggleReducedMotion"},
    {"MachineStatus", true, "call GameSettings.ToggleMachineStatus"},
    {"ReducedHints", true, "call GameSettings.ToggleReducedHints"},
};

// One round of saves touching every file and the key-value store. After the player's save the run
// says what it saved: those dollars are on the disk (or in the file replacing it) when it says so.
void WriteStressScript(const fs::path& path, int rounds) {
    std::ofstream s(path);
    s << "wait 8\n";  // past the loading tip, the chooser and the loading routine
    for (int i = 0; i < rounds; ++i) {
        s << "call PlayerManager.SetDollar 1\n"
             "get PlayerManager.dollar\n"
             "call PlayerManager.SetNextExp 1\n"
             "call SlotManager.Save\n"
             "call InventoryManager.Save\n"
             "call BuildingManager.Save\n"
             "call SoundManager.SetEnvSound\n"
             "call Tutorial.Save\n";
        for (const StoreValue& v : kStoreValues)
            if (*v.line) s << v.line << "\n";
        s << "pause\n"  // the store is written out when the game is left
             "resume\n"
             "frames 1\n";
    }
}

// The restart: up to the end of the loading routine (before the line's first sale), then what the
// game holds.
const char kRestartScript[] = "wait 5\nget PlayerManager.dollar\nstate\nquit\n";

// The dollars the killed run last said it had saved.
std::optional<double> LastSavedDollars(const fs::path& answers) {
    std::optional<double> last;
    for (const json& a : Answers(answers))
        if (a.contains("PlayerManager.dollar")) last = a["PlayerManager.dollar"].get<double>();
    return last;
}

// Waits, up to a minute, until the run has said it saved.
bool WaitForSavedDollars(const fs::path& answers) {
    for (int i = 0; i < 6000; ++i) {
        if (LastSavedDollars(answers)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Store values missing or of the wrong kind, of those seen after earlier kills; notes new ones.
int LostStoreValues(const KeyValueStore& kv, std::set<std::string>& seen, std::string& why) {
    int lost = 0;
    for (const StoreValue& v : kStoreValues) {
        const bool there = v.integer ? kv.GetInt(v.key, -1) != -1 || kv.GetInt(v.key, -2) != -2
                                     : kv.GetString(v.key, "\x01") != "\x01";
        if (there) {
            seen.insert(v.key);
        } else if (seen.count(v.key)) {
            ++lost;
            why += std::string(v.key) + (kv.HasKey(v.key) ? " changed kind; " : " missing; ");
        }
    }
    return lost;
}

int Failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// Opens the store on `dir` as a start does, which finishes a change of several files that the kill
// cut short; whether there was one.
bool SettleAsAStartDoes(const fs::path& dir) {
    bool unfinished = false;
    {
        KeyValueStore kv;
        EXPECT_TRUE(kv.Open(dir).ok);
        unfinished = kv.HasKey(kPendingFilesKey);
    }
    const std::string was = Paths::SaveFolder();
    Paths::SetSaveFolder(dir.string());
    Prefs();
    ClosePrefs();
    Paths::SetSaveFolder(was);
    return unfinished;
}

// The file as the kill left it: it reads by itself, or was never written.
template <class R>
ReadResult<R> AsLeft(const fs::path& file, ReadResult<R> (*read)(const fs::path&)) {
    ReadResult<R> r = read(file);
    EXPECT_TRUE(r.ok() || (r.status == ReadStatus::Missing && !FileExists(BackupPath(file))))
        << file.filename().string() << ": " << r.message;
    return r;
}
}  // namespace

TEST(CrashConsistency, EveryKillLeavesAGameThatComesUpWithEverythingItSaved) {
    const int kills = KillCount();
    TestFolder folder;
    const fs::path dir = folder.path();
    SeeTutorial(dir);  // so that the play scene (and all of its savers) comes up
    // The scripts and answers live beside the save folder, not in it.
    TestFolder scratch;
    const fs::path stress = scratch / "stress.txt", restart = scratch / "restart.txt";
    const fs::path stressAnswers = scratch / "stress.out", restartAnswers = scratch / "restart.out";
    WriteStressScript(stress, 4000);
    WriteText(restart, kRestartScript);

    std::mt19937 rng(12345);
    // Every other kill falls anywhere from start-up on; the rest within the saving rounds, however
    // long start-up takes on this machine (under the sanitizers, several times longer).
    std::uniform_int_distribution<int> anyTime(30, 400), inRounds(0, 150);
    int restartsUp = 0, lost = 0, saidSaved = 0;
    double known = 0;  // dollars the game is known to hold: none may be lost
    std::set<std::string> seenInStore;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const int failures = Failures();
        pid_t pid = StartGame(dir, stress, stressAnswers, k);
        ASSERT_GT(pid, 0);
        const bool duringRounds = k % 2 == 1;
        if (duringRounds) {
            EXPECT_TRUE(WaitForSavedDollars(stressAnswers)) << "the run never came to its saving rounds";
        }
        ASSERT_NO_FATAL_FAILURE(KillAfter(pid, duringRounds ? inRounds(rng) : anyTime(rng)));

        // The files as the kill left them.
        auto player = AsLeft(dir / "Player.xml", ReadPlayerData);
        auto board = AsLeft(dir / "Slot.xml", ReadSlotData);
        auto inv = AsLeft(dir / "Inventory.xml", ReadInventoryData);
        AsLeft(dir / "Building.xml", ReadBuildingData);
        AsLeft(dir / "Setting.xml", ReadSoundData);
        auto tutorial = AsLeft(dir / "Tutorial.xml", ReadTutorialData);
        ASSERT_EQ(tutorial.records.size(), 1u);
        EXPECT_TRUE(tutorial.records[0].isCheck);
        // Nothing the run said it had saved is lost.
        if (std::optional<double> said = LastSavedDollars(stressAnswers)) {
            known = std::max(known, *said);
            ++saidSaved;
        }
        // A kill during start-up may come before the first save (a loaded machine, the sanitizers'
        // build): then there is no player file yet, and nothing may have been saved before.
        const bool playerSaved = player.status != ReadStatus::Missing;
        if (playerSaved) {
            ASSERT_EQ(player.records.size(), 1u);
            EXPECT_GE(player.records[0].dollar, known);
        } else {
            EXPECT_EQ(known, 0) << "the player file went missing after it had been saved";
        }
        const double fileDollars = playerSaved ? player.records[0].dollar : PlayerManager::kNewGameDollars;
        // Nothing owned is lost: the ten starting machines and rails stay placed, each where the
        // board says.
        if (inv.ok()) {
            ASSERT_EQ(inv.records.size(), 10u);
            for (const InventoryData& item : inv.records) {
                ASSERT_TRUE(item.isEquip) << item.itemName.value_or("?");
                ASSERT_TRUE(board.ok());
                ASSERT_LT(size_t(item.equipSlotNumber), board.records.size());
                const SlotData& cell = board.records[size_t(item.equipSlotNumber)];
                EXPECT_TRUE(cell.railName == item.itemName || cell.machineName == item.itemName)
                    << *item.itemName << " is not on slot " << item.equipSlotNumber;
            }
        }
        {
            KeyValueStore kv;
            ASSERT_TRUE(kv.Open(dir).ok);
            ASSERT_TRUE(kv.OpenMessage().empty()) << kv.OpenMessage();
            std::string missing;
            lost += LostStoreValues(kv, seenInStore, missing);
            EXPECT_TRUE(missing.empty()) << missing;
        }

        // The game comes up again on what the kill left, holding what the files hold.
        const int status = WaitForExit(StartGame(dir, restart, restartAnswers, k));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the restarted game: " << HowItEnded(status) << "; it said: " << ReadText(restartAnswers);
        const std::vector<json> answers = Answers(restartAnswers);
        ASSERT_EQ(answers.size(), 2u) << ReadText(restartAnswers);
        EXPECT_EQ(answers[0], (json{{"PlayerManager.dollar", fileDollars}}));
        EXPECT_EQ(answers[1].value("scene", ""), "InGame");
        EXPECT_EQ(answers[1]["info"], (json{{"shown", false}, {"text", ""}})) << "told something at start-up";
        if (playerSaved) known = std::max(known, player.records[0].dollar);
        restartsUp += Failures() == failures;
    }
    // Files after the run are the game's own, not damaged copies the game moved aside.
    int damaged = 0;
    for (const std::string& name : folder.Names()) damaged += name.find(".damaged-") != std::string::npos;
    std::cout << "[crash] kills=" << kills << " restarts-up=" << restartsUp
              << " runs-that-said-saved=" << saidSaved << " dollars-kept=" << known
              << " damaged-files-set-aside=" << damaged << " store-values-lost=" << lost
              << " store-values-seen=" << seenInStore.size() << std::endl;
    EXPECT_GE(saidSaved, kills / 2);
    EXPECT_GT(known, 300) << "no saved dollar came through";
    EXPECT_EQ(damaged, 0) << "a kill left a file the game could not read";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(seenInStore.size(), std::size(kStoreValues)) << "a store value was never written";
}

// Purchases in a row, killed at random: once what the kill left is settled (as a start settles it,
// before anything reads the files), the player file is charged for exactly the purchases whose items
// the inventory file holds.
namespace {
// One round of purchases at level 1, in a fixed order with fixed prices (dollars, gold): the
// dollar store, the single draw in dollars and in gold, the gold three-box draw (charged with its
// free box) and its second box for gold.
const std::pair<double, double> kRound[] = {{50, 0}, {50, 0}, {0, 25}, {0, 25}, {0, 5}};

void WritePurchaseScript(const fs::path& path, int rounds) {
    std::ofstream s(path);
    s << "wait 8\nget PlayerManager.dollar\n";  // the line the kill's delay counts from
    for (int i = 0; i < rounds; ++i) {
        s << "call StoreManager.BuyItem \"1_Rail\"\n"
             "call GachaManager.NormalMachineGachaBtn\n"
             "call GachaManager.GoldRailGachaBtn\n"
             "call GachaManager.OpenGachaBG_UI 1\n"
             "frames 2\n"  // the player picks a box: paid, nothing delivered yet
             "call GachaManager.SelectBtn 0\n"
             "call GachaManager.GoldBarBtn 1\n"
             "call GachaManager.CloseGachaBG_UI\n"
             "call UIManager.CloseGachaResultUI\n"
             "frames 12\n";  // the box panel's closing motion
    }
}
}  // namespace

TEST(CrashConsistency, AKilledPurchaseNeverTakesMoneyWithoutTheItem) {
    const int kills = std::max(10, KillCount() / 2);
    TestFolder folder;
    const fs::path dir = folder.path();
    constexpr double kDollars = 1e9, kGold = 1e8;
    // A stored starting inventory on an empty board: nothing sells, so only purchases move money.
    SeeTutorial(dir);
    ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, kDollars, kGold, 100000)}, dir / "Player.xml").ok);
    std::vector<SlotData> slots;
    for (int i = 0; i < 5; ++i) slots.emplace_back(i, std::nullopt, std::nullopt, false, 0, std::nullopt);
    ASSERT_TRUE(WriteSlotData(slots, dir / "Slot.xml").ok);
    std::vector<InventoryData> items;
    for (int i = 0; i < 10; ++i) items.emplace_back(i, i < 5 ? "1_Rail" : "1_Chicken", 500, false, 999);
    ASSERT_TRUE(WriteInventoryData(items, dir / "Inventory.xml").ok);
    TestFolder scratch;
    const fs::path script = scratch / "purchases.txt", answers = scratch / "purchases.out";
    WritePurchaseScript(script, 2000);

    std::mt19937 rng(777);
    // Counted from the run's first line, so a slow start (a loaded machine, the sanitizers) does not
    // take the purchases' time.
    std::uniform_int_distribution<int> delayMs(0, 360);
    // Each run starts its rounds afresh from what the last kill left on the disk.
    int bought = 0, leftUnfinished = 0, total = 0;
    double paidDollars = 0, paidGold = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        // The inventory keeps at most 2,000 records: a long run starts again from the ten items.
        if (bought > 1500) {
            ASSERT_TRUE(WriteInventoryData(items, dir / "Inventory.xml").ok);
            total += bought;
            bought = 0;
        }
        pid_t pid = StartGame(dir, script, answers, k);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitForLines(pid, answers)) << ReadText(answers);
        ASSERT_NO_FATAL_FAILURE(KillAfter(pid, delayMs(rng)));
        leftUnfinished += SettleAsAStartDoes(dir);
        auto player = AsLeft(dir / "Player.xml", ReadPlayerData);
        auto inv = AsLeft(dir / "Inventory.xml", ReadInventoryData);
        ASSERT_TRUE(player.ok() && inv.ok());
        const double dollars = kDollars - player.records.back().dollar - paidDollars;
        const double gold = kGold - player.records.back().gold - paidGold;
        const int delivered = int(inv.records.size()) - 10 - bought;
        // How many of this run's purchases the player file paid for: the prefix with those totals.
        int charged = -1;
        double d = 0, g = 0;
        for (int j = 0; j <= delivered + 1 && charged < 0; ++j) {
            if (d == dollars && g == gold) charged = j;
            d += kRound[size_t(j) % std::size(kRound)].first;
            g += kRound[size_t(j) % std::size(kRound)].second;
        }
        ASSERT_GE(charged, 0) << "$" << dollars << " and " << gold << " gold taken for " << delivered
                              << " items";
        EXPECT_EQ(charged, delivered)
            << (charged > delivered ? "money taken without the item" : "an item not paid for");
        bought += delivered;
        paidDollars += dollars;
        paidGold += gold;
    }
    std::cout << "[crash] purchase kills=" << kills << " items-bought=" << total + bought
              << " kills-that-left-a-purchase-to-finish=" << leftUnfinished << std::endl;
    EXPECT_GT(total + bought, 0) << "no purchase was made before the kills";
}

// Customers buy from the stand as fast as the game can sell: each purchase moves 1 Baguette out of
// the stock (the key-value store) and 2 dollars into the player file. Kills at random moments must
// never keep one without the other: at the next start dollars + 2 × stock is what it was.
TEST(CrashConsistency, AStandPurchaseKeepsThePaymentAndTheSoldStockTogether) {
    const int kills = std::max(10, KillCount() / 2);
    TestFolder folder;
    const fs::path dir = folder.path();
    // A player with no line (nothing else pays) and a large stock.
    SeeTutorial(dir);
    ASSERT_TRUE(WriteInventoryData({}, dir / "Inventory.xml").ok);
    ASSERT_TRUE(WriteSlotData({}, dir / "Slot.xml").ok);
    constexpr int kStock = 100000;
    {
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir).ok);
        kv.SetInt("baguetteNum", kStock);
    }
    TestFolder scratch;
    const fs::path buy = scratch / "buy.txt", check = scratch / "check.txt";
    const fs::path buyAnswers = scratch / "buy.out", checkAnswers = scratch / "check.out";
    {
        std::ofstream s(buy);
        s << "wait 8\nget PlayerManager.dollar\n";  // the line the kill's delay counts from
        for (int i = 0; i < 20000; ++i)
            s << "set SalesStandManager.salesObj1 true\n"
                 "set SalesStandManager.reqBreadName1 \"Baguette\"\n"
                 "set SalesStandManager.reqNum1 1\n"
                 "call SalesStandManager.ClickSales1\n";
    }
    WriteText(check, "wait 5\nget PlayerManager.dollar\nget SalesStandManager.baguetteNum\nquit\n");
    const double invariant = 300 + 2.0 * kStock;
    std::mt19937 rng(777);
    std::uniform_int_distribution<int> delayMs(0, 440);  // from the run's first line
    double lastDollar = 300;
    int sold = 0, leftPending = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        pid_t pid = StartGame(dir, buy, buyAnswers, k);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitForLines(pid, buyAnswers)) << ReadText(buyAnswers);
        KillAndReap(pid, delayMs(rng));
        {
            KeyValueStore kv;  // what the kill left, before the next start settles it
            ASSERT_TRUE(kv.Open(dir).ok);
            leftPending += kv.HasKey(kPendingFilesKey);
        }
        const int status = WaitForExit(StartGame(dir, check, checkAnswers, 1000 + k));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << HowItEnded(status);
        const std::vector<json> answers = Answers(checkAnswers);
        ASSERT_EQ(answers.size(), 2u) << ReadText(checkAnswers);
        const double dollar = answers[0]["PlayerManager.dollar"].get<double>();
        const double stock = answers[1]["SalesStandManager.baguetteNum"].get<double>();
        EXPECT_EQ(dollar + 2 * stock, invariant) << dollar << " dollars, " << stock << " breads in stock";
        EXPECT_GE(dollar, lastDollar) << "a kill took back a payment";
        lastDollar = dollar;
        sold = int((dollar - 300) / 2);
    }
    std::cout << "[crash] stand purchases: kills=" << kills << " sold=" << sold
              << " left-a-sale-to-finish=" << leftPending << std::endl;
    EXPECT_GT(sold, 0) << "no purchase happened before the kills";
}
