// Kneaders, ovens and fountains: what they take in, what they make, and what they let pass.
#include "flow/FlowTestKit.h"
#include "machines/FountainController.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"

namespace {
// Fixture for single machines: Feed hands one an item through its trigger, and the tests run its
// production cycle by calling AniCreateItem themselves, so no test has to wait for the animation.
class ProcessingTest : public LineTest {
  protected:
    // Drops an item into the machine's intake; true when the machine took it.
    bool Feed(GameObject* machine, const std::string& item, bool crt = false, float scale = 0) {
        GameObject* o = pool->PopFromPool(item);
        // A scale of 0 means leave the size the pooled object came with.
        if (scale > 0) o->transform.localScale = {scale, scale};
        // Set on every feed because a pooled object may still carry the mark from its last use.
        o->GetComponent<CookingIngredientsController>()->isCrt = crt;
        auto* trigger = machine->GetComponent<Collider>();
        // The item is placed on the centre of the trigger while still switched off, then switched
        // on, so it first appears inside the intake. The frame after that lets the machine notice
        // it.
        o->SetWorldPosition(machine->TransformPoint(trigger->offset));
        o->SetActive(true);
        Frames(1);
        last = o;
        // A machine that takes an item switches it off; one that lets it pass leaves it showing.
        return !o->activeSelf();
    }
    GameObject* last = nullptr;
};

TEST_F(ProcessingTest, AKneaderCountsUnitsAndKneadsTheChosenDoughWhenItHasEnoughOfEach) {
    // One round of feeding followed by one cycle. The counters are what remains in the machine
    // afterwards, so they carry over into the next step.
    struct Step {
        std::vector<std::string> feed;
        int made;              // doughs out of the next cycle
        int egg, flour, milk;  // counters after it
        int wear;              // durability lost by it
    };
    struct Case {
        const char* dough;
        std::vector<Step> steps;
        int durability = -1;  // at the start; -1: as placed
    };
    // Items count by their number: for Dough1, Egg2 and Egg3 make 5 eggs, and one dough leaves 4,
    // then 3 as flour and milk run out. Dough2 with one of each makes nothing but still wears a
    // point. A cycle with one ingredient wholly missing wears nothing, as Dough4 without flour
    // shows.
    const std::vector<Case> cases = {
        {"Dough3", {{{"Egg3", "Flour3", "Milk3"}, 1, 0, 0, 0, 1}}},
        {"Dough2",
         {{{"Egg1", "Flour1", "Milk1"}, 0, 1, 1, 1, 1}, {{"Egg1", "Flour1", "Milk1"}, 1, 0, 0, 0, 1}}},
        {"Dough1",
         {{{"Egg2", "Egg3", "Flour2", "Milk1", "Milk1"}, 1, 4, 1, 1, 1},
          {{}, 1, 3, 0, 0, 1},
          {{}, 0, 3, 0, 0, 0}}},
        {"Dough4", {{{"Egg3", "Egg1", "Milk3", "Milk1"}, 0, 4, 0, 4, 0}}},
        // The last point of durability kneads one more; worn out, it keeps what it counted.
        {"Dough3",
         {{{"Egg3", "Flour3", "Milk3"}, 1, 0, 0, 0, 1}, {{"Egg3", "Flour3", "Milk3"}, 0, 3, 3, 3, 0}},
         1},
    };
    for (const Case& c : cases) {
        GameObject* m = Place("1_Kneader_White", 2);
        Frames(1);
        auto* k = m->GetComponent<KneaderController>();
        Rec(m)->productionItemName = c.dough;
        if (c.durability >= 0) Rec(m)->currentDurability = c.durability;
        // Read after the override above, so wear is measured from the durability the case really
        // starts with.
        const int start = Rec(m)->currentDurability;
        int worn = 0;
        for (const Step& s : c.steps) {
            for (const std::string& item : s.feed) EXPECT_TRUE(Feed(m, item)) << item;
            auto out = PutOut([&] { k->AniCreateItem(); });
            worn += s.wear;
            ASSERT_EQ(int(out.size()), s.made) << c.dough;
            for (GameObject* d : out) {
                EXPECT_EQ(d->name, c.dough);
                EXPECT_FLOAT_EQ(d->transform.localScale.x, 0.7f);
            }
            EXPECT_EQ(k->eggCnt, s.egg) << c.dough;
            EXPECT_EQ(k->flourCnt, s.flour) << c.dough;
            EXPECT_EQ(k->milkCnt, s.milk) << c.dough;
            EXPECT_EQ(start - Rec(m)->currentDurability, worn) << c.dough;
        }
        // Picks out the Dough4 case, the one with a single idle step. Its labels still show what
        // the intake wrote: 3 + 1 eggs and no flour.
        if (c.steps.back().wear == 0 && c.steps.back().made == 0 && c.steps.size() == 1) {
            // A cycle that does nothing leaves the labels as they were.
            EXPECT_EQ(k->eggCntText->text, "4");
            EXPECT_EQ(k->flourCntText->text, "0");
        }
        // Removes the kneader with its parent, so the next case can place a fresh one in slot 2
        // with empty counters.
        engine->Destroy(m->parent());
        Frames(1);
    }
}

TEST_F(ProcessingTest, AKneaderLetsDoughsAndBreadsPassAndCountsAlsoWhenWornOut) {
    GameObject* m = Place("2_Kneader_Pink", 2);
    Frames(1);
    auto* k = m->GetComponent<KneaderController>();
    EXPECT_FALSE(Feed(m, "Dough1"));
    EXPECT_FALSE(Feed(m, "Baguette"));
    EXPECT_EQ(k->eggCnt + k->flourCnt + k->milkCnt, 0);
    Rec(m)->currentDurability = 0;
    EXPECT_TRUE(Feed(m, "Milk2"));
    // Wear stops the kneading but not the intake: Milk2 still adds its two units and updates the
    // label.
    EXPECT_EQ(k->milkCnt, 2);
    EXPECT_EQ(k->milkCntText->text, "2");
}

TEST_F(ProcessingTest, WithDoubleCriticalAboutHalfTheDoughsComeOutBigAndMarked) {
    GameObject* m = Place("1_Kneader_White", 2);
    Frames(1);
    auto* k = m->GetComponent<KneaderController>();
    bonus->doubleCrt = true;
    int big = 0;
    for (int i = 0; i < 100; ++i) {
        // Stock and durability are topped up every round, so all hundred cycles can make a dough
        // and the sample keeps its size.
        k->eggCnt = k->flourCnt = k->milkCnt = 1;
        Rec(m)->currentDurability = 5;
        auto out = PutOut([&] { k->AniCreateItem(); });
        ASSERT_EQ(out.size(), 1u);
        bool bigOne = out[0]->transform.localScale.x == 0.85f;
        EXPECT_EQ(bigOne, k->isCrt);
        if (bigOne) {
            EXPECT_TRUE(Crt(out[0]));
            ++big;
        }
        // Back to the pool, so later rounds reuse these objects and a size or mark left over from
        // a big one would show up.
        pool->PushToPool(out[0]->name, out[0]);
    }
    // At one chance in two, 100 doughs give 50 big ones on average with a standard deviation of 5.
    // The limits lie five deviations out, so a chance failure is very rare.
    EXPECT_GT(big, 25);
    EXPECT_LT(big, 75);
}

TEST_F(ProcessingTest, AnOvenTakesInOnlyTheDoughOfItsBreadAndBakesOnePerCycle) {
    Rails(0, 4);
    GameObject* m = Place("1_Oven_Black", 2);
    Frames(1);
    auto* o = m->GetComponent<OvenController>();
    ASSERT_EQ(Rec(m)->productionItemName, "Baguette");
    // A "Dough2" rides through an oven set to bake baguettes.
    GameObject* other = Spawn("Dough2", SlotPoint(1, {0, 0}) + Vec2{0, RideY() + 1});
    Run(3.5);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_GT(other->WorldPosition().x, SlotPoint(3, {0, 0}).x);
    EXPECT_EQ(o->doughCnt, 0);
    EXPECT_TRUE(Feed(m, "Dough1"));
    EXPECT_EQ(o->doughCnt, 1);
    EXPECT_EQ(o->doughCntText->text, "1");

    // Its bread comes out at the exit, normal size and unmarked even from a reused object.
    GameObject* reused = pool->PopFromPool("Baguette");
    // Plants a big, marked baguette in the pool. The oven has to set both size and mark on what it
    // takes out, or the next bread would inherit them.
    reused->transform.localScale = {0.85f, 0.85f};
    reused->GetComponent<CookingIngredientsController>()->isCrt = true;
    pool->PushToPool("Baguette", reused);
    auto out = PutOut([&] { o->AniCreateItem(); });
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->name, "Baguette");
    EXPECT_FLOAT_EQ(out[0]->transform.localScale.x, 0.7f);
    EXPECT_FALSE(Crt(out[0]));
    EXPECT_EQ(o->doughCnt, 0);

    // Nothing stored: a cycle does nothing, and wears nothing.
    int dur = Rec(m)->currentDurability;
    EXPECT_TRUE(PutOut([&] { o->AniCreateItem(); }).empty());
    EXPECT_EQ(Rec(m)->currentDurability, dur);

    // Durability 1 and two doughs: one bread, the other dough stays stored.
    Rec(m)->currentDurability = 1;
    o->doughCnt = 2;
    EXPECT_EQ(PutOut([&] { o->AniCreateItem(); }).size(), 1u);
    // The first cycle used the last point of durability, so this one makes nothing and leaves the
    // second dough in store.
    EXPECT_EQ(PutOut([&] { o->AniCreateItem(); }).size(), 0u);
    EXPECT_EQ(Rec(m)->currentDurability, 0);
    EXPECT_EQ(o->doughCnt, 1);
    EXPECT_TRUE(Feed(m, "Dough1"));  // still takes doughs in while worn out
    EXPECT_EQ(o->doughCnt, 2);
}

TEST_F(ProcessingTest, TheLastCakeIsBakedFromDoughTenThreeCyclesForThree) {
    GameObject* m = Place("3_Oven_Pink", 2);
    Frames(1);
    auto* o = m->GetComponent<OvenController>();
    Rec(m)->productionItemName = "TwoTieredChocoCake";
    // The intake goes by the product on the record at that moment, so after the change above
    // Dough1 no longer fits.
    EXPECT_FALSE(Feed(m, "Dough1"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Feed(m, "Dough10"));
    int baked = 0;
    for (int i = 0; i < 4; ++i)
        for (GameObject* b : PutOut([&] { o->AniCreateItem(); })) baked += b->name == "TwoTieredChocoCake";
    // Four cycles are run on three doughs: the last finds the store empty and adds no cake.
    EXPECT_EQ(baked, 3);
    EXPECT_EQ(o->doughCnt, 0);
}

TEST_F(ProcessingTest, WithDoubleCriticalEveryBreadsSizeMatchesItsMark) {
    GameObject* m = Place("2_Oven_Green", 2);
    Frames(1);
    auto* o = m->GetComponent<OvenController>();
    bonus->doubleCrt = true;
    int marked = 0;
    for (int i = 0; i < 100; ++i) {
        o->doughCnt = 1;
        Rec(m)->currentDurability = 5;
        auto out = PutOut([&] { o->AniCreateItem(); });
        ASSERT_EQ(out.size(), 1u);
        // The mark and the size have to come from the same roll; this fails if a bread is marked
        // but small, or big but unmarked.
        EXPECT_FLOAT_EQ(out[0]->transform.localScale.x, Crt(out[0]) ? 0.85f : 0.7f);
        marked += Crt(out[0]);
        pool->PushToPool(out[0]->name, out[0]);
    }
    EXPECT_GT(marked, 25);
    EXPECT_LT(marked, 75);
}

TEST_F(ProcessingTest, AFountainSwapsAToppableBreadInPlaceKeepingItsSizeAndMark) {
    GameObject* m = Place("2_ChocoCreamFountain", 2);
    Frames(1);
    ASSERT_EQ(m->GetComponent<FountainController>()->type, 2);
    int dur = Rec(m)->currentDurability;
    GameObject* tart = pool->PopFromPool("Tart");
    tart->transform.localScale = {0.85f, 0.85f};
    tart->GetComponent<CookingIngredientsController>()->isCrt = true;
    tart->SetWorldPosition(m->TransformPoint(m->GetComponent<Collider>()->offset));
    Vec2 at = tart->WorldPosition();
    // The tart is switched on inside the callback, so that the bread put in its place during that
    // frame counts as put out.
    auto out = PutOut([&] {
        tart->SetActive(true);
        Frames(1);
    });
    EXPECT_FALSE(tart->activeSelf());
    EXPECT_EQ(Idle("Tart"), 1u);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->name, "ChocoTart");
    EXPECT_NEAR(out[0]->WorldPosition().x, at.x, 0.5f);
    EXPECT_FLOAT_EQ(out[0]->transform.localScale.x, 0.85f);
    EXPECT_TRUE(Crt(out[0]));
    EXPECT_EQ(Rec(m)->currentDurability, dur - 1);
    // Nothing else is touched: not the cakes with a flavour in their name, not a flavoured
    // bread, not a dough.
    for (const char* item : {"ChocoCupCake", "ChocoTart", "Dough4", "StrawBerryScone"}) {
        EXPECT_FALSE(Feed(m, item)) << item;
        // Passing means more than not being switched off: the item must still be on show under its
        // own name.
        EXPECT_EQ(Shown(item).empty(), false) << item;
    }
    EXPECT_EQ(Rec(m)->currentDurability, dur - 1);
    // The last point of durability swaps one more; then plain breads pass.
    Rec(m)->currentDurability = 1;
    EXPECT_TRUE(Feed(m, "Scone"));
    EXPECT_FALSE(Feed(m, "Scone"));
    EXPECT_EQ(Rec(m)->currentDurability, 0);
}

TEST_F(ProcessingTest, ABreadIsFlavouredByTheFirstOfTwoFountainsAndPassesTheSecond) {
    Rails(0, 4);
    GameObject* first = Place("1_StrawBerryCreamFountain", 1);
    GameObject* second = Place("3_WhippingCreamFountain", 3);
    Frames(1);
    Spawn("Baguette", SlotPoint(0, {0, 0}) + Vec2{0, RideY() + 1});
    Run(5);
    EXPECT_TRUE(Shown("Baguette").empty());
    ASSERT_EQ(Shown("StrawBerryBaguette").size(), 1u);
    EXPECT_GT(Shown("StrawBerryBaguette")[0]->WorldPosition().x, SlotPoint(3, {0, 0}).x);
    EXPECT_TRUE(Shown("CreamBaguette").empty());
    // A swap costs one point and a bread let through costs none, so the second fountain is still
    // at its maximum.
    EXPECT_EQ(Rec(first)->currentDurability, Rec(first)->maxDurability - 1);
    EXPECT_EQ(Rec(second)->currentDurability, Rec(second)->maxDurability);
}
}  // namespace
