// Producers: one item (or two) per work cycle at one point of wear, the double-speed rate, the
// treasure box's draw, sizes and marks, and the pillar's payments.
#include "machines/Producers.h"

#include <map>

#include "flow/FlowTestKit.h"

namespace {
using ProducerTest = LineTest;

// Each kind is placed on the same slot with durability 2, so two cycles must deliver and a third
// must not. Cycles are triggered by calling the controller's AniCreateItem directly, so the test
// does not depend on animation timing.
TEST_F(ProducerTest, AProducerPutsOutItsItemsAtItsExitUntilItsDurabilityIsGone) {
    struct Case {
        const char* kind;
        const char* product;  // the record's product (grinders, chickens, cows)
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"1_Grinder_Black", "Flour1", {"Flour1"}},
        {"2_Chicken", "Egg2", {"Egg2"}},
        {"1_ChickenCow", "", {}},  // its two products are its own
    };
    for (const Case& c : cases) {
        GameObject* m = Place(c.kind, 2);
        Frames(1);
        auto* r = Rec(m);
        std::vector<std::string> want = c.items;
        // An empty list marks the machine that ignores the record's product. Its expected items
        // are read from its controller, then pinned to literal names so a change to those fields
        // still fails here.
        if (want.empty()) {
            auto* cc = m->GetComponent<ChickenCowController>();
            want = {cc->productItem1, cc->productItem2};
            EXPECT_EQ(want, (std::vector<std::string>{"Egg1", "Milk1"}));
        } else {
            r->productionItemName = c.product;
        }
        r->currentDurability = 2;
        auto cycle = [&] {
            if (auto* g = m->GetComponent<GrinderController>()) g->AniCreateItem();
            if (auto* cc = m->GetComponent<ChickenCowController>()) cc->AniCreateItem();
        };
        GameObject* exit = m->FindChild("entObj");
        for (int i = 0; i < 2; ++i) {
            auto out = PutOut(cycle);
            ASSERT_EQ(out.size(), want.size()) << c.kind;
            for (size_t k = 0; k < out.size(); ++k) {
                EXPECT_EQ(out[k]->name, want[k]) << c.kind;
                EXPECT_FLOAT_EQ(out[k]->WorldPosition().x, exit->WorldPosition().x);
                EXPECT_FLOAT_EQ(out[k]->WorldPosition().y, exit->WorldPosition().y);
                EXPECT_FLOAT_EQ(out[k]->transform.localScale.x, 1);  // ingredients are never scaled
            }
            // Wear counts cycles, not items: durability goes 2, 1, 0 even for the machine that
            // puts out two items each time.
            EXPECT_EQ(r->currentDurability, 1 - i) << c.kind;
        }
        // At durability 0 a cycle delivers nothing and leaves the value at 0 instead of going
        // negative.
        EXPECT_TRUE(PutOut(cycle).empty()) << c.kind;
        EXPECT_EQ(r->currentDurability, 0);
        // Destruction waits for the end of the frame, so the frame after it must run before the
        // next case places a machine on slot 2.
        engine->Destroy(m->parent());
        Frames(1);
    }
}

TEST_F(ProducerTest, TheWorkAnimationPacesTheCyclesAndDoubleSpeedRaisesItFromTheNextCycle) {
    Rails(0, 4);
    GameObject* m = Place("1_Chicken", 0);
    Frames(1);
    auto* g = m->GetComponent<GrinderController>();
    ASSERT_NE(g->animator, nullptr);
    const float loop = g->animator->length;
    EXPECT_FLOAT_EQ(g->defaultSpeed, 1);
    int start = Rec(m)->currentDurability;
    // At rate 1, a span of three loop lengths holds exactly three marks wherever in the loop it
    // begins, so the frame already run does not change the count.
    Run(loop * 3);
    EXPECT_EQ(start - Rec(m)->currentDurability, 3);
    bonus->doubleSpeed = true;
    EXPECT_FLOAT_EQ(g->animator->speed, 1);  // unchanged until a cycle succeeds
    // Called by hand, the cycle passes no time, so the new rate can only come from the cycle
    // itself reading the bonus.
    g->AniCreateItem();
    EXPECT_FLOAT_EQ(g->animator->speed, 1.3f);
    bonus->doubleSpeed = false;
    g->AniCreateItem();
    EXPECT_FLOAT_EQ(g->animator->speed, 1);
}

TEST_F(ProducerTest, TreasureBoxBreadsAlwaysSellAsCriticalButOnlyRolledOnesLookBig) {
    GameObject* m = Place("3_TreasureBox", 2);
    Frames(1);
    auto* t = m->GetComponent<TreasureBoxController>();
    ASSERT_EQ(t->outputs.size(), 23u);
    for (bool doubleCrt : {false, true}) {
        bonus->doubleCrt = doubleCrt;
        int breads = 0, big = 0;
        for (int i = 0; i < 200; ++i) {
            // Topped up before every draw, so wear never ends the sampling.
            Rec(m)->currentDurability = 10;
            auto out = PutOut([&] { t->AniCreateItem(); });
            ASSERT_EQ(out.size(), 1u);
            GameObject* item = out[0];
            float scale = item->transform.localScale.x;
            if (content::Items().IsDough(item->name)) {
                EXPECT_FLOAT_EQ(scale, 0.7f);
            } else {
                ++breads;
                EXPECT_TRUE(content::Items().IsBread(item->name));
                EXPECT_TRUE(Crt(item));
                // isCrt still holds the roll of the cycle just run, so it must be read before the
                // next one. It decides only the size; the critical mark checked above is there
                // either way.
                EXPECT_FLOAT_EQ(scale, t->isCrt ? 0.85f : 0.7f);
                if (t->isCrt) ++big;
            }
            pool->PushToPool(item->name, item);
        }
        // 13 of the 23 outputs are breads, so 200 draws give about 113; 80 leaves room for chance.
        EXPECT_GT(breads, 80);
        if (doubleCrt) {
            // The bounds centre on one half: with 113 breads, between 29 and 83 must be big.
            EXPECT_GT(big, breads / 4);
            EXPECT_LT(big, breads * 3 / 4);
        } else {
            EXPECT_EQ(big, 0);
        }
    }
}

// Each of the box's 23 outputs is one draw in 23: over many seeded cycles every one comes out
// within a quarter of its share, which a doubled or missing weight, or a draw one off, falls outside.
TEST_F(ProducerTest, TreasureBoxPutsOutEachDoughAndBreadEquallyOften) {
    const std::vector<std::string> outputs = {
        "Dough1",     "Dough2",  "Dough3",   "Dough4",  "Dough5",   "Dough6",    "Dough7",   "Dough8",
        "Dough9",     "Dough10", "Baguette", "Stick",   "Macaroon", "Cookie",    "Croissan", "Dacquois",
        "MochaBread", "Tart",    "Pie",      "Bretzel", "Donut",    "CookieSet", "Scone"};
    GameObject* m = Place("3_TreasureBox", 2);
    Frames(1);
    auto* t = m->GetComponent<TreasureBoxController>();
    // 300 draws per output makes 6900 cycles, and each output must then be seen 226 to 374 times.
    constexpr int kShare = 300;
    std::map<std::string, int> seen;
    for (int i = 0; i < kShare * int(outputs.size()); ++i) {
        Rec(m)->currentDurability = 10;
        auto out = PutOut([&] { t->AniCreateItem(); });
        ASSERT_EQ(out.size(), 1u);
        ++seen[out[0]->name];
        pool->PushToPool(out[0]->name, out[0]);
    }
    for (const std::string& item : outputs) {
        EXPECT_GT(seen[item], kShare * 3 / 4) << item;
        EXPECT_LT(seen[item], kShare * 5 / 4) << item;
    }
    // The loop above has added a zero entry for any listed item never drawn, so a larger size can
    // only mean an unlisted name.
    EXPECT_EQ(seen.size(), outputs.size()) << "nothing else comes out";
}

TEST_F(ProducerTest, APlacedPillarPaysAtOnceAndEveryIntervalUntilItIsTakenOff) {
    const double d0 = player->dollar;
    GameObject* m = Place("1_Pillar", 3);
    auto* p = m->GetComponent<PillarController>();
    // With a zero interval or amount, the sums below would hold without proving any payment.
    ASSERT_GT(p->time, 0);
    ASSERT_GT(p->dollar, 0);
    EXPECT_TRUE(p->isStart);
    // Paid on placing...
    EXPECT_EQ(player->dollar, d0 + p->dollar);
    // Compared without a starting value, unlike the dollars, so this relies on the player
    // beginning with no experience.
    EXPECT_EQ(player->currentExp, p->exp);
    EXPECT_FLOAT_EQ(player->tempDollar, float(p->dollar));
    // ...and again every `time` seconds.
    Run(p->time * 2 + 0.1);
    // Three payments: on placing, after one interval and after two. The extra 0.1 s carries the
    // run past the second.
    EXPECT_EQ(player->dollar, d0 + 3 * p->dollar);
    EXPECT_EQ(player->currentExp, 3 * p->exp);
    // Taken off the board: no more payments.
    m->SetActive(false);
    EXPECT_FALSE(p->isStart);
    Run(p->time * 2);
    EXPECT_EQ(player->dollar, d0 + 3 * p->dollar);
    // One that is not placed never pays.
    GameObject* stored = pool->PopFromPool("2_Pillar");
    stored->SetActive(true);
    // A pillar that started would pay at once, so one second is enough to expose it.
    Run(1);
    EXPECT_FALSE(stored->GetComponent<PillarController>()->isStart);
    EXPECT_EQ(player->dollar, d0 + 3 * p->dollar);
}
}  // namespace
