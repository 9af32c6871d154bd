// Floating texts: where they appear, what they say, and when they go back.
#include "TestGame.h"
#include "core/World.h"
#include "selling/FloatingText.h"

using FloatingTexts = GameTest;

// One game runs all three creators in turn. Each case ends 3.1 seconds after its texts were made,
// so both are back in the pool before the next case creates its own.
TEST_F(FloatingTexts, FloatingTextsSitBesideTheSellerAndReturnAfterThreeSeconds) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    GameObject* seller = game.engine.CreateObject("Seller");
    seller->transform.localPosition = {2 * world::kWorldUnit, 3 * world::kWorldUnit};
    struct Case {
        // The three creators share one signature, so a plain function pointer covers them; the
        // first string ends up in the dollar line, the second in the EXP line.
        void (*create)(const std::string&, const std::string&, GameObject*);
        const char* pool;
        const char* layer;
    } cases[] = {
        {&FloatingTextController::CreateDollarFloatingText, "DollarText", "Canvas"},
        {&FloatingTextController::CreateCriDollarFloatingText, "CriDollarText", "Canvas"},
        {&FloatingTextController::CreateQ_DollarFloatingText, "Q_DollarText", "QCanvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        c.create("1", "7", seller);
        GameObject* shown = nullptr;
        // The engine's list holds inactive objects too, so the name alone would also match pooled
        // texts that are not in use.
        for (auto& o : game.engine.Objects())
            if (o->name == c.pool && o->activeInHierarchy() && o->GetComponent<FloatingText>())
                shown = o.get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(FloatingTextController::canvas, game.engine.FindWithTag(c.layer));
        EXPECT_EQ(shown->parent(), FloatingTextController::canvas);
        // The seller stands at x = 2 units, so the text sits 0.6 units to the right, at the same
        // height.
        EXPECT_NEAR(shown->WorldPosition().x, 2.6f * world::kWorldUnit, 0.01f);
        EXPECT_NEAR(shown->WorldPosition().y, 3 * world::kWorldUnit, 0.01f);
        auto* t = shown->GetComponent<FloatingText>();
        EXPECT_EQ(t->dollarText->text, std::string(c.pool) == "CriDollarText" ? "+$ 1 !!" : "+$ 1");
        EXPECT_EQ(t->expText->text, "+EXP 7");

        // A second text at the same spot is a separate object.
        c.create("2", "2", seller);
        int count = 0;
        for (auto& o : game.engine.Objects())
            count += o->name == c.pool && o->activeInHierarchy() && o->GetComponent<FloatingText>();
        EXPECT_EQ(count, 2);

        // 2.9 and then 0.2 more seconds straddle the three-second lifetime.
        game.Run(2.9);
        EXPECT_TRUE(shown->activeInHierarchy());
        game.Run(0.2);
        EXPECT_FALSE(shown->activeInHierarchy());
        EXPECT_NE(shown->parent(), FloatingTextController::canvas);  // under the pool again
    }
}
