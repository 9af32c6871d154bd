#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"

class Component;
class Collider;
struct Collision;
class GameObject;

// Local placement relative to the parent; world values are derived on demand.
struct Transform {
    Vec2 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};
};

class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;
    // Drawn and hit-tested in screen space (the interface canvas) rather than the world.
    bool screenSpace = false;
    // Moves to the next scene instead of being destroyed with this one.
    bool persistent = false;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeHidden = true) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Attaches under a new parent (nullptr: the scene root). Keeps local values, as the game expects.
    void SetParent(GameObject* newParent);
    GameObject* FindChild(const std::string& childName) const;  // direct or nested, by name

    Vec2 WorldPosition() const;
    float WorldRotation() const;
    Vec2 WorldScale() const;
    void SetWorldPosition(Vec2 p);
    Vec2 TransformPoint(Vec2 local) const;

    bool destroyed() const { return destroyed_; }
    uint64_t id() const { return id_; }
    // Marks physics state stale after code moved the object.
    void MarkMoved();

  private:
    friend class Engine;
    friend class Component;
    void AddComponentInternal(std::unique_ptr<Component> c);
    void PropagateActive(bool wasActive);
    void RecomputeActive();  // refreshes the cached hierarchy state of this subtree

    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // cached: every ancestor and this object are shown
    bool destroyed_ = false;
    bool listed_ = false;  // in the engine's list of objects that may have per-frame work
    uint64_t id_ = 0;
};

// Hooks run in this order: Awake (creation), Start (before the first frame), OnEnable (shown),
// OnDisable (hidden), Update (per frame), FixedUpdate (per physics step), OnDestroy.
// OnEnable of an object that starts shown runs right after Awake, before Start.
class Component {
  public:
    virtual ~Component() = default;
    GameObject* gameObject = nullptr;
    bool enabled = true;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Left as they are, these mark the component as having no per-frame work, and the engine stops
    // visiting an object whose every component is so (an override must not call them).
    virtual void Update(float /*dt*/) { noUpdate_ = true; }
    virtual void FixedUpdate(float /*dt*/) { noFixedUpdate_ = true; }
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // Game-level pause/quit notifications (the application lost focus or is closing).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A new scene is about to replace the current one (before its objects are destroyed).
    virtual void OnSceneUnload() {}

    bool isActiveAndEnabled() const { return enabled && gameObject && gameObject->activeInHierarchy(); }
    bool awakened() const { return awakened_; }
    bool started() const { return started_; }

  private:
    friend class Engine;
    friend class GameObject;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran without a matching OnDisable
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponentInternal(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !activeSelf_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->GetComponentsInChildren(out, includeHidden);
}
