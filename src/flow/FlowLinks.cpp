// The pool's half of the facade (core/Links.h).
#include "core/Links.h"
#include "flow/ObjectPool.h"

namespace links {

// Gives nullptr when there is no ObjectPool, so callers have to check the result.
GameObject* PopFromPool(const std::string& name, GameObject* parent) {
    return ObjectPool::instance ? ObjectPool::instance->PopFromPool(name, parent) : nullptr;
}

// Without a pool the call is skipped and the result is false, leaving the object as it was.
bool PushToPool(const std::string& name, GameObject* object, GameObject* parent) {
    return ObjectPool::instance && ObjectPool::instance->PushToPool(name, object, parent);
}

bool HasPool(const std::string& name) {
    return ObjectPool::instance && ObjectPool::instance->GetPoolItem(name);
}

}  // namespace links
