#include "flow/Items.h"

#include "content/Content.h"
#include "core/World.h"
#include "flow/ObjectPool.h"
#include "flow/Prefabs.h"
#include "machines/WindController.h"
#include "platform/Reflect.h"
#include "platform/Render.h"

namespace {
template <class T>
T* InParents(GameObject* o) {
    // The search starts at the object itself, so the nearest match wins and a component on `o`
    // comes before one on a parent.
    for (; o; o = o->parent())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

bool IsWind(Collider* other) {
    return other && other->gameObject && other->gameObject->tag == "Wind";
}

// Starts the object's particle effect whenever it is shown (the touch ring is only shown).
class PlayOnEnable : public Component {
  public:
    void OnEnable() override {
        if (auto* p = gameObject->GetComponent<ParticleEffect>()) p->Play();
    }
};
}  // namespace

// ---- moving items ----------------------------------------------------------------------------

void CookingIngredientsController::Awake() {
    windStrength = 0;
}

void CookingIngredientsController::OnEnable() {
    // An item can be hidden while still inside a wind area, so the strength is cleared here and
    // not left to OnTriggerExit.
    windStrength = 0;
    // A reused item must not keep the fall speed of its last life.
    if (auto* c = gameObject->GetComponent<Collider>()) c->SetVelocity({0, 0});
}

// A null item, or an object without the item component, counts as not critical.
bool IsCritical(GameObject* item) {
    auto* c = item ? item->GetComponent<CookingIngredientsController>() : nullptr;
    return c && c->isCrt;
}

float ItemDrainY() {
    // Worked out once, at the first call. With a firstStoreyY of 200, for example, it is 120 +
    // (200 - 160) * 1.15 = 166 pixels.
    static const float drainY = world::DrainY(content::Floors().firstStoreyY);
    return drainY;
}

// The pool is chosen by the object's name, so an item must keep the name it was created with.
void CookingIngredientsController::FixedUpdate(float) {
    // Whatever falls out of the building goes back to its pool: the game runs for hours.
    if (gameObject->WorldPosition().y < ItemDrainY() && ObjectPool::instance)
        ObjectPool::instance->PushToPool(gameObject->name, gameObject);
}

void CookingIngredientsController::OnTriggerEnter(Collider* other) {
    if (!IsWind(other)) return;
    // The tagged trigger may be a child of the object that has the controller. Direction and
    // strength are copied on entry, so a change to the controller reaches an item only when it
    // enters again.
    if (auto* wind = InParents<WindController>(other->gameObject)) {
        isWIndRight = wind->isRight;
        windStrength = wind->windStrength;
    }
}

void CookingIngredientsController::OnTriggerStay(Collider* other) {
    if (!IsWind(other) || windStrength == 0) return;
    GameObject* o = gameObject;
    Vec2 push =
        Rotate({(isWIndRight ? 1.f : -1.f) * windStrength * world::kWorldUnit, 0}, o->WorldRotation());
    o->SetWorldPosition(o->WorldPosition() + push);
}

void CookingIngredientsController::OnTriggerExit(Collider* other) {
    // A zero strength makes OnTriggerStay do nothing until the next entry.
    if (IsWind(other)) windStrength = 0;
}

GameObject* MakeMovingItem(Engine& e, const std::string& itemName) {
    GameObject* o = e.CreateObject(itemName);
    o->layer = world::kItemLayer;
    const ItemEntry* entry = content::Items().Find(itemName);
    bool food = !entry || entry->kind != ItemKind::Ingredient;
    if (entry && entry->kind == ItemKind::Bread) o->tag = "Bread";
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = content::Items().Sprite(itemName);
    float side = food ? itemlook::kFoodPicture : itemlook::kIngredientPicture;
    sr->size = {side, side};
    // In front of the machines: items ride past a producer's legs and into the opening at the
    // foot of a kneader or oven, where they are taken in.
    sr->sortingOrder = world::order::kMachine + 10;
    auto* body = o->AddComponent<Collider>();
    body->bodyType = BodyType::Dynamic;
    body->shape = ShapeType::Circle;
    body->radius = food ? itemlook::kRadius / itemlook::kNormalScale : itemlook::kRadius;
    body->maxFallSpeed = itemlook::kMaxFallSpeed;
    body->fixedRotation = true;
    body->friction = 0.2f;
    o->AddComponent<CookingIngredientsController>();
    if (food) o->transform.localScale = {itemlook::kNormalScale, itemlook::kNormalScale};
    return o;
}

// ---- self-returning effects ------------------------------------------------------------------

void DestroyObj::OnEnable() {
    // One showing, one return: a return still pending from an earlier showing is dropped.
    Engine::Get().CancelInvoke(call_);
    call_ = Engine::Get().Invoke(this, seconds, [this] { PushToPool(); });
}

void DestroyObj::OnDisable() {
    // An effect may be hidden before its second is up. Without this, the old timer could return an
    // object that is already in the pool.
    Engine::Get().CancelInvoke(call_);
}

void DestroyObj::PushToPool() {
    // `objName` must be the name of the pool that the object came from. It is read when the timer
    // fires, so a prefab can set it after adding the component.
    if (ObjectPool::instance) ObjectPool::instance->PushToPool(objName, gameObject);
}

namespace {
void ReturnAfter(GameObject* o, const std::string& poolName, double seconds) {
    auto* d = o->AddComponent<DestroyObj>();
    d->objName = poolName;
    d->seconds = seconds;
}

// No returning component is added, so smoke stays until whoever showed it puts it away.
GameObject* MakeSmoke(Engine& e) {
    GameObject* o = e.CreateObject("Smoke");
    auto* p = o->AddComponent<ParticleEffect>();
    p->sprite = "assets/art/fx/smoke.svg";
    p->rate = 2.5f;
    p->lifetime = 1.9f;
    p->startSize = 20;
    p->endSize = 58;
    p->velocity = {4, 34};
    p->spread = 16;
    p->color = {1, 1, 1, 0.85f};
    p->sortingOrder = world::order::kSmoke;
    return o;
}

// With a rate of 0, the eight coins come from the burst alone. The last are gone after 0.1 + 0.9 =
// 1 second, which is when DestroyObj returns a "Gold" object. The caller adds the returning
// component, because the two coin kinds use different ones.
GameObject* MakeCoinBurst(Engine& e, const std::string& name, const std::string& sprite) {
    GameObject* o = e.CreateObject(name);
    auto* p = o->AddComponent<ParticleEffect>();
    p->sprite = sprite;
    p->loop = false;
    p->rate = 0;
    p->duration = 0.1f;
    p->burst = 8;
    p->lifetime = 0.9f;
    p->startSize = 30;
    p->endSize = 18;
    p->velocity = {0, 90};
    p->spread = 22;
    p->sortingOrder = world::order::kCoin;
    return o;
}

GameObject* MakeTouch(Engine& e) {
    GameObject* o = e.CreateObject("Touch");
    auto* p = o->AddComponent<ParticleEffect>();
    p->sprite = "assets/art/fx/touch.svg";
    p->loop = false;
    p->rate = 0;
    p->duration = 0.05f;
    p->burst = 1;
    p->spread = 0;
    p->velocity = {0, 0};
    p->lifetime = 0.35f;
    p->startSize = 26;
    p->endSize = 84;
    p->sortingOrder = world::order::kFloatingText + 50;
    o->AddComponent<PlayOnEnable>();
    ReturnAfter(o, "Touch", 1);
    return o;
}
}  // namespace

void ConfigureItemPhysics(PhysicsWorld& physics) {
    physics.IgnoreLayerCollision(world::kItemLayer, world::kItemLayer);
    // Items ride at rail speed and fall no faster than kMaxFallSpeed: well under half a rail's
    // thickness per step (tests/flow/tunnelling_test.cpp), so continuous collision buys nothing.
    physics.SetContinuous(false);
    // Items never meet each other, yet Box2D pairs every two whose boxes overlap before it filters
    // them: a crowd on one rail costs the square of its size. Past a lane's worth, items go into
    // further worlds that share the static bodies.
    physics.SpreadLayer(world::kItemLayer, itemlook::kItemsPerLane);
}

void RegisterFlowPrefabs() {
    for (const ItemEntry& item : content::Items().items) {
        std::string name = item.name;
        RegisterPrefab(name, [name](Engine& e) { return MakeMovingItem(e, name); });
    }
    RegisterPrefab("Smoke", MakeSmoke);
    RegisterPrefab("Dollar", [](Engine& e) {
        GameObject* o = MakeCoinBurst(e, "Dollar", "assets/art/fx/coin.svg");
        ReturnAfter(o, "Dollar", 8);
        return o;
    });
    RegisterPrefab("Gold", [](Engine& e) {
        GameObject* o = MakeCoinBurst(e, "Gold", "assets/art/fx/gold.svg");
        ReturnAfter(o, "Gold", 1);
        return o;
    });
    RegisterPrefab("Touch", MakeTouch);
}

// The compiler does not tie these strings to the members: renaming a member leaves its string as
// it was.
BW_REFLECT(CookingIngredientsController) {
    r.field("isCrt", &CookingIngredientsController::isCrt);
    r.field("isWIndRight", &CookingIngredientsController::isWIndRight);
    r.field("windStrength", &CookingIngredientsController::windStrength);
}

BW_REFLECT(DestroyObj) {
    r.field("objName", &DestroyObj::objName);
    r.field("seconds", &DestroyObj::seconds);
    r.op("PushToPool", &DestroyObj::PushToPool);
}
