// The tutorial line's machines: the real flow, without records, wear, bonuses, criticals or money.
#include <gtest/gtest.h>

#include "../flow/FlowTestKit.h"
#include "tutorial/TutorialMachines.h"

namespace {

// Enter hands an item's collider straight to the machine's trigger handler, and the tests call
// AniCreateItem themselves inside PutOut, so counts and output are checked without waiting for a
// belt to bring the items. Only the rail test at the end depends on frames moving an item.
class TutorialMachines : public LineTest {
  protected:
    // A machine object of the tutorial line with its exit point, away from every rail.
    template <class T>
    T* Machine(const std::string& name) {
        GameObject* o = engine->CreateObject(name);
        o->transform.localPosition = {0, 400};
        GameObject* exit = engine->CreateObject("entObj", o);
        auto* m = o->AddComponent<T>();
        // Compiled in only when T has an entObj member, so the helper also accepts machine types
        // without one; for those the exit object is created but not assigned.
        if constexpr (requires { m->entObj; }) m->entObj = exit;
        engine->FlushCreation();
        return m;
    }
    // `item` entering the machine's area.
    template <class T>
    void Enter(T* machine, GameObject* item) {
        machine->OnTriggerEnter(item->GetComponent<Collider>());
    }
    GameObject* Item(const std::string& name) { return Spawn(name, {0, 1000}); }
};

TEST_F(TutorialMachines, TheKneaderCountsGradeTwoIngredientsTwiceAndMakesTheFirstDough) {
    auto* k = Machine<TutorialKneader>("Kneader");
    Label* labels[3];
    // The loop variable is a reference to the pointer, so each new label is stored in the array
    // itself.
    for (Label*& l : labels) l = engine->CreateObject("Label")->AddComponent<Label>();
    k->eggCntText = labels[0];
    k->flourCntText = labels[1];
    k->milkCntText = labels[2];
    // One item of each kind adds 2 to its own counter: three items, 6 units in stock.
    for (const char* name : {"Flour2", "Egg2", "Milk2"}) {
        GameObject* item = Item(name);
        Enter(k, item);
        EXPECT_FALSE(item->activeSelf()) << name << " goes back to its pool";
    }
    EXPECT_EQ(k->eggCnt, 2);
    EXPECT_EQ(k->flourCnt, 2);
    EXPECT_EQ(k->milkCnt, 2);
    EXPECT_EQ(labels[2]->text, "2");
    // Other grades and other items are not counted and ride on.
    for (const char* name : {"Flour1", "Egg3", "Milk1", "Dough1"}) {
        GameObject* item = Item(name);
        Enter(k, item);
        EXPECT_TRUE(item->activeSelf()) << name;
    }
    EXPECT_EQ(k->eggCnt + k->flourCnt + k->milkCnt, 6);

    // Two units of each ingredient cover two doughs, so two cycles bring the sum from 6 to 0 and a
    // third call puts out nothing.
    for (int cycle = 0; cycle < 2; ++cycle) {
        auto out = PutOut([&] { k->AniCreateItem(); });
        ASSERT_EQ(out.size(), 1u) << cycle;
        EXPECT_EQ(out[0]->name, "Dough1");
        EXPECT_FLOAT_EQ(out[0]->transform.localScale.x, 0.7f);
        EXPECT_FALSE(Crt(out[0]));
    }
    EXPECT_EQ(k->eggCnt + k->flourCnt + k->milkCnt, 0);
    for (Label* l : labels) EXPECT_EQ(l->text, "0");
    EXPECT_TRUE(PutOut([&] { k->AniCreateItem(); }).empty()) << "nothing left to knead";
}

TEST_F(TutorialMachines, TheOvenBakesABaguetteOfNormalSizeFromEachFirstDough) {
    auto* o = Machine<TutorialOven>("Oven");
    o->doughCntText = engine->CreateObject("Label")->AddComponent<Label>();
    // A first dough counts once, unlike the kneader's grade two items: two doughs give a count of
    // 2, enough for the two baguettes below.
    for (int i = 0; i < 2; ++i) Enter(o, Item("Dough1"));
    GameObject* other = Item("Dough2");
    Enter(o, other);
    EXPECT_TRUE(other->activeSelf()) << "another dough rides through";
    EXPECT_EQ(o->doughCnt, 2);
    EXPECT_EQ(o->doughCntText->text, "2");
    for (int cycle = 0; cycle < 2; ++cycle) {
        auto out = PutOut([&] { o->AniCreateItem(); });
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0]->name, "Baguette");
        EXPECT_FLOAT_EQ(out[0]->transform.localScale.x, 0.7f);
    }
    EXPECT_EQ(o->doughCntText->text, "0");
    EXPECT_TRUE(PutOut([&] { o->AniCreateItem(); }).empty());
}

TEST_F(TutorialMachines, AProducerNeverWearsOut) {
    auto* g = Machine<TutorialGrinder>("Grinder");
    g->productionItemName = "Egg2";
    size_t made = 0;
    // Adding up the output of every call means that a machine which stopped partway would leave
    // the total short of 2000.
    for (int i = 0; i < 2000; ++i) made += PutOut([&] { g->AniCreateItem(); }).size();
    EXPECT_EQ(made, 2000u);
}

TEST_F(TutorialMachines, TheArrivalPointCountsBaguettesAndKeepsThem) {
    auto* a = Machine<TutorialArrivalPoint>("Arrival");
    Frames(1);
    std::vector<GameObject*> breads;
    for (int i = 0; i < 3; ++i) {
        breads.push_back(Item("Baguette"));
        Enter(a, breads.back());
    }
    // The dough enters last and must not count, so the total stays at the three baguettes.
    Enter(a, Item("Dough1"));
    EXPECT_EQ(a->tempDollar, 3);
    for (GameObject* b : breads) EXPECT_TRUE(b->activeSelf()) << "not returned to the pool";
    // The balance is compared with that of a newly constructed PlayerManager, so the test holds
    // whatever the starting amount is.
    EXPECT_EQ(player->dollar, PlayerManager().dollar) << "no sale";
}

// A rail carries items at its own speed, whichever way it faces, and the double-speed bonus does
// not touch it.
TEST_F(TutorialMachines, ARailCarriesItemsAtItsOwnSpeed) {
    for (bool left : {false, true}) {
        GameObject* r = Place("1_Rail", 2);
        // The ordinary rail component is switched off so that only TutorialRail drives the item
        // and the measured distance is its own.
        r->GetComponent<RailController>()->enabled = false;
        auto* rail = r->AddComponent<TutorialRail>();
        rail->leftCheck = left;
        rail->speed = 0.2f;
        // If the bonus applied, the egg would cover 0.4 world units in the measured second instead
        // of 0.2.
        bonus->doubleSpeed = true;
        engine->FlushCreation();
        GameObject* egg = Spawn("Egg2", SlotPoint(2, {0, 0}) + Vec2{0, RideY() + 2});
        Run(0.5);  // settles on the belt
        // The start is read only after the egg has settled, so the drop onto the belt is not part
        // of the distance.
        const float x0 = egg->WorldPosition().x;
        Run(1);
        const float moved = egg->WorldPosition().x - x0;
        // One second at speed 0.2 is 0.2 world units, scaled by kWorldUnit to match positions; the
        // sign is negative for a left-running rail.
        EXPECT_NEAR(moved, (left ? -1 : 1) * 0.2f * world::kWorldUnit, 3) << "left " << left;
        EXPECT_EQ(rail->moveVelocity.x, left ? -1 : 1);
        // Both passes use slot 2, so the egg goes back to its pool and the rail is hidden before
        // the next direction is set up.
        pool->PushToPool("Egg2", egg);
        r->SetActive(false);
    }
}

}  // namespace
