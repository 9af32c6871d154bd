/*
 * Serves game objects from queues of hidden copies, one queue per name, and takes them back for
 * reuse. ObjectPool finds the queue by name and PoolObject does the queue work: pop takes the
 * front, push hides the object and appends it. An empty queue makes a new copy on the spot, so
 * poolCount is a starting size and not a limit. Popped objects come out still hidden, and the
 * caller has to show them.
 */
#include "flow/ObjectPool.h"

#include <algorithm>

#include "flow/Items.h"
#include "platform/Reflect.h"

void PoolObject::Initialize(GameObject* parent) {
    for (int i = 0; i < poolCount; ++i) poolList.push_back(CreateBullet(parent));
}

GameObject* PoolObject::CreateBullet(GameObject* parent) {
    Engine& e = Engine::Get();
    // Without a template, or when the template yields null, a bare object of that name stands in,
    // so callers get an object either way.
    GameObject* obj = bulletTemplate ? bulletTemplate(e) : nullptr;
    if (!obj) obj = e.CreateObject(poolBulletName);
    // The name doubles as the pool key: OnSceneUnload returns items by it.
    obj->name = poolBulletName;
    if (parent) obj->SetParent(parent);
    obj->SetActive(false);
    // The copy exists from here on: its creation hooks run now, while it is hidden.
    e.FlushCreation();
    return obj;
}

GameObject* PoolObject::PopFromPool(GameObject* parent) {
    // The parent applies to a copy made here; an idle one keeps the parent it has.
    if (poolList.empty()) poolList.push_back(CreateBullet(parent));
    GameObject* obj = poolList.front();
    poolList.erase(poolList.begin());
    return obj;
}

void PoolObject::PushToPool(GameObject* item, GameObject* parent) {
    // An object handed back twice would later be handed out twice.
    if (std::find(poolList.begin(), poolList.end(), item) != poolList.end()) return;
    // The world pose is read before the parent changes, then rebuilt under the new one: world
    // scale 0.7 under a parent of scale 2 becomes local 0.35. A zero parent scale would divide by
    // zero, so the world value is kept instead.
    Vec2 pos = item->WorldPosition();
    float rot = item->WorldRotation();
    Vec2 scale = item->WorldScale();
    item->SetParent(parent);
    Vec2 ps = parent ? parent->WorldScale() : Vec2{1, 1};
    item->transform.localScale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y};
    item->transform.localRotation = rot - (parent ? parent->WorldRotation() : 0.f);
    item->SetWorldPosition(pos);
    item->SetActive(false);
    poolList.push_back(item);
}

void ObjectPool::Awake() {
    if (instance && instance != this) {
        Engine::Get().Destroy(gameObject);  // the first pool stays
        return;
    }
    instance = this;
    initialize();
}

void ObjectPool::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (Singleton<ObjectPool>::_instance == this) Singleton<ObjectPool>::_instance = nullptr;
}

void ObjectPool::OnSceneUnload() {
    // Collected first, so the pushes, which reparent and hide, run after the walk over the
    // engine's list.
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().Objects())
        if (!o->destroyed() && o->GetComponent<CookingIngredientsController>()) out.push_back(o.get());
    for (GameObject* item : out) PushToPool(item->name, item);  // an idle one is not added twice
}

void ObjectPool::initialize() {
    // Copies start without a parent, so each needs its own persistent mark below. A second call
    // appends another poolCount copies.
    for (auto& sub : objectPool) sub.Initialize(nullptr);
    gameObject->persistent = true;
    for (auto& sub : objectPool)
        for (GameObject* o : sub.poolList) o->persistent = true;
}

PoolObject* ObjectPool::GetPoolItem(const std::string& itemName) {
    // The result points into the vector, so it holds only until objectPool is resized.
    for (auto& sub : objectPool)
        if (sub.poolBulletName == itemName) return &sub;
    return nullptr;
}

GameObject* ObjectPool::PopFromPool(const std::string& itemName, GameObject* parent) {
    PoolObject* sub = GetPoolItem(itemName);
    return sub ? sub->PopFromPool(parent) : nullptr;
}

bool ObjectPool::PushToPool(const std::string& itemName, GameObject* item, GameObject* parent) {
    PoolObject* sub = GetPoolItem(itemName);
    if (!sub || !item) return false;
    sub->PushToPool(item, parent ? parent : gameObject);
    return true;
}

namespace {
// Console: takes one object out (it stays hidden, owned by nobody); true when one came out.
bool ConsolePop(std::string name) {
    return ObjectPool::instance && ObjectPool::instance->PopFromPool(name);
}
}  // namespace

BW_REFLECT(ObjectPool) {
    r.getter("objectPool", [](ObjectPool& p) {
        std::vector<std::string> names;
        for (auto& s : p.objectPool) names.push_back(s.poolBulletName);
        return names;
    });
    r.op("initialize", &ObjectPool::initialize);
    r.staticOp("PopFromPool", &ConsolePop);
}
