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
    // Wakes every dynamic body whose box overlaps this one's (a sleeping body does not notice an
    // area that appears around it).
    void WakeBodiesInside();

  private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    // A static or kinematic body has a copy in every lane after the first (see SpreadLayer); a
    // spread body lives in lane `lane_` alone.
    std::vector<b2Body*> copies_;
    size_t lane_ = 0;
    bool spread_ = false;
    bool counted_ = false;  // enabled, and counted in its lane's load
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
    // Dynamic bodies of `layer`, which must ignore itself and meet no other dynamic body, may be
    // spread over several Box2D worlds ("lanes") of at most `perLane` each, every lane holding a
    // copy of the static and kinematic bodies. Box2D pairs every two overlapping boxes before it
    // filters them, so a crowd of bodies that ignore each other costs the square of its size in one
    // world; in lanes it costs its size. Until the first lane is full there is one world.
    void SpreadLayer(int layer, size_t perLane);

    void Step(float dt);  // sync moved objects, step, write back, dispatch
    // Called around the delivery of a step's begins and ends (only when there are some): the game
    // saves what its handlers change as one (several sales in a step write the player once).
    std::function<void()> beforeEvents, afterEvents;
    size_t BodyCount() const;  // bodies of colliders, a copy in another lane not counted again
    size_t AwakeBodyCount() const;
    size_t LaneCount() const { return lanes_.size(); }
    // Time spent inside Box2D's own step, summed over all steps (for benchmarks).
    double box2dSeconds = 0;
    uint64_t steps = 0;
    b2World& world(size_t lane = 0) { return *lanes_[lane]; }

    // Internal, used by Collider.
    void CreateBody(Collider* c);
    void DestroyBody(Collider* c);
    void ForgetCollider(Collider* c);
    void Dirty(GameObject* obj);
    void Enable(Collider* c);
    void Disable(Collider* c);
    void WakeInside(Collider* c);

  private:
    struct Listener;
    struct Event {
        Collider* a;
        Collider* b;
        bool begin;
        bool sensor;
    };
    b2Body* MakeBody(Collider* c, b2World& world);
    size_t LaneFor();
    void AddLane();
    void Counted(Collider* c, bool enabled);
    void SyncBodies();
    void WriteBack();
    void Dispatch();
    // `otherLeaving`: the other is being destroyed; `self` still hears that it left.
    static void Send(Collider* self, Collider* other, bool sensor, int phase, bool otherLeaving = false);

    std::vector<std::unique_ptr<b2World>> lanes_;  // the first always exists
    std::vector<size_t> laneLoad_;                 // spread bodies in each lane
    int spreadLayer_ = -1;
    size_t perLane_ = 0;
    bool continuous_ = true;
    size_t kinematic_ = 0;
    std::unique_ptr<Listener> listener_;
    std::vector<Event> events_;
    std::vector<Collider*> colliders_;
    std::unordered_set<Collider*> alive_;
    std::vector<std::pair<Collider*, Collider*>> touching_;
    uint32_t ignore_[32] = {};
};
