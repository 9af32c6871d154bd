// Two simulated hours of a working line: after the first hour the pool and the engine make no more
// objects, and the save folder's files keep their size. Also meant to run under the sanitizers,
// where LeakSanitizer checks at exit that a whole session frees what it made.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "TestGame.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "flow/ObjectPool.h"
#include "platform/Files.h"
#include "save/SaveFiles.h"
#include "selling/SalesLog.h"

namespace fs = std::filesystem;

namespace {
// The starting line (milk cow, chicken, grinder, kneader, oven on right-running rails). Made to
// never wear out once loaded (NeverWearOut), so it sells all session long.
void WriteWorkingLine(const fs::path& dir) {
    const char* machines[5] = {"1_MilkCow", "1_Chicken", "1_Grinder_Black", "1_Kneader_White",
                               "1_Oven_Black"};
    const char* products[5] = {"Milk1", "Egg1", "Flour1", "Dough1", "Baguette"};
    std::vector<InventoryData> inv;
    std::vector<SlotData> slots;
    for (int n = 0; n < 5; ++n) {
        inv.push_back(InventoryData(0, std::string(machines[n]), 500, true, n));
        inv.push_back(InventoryData(0, std::string("1_Rail"), 0, true, n));
        slots.push_back(SlotData(n, std::string("1_Rail"), std::string(machines[n]), false, 500,
                                 std::string(products[n])));
    }
    ASSERT_TRUE(WriteInventoryData(inv, dir / "Inventory.xml").ok);
    ASSERT_TRUE(WriteSlotData(slots, dir / "Slot.xml").ok);
}

// Far beyond the kind's maximum, which a saved file may not hold (start-up would put it back to 500):
// set in play, after loading.
void NeverWearOut() {
    for (Slot* s : SlotManager::instance->slots)
        if (auto* m = TestGame::Rec(s->machine)) m->currentDurability = 1000000000;
}

struct Census {
    size_t engineObjects = 0, pooled = 0;
    std::map<std::string, size_t> perPool;  // copies of each template, idle or handed out
    std::map<std::string, uintmax_t> files;
};

Census Count(Engine& engine, const fs::path& dir) {
    Census c;
    c.engineObjects = engine.Objects().size();
    std::map<std::string, size_t> byName;
    for (auto& o : engine.Objects())
        if (!o->destroyed()) ++byName[o->name];
    for (auto& sub : ObjectPool::instance->objectPool) {
        size_t n = std::max(byName[sub.poolBulletName], sub.poolList.size());
        c.perPool[sub.poolBulletName] = n;
        c.pooled += n;
    }
    for (auto& f : fs::directory_iterator(dir))
        if (f.is_regular_file()) c.files[f.path().filename().string()] = f.file_size();
    return c;
}

// One simulated hour at the game's cadence: 0.02 s frames, the wall clock moving with them, the
// player stepping away (pause, which syncs what is pending) at the end. The runner also syncs once
// a second; that only costs disk time here, so it is left out.
void PlayAnHour(TestGame& game) {
    for (int minute = 0; minute < 60; ++minute) {
        for (int frame = 0; frame < 3000; ++frame) game.engine.Tick(0.02f);
        game.clock->Advance(60);
    }
    game.engine.Pause(true);
    game.engine.Tick(0.02f);
    game.engine.Pause(false);
}

TEST(Soak, TwoHoursOfTheLineMakeNoNewObjectsAfterTheFirstAndKeepTheFilesSmall) {
    // Two hours rewrite the save files some 15,000 times.
    TestFolder dir(TestFolder::Medium::Memory);
    WriteWorkingLine(dir.path());
    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    for (int i = 0; i < 500 && !LoadingManager::instance->isDone; ++i) game.engine.Tick(0.02f);
    ASSERT_TRUE(LoadingManager::instance->isDone);
    NeverWearOut();

    PlayAnHour(game);
    const Census first = Count(game.engine, dir.path());
    const double dollarsAtOneHour = PlayerManager::instance->dollar;
    const long long salesAtOneHour = SalesLog::Get().count();
    PlayAnHour(game);
    const Census second = Count(game.engine, dir.path());

    // The line kept selling all through the second hour, or the counts below would prove nothing.
    EXPECT_GT(SalesLog::Get().count(), salesAtOneHour + 500);  // about 1200 an hour
    EXPECT_GT(PlayerManager::instance->dollar, dollarsAtOneHour);

    EXPECT_EQ(second.engineObjects, first.engineObjects);
    EXPECT_EQ(second.pooled, first.pooled);
    for (auto& [name, n] : second.perPool)
        EXPECT_EQ(n, first.perPool.at(name)) << "sub-pool " << name << " grew";

    for (auto& [name, size] : second.files) {
        ASSERT_TRUE(first.files.count(name)) << name << " appeared in the second hour";
        // The same size class: a rewritten file may differ by a few digits, never double.
        EXPECT_LE(size, 2 * std::max<uintmax_t>(first.files.at(name), 4096)) << name;
    }
    for (const char* name : {"Player.xml", "Slot.xml", "Inventory.xml"})
        EXPECT_TRUE(second.files.count(name)) << name;
    EXPECT_TRUE(ReadSlotData(dir / "Slot.xml").ok());
}
}  // namespace
