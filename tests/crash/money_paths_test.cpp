// Every path where money moves, killed with SIGKILL at random moments inside it. Each kill starts
// from the same save folder, lets the real game come to the path, and kills it somewhere between
// the path's first step and the end of the run; then the real game starts on what the kill left.
// What it holds then must be one of two states, taken from two runs that were not killed: the
// folder as it was before the path (plain "neither") or after it ("paid and delivered"). Anything
// else is money or an item lost or doubled, or a payment that the next start would make again.
// BAKEWORKS_CRASH_KILLS / 8 sets the tries per path (default: a short run; scripts/crash.sh: the full
// one).
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>

#include "CrashKit.h"
#include "TestGame.h"
#include "platform/KeyValueStore.h"
#include "save/SaveArchive.h"
#include "save/SaveFiles.h"
#include "save/SaveFormat.h"
#include "save/SaveUnit.h"

namespace fs = std::filesystem;
using namespace crash;

namespace {
int KillsPerPath() {
    const char* v = std::getenv("BAKEWORKS_CRASH_KILLS");
    return v && *v ? std::max(1, std::atoi(v) / 8) : 12;
}

// The wall clock of every run (it stands still); the last leave is then, or an hour before it for
// the offline paths, whose offer the restarted game must make again exactly when it was not paid.
const char kClock[] = "2026-06-01 12:00:00";
const char kLeftNow[] = "2026-06-01T12:00:00Z";
const char kLeftAnHourAgo[] = "2026-06-01T11:00:00Z";

struct MoneyPath {
    const char* name;
    // What the player does, after the run says it is about to: one or two steps, each a purchase
    // (or payment) of its own, so a kill may also leave the first one done.
    std::vector<const char*> steps;
    bool offline = false;
    // The paths of the saves the player holds: a snapshot is judged by the ring it leaves; a
    // restore needs another save in the ring, an import one in a file ("@BASE@/import.bwsave").
    enum class Copy { None, Ring, InRing, ImportFile } copy = Copy::None;
};

// Slot 0 holds a worn kneader on a rail, slot 1 a worn oven; a kneader without ingredients and an
// oven without dough stand still, so nothing but the path moves money. The secret shop is opened by hand (it
// opens after a wait).
const MoneyPath kPaths[] = {
    {"theme", {"call BuildingManager.BuySnowCityNight\n"}},
    {"floor", {"call BuildingManager.CreateFloor\n"}},
    {"offline", {"call GameManager.OnClickRevenue\n"}, true},
    {"offline_with_advert", {"call GameManager.OnClickAdRevenue\n"}, true},
    {"repair", {"tap slot 0\ncall UIManager.OpenRepairUI\ncall UIManager.RepairMachineBtn\n"}},
    // Both worn machines of the first floor, for their summed cost.
    {"repair_floor", {"tap slot 0\ncall UIManager.OpenRepairUI\ncall FloorRepairPart.RepairFloorBtn\n"}},
    {"repair_all_for_gold",
     {"call GameManager.OnClickOpenAdInfoCanvas 2\ncall GameManager.OnClickGoldReward\n"}},
    {"sell_placed", {"tap slot 0\ncall UIManager.SellMachine\n"}},
    // The sale, then its undo (the machine back on its slot, worn as it was, the dollars repaid).
    {"undo_sale", {"tap slot 0\ncall UIManager.SellMachine\n", "key ctrl+z\n"}},
    {"dollar_store", {"call StoreManager.BuyItem \"1_Rail\"\n"}},
    {"single_draw", {"call GachaManager.NormalMachineGachaBtn\n"}},
    // Paid when the boxes are filled, written to the file with the free box; then a second box.
    {"three_box",
     {"call GachaManager.OpenGachaBG_UI 1\nframes 2\ncall GachaManager.SelectBtn 0\n",
      "call GachaManager.GoldBarBtn 1\n"}},
    {"space", {"call InventoryManager.BuySpaceDollar\n"}},
    // One file each, atomic by its own replacement: killed all the same.
    {"dollar_bonus", {"call ADBonusManager.DollarBtn\n"}},
    {"speed_bonus_for_gold",
     {"call GameManager.OnClickOpenAdInfoCanvas 1\ncall GameManager.OnClickGoldReward\n"}},
    {"level_up", {"call PlayerManager.SetNextExp 100000\n"}},
    // A whole save: a snapshot into the ring, a restore of one (after its own snapshot), an import
    // (the same); each a kill leaves before or after it, the files and the store never mixed.
    {"snapshot", {"snapshot\n"}, false, MoneyPath::Copy::Ring},
    {"restore", {"restore 1\nwait 8\n"}, false, MoneyPath::Copy::InRing},
    {"import", {"import \"@BASE@/import.bwsave\"\nwait 8\n"}, false, MoneyPath::Copy::ImportFile},
    // Three stored chickens out, a grade 2 one in, the price paid and the merge counted.
    {"merge", {"call MergePanel.Merge \"1_Chicken\"\n"}},
    // A draw reaches the first draw's goal; its gold is collected in a unit of its own.
    {"goal_reward",
     {"call GachaManager.NormalMachineGachaBtn\nwait 1.5\n", "call GoalManager.Collect \"first_draw\"\n"}},
    {"secret_shop",
     {"set SecretShopManager.isBtnActive true\ncall SecretShopManager.OpenShopBtn\ncall "
      "SecretShopManager.BuyOffer 0\n",
      "call SecretShopManager.BuyOffer 0\n"}},
};

// Another save than the fixture's, in the one-file form: richer, a machine fewer, more stock.
std::string OtherSave() {
    TestFolder other;
    SeeTutorial(other.path());
    EXPECT_TRUE(WritePlayerData({PlayerData(31, 0, 1234567, 77, 100)}, other / "Player.xml").ok);
    std::vector<SlotData> slots;
    slots.emplace_back(0, "1_Rail", "1_Kneader_White", false, 90, "Dough1");
    for (int i = 1; i < 5; ++i) slots.emplace_back(i, std::nullopt, std::nullopt, false, 0, std::nullopt);
    EXPECT_TRUE(WriteSlotData(slots, other / "Slot.xml").ok);
    EXPECT_TRUE(WriteInventoryData({{0, "1_Rail", 0, true, 0}, {1, "1_Kneader_White", 90, true, 0}},
                                   other / "Inventory.xml")
                    .ok);
    EXPECT_TRUE(WriteBuildingData({BuildingData(2, 0, true, false)}, other / "Building.xml").ok);
    SaveArchive a;
    a.game = "0.1.0";
    a.saveFormat = kSaveFormatVersion;
    a.takenAt = "2026-06-01T11:00:00Z";
    a.kind = "auto";
    for (const char* f : {"Player.xml", "Slot.xml", "Inventory.xml", "Building.xml", "Tutorial.xml"})
        a.files[f] = ReadText(other / f);
    a.store["SaveLastTime"] = std::string(kLeftNow);
    a.store["baguetteNum"] = 9;
    a.store[std::string(kSaveFormatKey)] = kSaveFormatVersion;
    return EncodeArchive(a);
}

void WriteFixture(const fs::path& dir, bool offline, MoneyPath::Copy copy) {
    if (copy == MoneyPath::Copy::InRing) {
        fs::create_directories(dir / "snapshots");
        WriteText(dir / "snapshots" / "20260601-110000-auto.bwsave", OtherSave());
    }
    if (copy == MoneyPath::Copy::ImportFile) WriteText(dir / "import.bwsave", OtherSave());
    SeeTutorial(dir);
    ASSERT_TRUE(WritePlayerData({PlayerData(30, 0, 5000000, 5000, 100)}, dir / "Player.xml").ok);
    std::vector<SlotData> slots;
    slots.emplace_back(0, "1_Rail", "1_Kneader_White", false, 120, "Dough1");
    slots.emplace_back(1, "1_Rail", "1_Oven_Black", false, 200, "Baguette");
    for (int i = 2; i < 5; ++i) slots.emplace_back(i, std::nullopt, std::nullopt, false, 0, std::nullopt);
    ASSERT_TRUE(WriteSlotData(slots, dir / "Slot.xml").ok);
    ASSERT_TRUE(WriteInventoryData({{0, "1_Rail", 0, true, 0},
                                    {1, "1_Kneader_White", 120, true, 0},
                                    {2, "1_Chicken", 500, false, 999},
                                    {3, "1_Rail", 0, false, 999},
                                    {4, "1_Rail", 0, true, 1},
                                    {5, "1_Oven_Black", 200, true, 1},
                                    {6, "1_Chicken", 300, false, 999},
                                    {7, "1_Chicken", 20, false, 999}},
                                   dir / "Inventory.xml")
                    .ok);
    ASSERT_TRUE(WriteBuildingData({BuildingData(2, 0, false, false)}, dir / "Building.xml").ok);
    KeyValueStore kv;
    ASSERT_TRUE(kv.Open(dir).ok);
    kv.SetString("SaveLastTime", offline ? kLeftAnHourAgo : kLeftNow);
    kv.SetInt("baguetteNum", 4);
}

// Everything the save folder holds that the game reads back, but the stamps of the last leave
// and the history of play; `offer`, for the offline paths: the restarted game offered earnings.
json Snapshot(const fs::path& dir, std::optional<bool> offer, bool ring) {
    json s;
    std::error_code ec;
    std::set<std::string> snapshots;  // a snapshot's path: those that read
    for (const auto& e : fs::directory_iterator(dir / "snapshots", ec))
        if (ring && e.path().extension() == ".bwsave")
            snapshots.insert(e.path().filename().string() +
                             (ReadArchiveFile(e.path()).ok() ? "" : " damaged"));
    if (ring) s["ring"] = snapshots;
    auto player = ReadPlayerData(dir / "Player.xml");
    for (const PlayerData& p : player.records)
        s["player"].push_back({p.level, p.currentExp, p.dollar, p.gold, p.maxSpace});
    for (const SlotData& d : ReadSlotData(dir / "Slot.xml").records)
        s["board"].push_back({d.slotNumber, d.railName.value_or("-"), d.machineName.value_or("-"),
                              d.leftCheck, d.currentDurability, d.productionItemName.value_or("-")});
    for (const InventoryData& d : ReadInventoryData(dir / "Inventory.xml").records)
        s["inventory"].push_back(
            {d.itemName.value_or("-"), d.currentDurability, d.isEquip, d.equipSlotNumber});
    for (const BuildingData& d : ReadBuildingData(dir / "Building.xml").records)
        s["building"].push_back({d.currentFloor, d.themeNum, d.hasSnowCityNight, d.hasSnowCityDay});
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dir / "bakeworks.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs ORDER BY key", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // Every start writes the stamps, and every minute played (a start's few frames too)
            // writes the history and the play time: neither is part of a money path.
            if (key.rfind("SaveLastTime", 0) != 0 && key.rfind("History.", 0) != 0 && key != "PlayTime" &&
                key != "TimeAway")
                s["store"][key] = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    if (offer) s["offer"] = *offer;
    return s;
}

class MoneyPathKills : public testing::TestWithParam<MoneyPath> {
  protected:
    // The run: to the path, a line saying it comes next, its first `steps` steps, a line saying they
    // are done, a few frames, the end.
    std::string Script(const MoneyPath& path, size_t steps) const {
        std::string s = "wait 8\nget PlayerManager.dollar\n";
        for (size_t i = 0; i < steps; ++i) {
            std::string step = path.steps[i];
            if (auto at = step.find("@BASE@"); at != std::string::npos)
                step.replace(at, 6, base_.path().string());
            s += step;
        }
        return s + "get PlayerManager.dollar\nframes 3\nquit\n";
    }

    // The game started again on `dir`, then what the folder holds.
    json Restarted(const fs::path& dir) {
        const fs::path answers = scratch_ / "restart.out";
        const int status =
            WaitForExit(StartGame(dir, restartScript_, answers, 1, {"--clock", kClock, "--lang", "en"}));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the restarted game: " << HowItEnded(status) << "; it said: " << ReadText(answers);
        const std::vector<json> said = Answers(answers);
        const bool offer = !said.empty() && said[0].value("GameManager.offerOpen", false);
        return Snapshot(dir, GetParam().offline ? std::optional(offer) : std::nullopt,
                        GetParam().copy == MoneyPath::Copy::Ring);
    }

    void SetUp() override {
        WriteFixture(base_.path(), GetParam().offline, GetParam().copy);
        WriteText(restartScript_, "wait 5\nget GameManager.offerOpen\nquit\n");
    }

    // A fresh copy of the fixture.
    void CopyBase(const fs::path& to) {
        fs::copy(base_.path(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    TestFolder base_, scratch_;
    const fs::path restartScript_ = scratch_ / "restart.txt";
};

}  // namespace

TEST_P(MoneyPathKills, APathKilledAnywhereIsPaidAndDeliveredOrNeither) {
    const MoneyPath& path = GetParam();
    setenv("TZ", "UTC", 1);
    const fs::path script = scratch_ / "run.txt", answers = scratch_ / "run.out";
    const std::vector<std::string> args = {"--clock", kClock, "--lang", "en"};

    // The states a kill may leave: the folder as it is, and as runs that were not killed left it after
    // each step.
    std::vector<json> states;
    {
        TestFolder run;
        CopyBase(run.path());
        states.push_back(Restarted(run.path()));
    }
    long took = 0;  // microseconds from the line before the path to the line after it
    for (size_t steps = 1; steps <= path.steps.size(); ++steps) {
        TestFolder run;
        CopyBase(run.path());
        WriteText(script, Script(path, steps));
        const pid_t pid = StartGame(run.path(), script, answers, 7, args);
        ASSERT_TRUE(WaitForLines(pid, answers)) << ReadText(answers);
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(WaitForLines(pid, answers, 2)) << ReadText(answers);
        took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
                   .count();
        const int status = WaitForExit(pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << HowItEnded(status) << ReadText(answers);
        states.push_back(Restarted(run.path()));
        ASSERT_NE(states[steps - 1], states[steps])
            << "step " << steps << " changed nothing: " << states[steps].dump();
    }

    // Kills from 20 microseconds to 30 milliseconds after the line, evenly on a log scale: a path takes
    // one or two milliseconds on a quiet machine and many more under the sanitizers or a load, so
    // whatever the machine, many kills fall inside it, the rest in the frames after it and the end.
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> logDelay(std::log(20.0), std::log(30000.0));
    auto delay = [&](std::mt19937& r) { return long(std::exp(logDelay(r))); };
    int kills = 0;
    std::vector<int> found(states.size());
    for (int k = 0; k < KillsPerPath(); ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        TestFolder run;
        CopyBase(run.path());
        const pid_t pid = StartGame(run.path(), script, answers, 7, args);
        ASSERT_TRUE(WaitForLines(pid, answers)) << ReadText(answers);
        const int status = KillAndReapAfterMicroseconds(pid, delay(rng));
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const json left = Restarted(run.path());
        const auto it = std::find(states.begin(), states.end(), left);
        if (it != states.end()) {
            ++found[size_t(it - states.begin())];
            continue;
        }
        std::string known;
        for (size_t i = 0; i < states.size(); ++i)
            known += "\n  after " + std::to_string(i) + " step(s): " + states[i].dump();
        ADD_FAILURE() << "a state no run of the path leaves:\n  left: " << left.dump() << known;
    }
    std::string counts;
    for (int n : found) counts += " " + std::to_string(n);
    std::cout << "[crash] " << path.name << ": kills=" << kills
              << " states-found (none, after each step):" << counts << " path-us=" << took << std::endl;
}
INSTANTIATE_TEST_SUITE_P(EveryPath, MoneyPathKills, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<MoneyPath>& p) {
                             return std::string(p.param.name);
                         });
