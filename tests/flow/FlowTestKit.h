#pragma once
// A bare production line in one engine: the object pool with every template, a strip of slots
// at the building's scale, and whatever rails, machines and items a test puts there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "ads/ADBonusManager.h"
#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/PlayerManager.h"
#include "core/World.h"
#include "flow/Items.h"
#include "flow/ObjectPool.h"
#include "flow/Prefabs.h"
#include "flow/Rails.h"
#include "machines/CatalogueObjects.h"
#include "platform/Engine.h"
#include "platform/Paths.h"

class LineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;
    TestFolder folder;
    std::unique_ptr<Engine> engine;
    ObjectPool* pool = nullptr;
    GameObject* board = nullptr;  // carries the building scale, as the building does
    ADBonusManager* bonus = nullptr;
    PlayerManager* player = nullptr;

    void SetUp() override {
        Paths::SetSaveFolder(folder.path().string());
        engine = std::make_unique<Engine>(EngineConfig{true, 7, kFrame});
        RegisterFlowPrefabs();
        RegisterCatalogueObjects();
        ConfigureItemPhysics(engine->physics());
        GameObject* holder = engine->CreateObject("ObjectPool");
        pool = holder->AddComponent<ObjectPool>();
        for (const std::string& name : PrefabNames()) {
            PoolObject sub;
            sub.poolBulletName = name;
            sub.bulletTemplate = *FindPrefab(name);
            sub.poolCount = 0;
            pool->objectPool.push_back(std::move(sub));
        }
        board = engine->CreateObject("Board");
        board->transform.localScale = {world::kBuildingUnit, world::kBuildingUnit};
        bonus = engine->CreateObject("ADBonusManager")->AddComponent<ADBonusManager>();
        player = engine->CreateObject("PlayerManager")->AddComponent<PlayerManager>();
        engine->FlushCreation();
        player->nextExp = 1e9;  // no level-ups: experience just adds up
    }
    void TearDown() override { engine.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(kFrame);
    }
    void Run(double seconds) { Frames(int(seconds / kFrame + 0.5)); }

    // World position (px) of a point given in building units of slot `slot` (slot 0 at x = -250).
    static Vec2 SlotPoint(int slot, Vec2 bu) {
        return {(-250.f + 100.f * slot + bu.x) * world::kBuildingUnit, bu.y * world::kBuildingUnit};
    }
    // The height at which an item rides a rail.
    static float RideY() { return (slotlook::kBeltTop * world::kBuildingUnit) + itemlook::kRadius; }

    // A catalogue object placed in slot `slot` at its placement, as the board places it.
    GameObject* Place(const std::string& kind, int slot) {
        GameObject* s = engine->CreateObject("Slot" + std::to_string(slot), board);
        s->transform.localPosition = {-250.f + 100.f * slot, 0};
        GameObject* o = pool->PopFromPool(kind);
        const CatalogueEntry* e = content::Kinds().Find(kind);
        auto* m = o->GetComponent<MachineStatus>();
        m->isEquip = true;
        m->equipSlotNumber = slot;
        o->SetParent(s);
        o->transform.localPosition = {e->placement.position[0], e->placement.position[1]};
        o->transform.localScale = {e->placement.scale[0], e->placement.scale[1]};
        o->SetActive(true);
        engine->FlushCreation();
        return o;
    }
    // A line of grade-1 rails over slots [from, to].
    void Rails(int from, int to, const std::string& kind = "1_Rail") {
        for (int s = from; s <= to; ++s) rails_[s] = Place(kind, s);
    }
    GameObject* SlotObject(int s) { return rails_[s]; }
    GameObject* rails_[16] = {};

    GameObject* Spawn(const std::string& item, Vec2 pos, bool crt = false) {
        GameObject* o = pool->PopFromPool(item);
        o->SetWorldPosition(pos);
        o->transform.localRotation = 0;
        if (auto* c = o->GetComponent<CookingIngredientsController>()) c->isCrt = crt;
        o->SetActive(true);
        return o;
    }

    // Every shown moving item of that name.
    std::vector<GameObject*> Shown(const std::string& item) const {
        std::vector<GameObject*> out;
        for (auto& o : engine->Objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->name == item &&
                o->GetComponent<CookingIngredientsController>())
                out.push_back(o.get());
        return out;
    }
    // The moving items that `act` shows.
    template <class F>
    std::vector<GameObject*> PutOut(F act) {
        std::vector<GameObject*> before;
        for (auto& o : engine->Objects())
            if (o->activeInHierarchy() && o->GetComponent<CookingIngredientsController>())
                before.push_back(o.get());
        act();
        std::vector<GameObject*> out;
        for (auto& o : engine->Objects())
            if (o->activeInHierarchy() && o->GetComponent<CookingIngredientsController>() &&
                std::find(before.begin(), before.end(), o.get()) == before.end())
                out.push_back(o.get());
        return out;
    }
    static bool Crt(GameObject* item) { return item->GetComponent<CookingIngredientsController>()->isCrt; }

    size_t Idle(const std::string& name) { return pool->GetPoolItem(name)->poolList.size(); }

    static MachineStatus* Rec(GameObject* o) { return o->GetComponent<MachineStatus>(); }
};
