#pragma once
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

// A named sub-pool of idle copies of one template. Templates are prefab builders: functions
// that make a fresh object of that kind (see flow/Prefabs.h).
struct PoolObject {
    std::string poolBulletName;
    std::function<GameObject*(Engine&)> bulletTemplate;
    int poolCount = 0;
    std::vector<GameObject*> poolList;  // idle, hidden; taken from the front, returned to the back

    void Initialize(GameObject* parent);
    GameObject* CreateBullet(GameObject* parent);
    GameObject* PopFromPool(GameObject* parent);
    void PushToPool(GameObject* item, GameObject* parent);
};

// The one object pool: everything that comes and goes during play is taken from it by name and
// given back under the same name. Lives across scenes with every object it holds.
class ObjectPool : public Component {
  public:
    BW_INSTANCE(ObjectPool);
    std::vector<PoolObject> objectPool;

    void Awake() override;  // sets instance, builds the sub-pools (initialize), stays across scenes
    void OnDestroy() override;
    // Before a scene loads, every moving item still out goes back to its pool: an item left
    // riding would show in the next scene, and could fall onto its board and be sold.
    void OnSceneUnload() override;
    void initialize();
    PoolObject* GetPoolItem(const std::string& itemName);
    GameObject* PopFromPool(const std::string& itemName, GameObject* parent = nullptr);
    bool PushToPool(const std::string& itemName, GameObject* item, GameObject* parent = nullptr);
};

namespace detail {
// "ObjectPool" for T = ObjectPool, read off the compiler's own spelling of the function.
template <class T>
constexpr std::string_view ShortTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return "T";
    start += 4;
    auto end = f.find_first_of(";]", start);
    std::string_view full = f.substr(start, end - start);
    auto colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

// The generic single-instance holder.
template <class T>
struct Singleton {
    static inline T* _instance = nullptr;
    static T* Instance();
};

template <class T>
T* Singleton<T>::Instance() {
    if (!_instance && Engine::Exists()) _instance = Engine::Get().FindObjectOfType<T>();
    if (!_instance)
        std::cerr << "There's no active " << detail::ShortTypeName<T>() << "in this Scene" << std::endl;
    return _instance;
}
