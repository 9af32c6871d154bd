#pragma once
#include <functional>
#include <string>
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
    void initialize();
    PoolObject* GetPoolItem(const std::string& itemName);
    GameObject* PopFromPool(const std::string& itemName, GameObject* parent = nullptr);
    bool PushToPool(const std::string& itemName, GameObject* item, GameObject* parent = nullptr);
};

// The generic single-instance holder.
template <class T>
struct Singleton {
    static inline T* _instance = nullptr;
    static T* Instance();
};
