#pragma once
// A game with a second storey (slots 5-9) on which the tests install sales stands, the starting
// line stopped so that only the tests' breads and payments move anything.
#include <optional>

#include "TestGame.h"
#include "board/BoardActions.h"
#include "content/Content.h"
#include "flow/Items.h"
#include "platform/KeyValueStore.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "save/Prefs.h"
#include "selling/SalesLog.h"
#include "selling/SalesStandManager.h"
#include "shops/BuildingManager.h"
#include "shops/FloorTable.h"

class StandTest : public GameTest {
  public:
    static SalesStandManager& M() { return *SalesStandManager::instance; }

  protected:
    void SetUp() override { Launch(); }

    // Starts the game (again) in `folder` (default: the test's own): the previous run ends first,
    // as a player's does.
    void Launch(const std::filesystem::path& folder = {}) {
        run_.reset();
        run_.emplace(folder.empty() ? dir.path() : folder);
        ASSERT_TRUE(game().Start());
        ASSERT_NE(SalesStandManager::instance, nullptr);
        StopTheLine();
        TestGame::Grant(3, 1000);
        // The second storey, bought; with the store locked by another program no purchase can be
        // saved, so it is built as the purchase builds it.
        if (SlotManager::instance->slots.size() < 10) BuildingManager::instance->CreateFloor();
        if (SlotManager::instance->slots.size() < 10 && Prefs().InMemoryOnly()) {
            BuildingManager& b = *BuildingManager::instance;
            b.AddStorey(*FloorRowFor(b.currentFloor));
            b.currentFloor += 1;
        }
        ASSERT_EQ(SlotManager::instance->slots.size(), 10u);
        TestGame::CloseInfo();
    }
    void End() { run_.reset(); }
    TestGame& game() { return *run_; }

    static void StopTheLine() {
        for (int i = 0; i < 5; ++i)
            if (GameObject* m = TestGame::S(i)->machine) m->SetActive(false);
    }

    // Installs a stored object of `kind` on slot n, as the inventory's install button and a tap
    // do; a machine gets a rail first when the slot has none.
    static GameObject* Install(const std::string& kind, int n) {
        if (!TestGame::S(n)->rail && !content::Kinds().IsRail(kind)) Install("1_Rail", n);
        GameObject* o = TestGame::AddStored(kind);
        TestGame::ChooseForInstall(o);
        TestGame::S(n)->BuildItem();
        TestGame::CloseInfo();
        return o;
    }

    // A bread (or any item) of `name`, shown inside the trigger area of `stand`.
    GameObject* Into(GameObject* stand, const std::string& name) {
        GameObject* o = ObjectPool::instance->PopFromPool(name);
        auto* area = stand->GetComponent<Collider>();
        o->SetWorldPosition(stand->TransformPoint(area->offset));
        o->MarkMoved();
        o->SetActive(true);
        game().Frames(3);  // the physics step finds it inside
        return o;
    }

    // The count of bread `name` in the store's file, as a second connection reads it; -1: no key.
    int Stored(const std::string& bread) {
        KeyValueStore kv;
        EXPECT_TRUE(kv.Open(dir.path()).ok);
        const std::string key = SalesStandManager::StockKey(bread);
        return kv.HasKey(key) ? kv.GetInt(key) : -1;
    }

    static std::int32_t& Count(const std::string& bread) {
        return M().counts[std::size_t(SalesStandManager::IndexOf(bread))];
    }

    // Gives slot n a present customer ordering `quantity` of `bread`.
    static void Order(int n, const std::string& bread, int quantity) {
        CustomerSlot& s = M().sales[std::size_t(n - 1)];
        s.salesObj->SetActive(true);
        s.reqBreadName = bread;
        s.reqNum = quantity;
        s.saleCnt = 0;
        s.stdRan = 9;
    }

  private:
    std::optional<TestGame> run_;
};
