/*
 * Runs the game's 2D collisions on Box2D, split over one or more worlds called lanes. The first
 * lane has the body of every collider that is not spread; dynamic bodies on the spread layer are
 * shared out among the lanes, and static and kinematic bodies are copied into the further ones so
 * that spread bodies meet the same surroundings. Step carries object moves into Box2D, steps the
 * lanes, writes the results back and then delivers contacts. Contacts are queued while Box2D works
 * and handed out afterwards, so handlers can change bodies freely.
 */
#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>

#include "platform/Engine.h"

namespace {
constexpr float kPPM = PhysicsWorld::kPixelsPerMetre;
constexpr float kDegToRad = 3.14159265358979f / 180.f;
// Game code works in pixels and Box2D in metres; positions, velocities and gravity all cross
// through this pair.
b2Vec2 ToB2(Vec2 v) {
    return {v.x / kPPM, v.y / kPPM};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x * kPPM, v.y * kPPM};
}
Collider* Of(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}
}  // namespace

// Box2D reports contacts while its world is locked, when bodies cannot be made or destroyed, so
// this just queues them in events_ for Dispatch. One listener serves all lanes. Disabling or
// destroying a body outside a step queues its ended contacts here as well.
struct PhysicsWorld::Listener : b2ContactListener {
    PhysicsWorld* owner;
    explicit Listener(PhysicsWorld* o) : owner(o) {}
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    void Record(b2Contact* c, bool begin) {
        Collider* a = Of(c->GetFixtureA());
        Collider* b = Of(c->GetFixtureB());
        if (!a || !b) return;
        owner->events_.push_back({a, b, begin, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()});
    }
};

PhysicsWorld::PhysicsWorld() : listener_(std::make_unique<Listener>(this)) {
    // Lane 0 exists for the whole life of the world; other code indexes it without checking.
    lanes_.push_back(std::make_unique<b2World>(b2Vec2(0, -9.8f)));
    laneLoad_.push_back(0);
    lanes_[0]->SetContactListener(listener_.get());
}

// Colliders may outlive the world, so their body pointers are cleared before the lanes free the
// bodies.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) {
        c->body_ = nullptr;
        c->copies_.clear();
    }
    for (auto& lane : lanes_) lane->SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vec2 g) {
    for (auto& lane : lanes_) lane->SetGravity(ToB2(g));
}

void PhysicsWorld::SetContinuous(bool on) {
    // Remembered because AddLane must give later lanes the same setting; gravity needs no field,
    // as it is read from lane 0.
    continuous_ = on;
    for (auto& lane : lanes_) lane->SetContinuousPhysics(on);
}

// The rule is kept symmetric, so either layer may be asked first. Filters are fixed when a body is
// made, so a change reaches existing bodies only once they are rebuilt.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return !(ignore_[a & 31] & (1u << (b & 31)));
}

// A perLane of 0 or a layer outside 0..31 turns spreading off. Colliders that already have a body
// keep their lane until it is made again.
void PhysicsWorld::SpreadLayer(int layer, size_t perLane) {
    spreadLayer_ = perLane > 0 && layer >= 0 && layer <= 31 ? layer : -1;
    perLane_ = perLane;
}

// Lane 0 is counted whole; from the other lanes only spread bodies are added, so the copies of
// static and kinematic bodies are not counted twice.
size_t PhysicsWorld::BodyCount() const {
    size_t n = size_t(lanes_[0]->GetBodyCount());
    for (const Collider* c : colliders_)
        if (c->body_ && c->lane_ > 0) ++n;
    return n;
}

size_t PhysicsWorld::AwakeBodyCount() const {
    size_t n = 0;
    for (size_t k = 0; k < lanes_.size(); ++k)
        for (const b2Body* b = lanes_[k]->GetBodyList(); b; b = b->GetNext())
            if (b->IsAwake() && (k == 0 ? b->GetType() != b2_staticBody : b->GetType() == b2_dynamicBody))
                ++n;
    return n;
}

// Builds a body from the object's current world transform. Scale is baked into the fixture, which
// is why a scale change needs a rebuild. The caller stores the result and does the lane
// bookkeeping.
b2Body* PhysicsWorld::MakeBody(Collider* c, b2World& world) {
    GameObject* o = c->gameObject;
    b2BodyDef def;
    def.type = c->bodyType == BodyType::Static      ? b2_staticBody
               : c->bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                    : b2_dynamicBody;
    def.position = ToB2(o->WorldPosition());
    def.angle = o->WorldRotation() * kDegToRad;
    def.gravityScale = c->gravityScale;
    def.fixedRotation = c->fixedRotation;
    b2Body* body = world.CreateBody(&def);
    Vec2 scale = o->WorldScale();
    b2FixtureDef fd;
    b2PolygonShape box;
    b2CircleShape circle;
    if (c->shape == ShapeType::Box) {
        // A mirrored object has a negative scale, hence abs; the minimum keeps a zero-sized box
        // from becoming a degenerate polygon.
        float hw = std::max(0.001f, std::abs(c->size.x * scale.x) / 2 / kPPM);
        float hh = std::max(0.001f, std::abs(c->size.y * scale.y) / 2 / kPPM);
        box.SetAsBox(hw, hh, ToB2(c->offset * scale), 0);
        fd.shape = &box;
    } else {
        // A circle cannot be stretched, so the larger axis decides: scale (2, 3) triples the
        // radius.
        circle.m_radius = std::max(0.001f, c->radius * std::max(std::abs(scale.x), std::abs(scale.y)) / kPPM);
        circle.m_p = ToB2(c->offset * scale);
        fd.shape = &circle;
    }
    fd.isSensor = c->isTrigger;
    fd.friction = c->friction;
    fd.density = c->density;
    int layer = o->layer & 31;
    // Layer 18 gets bit 2, the same as layer 2.
    fd.filter.categoryBits = uint16_t(1u << (layer % 16));
    // Box2D filters with 16 bits; layers above 15 share bits with layer - 16, so the mask follows
    // layers 0..15 (counting 16..31 as well would turn an ignored pair back on).
    uint16_t mask = 0;
    for (int l = 0; l < 16; ++l)
        if (LayersCollide(layer, l)) mask |= uint16_t(1u << l);
    fd.filter.maskBits = mask;
    // Lets Of find the collider again from a fixture in a contact; copies point to the same
    // collider as the original.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    body->CreateFixture(&fd);
    return body;
}

// Takes the first lane with room: with perLane_ 50 and loads 50 and 20 it returns 1. It reserves
// nothing, so the caller must follow with Counted.
size_t PhysicsWorld::LaneFor() {
    for (size_t k = 0; k < lanes_.size(); ++k)
        if (laneLoad_[k] < perLane_) return k;
    AddLane();
    return lanes_.size() - 1;
}

void PhysicsWorld::AddLane() {
    auto lane = std::make_unique<b2World>(lanes_[0]->GetGravity());
    lane->SetContinuousPhysics(continuous_);
    lane->SetContactListener(listener_.get());
    // The new lane gets a copy of every static and kinematic body, where and as the first lane has it.
    for (Collider* c : colliders_) {
        // Spread bodies live in just one lane, and other dynamic bodies stay in lane 0.
        if (!c->body_ || c->spread_ || c->bodyType == BodyType::Dynamic) continue;
        b2Body* copy = MakeBody(c, *lane);
        copy->SetTransform(c->body_->GetPosition(), c->body_->GetAngle());
        copy->SetLinearVelocity(c->body_->GetLinearVelocity());
        copy->SetAngularVelocity(c->body_->GetAngularVelocity());
        copy->SetEnabled(c->body_->IsEnabled());
        c->copies_.push_back(copy);
    }
    // Added after the copying, so lanes_ and laneLoad_ grow together and keep matching indexes.
    lanes_.push_back(std::move(lane));
    laneLoad_.push_back(0);
}

void PhysicsWorld::CreateBody(Collider* c) {
    GameObject* o = c->gameObject;
    // Decided here and kept, because Counted and Enable rely on spread_ and lane_ for as long as
    // the body exists.
    c->spread_ = spreadLayer_ >= 0 && c->bodyType == BodyType::Dynamic && (o->layer & 31) == spreadLayer_;
    c->lane_ = c->spread_ ? LaneFor() : 0;
    c->body_ = MakeBody(c, *lanes_[c->lane_]);
    c->copies_.clear();
    if (c->bodyType != BodyType::Dynamic)
        for (size_t k = 1; k < lanes_.size(); ++k) c->copies_.push_back(MakeBody(c, *lanes_[k]));
    if (c->bodyType == BodyType::Kinematic) ++kinematic_;
    Counted(c, true);
    c->syncedPos_ = o->WorldPosition();
    c->syncedRot_ = o->WorldRotation();
    c->syncedScale_ = o->WorldScale();
    // A rebuilt collider is already in alive_, so it is not listed twice, and SyncBodies can
    // rebuild while it walks colliders_.
    if (alive_.insert(c).second) colliders_.push_back(c);
}

// Keeps laneLoad_ equal to the number of enabled spread bodies per lane. The counted_ flag makes
// repeated calls harmless, so disabling and then destroying a body subtracts it once.
void PhysicsWorld::Counted(Collider* c, bool enabled) {
    if (!c->spread_ || c->counted_ == enabled) return;
    c->counted_ = enabled;
    if (enabled)
        ++laneLoad_[c->lane_];
    else
        --laneLoad_[c->lane_];
}

void PhysicsWorld::Enable(Collider* c) {
    GameObject* o = c->gameObject;
    const b2Vec2 pos = ToB2(o->WorldPosition());
    const float angle = o->WorldRotation() * kDegToRad;
    if (c->spread_ && !c->counted_) {
        // A hidden body has no contacts, so it can change lanes unnoticed: it fills the first lane
        // with room, and the crowd goes back into one world as it thins.
        const size_t lane = LaneFor();
        if (lane != c->lane_) {
            // A body cannot move between Box2D worlds, so it is made anew in the other lane and
            // its linear velocity is carried over.
            const b2Vec2 v = c->body_->GetLinearVelocity();
            c->body_->GetWorld()->DestroyBody(c->body_);
            c->lane_ = lane;
            c->body_ = MakeBody(c, *lanes_[lane]);
            c->body_->SetLinearVelocity(v);
            c->syncedScale_ = o->WorldScale();
        }
    }
    c->body_->SetTransform(pos, angle);
    c->body_->SetEnabled(true);
    c->body_->SetAwake(true);
    for (b2Body* copy : c->copies_) {
        copy->SetTransform(pos, angle);
        copy->SetEnabled(true);
        copy->SetAwake(true);
    }
    Counted(c, true);
    // Records the new place so that SyncBodies does not take it for a move by game code.
    c->syncedPos_ = o->WorldPosition();
    c->syncedRot_ = o->WorldRotation();
}

void PhysicsWorld::Disable(Collider* c) {
    if (!c->body_) return;
    c->body_->SetEnabled(false);  // ends its contacts, which are reported as leaves
    for (b2Body* copy : c->copies_) copy->SetEnabled(false);
    Counted(c, false);
}

void PhysicsWorld::DestroyBody(Collider* c) {
    if (!c->body_) return;
    // Must come before the body goes, while spread_ and lane_ still tell which load to lower.
    Counted(c, false);
    if (c->bodyType == BodyType::Kinematic) --kinematic_;
    c->body_->GetWorld()->DestroyBody(c->body_);  // reports EndContact for every touching contact
    for (b2Body* copy : c->copies_) copy->GetWorld()->DestroyBody(copy);
    c->copies_.clear();
    c->body_ = nullptr;
}

// Wakes dynamic bodies whose bounding boxes overlap the collider's, in every lane where it has a
// body. Box2D lets resting bodies sleep, and a sleeping one would not react to a change around it.
// The test uses boxes, not exact shapes, so a near neighbour may wake too.
void PhysicsWorld::WakeInside(Collider* c) {
    if (!c->body_) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            // True asks Box2D to go on to the next fixture; false would end the query at the
            // first.
            return true;
        }
    } waker;
    auto wake = [&](b2Body* b) {
        if (b->GetFixtureList()) b->GetWorld()->QueryAABB(&waker, b->GetFixtureList()->GetAABB(0));
    };
    wake(c->body_);
    for (b2Body* copy : c->copies_) wake(copy);
}

void PhysicsWorld::ForgetCollider(Collider* c) {
    // Comes first so that the contacts it ends are already in events_ when they are collected
    // below.
    DestroyBody(c);
    if (alive_.erase(c))
        colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // Contacts it ended (hidden, then destroyed, before the next dispatch) are told to the partners
    // now, while it still exists, so a rail or machine never keeps a destroyed item as touching.
    std::vector<Event> ended;
    for (auto& e : events_)
        if (e.a == c || e.b == c) {
            if (!e.begin && e.a && e.b) ended.push_back(e);
            e.a = e.b = nullptr;
        }
    // Sent after the loop, because handlers may add to events_ while it would still be walked.
    for (const Event& e : ended) {
        Collider* partner = e.a == c ? e.b : e.a;
        if (alive_.count(partner)) Send(partner, c, e.sensor, 2, true);
    }
    // Dispatch may be walking this list by index, so pairs are blanked rather than removed.
    for (auto& t : touching_)
        if (t.first == c || t.second == c) t.first = t.second = nullptr;
}

// Nothing needs marking: SyncBodies finds moved objects by comparing them with their synced
// values.
void PhysicsWorld::Dirty(GameObject*) {}

void PhysicsWorld::SyncBodies() {
    // Code that moved an object (a rail pushing an item, a rotating rail) is picked up here; a moved
    // body is woken so it never floats asleep.
    for (Collider* c : colliders_) {
        b2Body* b = c->body_;
        if (!b || !b->IsEnabled()) continue;
        GameObject* o = c->gameObject;
        Vec2 pos = o->WorldPosition();
        float rot = o->WorldRotation();
        Vec2 scale = o->WorldScale();
        if (!(scale == c->syncedScale_)) {
            // The rebuild already places the body at the new position and records it, so the rest
            // is skipped.
            c->Rebuild();
            continue;
        }
        if (pos == c->syncedPos_ && rot == c->syncedRot_) continue;
        b->SetTransform(ToB2(pos), rot * kDegToRad);
        b->SetAwake(true);
        for (b2Body* copy : c->copies_) {
            copy->SetTransform(ToB2(pos), rot * kDegToRad);
            copy->SetAwake(true);
        }
        c->syncedPos_ = pos;
        c->syncedRot_ = rot;
    }
}

// Copies the result of the step to the objects of awake dynamic bodies; static and kinematic ones
// are driven by their objects instead. The synced values are updated along with it, so the next
// SyncBodies does not treat the step's own motion as a move.
void PhysicsWorld::WriteBack() {
    for (Collider* c : colliders_) {
        b2Body* b = c->body_;
        if (!b || b->GetType() != b2_dynamicBody || !b->IsAwake() || !b->IsEnabled()) continue;
        GameObject* o = c->gameObject;
        if (c->maxFallSpeed > 0) {
            const b2Vec2 v = b->GetLinearVelocity();
            const float limit = c->maxFallSpeed / kPPM;
            // Limits downward speed alone; sideways and upward motion stay as they are.
            if (v.y < -limit) b->SetLinearVelocity({v.x, -limit});
        }
        Vec2 pos = FromB2(b->GetPosition());
        o->SetWorldPosition(pos);
        c->syncedPos_ = pos;
        if (!c->fixedRotation) {
            float rot = b->GetAngle() / kDegToRad;
            // The body's angle is in world terms, the transform's is relative to the parent: a
            // body at 50 degrees under a parent at 30 gets 20.
            float parentRot = o->parent() ? o->parent()->WorldRotation() : 0;
            o->transform.localRotation = rot - parentRot;
            c->syncedRot_ = rot;
        }
    }
}

// Tells the components of `self` about `other`: phase 0 is enter, 1 is stay, 2 is exit. Normally
// nothing is sent about a destroyed object; otherLeaving lets ForgetCollider deliver the final
// exit.
void PhysicsWorld::Send(Collider* self, Collider* other, bool sensor, int phase, bool otherLeaving) {
    GameObject* o = self->gameObject;
    if (o->destroyed() || (other->gameObject->destroyed() && !otherLeaving) || !o->activeInHierarchy())
        return;
    Collision col{other, other->gameObject};
    // Copy the component list size: handlers may add components.
    auto& comps = o->Components();
    // Goes by index because a handler that adds a component may move the list's storage; the size
    // is read again on each pass.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->enabled || !c->awakened()) continue;
        if (sensor) {
            if (phase == 0)
                c->OnTriggerEnter(other);
            else if (phase == 1)
                c->OnTriggerStay(other);
            else
                c->OnTriggerExit(other);
        } else {
            if (phase == 0)
                c->OnCollisionEnter(col);
            else if (phase == 1)
                c->OnCollisionStay(col);
            else
                c->OnCollisionExit(col);
        }
    }
}

void PhysicsWorld::Dispatch() {
    // Begin and end events recorded during the step, in order.
    std::vector<Event> events;
    // Swapped out so that handlers which end contacts fill a fresh events_ instead of the list
    // being walked.
    events.swap(events_);
    struct Bracket {
        PhysicsWorld& w;
        bool open;
        // Runs afterEvents even when a handler throws, so beforeEvents is never left without its
        // partner.
        ~Bracket() {
            if (open && w.afterEvents) w.afterEvents();
        }
    } bracket{*this, !events.empty() && beforeEvents && afterEvents};
    if (bracket.open) beforeEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        Event e = events[i];
        // ForgetCollider blanks entries in events_, not in this local list, so alive_ is what
        // catches a collider destroyed by an earlier handler.
        if (!e.a || !e.b || !alive_.count(e.a) || !alive_.count(e.b)) continue;
        int phase = e.begin ? 0 : 2;
        Send(e.a, e.b, e.sensor, phase);
        if (alive_.count(e.a) && alive_.count(e.b)) Send(e.b, e.a, e.sensor, phase);
    }
    // Events caused by handlers (hiding an item ends its contacts) are delivered as they come.
    for (int round = 0; round < 4 && !events_.empty(); ++round) {
        events.clear();
        events.swap(events_);
        for (auto& e : events) {
            if (!e.a || !e.b || !alive_.count(e.a) || !alive_.count(e.b)) continue;
            Send(e.a, e.b, e.sensor, e.begin ? 0 : 2);
            if (alive_.count(e.a) && alive_.count(e.b)) Send(e.b, e.a, e.sensor, e.begin ? 0 : 2);
        }
    }
    if (bracket.open) {
        // Cleared before the call so that the destructor does not run afterEvents a second time.
        bracket.open = false;
        afterEvents();
    }
    // Continuing contacts: once per step for every pair still touching.
    touching_.clear();
    // Pairs are copied out first, since a stay handler that hides or destroys something changes
    // Box2D's contact list.
    for (auto& lane : lanes_)
        for (b2Contact* c = lane->GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            touching_.push_back({Of(c->GetFixtureA()), Of(c->GetFixtureB())});
        }
    for (size_t i = 0; i < touching_.size(); ++i) {
        auto [a, b] = touching_[i];
        if (!a || !b || !a->body_ || !b->body_ || !a->body_->IsEnabled() || !b->body_->IsEnabled()) continue;
        bool sensor = a->isTrigger || b->isTrigger;
        Send(a, b, sensor, 1);
        // a and b are local copies that stay set when ForgetCollider blanks the entry, so the
        // entry is checked before either pointer is used again.
        if (touching_[i].first && touching_[i].second && a->body_ && b->body_ && a->body_->IsEnabled() &&
            b->body_->IsEnabled())
            Send(b, a, sensor, 1);
    }
}

// The order matters: object moves go in before the lanes step, and results are written back before
// handlers run, so handlers see positions from this step.
void PhysicsWorld::Step(float dt) {
    SyncBodies();
    auto t0 = std::chrono::steady_clock::now();
    // A lane with no spread body in play holds only copies that cannot touch each other; unless a
    // kinematic one has to keep moving, it has nothing to step.
    for (size_t k = 0; k < lanes_.size(); ++k)
        if (k == 0 || laneLoad_[k] > 0 || kinematic_ > 0) lanes_[k]->Step(dt, 6, 2);
    box2dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++steps;
    WriteBack();
    Dispatch();
}

// ---- Collider --------------------------------------------------------------------------------

void Collider::OnEnable() {
    auto& w = Engine::Get().physics();
    // The body is kept while disabled, so showing a collider again reuses it.
    if (!body_)
        w.CreateBody(this);
    else
        w.Enable(this);
}

void Collider::OnDisable() {
    if (body_) Engine::Get().physics().Disable(this);
}

void Collider::OnDestroy() {
    // At shutdown a collider can be destroyed after the engine, when there is no physics world
    // left to tell.
    if (Engine::Exists()) Engine::Get().physics().ForgetCollider(this);
}

// Makes the body again from the collider's current settings, keeping its linear velocity. The old
// body's contacts end, so partners are told of an exit and, if the shapes still touch, of a new
// enter after the next step.
void Collider::Rebuild() {
    if (!body_) return;
    auto& w = Engine::Get().physics();
    Vec2 vel = velocity();
    w.DestroyBody(this);
    w.CreateBody(this);
    SetVelocity(vel);
}

Vec2 Collider::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : Vec2{};
}

void Collider::SetVelocity(Vec2 v) {
    if (!body_) return;
    body_->SetLinearVelocity(ToB2(v));
    body_->SetAwake(true);
    // Copies get the same velocity so that a moving platform carries bodies alike in each lane.
    for (b2Body* copy : copies_) {
        copy->SetLinearVelocity(ToB2(v));
        copy->SetAwake(true);
    }
}

void Collider::AddForce(Vec2 f) {
    if (!body_) return;
    // Multiplying by the mass makes `f` an acceleration in pixels per second squared: 200 held for
    // one second adds 200 pixels per second to a light or a heavy body.
    body_->ApplyForceToCenter(ToB2(f * body_->GetMass()), true);
}

void Collider::WakeBodiesInside() {
    if (body_) Engine::Get().physics().WakeInside(this);
}

bool Collider::awake() const {
    return body_ && body_->IsAwake();
}
