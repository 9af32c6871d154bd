#pragma once
// Moving items (ingredients, doughs, breads) and the small pooled effects.
#include <string>

#include "platform/Engine.h"
#include "platform/Physics.h"

// Sizes of the moving items, in logical pixels. Ingredients keep scale 1; doughs and breads are
// scaled by the machine that puts them out (0.7 normal, 0.85 critical), and their template
// carries the normal 0.7.
namespace itemlook {
constexpr float kIngredientPicture = 44;  // picture side of an ingredient
constexpr float kFoodPicture = 64;        // picture side of a dough or bread before its scale
constexpr float kRadius = 17;             // collision radius of an item at its normal size
// px/s: 18 px a step, under half a rail body plus an item's radius (29 px). A free fall reaches it
// after a fall of about 410 px (two storeys); a fall from the top storey to the first used to end at
// 1,920 px/s.
constexpr float kMaxFallSpeed = 900;
constexpr float kNormalScale = 0.7f;
// Items in one Box2D world before a further one is opened (PhysicsWorld::SpreadLayer).
constexpr size_t kItemsPerLane = 128;
}  // namespace itemlook

// The component every moving item carries: its critical mark and its reaction to wind areas.
class CookingIngredientsController : public Component {
  public:
    bool isCrt = false;
    bool isWIndRight = false;
    float windStrength = 0;  // world units per physics step; 0: no wind

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate(float dt) override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

// Sends its object back to the pool `objName` `seconds` after each showing (the effects that
// play once: the coin bursts, the touch ring).
class DestroyObj : public Component {
  public:
    std::string objName;
    double seconds = 1;
    void OnEnable() override;
    void OnDisable() override;
    void PushToPool();

  private:
    CallId call_ = 0;
};

// A moving item of that name: picture, dynamic circle body on the item layer, "Bread" tag for
// breads, and its CookingIngredientsController.
GameObject* MakeMovingItem(Engine& e, const std::string& itemName);

// Items fall under gravity onto rails and pass through each other.
void ConfigureItemPhysics(PhysicsWorld& physics);

// Registers the templates of every item of the content and of "Smoke", "Dollar", "Gold" and "Touch".
// The critical mark (CookingIngredientsController.isCrt) of a moving item; false for other objects.
bool IsCritical(GameObject* item);
void RegisterFlowPrefabs();
// World height (px) under which a moving item has fallen out of the building (world::DrainY of
// the first storey in floors.json).
float ItemDrainY();
