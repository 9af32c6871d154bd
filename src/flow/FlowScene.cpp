// The flow area's part of the scenes: the persistent object pool and the console's items.
#include <cmath>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Pools.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "core/World.h"
#include "flow/Items.h"
#include "flow/ObjectPool.h"
#include "flow/Prefabs.h"
#include "machines/CatalogueObjects.h"
#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/Physics.h"

// The prefabs are registered before the pool list is loaded, because the loader is given HasPrefab
// to ask about names. Registered later, they would be unknown to it.
void CreatePool(Engine& e) {
    RegisterFlowPrefabs();
    RegisterCatalogueObjects();
    ConfigureItemPhysics(e.physics());
    std::vector<PoolEntry> list = LoadPoolList(Paths::DataFile("content/pools.json"), HasPrefab);
    GameObject* holder = e.CreateObject("ObjectPool");
    auto* pool = holder->AddComponent<ObjectPool>();
    for (const PoolEntry& p : list) {
        PoolObject sub;
        sub.poolBulletName = p.name;
        // Dereferenced without a check: a name in the list has to have a registered prefab.
        sub.bulletTemplate = *FindPrefab(p.name);
        sub.poolCount = p.count;
        pool->objectPool.push_back(std::move(sub));
    }
}

namespace {
// Returns an empty text on success and otherwise the reason. The item must be in the catalogue and
// also be held by a pool, and these two are reported separately.
std::string Spawn(const std::string& item, Vec2 world) {
    if (!content::Items().Find(item)) return "unknown item \"" + item + "\"";
    if (!ObjectPool::instance) return "there is no object pool";
    GameObject* o = ObjectPool::instance->PopFromPool(item);
    if (!o) return "no pool holds \"" + item + "\"";
    // Placed and turned upright before it is shown, so a reused item does not appear where its
    // last life ended or with its old rotation.
    o->SetWorldPosition(world);
    o->transform.localRotation = 0;
    o->SetActive(true);
    return "";
}

// Goes through the engine's objects and not the pool. Items resting in the pool are inactive and
// are left out, and without an engine the result is an empty array.
nlohmann::json ItemsInFlight() {
    nlohmann::json items = nlohmann::json::array();
    if (!Engine::Exists()) return items;
    for (auto& o : Engine::Get().Objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        // Having this component is what makes an object an item here, so smoke and coin effects
        // are not listed.
        auto* c = o->GetComponent<CookingIngredientsController>();
        if (!c) continue;
        Vec2 p = o->WorldPosition();
        items.push_back({{"name", o->name},
                         {"x", std::round(p.x * 10) / 10},
                         {"y", std::round(p.y * 10) / 10},
                         {"scale", o->transform.localScale.x},
                         {"isCrt", c->isCrt}});
    }
    return items;
}
}  // namespace

void InstallFlowConsole(Console& c) {
    c.spawnHandler = Spawn;
    AddStateSection("items", [](nlohmann::json& s) { s["items"] = ItemsInFlight(); });
}
