/*
 * Objects form a tree linked by raw parent and child pointers; each owns its components but not
 * its children. World placement is worked out on demand by walking up the parents, so moving an
 * ancestor needs no refresh below it. Visibility is cached instead: a change of active flag or
 * parent notes the old state, recomputes the subtree, then tells the engine only if this object's
 * effective state differs.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

void GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    c->gameObject = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Comes after ownership and the back pointer are set, so the engine receives an attached
    // component.
    if (Engine::Exists()) Engine::Get().RegisterComponent(raw);
}

void GameObject::RecomputeActive() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    for (GameObject* ch : children_) ch->RecomputeActive();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RecomputeActive();
    PropagateActive(was);
}

// Needs the caches refreshed first. Hiding a child of an already hidden parent changes nothing
// effective, so nothing is reported.
void GameObject::PropagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now != wasActive && Engine::Exists()) Engine::Get().HierarchyActiveChanged(this, now);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // The upward walks end at a null parent; a cycle would keep them running forever.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never make a cycle
    bool was = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    RecomputeActive();
    PropagateActive(was);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto* ch : children_)
        if (ch->name == childName) return ch;
    // Direct children win over deeper matches; after them, branches are searched in order.
    for (auto* ch : children_)
        if (auto* f = ch->FindChild(childName)) return f;
    return nullptr;
}

Vec2 GameObject::WorldScale() const {
    Vec2 s = transform.localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) s = s * p->transform.localScale;
    return s;
}

float GameObject::WorldRotation() const {
    float r = transform.localRotation;
    for (const GameObject* p = parent_; p; p = p->parent_) r += p->transform.localRotation;
    return r;
}

Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec2 p = local;
    for (const GameObject* o = this; o; o = o->parent_) {
        // Scale, rotate, then move: (1, 0) with scale 2, rotation 90 and position (10, 0) goes
        // through (2, 0) and (0, 2) to (10, 2).
        p = Rotate(p * o->transform.localScale, o->transform.localRotation) + o->transform.localPosition;
    }
    return p;
}

Vec2 GameObject::WorldPosition() const {
    if (!parent_) return transform.localPosition;
    return parent_->TransformPoint(transform.localPosition);
}

void GameObject::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        transform.localPosition = p;
        return;
    }
    // Undo the parent chain: translate, rotate back, unscale.
    Vec2 origin = parent_->WorldPosition();
    Vec2 scale = parent_->WorldScale();
    Vec2 local = Rotate(p - origin, -parent_->WorldRotation());
    // A zero scale cannot be undone, so that axis becomes 0 instead of dividing by zero.
    transform.localPosition = {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0};
}

void GameObject::MarkMoved() {}
