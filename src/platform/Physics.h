#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/GameObject.h"

class b2World;
class b2Body;
class b2Fixture;

enum class BodyType { Static, Kinematic, Dynamic };
enum class ShapeType { Box, Circle };

// A body with one shape. Sizes are in logical pixels, before the object's world scale.
class Collider : public Component {
  public:
    BodyType bodyType = BodyType::Static;
    ShapeType shape = ShapeType::Box;
    Vec2 size{1, 1};  // box width/height
    float radius = 0.5f;
    Vec2 offset;
    bool isTrigger = false;
    float gravityScale = 1.f;
    float friction = 0.3f;
    float density = 1.f;
    bool fixedRotation = true;
    // Logical pixels per second a dynamic body may fall at most (0: no limit), like air would hold
    // it: without continuous collision, what moves less than a wall's half-thickness a step never
    // passes through it.
    float maxFallSpeed = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    void AddForce(Vec2 f);  // logical pixels per second squared times mass
    bool awake() const;
    b2Body* body() const { return body_; }
    // Rebuilds the shape after size, radius, trigger or layer changes.
    void Rebuild();

  private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    Vec2 syncedPos_;
    float syncedRot_ = 0;
    Vec2 syncedScale_{1, 1};
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
};

// Box2D world in metres; the engine works in logical pixels, kPixelsPerMetre of them per metre.
// Contacts are recorded inside Box2D callbacks and dispatched after each step, so game code may
// show, hide, move and pool objects freely in its contact handlers.
class PhysicsWorld {
  public:
    static constexpr float kPixelsPerMetre = 100.f;
    PhysicsWorld();
    ~PhysicsWorld();

    void SetGravity(Vec2 g);  // logical pixels per second squared
    // Continuous collision (on by default) stops fast bodies tunnelling through thin static ones;
    // a world whose bodies never move more than a fraction of a wall per step does without it.
    void SetContinuous(bool on);
    // Layer matrix: by default every layer collides with every layer.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool LayersCollide(int a, int b) const;

    void Step(float dt);  // sync moved objects, step, write back, dispatch
    // Called around the delivery of a step's begins and ends (only when there are some): the game
    // saves what its handlers change as one (several sales in a step write the player once).
    std::function<void()> beforeEvents, afterEvents;
    size_t BodyCount() const;
    size_t AwakeBodyCount() const;
    // Time spent inside Box2D's own step, summed over all steps (for benchmarks).
    double box2dSeconds = 0;
    uint64_t steps = 0;
    b2World& world() { return *world_; }

    // Internal, used by Collider.
    void CreateBody(Collider* c);
    void DestroyBody(Collider* c);
    void ForgetCollider(Collider* c);
    void Dirty(GameObject* obj);

  private:
    struct Listener;
    struct Event {
        Collider* a;
        Collider* b;
        bool begin;
        bool sensor;
    };
    void SyncBodies();
    void WriteBack();
    void Dispatch();
    // `otherLeaving`: the other is being destroyed; `self` still hears that it left.
    static void Send(Collider* self, Collider* other, bool sensor, int phase, bool otherLeaving = false);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Event> events_;
    std::vector<Collider*> colliders_;
    std::unordered_set<Collider*> alive_;
    std::vector<std::pair<Collider*, Collider*>> touching_;
    uint32_t ignore_[32] = {};
};
