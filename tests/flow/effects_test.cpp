// Effects that send themselves back to the pool, and the wind and drain of moving items.
#include "flow/FlowTestKit.h"
#include "machines/WindController.h"

namespace {
using EffectTest = LineTest;

TEST_F(EffectTest, AnEffectGoesBackOneSecondAfterEachShowingAndACoinAfterEight) {
    struct Case {
        const char* pool;
        double after;
    };
    for (Case c : {Case{"Touch", 1.0}, Case{"Gold", 1.0}, Case{"Dollar", 8.0}}) {
        GameObject* fx = pool->PopFromPool(c.pool);
        fx->SetActive(true);
        Run(c.after - 0.1);
        EXPECT_TRUE(fx->activeSelf()) << c.pool;
        Run(0.2);
        EXPECT_FALSE(fx->activeSelf()) << c.pool;
        EXPECT_EQ(Idle(c.pool), 1u) << c.pool;

        // Returned early by someone else and shown again: the earlier return must not cut the
        // new showing short, and there is exactly one return per showing.
        GameObject* again = pool->PopFromPool(c.pool);
        ASSERT_EQ(again, fx);
        again->SetActive(true);
        Run(c.after * 0.5);
        pool->PushToPool(c.pool, again);
        again = pool->PopFromPool(c.pool);
        again->SetActive(true);
        Run(c.after * 0.6);
        EXPECT_TRUE(again->activeSelf()) << c.pool;
        Run(c.after * 0.5);
        EXPECT_FALSE(again->activeSelf()) << c.pool;
        EXPECT_EQ(Idle(c.pool), 1u) << c.pool;
    }
}

// A wind area without a machine around it, as a test bench for the item's side.
struct WindBench {
    GameObject* fan;
    GameObject* area;
};
WindBench MakeWind(Engine& e, Vec2 at, bool right, float strength) {
    GameObject* fan = e.CreateObject("Fan");
    auto* w = fan->AddComponent<WindController>();
    w->isRight = right;
    w->windStrength = strength;
    GameObject* area = e.CreateObject("Wind", fan);
    area->tag = "Wind";
    area->layer = world::kMachineLayer;
    area->transform.localPosition = at;
    auto* c = area->AddComponent<Collider>();
    c->isTrigger = true;
    c->size = {200, 200};
    e.FlushCreation();
    area->SetActive(true);  // an unplaced wind machine switches its area off; the bench keeps it on
    return {fan, area};
}

TEST_F(EffectTest, AnItemInsideAWindAreaIsPushedAFixedDistanceEveryStep) {
    struct Case {
        bool right;
        float strength;
        float perStep;  // px
    };
    for (Case c : {Case{true, 0.01f, 0.01f * world::kWorldUnit},
                   Case{false, 0.02f, -0.02f * world::kWorldUnit}, Case{true, 0.f, 0.f}}) {
        WindBench w = MakeWind(*engine, {0, 0}, c.right, c.strength);
        GameObject* item = Spawn("Egg1", {0, 0});
        item->GetComponent<Collider>()->gravityScale = 0;
        item->GetComponent<Collider>()->Rebuild();
        Frames(2);  // the area catches the item
        float x0 = item->WorldPosition().x;
        Frames(10);
        EXPECT_NEAR(item->WorldPosition().x - x0, 10 * c.perStep, 0.05f) << c.right << " " << c.strength;
        auto* ci = item->GetComponent<CookingIngredientsController>();
        EXPECT_EQ(ci->isWIndRight, c.right);
        // Out of the wind: no more push, but the direction is remembered.
        w.area->SetActive(false);
        Frames(1);
        float x1 = item->WorldPosition().x;
        Frames(10);
        EXPECT_FLOAT_EQ(item->WorldPosition().x, x1);
        EXPECT_EQ(ci->windStrength, 0);
        EXPECT_EQ(ci->isWIndRight, c.right);
        pool->PushToPool("Egg1", item);
        engine->Destroy(w.fan);
        Frames(1);
    }
}

TEST_F(EffectTest, AnItemThatFallsOutOfTheBuildingGoesBackToItsPool) {
    GameObject* bread = Spawn("Baguette", {0, ItemDrainY() + 40});
    Run(0.2);
    EXPECT_TRUE(bread->activeSelf());
    Run(1.0);
    EXPECT_FALSE(bread->activeSelf());
    EXPECT_EQ(Idle("Baguette"), 1u);
    // Taken out again it starts still, not with the speed of its fall.
    GameObject* again = Spawn("Baguette", {0, 0});
    ASSERT_EQ(again, bread);
    Frames(1);
    EXPECT_GT(again->GetComponent<Collider>()->velocity().y, -50.f);
}
}  // namespace
