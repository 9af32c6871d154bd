// Box2D contacts as the rails, machines and items use them.
#include <gtest/gtest.h>

#include "EngineTestKit.h"

namespace {

// The fixtures put items on this layer and MakeBody's rails get no layer argument, so the layer is
// how a handler tells an item from other bodies.
constexpr int kItemLayer = 8;
constexpr int kTwinLayer = 12;  // items that are not spread over several worlds

// Moves every item that rests on it along x, once per physics step, like the game's rails.
class Mover : public Component {
  public:
    // With the 0.02 s physics step this is 149.5 * 0.02 = 2.99 px a step, the figure behind the
    // distances and frame counts in the tests below.
    float speed = 149.5f;  // px per second
    // Counts the stays of items on either layer; tests compare two readings, because stays already
    // came in before the first one.
    int stays = 0;
    // Writes straight to the item's transform, so a rail carries its items by the same route as
    // any move made by game code. It works only as long as stays keep coming, also for an item
    // that has fallen asleep.
    void OnCollisionStay(const Collision& c) override {
        if (c.gameObject->layer != kItemLayer && c.gameObject->layer != kTwinLayer) return;
        ++stays;
        // Uses the physics step, not the frame time: a 0.04 s frame holds two steps and calls this
        // twice, which adds up to 5.98 px.
        c.gameObject->transform.localPosition.x += speed * Engine::Get().fixedDeltaTime();
    }
};

// A 600 px rail (top at y = 10) with a 20 px item dropped just above it.
class OnRail : public EngineTest {
  protected:
    // These pointers are null until SetUp has run its Build callback.
    Collider* rail = nullptr;
    Collider* item = nullptr;
    ContactLog* railLog = nullptr;
    ContactLog* itemLog = nullptr;

    // The rail covers x -300 to 300 and y -10 to 10. The item's lower edge starts at 25 - 10 = 15,
    // so it drops 5 px and comes to rest with its centre at y = 20, the height the tests look for.
    void SetUp() override {
        Build([&](Engine& e) {
            rail = MakeBody(e, "Rail", {0, 0}, {600, 20}, BodyType::Static);
            railLog = rail->gameObject->AddComponent<ContactLog>();
            item = MakeBody(e, "Item", {0, 25}, {20, 20}, BodyType::Dynamic, kItemLayer);
            itemLog = item->gameObject->AddComponent<ContactLog>();
        });
    }
    GameObject* Item() const { return item->gameObject; }
    // Gives a copy of the position, so it has to be read again after more frames. It goes through
    // the item's object and must not be called once that has been destroyed.
    Vec2 ItemPos() const { return Item()->transform.localPosition; }
    // Lets the item land and fall asleep.
    void Settle() {
        Frames(100);
        ASSERT_NEAR(ItemPos().y, 20, 2) << "the item rests on the rail";
        ASSERT_FALSE(item->awake()) << "a resting item falls asleep";
    }
};

// Settle ends with the item asleep, so the frames walked through here include some in which Box2D
// no longer simulates it. The stays must go on regardless, since a rail carries its items by them.
TEST_F(OnRail, ARestingItemEntersOnceAndStaysOncePerStepEvenAsleep) {
    Settle();
    EXPECT_EQ(itemLog->Count("Enter", "Rail"), 1);
    EXPECT_EQ(railLog->Count("Enter", "Item"), 1);
    uint64_t entered = railLog->FirstFrame("Enter", "Item");
    // Guards the loop below: from an entry frame of 0 it would start before the item had landed
    // and report missing stays.
    ASSERT_GT(entered, 0u);
    // Whether the landing step itself also brings a stay is left open; from the next frame on the
    // count is exact.
    EXPECT_LE(railLog->CountInFrame("Stay", "Item", entered), 1);
    for (uint64_t f = entered + 1; f <= engine.frameCount(); ++f) {
        // An ASSERT, so a broken rule is reported for the first bad frame and not again for each
        // one after it.
        ASSERT_EQ(railLog->CountInFrame("Stay", "Item", f), 1) << "frame " << f;
        ASSERT_EQ(itemLog->CountInFrame("Stay", "Rail", f), 1) << "frame " << f;
    }
    // Frames of 0.04 s hold two physics steps each: two stays.
    Frames(1, 0.04f);
    EXPECT_EQ(railLog->CountInFrame("Stay", "Item", engine.frameCount()), 2);
    // No name is given, so an exit from any body would count; falling asleep must not look like
    // leaving.
    EXPECT_EQ(railLog->Count("Exit"), 0);
}

struct LeaveCase {
    const char* name;
    // True hides the item where it lies; false leaves it shown and moves it away.
    bool hide;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one that comes through OnRail.
class Leaving : public OnRail, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, TheRailSeesOneExitAndNoMoreStays) {
    Settle();
    if (GetParam().hide)
        Item()->SetActive(false);
    else
        Item()->transform.localPosition = {1000, 20};  // moved by code, far from the rail
    Frames(10);
    EXPECT_EQ(railLog->Count("Exit", "Item"), 1);
    uint64_t left = railLog->FirstFrame("Exit", "Item");
    // Compares with > and not >=, so a stay logged earlier in the frame of the exit is accepted.
    for (auto& e : railLog->events)
        EXPECT_FALSE(e.kind == "Stay" && e.frame > left) << "stay at frame " << e.frame;
    // Only the moved item's own log is checked for the exit; for a hidden item the test settles
    // nothing but what the rail sees.
    if (!GetParam().hide) {
        EXPECT_EQ(itemLog->Count("Exit", "Rail"), 1);
    }

    if (GetParam().hide) {
        // Shown again where it was, it touches the rail anew.
        Item()->SetActive(true);
        // The item was hidden at its resting height, so it has no fall ahead of it and a few
        // frames are enough for the second Enter.
        Frames(10);
        EXPECT_EQ(railLog->Count("Enter", "Item"), 2);
        EXPECT_NEAR(ItemPos().y, 20, 2);
    }
}

// The last argument turns the case name into part of the test name, so names here must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, Leaving,
                         ::testing::Values(LeaveCase{"MovedAway", false}, LeaveCase{"Hidden", true}),
                         [](const auto& tp) { return tp.param.name; });

// Measures the carrying over exactly one second, then lets the rail run on until the item has left
// it.
TEST_F(OnRail, ARailMovesItsItemOncePerStepAndTheItemFallsOffTheEnd) {
    Settle();
    auto* mover = rail->gameObject->AddComponent<Mover>();
    // One frame with the mover in place first, so that its start does not blur the two readings
    // taken next.
    Frames(1);
    float x0 = ItemPos().x;
    int stays0 = mover->stays;
    Frames(25, 0.04f);  // 50 physics steps of 0.02 s: one unit of 149.5 px
    EXPECT_EQ(mover->stays - stays0, 50);
    // The tolerance is well below the 2.99 px of a single step, so one lost or doubled step fails
    // the test.
    EXPECT_NEAR(ItemPos().x - x0, 149.5f, 0.5f);
    EXPECT_NEAR(ItemPos().y, 20, 2) << "still resting on the rail";
    // The item is now near x = 150 and needs roughly 50 more steps to clear the end, which leaves
    // about 100 for the fall.
    Frames(150);  // carried past the rail's end at x = 300
    EXPECT_LT(ItemPos().y, -50) << "an item carried past the end falls instead of floating";
}

struct MoveCase {
    const char* name;
    float toX;
    // Tells whether the 20 px item still has rail under it at toX: at 250 it reaches to 260, short
    // of the end at 300; at 400 it begins at 390, well past it.
    bool onRail;
};

class MovedAsleep : public OnRail, public ::testing::WithParamInterface<MoveCase> {};

// A sleeping body is not simulated, so a new transform has to wake it; otherwise an item put past
// the end would hang in the air.
TEST_P(MovedAsleep, IsWokenAndTheMoveTakesEffect) {
    Settle();
    Item()->transform.localPosition.x = GetParam().toX;
    Frames(1);
    EXPECT_TRUE(item->awake());
    // The new x must survive the step and not be overwritten with the place where the body slept.
    EXPECT_NEAR(ItemPos().x, GetParam().toX, 0.5f);
    Frames(30);
    if (GetParam().onRail) {
        EXPECT_NEAR(ItemPos().y, 20, 2) << "rests at its new place";
    } else {
        EXPECT_LT(ItemPos().y, -50) << "moved off the rail, it falls";
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, MovedAsleep,
                         ::testing::Values(MoveCase{"AlongTheRail", 250, true},
                                           MoveCase{"PastTheEnd", 400, false}),
                         [](const auto& tp) { return tp.param.name; });

// The rails meet at x = 0 and the item covers -10 to 10, so it lies half on each. Contacts are
// told apart by body: neither rail's events may stand in for the other's.
TEST_F(EngineTest, AnItemAcrossTwoRailsGetsEventsFromBoth) {
    ContactLog* seen = nullptr;
    Build([&](Engine& e) {
        MakeBody(e, "Left", {-100, 0}, {200, 20}, BodyType::Static);
        MakeBody(e, "Right", {100, 0}, {200, 20}, BodyType::Static);
        seen = MakeBody(e, "Item", {0, 25}, {20, 20}, BodyType::Dynamic, kItemLayer)
                   ->gameObject->AddComponent<ContactLog>();
    });
    Frames(60);
    EXPECT_EQ(seen->Count("Enter", "Left"), 1);
    EXPECT_EQ(seen->Count("Enter", "Right"), 1);
    uint64_t f = engine.frameCount();
    EXPECT_EQ(seen->CountInFrame("Stay", "Left", f), 1);
    EXPECT_EQ(seen->CountInFrame("Stay", "Right", f), 1);
}

// The item's centre is within reach of the area from y = 50 + 10 = 60 down to -60, which is 120 px
// or 30 steps at constant speed.
TEST_F(EngineTest, ATriggerAreaSeesEnterStayAndLeave) {
    ContactLog* area = nullptr;
    ContactLog* itemLog = nullptr;
    Collider* item = nullptr;
    Build([&](Engine& e) {
        area = MakeBody(e, "Area", {0, 0}, {100, 100}, BodyType::Static, 0, true)
                   ->gameObject->AddComponent<ContactLog>();
        item = MakeBody(e, "Item", {0, 100}, {20, 20}, BodyType::Dynamic, kItemLayer);
        // Without gravity the speed stays at 4 px a step, which the count of 30 frames depends on.
        item->gravityScale = 0;
        itemLog = item->gameObject->AddComponent<ContactLog>();
    });
    item->SetVelocity({0, -200});  // 4 px per step, straight through the area
    // 80 steps of 4 px take the item from y = 100 to about -220, far beyond the area, so the exit
    // has happened by then.
    Frames(80);
    EXPECT_LT(item->gameObject->transform.localPosition.y, -100) << "a trigger does not stop the item";
    // The same rules are checked from both sides, as the area and the item each get their own
    // events.
    for (ContactLog* seen : {area, itemLog}) {
        const std::string other = seen == area ? "Item" : "Area";
        EXPECT_EQ(seen->Count("TriggerEnter", other), 1);
        EXPECT_EQ(seen->Count("TriggerExit", other), 1);
        uint64_t in = seen->FirstFrame("TriggerEnter", other), out = seen->FirstFrame("TriggerExit", other);
        EXPECT_NEAR(double(out - in), 30, 2) << "120 px of overlap at 4 px per step";
        int stays = seen->Count("TriggerStay", other);
        // For 30 frames between enter and exit, 29 to 31 stays pass, so it is left open whether
        // the first and last frames bring one too.
        EXPECT_GE(stays, int(out - in) - 1);
        EXPECT_LE(stays, int(out - in) + 1);
        for (auto& e : seen->events) {
            if (e.kind == "TriggerStay") {
                EXPECT_TRUE(e.frame >= in && e.frame <= out) << e.frame;
            }
        }
        EXPECT_EQ(seen->Count("Enter") + seen->Count("Stay") + seen->Count("Exit"), 0)
            << "no solid contact events";
    }
}

class Layers : public EngineTest, public ::testing::WithParamInterface<bool> {};

// Items ignore each other but all rest on rails.
TEST_P(Layers, IgnoredLayerPairsPassThroughEachOther) {
    const bool ignore = GetParam();
    // Set before Build, because the two items are created overlapping and would otherwise be
    // pushed apart from the first step.
    if (ignore) engine.physics().IgnoreLayerCollision(kItemLayer, kItemLayer);
    ContactLog *a = nullptr, *b = nullptr;
    Build([&](Engine& e) {
        MakeBody(e, "Rail", {0, 0}, {600, 20}, BodyType::Static);
        a = MakeBody(e, "A", {0, 25}, {20, 20}, BodyType::Dynamic, kItemLayer)
                ->gameObject->AddComponent<ContactLog>();
        b = MakeBody(e, "B", {6, 27}, {20, 20}, BodyType::Dynamic, kItemLayer)
                ->gameObject->AddComponent<ContactLog>();
    });
    Frames(60);
    Vec2 pa = a->gameObject->transform.localPosition, pb = b->gameObject->transform.localPosition;
    EXPECT_EQ(a->Count("Enter", "Rail"), 1);
    EXPECT_EQ(b->Count("Enter", "Rail"), 1);
    if (ignore) {
        EXPECT_EQ(a->Count("Enter", "B") + b->Count("Enter", "A"), 0);
        EXPECT_NEAR(pa.y, 20, 2);
        EXPECT_NEAR(pb.y, 20, 2);
        // The starting offset of 6 px is kept only if neither item ever pushed the other.
        EXPECT_NEAR(pb.x - pa.x, 6, 0.5) << "they overlap undisturbed";
    } else {
        // At least one and not exactly one: items being pushed apart may lose touch and meet
        // again.
        EXPECT_GE(a->Count("Enter", "B"), 1);
        // The pair may end up side by side or one on the other, so a gap of nearly a full 20 px
        // side along either axis is enough.
        EXPECT_TRUE(std::abs(pb.x - pa.x) >= 19 || std::abs(pb.y - pa.y) >= 19) << "solid items push apart";
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, Layers, ::testing::Bool(),
                         [](const auto& tp) { return tp.param ? "Ignored" : "Colliding"; });

// Game code that shows, hides, pools or destroys objects from inside contact handlers. A Box2D
// assertion (a body changed while the world is locked) would abort the test.
struct HandlerCase {
    const char* name;
    const char* when;  // the rail's event that acts
    // Runs inside the rail's handler, once per test. The spare is a hidden item that an action may
    // show or leave alone.
    std::function<void(GameObject* item, GameObject* spare)> act;
    // Chooses the checks at the end: true expects the item back at rest on the rail, false expects
    // one exit and no later stays, whether it was hidden or destroyed.
    bool itemEndsShown;
};

class HandlerChanges : public OnRail, public ::testing::WithParamInterface<HandlerCase> {};

// Settle is not called, so the handler is in place before the item lands and can also act on the
// first Enter.
TEST_P(HandlerChanges, AreSafeAndTakeEffect) {
    const HandlerCase& hc = GetParam();
    GameObject* spare = nullptr;
    ContactLog* spareLog = nullptr;
    {
        spare = engine.CreateObject("Spare");
        spare->transform.localPosition = {-200, 25};
        spare->layer = kItemLayer;
        // Hidden before the collider is added, so that no body exists until an action shows the
        // object.
        spare->SetActive(false);
        auto* c = spare->AddComponent<Collider>();
        c->bodyType = BodyType::Dynamic;
        c->size = {20, 20};
        spareLog = spare->AddComponent<ContactLog>();
    }
    bool acted = false;
    railLog->onEvent = [&](const std::string& kind, GameObject* other) {
        // Acts once only; otherwise PoolAndReshowOnStay would put the item back at its new place
        // on each stay, and it could not come to rest.
        if (acted || kind != hc.when || other != Item()) return;
        // Set before the action runs, so that an event raised by the action itself cannot start it
        // again.
        acted = true;
        hc.act(Item(), spare);
    };
    // The id is noted while the item surely exists. After DestroyOnStay the item pointer must not
    // be used, so the item is looked up among the engine's objects by this number.
    const uint64_t itemId = Item()->id();
    Frames(60);
    ASSERT_TRUE(acted);
    GameObject* still = nullptr;  // the item, unless it was destroyed
    for (auto& o : engine.Objects())
        if (o->id() == itemId) still = o.get();
    // A destroyed item is not found and a hidden one is not active; both come out as not shown.
    EXPECT_EQ(still && still->activeSelf(), hc.itemEndsShown);
    if (!hc.itemEndsShown) {
        EXPECT_EQ(railLog->Count("Exit", "Item"), 1);
        uint64_t left = railLog->FirstFrame("Exit", "Item");
        for (auto& e : railLog->events)
            EXPECT_FALSE(e.other == "Item" && e.kind == "Stay" && e.frame > left)
                << "stay at frame " << e.frame;
    } else {
        EXPECT_NEAR(ItemPos().y, 20, 2) << "rests on the rail again";
    }
    if (spare->activeSelf()) {
        EXPECT_EQ(spareLog->Count("Enter", "Rail"), 1) << "a body shown in a handler lands";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HandlerChanges,
    ::testing::Values(HandlerCase{"HideOnEnter", "Enter",
                                  [](GameObject* item, GameObject*) { item->SetActive(false); }, false},
                      HandlerCase{"HideOnStay", "Stay",
                                  [](GameObject* item, GameObject*) { item->SetActive(false); }, false},
                      HandlerCase{"HideAndShowAnotherOnEnter", "Enter",
                                  [](GameObject* item, GameObject* spare) {
                                      // Order matters to the case: one body goes and another is
                                      // made within a single event, while Box2D is still in its
                                      // step.
                                      item->SetActive(false);
                                      spare->SetActive(
                                          true);  // first shown here: its body is made inside the handler
                                  },
                                  false},
                      HandlerCase{"PoolAndReshowOnStay", "Stay",
                                  [](GameObject* item, GameObject*) {
                                      item->SetActive(false);
                                      // Placed 5 px above the rail while hidden, so the item comes
                                      // back at a new spot and has to land again.
                                      item->transform.localPosition = {150, 25};
                                      item->SetActive(true);
                                  },
                                  true},
                      HandlerCase{"MoveOnEnter", "Enter",
                                  [](GameObject* item, GameObject*) {
                                      // Moved while shown, so the contact now being reported
                                      // belongs to a place the item has already left.
                                      item->transform.localPosition = {-150, 25};
                                  },
                                  true},
                      HandlerCase{"DestroyOnStay", "Stay",
                                  [](GameObject* item, GameObject*) { Engine::Get().Destroy(item); }, false}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(EngineTest, HidingAnItemInsideATriggerHandlerIsSafe) {
    Collider* item = nullptr;
    ContactLog* area = nullptr;
    Build([&](Engine& e) {
        area = MakeBody(e, "Kneader", {0, 0}, {100, 100}, BodyType::Static, 0, true)
                   ->gameObject->AddComponent<ContactLog>();
        item = MakeBody(e, "Egg1", {0, 100}, {20, 20}, BodyType::Dynamic, kItemLayer);
    });
    // Like a kneader: count the ingredient and give it back to the pool at once.
    int counted = 0;
    // Acts on the enter alone and hides the item at once, which is why the area must log no stay
    // for it afterwards.
    area->onEvent = [&](const std::string& kind, GameObject* other) {
        if (kind != "TriggerEnter") return;
        ++counted;
        other->SetActive(false);
    };
    Frames(60);
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(item->gameObject->activeSelf());
    EXPECT_EQ(area->Count("TriggerStay", "Egg1"), 0);
    // Reused from the pool, it falls in again and is counted again.
    item->gameObject->transform.localPosition = {0, 100};
    // Shown only after it was put back above the area; shown where it was hidden, it would already
    // overlap and not fall in.
    item->gameObject->SetActive(true);
    Frames(60);
    EXPECT_EQ(counted, 2);
}

// A crowd that ignores itself, spread over several Box2D worlds, moves as it would in one: every
// spread item has a twin on a layer that is not spread, started at the same place, and each case
// ends by comparing the twins. The rail, the areas and the layer rules are shared by both.
constexpr int kCrowd = 6;
// With six items this gives 6 / 2 = 3 lanes, the number the test expects from LaneCount().
constexpr size_t kPerLane = 2;

struct Crowd {
    Collider* rail = nullptr;
    // Kept so that a case can switch the carrying off and let the crowd fall asleep.
    Mover* mover = nullptr;
    ContactLog* railLog = nullptr;
    ContactLog* areaLog = nullptr;  // past the rail's end, where carried items fall
    GameObject* wind = nullptr;     // hidden until a case shows it over the crowd
    ContactLog* windLog = nullptr;
    // Paired by index: spread[i] and twins[i] start at the same point and are compared with each
    // other, so both lists must be filled in the same order.
    std::vector<Collider*> spread, twins;
};

struct SpreadCase {
    const char* name;
    // Plays the case, running frames through the callback since these lambdas are not members of
    // the fixture. It checks what is special to the case; the comparison of twins comes after it.
    std::function<void(EngineTest& t, Crowd& c, const std::function<void(int)>& frames)> act;
};

class Spread : public EngineTest, public ::testing::WithParamInterface<SpreadCase> {
  protected:
    Crowd crowd;

    // The layer rules and the spreading are set before any body is made, so that each item is
    // placed under them from the start.
    void SetUp() override {
        auto& physics = engine.physics();
        physics.IgnoreLayerCollision(kItemLayer, kItemLayer);
        physics.IgnoreLayerCollision(kTwinLayer, kTwinLayer);
        // Each twin starts exactly on top of its partner; if these layers collided, the two would
        // push each other away and the comparison would mean nothing.
        physics.IgnoreLayerCollision(kItemLayer, kTwinLayer);
        physics.SpreadLayer(kItemLayer, kPerLane);
        Build([&](Engine& e) {
            crowd.rail = MakeBody(e, "Rail", {0, 0}, {600, 20}, BodyType::Static);
            crowd.railLog = crowd.rail->gameObject->AddComponent<ContactLog>();
            crowd.mover = crowd.rail->gameObject->AddComponent<Mover>();
            // Covers x 310 to 370 and y -130 to -30: beyond the rail's end and below its top, so
            // items meet it only when falling.
            crowd.areaLog = MakeBody(e, "Area", {340, -80}, {60, 100}, BodyType::Static, 0, true)
                                ->gameObject->AddComponent<ContactLog>();
            // Covers x -300 to 100 and y -10 to 50, which takes in all the starting columns, x =
            // -200 to 0, at the resting height of 20.
            Collider* wind = MakeBody(e, "Wind", {-100, 20}, {400, 60}, BodyType::Static, 0, true);
            crowd.wind = wind->gameObject;
            crowd.windLog = crowd.wind->AddComponent<ContactLog>();
            crowd.wind->SetActive(false);
            for (int i = 0; i < kCrowd; ++i) {
                // Columns stand 40 px apart and each starts 15 px higher than the one before, from
                // (-200, 25) to (0, 100), so the items land at different times.
                const Vec2 at{-200.f + 40.f * float(i), 25.f + 15.f * float(i)};
                for (int twin = 0; twin < 2; ++twin) {
                    // The names carry the pairing too: A3 is spread and B3 is its twin, and the
                    // shared logs are searched by these names below.
                    Collider* c = MakeBody(e, (twin ? "B" : "A") + std::to_string(i), at, {20, 20},
                                           BodyType::Dynamic, twin ? kTwinLayer : kItemLayer);
                    c->gameObject->AddComponent<ContactLog>();
                    (twin ? crowd.twins : crowd.spread).push_back(c);
                }
            }
        });
    }
};

TEST_P(Spread, ItemsInFurtherWorldsMoveAndMeetAsTheirTwinsInTheFirst) {
    GetParam().act(*this, crowd, [this](int n) { Frames(n); });
    auto& physics = engine.physics();
    EXPECT_EQ(physics.LaneCount(), size_t(kCrowd) / kPerLane) << "the crowd really is spread";
    // Twelve items, the rail and the area make 14, and the wind makes 15 in the case that shows
    // it. Hidden bodies are not counted, so a case has to end with all its items shown.
    EXPECT_EQ(physics.BodyCount(), size_t(2 * kCrowd + 2 + (crowd.wind->activeSelf() ? 1 : 0)))
        << "a copy in another world is not another body";
    for (int i = 0; i < kCrowd; ++i) {
        Collider* a = crowd.spread[size_t(i)];
        Collider* b = crowd.twins[size_t(i)];
        const Vec2 pa = a->gameObject->transform.localPosition, pb = b->gameObject->transform.localPosition;
        // EXPECT_FLOAT_EQ allows only a few units in the last place, so the twins must take
        // practically the same path and not just end up close.
        EXPECT_FLOAT_EQ(pa.x, pb.x) << i;
        EXPECT_FLOAT_EQ(pa.y, pb.y) << i;
        EXPECT_EQ(a->awake(), b->awake()) << i;
        auto* la = a->gameObject->GetComponent<ContactLog>();
        auto* lb = b->gameObject->GetComponent<ContactLog>();
        for (const char* kind : {"Enter", "Stay", "Exit", "TriggerEnter", "TriggerStay", "TriggerExit"}) {
            EXPECT_EQ(la->Count(kind), lb->Count(kind)) << i << " " << kind;
            // The rail and the area exist once as objects but serve items in several worlds, so
            // their side of the events is compared as well.
            EXPECT_EQ(crowd.railLog->Count(kind, "A" + std::to_string(i)),
                      crowd.railLog->Count(kind, "B" + std::to_string(i)))
                << i << " " << kind;
            EXPECT_EQ(crowd.areaLog->Count(kind, "A" + std::to_string(i)),
                      crowd.areaLog->Count(kind, "B" + std::to_string(i)))
                << i << " " << kind;
            EXPECT_EQ(crowd.windLog->Count(kind, "A" + std::to_string(i)),
                      crowd.windLog->Count(kind, "B" + std::to_string(i)))
                << i << " " << kind;
        }
        const uint64_t f = engine.frameCount();
        EXPECT_LE(crowd.railLog->CountInFrame("Stay", "A" + std::to_string(i), f), 1)
            << "one stay a step, however many worlds hold the rail";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Spread,
    ::testing::Values(SpreadCase{"LandAndRide",
                                 [](EngineTest&, Crowd& c, auto frames) {
                                     frames(60);
                                     // After 60 steps even the item that started at x = 0 has gone
                                     // at most about 180 px, so the whole crowd is still on the
                                     // rail.
                                     for (Collider* a : c.spread)
                                         EXPECT_NEAR(a->gameObject->transform.localPosition.y, 20, 2);
                                 }},
                      SpreadCase{"FollowTheRailMovedByCode",
                                 [](EngineTest&, Crowd& c, auto frames) {
                                     frames(30);
                                     // The rail's top is now at -90 and items rest at -80. If its
                                     // copy in some world did not follow, that world's items would
                                     // stay at the old height.
                                     c.rail->gameObject->transform.localPosition.y = -100;
                                     frames(40);
                                     for (Collider* a : c.spread)
                                         EXPECT_NEAR(a->gameObject->transform.localPosition.y, -80, 2)
                                             << "landed again";
                                 }},
                      SpreadCase{"HiddenAndShownInTurnElsewhere",
                                 [](EngineTest&, Crowd& c, auto frames) {
                                     frames(60);
                                     for (int twin = 0; twin < 2; ++twin)
                                         for (Collider* a : twin ? c.twins : c.spread)
                                             a->gameObject->SetActive(false);
                                     // A frame passes with the whole crowd hidden, so the new
                                     // placing starts from empty lanes and not from a half-full
                                     // set.
                                     frames(1);
                                     // Shown in the reverse of the order they were made, so an
                                     // item may share its world with others than before and must
                                     // still match its twin.
                                     for (int i = kCrowd - 1; i >= 0; --i)
                                         for (int twin = 0; twin < 2; ++twin) {
                                             GameObject* o =
                                                 (twin ? c.twins : c.spread)[size_t(i)]->gameObject;
                                             o->transform.localPosition = {-250.f + 30.f * float(i), 60};
                                             o->SetActive(true);
                                         }
                                     frames(60);
                                 }},
                      SpreadCase{"CarriedOffTheEndThroughAnArea",
                                 [](EngineTest&, Crowd& c, auto frames) {
                                     // The last item has about 510 px to go from x = -200, some
                                     // 171 steps at 2.99 px, which leaves time to fall into the
                                     // area.
                                     frames(260);
                                     for (Collider* a : c.spread)
                                         EXPECT_EQ(c.areaLog->Count("TriggerEnter", a->gameObject->name), 1);
                                 }},
                      SpreadCase{"WokenByAnAreaShownAroundThemAsleep",
                                 [](EngineTest&, Crowd& c, auto frames) {
                                     // Switched off before the first frame: an item that is moved
                                     // at each stay would not fall asleep, and sleep is what this
                                     // case needs.
                                     c.mover->enabled = false;
                                     frames(100);
                                     for (Collider* a : c.spread) ASSERT_FALSE(a->awake());
                                     c.wind->SetActive(true);
                                     // The sleeping items are woken explicitly after the area is
                                     // shown, and two frames later each must have entered it once.
                                     c.wind->GetComponent<Collider>()->WakeBodiesInside();
                                     frames(2);
                                     for (Collider* a : c.spread)
                                         EXPECT_EQ(c.windLog->Count("TriggerEnter", a->gameObject->name), 1);
                                 }}),
    [](const auto& tp) { return tp.param.name; });

}  // namespace
