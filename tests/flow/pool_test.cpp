// The object pool: first in, first out, growth by one, names that are not there, duplicate names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestFolder.h"
#include "content/Content.h"
#include "content/Items.h"
#include "content/Pools.h"
#include "flow/Items.h"
#include "flow/ObjectPool.h"
#include "flow/Prefabs.h"
#include "machines/CatalogueObjects.h"
#include "platform/Engine.h"
#include "platform/Paths.h"

namespace {
// Exercises the pool on a bare engine, then the loader of the list that names its sub-pools. Make
// puts an ObjectPool on a holder, gives every sub-pool a template that counts its copies in
// `made`, and flushes creation last, which is when the start counts are filled. The tests then pop
// and push objects and look straight into poolList to see what is idle. The second fixture writes
// altered copies of the shipped list into a temporary folder and checks the entries that come back
// or the text of the ContentError.
class PoolTest : public ::testing::Test {
  protected:
    Engine engine;
    ObjectPool* pool = nullptr;
    // Copies made by the templates so far. A test that still reads 0 here knows that its pops were
    // served from returned objects alone.
    int made = 0;

    // A pool of the given (name, start count) sub-pools whose copies are plain objects.
    void Make(std::vector<std::pair<std::string, int>> subs) {
        GameObject* holder = engine.CreateObject("ObjectPool");
        pool = holder->AddComponent<ObjectPool>();
        for (auto& [name, count] : subs) {
            PoolObject p;
            p.poolBulletName = name;
            // The copy is named "copy1", "copy2" and so on, unlike its pool, so a test can tell
            // that the pool renames it. The lambda holds the fixture's `this` and is only usable
            // while the fixture lives.
            p.bulletTemplate = [this](Engine& e) {
                ++made;
                return e.CreateObject("copy" + std::to_string(made));
            };
            p.poolCount = count;
            pool->objectPool.push_back(p);
        }
        // Has to follow the loop: the pool was added with no sub-pools, and this call makes the
        // start copies from the list as it stands by then.
        engine.FlushCreation();
    }
};

TEST_F(PoolTest, StartCountsFillTheSubPoolsWithHiddenPersistentCopiesNamedByTheirPool) {
    Make({{"A", 3}, {"B", 0}});
    EXPECT_EQ(ObjectPool::instance, pool);
    EXPECT_EQ(made, 3);
    ASSERT_EQ(pool->GetPoolItem("A")->poolList.size(), 3u);
    EXPECT_TRUE(pool->GetPoolItem("B")->poolList.empty());
    for (GameObject* o : pool->GetPoolItem("A")->poolList) {
        // The template called these copy1 to copy3; the pool has put its own name over that.
        EXPECT_EQ(o->name, "A");
        EXPECT_FALSE(o->activeSelf());
        EXPECT_TRUE(o->persistent);
    }
    EXPECT_TRUE(pool->gameObject->persistent);
    // Both ways of reaching the pool, the static member and the singleton lookup, must give the
    // same object.
    EXPECT_EQ(Singleton<ObjectPool>::Instance(), pool);
}

TEST_F(PoolTest, AnEmptySubPoolGrowsByOneAndHandsItOut) {
    Make({{"A", 0}});
    GameObject* first = pool->PopFromPool("A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->name, "A");
    // A popped object is still hidden, whether it was idle or newly made; the caller places it and
    // then shows it.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pool->GetPoolItem("A")->poolList.empty());
    // The first copy is still out, so the list is empty again and this pop has to make a second
    // one.
    pool->PopFromPool("A");
    EXPECT_EQ(made, 2);
}

TEST_F(PoolTest, ObjectsComeBackOutInTheOrderTheyWentIn) {
    Make({{"A", 0}});
    GameObject* a = engine.CreateObject("x");
    GameObject* b = engine.CreateObject("y");
    GameObject* c = engine.CreateObject("z");
    // The pool takes objects that its template did not make. Three go in and three come out, so
    // `made` stays 0.
    for (GameObject* o : {a, b, c}) EXPECT_TRUE(pool->PushToPool("A", o));
    EXPECT_EQ(pool->PopFromPool("A"), a);
    EXPECT_EQ(pool->PopFromPool("A"), b);
    EXPECT_EQ(pool->PopFromPool("A"), c);
    EXPECT_EQ(made, 0);
}

TEST_F(PoolTest, ReturnKeepsTheWorldPlacementAndHidesUnderThePool) {
    Make({{"A", 0}});
    GameObject* parent = engine.CreateObject("parent");
    parent->transform.localPosition = {100, 50};
    parent->transform.localScale = {2, 2};
    GameObject* o = engine.CreateObject("item", parent);
    o->transform.localPosition = {10, 0};
    o->transform.localScale = {0.5f, 0.5f};
    ASSERT_TRUE(pool->PushToPool("A", o));
    EXPECT_EQ(o->parent(), pool->gameObject);
    EXPECT_FALSE(o->activeSelf());
    // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120 and 50 + 2 * 0 = 50,
    // with a scale of 2 * 0.5 = 1. Moving the object under the pool must keep these world values,
    // so its local ones are worked out anew.
    EXPECT_FLOAT_EQ(o->WorldPosition().x, 120);
    EXPECT_FLOAT_EQ(o->WorldPosition().y, 50);
    EXPECT_FLOAT_EQ(o->WorldScale().x, 1);
    // Popping changes nothing about the placement; the caller sets what it needs.
    o->transform.localRotation = 30;
    GameObject* again = pool->PopFromPool("A");
    EXPECT_EQ(again, o);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_FLOAT_EQ(again->WorldPosition().x, 120);
    // The rotation set while the object was idle comes back out with it, so a user that needs an
    // upright object must reset it after the pop.
    EXPECT_FLOAT_EQ(again->transform.localRotation, 30);
}

TEST_F(PoolTest, UnknownNamesGiveNothingAndLeaveTheObjectWhereItIs) {
    Make({{"Egg1", 1}});
    EXPECT_EQ(pool->PopFromPool("egg1"), nullptr);  // names are case-sensitive
    EXPECT_EQ(pool->PopFromPool("Nothing"), nullptr);
    GameObject* o = engine.CreateObject("stray");
    o->transform.localPosition = {5, 6};
    // A refused return gives false and changes nothing: the object is still shown, has no parent
    // and keeps its place, and it remains the caller's to deal with.
    EXPECT_FALSE(pool->PushToPool("Nothing", o));
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_FLOAT_EQ(o->WorldPosition().x, 5);
}

TEST_F(PoolTest, TheFirstOfTwoSubPoolsWithOneNameServesEveryCall) {
    Make({{"A", 1}, {"A", 2}});
    // These references stay valid because no sub-pool is added to the vector after Make.
    PoolObject& first = pool->objectPool[0];
    PoolObject& second = pool->objectPool[1];
    EXPECT_EQ(pool->GetPoolItem("A"), &first);
    GameObject* o = pool->PopFromPool("A");
    EXPECT_TRUE(first.poolList.empty());
    // Both sub-pools were filled at the start, 1 and 2 copies, but lookup by name stops at the
    // first, so the second keeps its 2 through the pop and the push.
    EXPECT_EQ(second.poolList.size(), 2u);
    pool->PushToPool("A", o);
    EXPECT_EQ(first.poolList.size(), 1u);
    EXPECT_EQ(second.poolList.size(), 2u);
}

TEST_F(PoolTest, AnObjectReturnedTwiceIsHandedOutOnce) {
    Make({{"A", 0}});
    GameObject* o = engine.CreateObject("item");
    pool->PushToPool("A", o);
    // Were the object queued a second time, two later pops would hand the same object to two
    // users.
    pool->PushToPool("A", o);
    EXPECT_EQ(pool->GetPoolItem("A")->poolList.size(), 1u);
}

TEST(SingletonTest, WithoutAPoolItSaysSoAndGivesNothing) {
    Engine engine;
    // The cached pointer is static and outlives the engines of earlier tests, so it is cleared to
    // make the lookup start from nothing.
    Singleton<ObjectPool>::_instance = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Singleton<ObjectPool>::Instance(), nullptr);
    // The line as the game has always written it, without a blank before "in".
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "There's no active ObjectPoolin this Scene\n");
}

// ---- the list of sub-pools ----

class PoolListTest : public ::testing::Test {
  protected:
    TestFolder folder;
    // Built from `folder`, which must therefore stay declared above it: members are initialised in
    // the order of their declaration.
    std::string path = (folder / "pools.json").string();
    void Write(const std::string& text) { WriteText(path, text); }
    // The shipped list with one entry replaced, removed (empty) or added.
    std::string Shipped(const std::string& find, const std::string& replace) {
        std::ifstream in(Paths::DataFile("content/pools.json"));
        std::stringstream ss;
        ss << in.rdbuf();
        std::string s = ss.str();
        auto at = s.find(find);
        // An ASSERT cannot be used in a function that returns a value. If the text is not found,
        // the replace below throws out_of_range, so the test still stops there.
        EXPECT_NE(at, std::string::npos) << find;
        return s.replace(at, find.size(), replace);
    }
    // Stands in for the template check and accepts every name, so that only the content of the
    // list can make loading fail.
    static bool Everything(const std::string&) { return true; }
};

TEST_F(PoolListTest, TheShippedListNamesEveryItemKindAndEffectWithItsTemplate) {
    RegisterFlowPrefabs();
    RegisterCatalogueObjects();
    auto list = LoadPoolList(Paths::DataFile("content/pools.json"), Everything);
    // A lower bound, since the list may also hold pools that are neither items, catalogue kinds
    // nor effects.
    EXPECT_GE(list.size(),
              content::Items().items.size() + content::Kinds().kinds.size() + kEffectPoolNames.size());
    EXPECT_EQ(list.front().name, "Egg1");
    // What this area makes is registered; the board registers its own.
    for (const char* mine :
         {"Egg1", "TwoTieredChocoCake", "Smoke", "Dollar", "Gold", "Touch", "1_Rail", "3_Aircon(R)"})
        EXPECT_TRUE(HasPrefab(mine)) << mine;
}

TEST_F(PoolListTest, ABrokenListSaysWhichEntryIsWrong) {
    struct Case {
        std::string find, replace, message;
    };
    // Each case changes one thing in an otherwise good list, so the message can only come from
    // that change. In the second, Egg2's entry takes the name Egg1, which the list already has at
    // its front.
    const std::vector<Case> cases = {
        {R"({"name": "Egg2", "count": 4})", R"({"name": "Egg2", "count": -1})",
         "entry \"Egg2\": field \"count\""},
        {R"({"name": "Egg2", "count": 4})", R"({"name": "Egg1", "count": 4})",
         "entry \"Egg1\": the name is listed twice"},
        {R"({"name": "Egg2", "count": 4},)", "", "no entry for \"Egg2\""},
        {R"({"name": "Egg2", "count": 4})", R"({"count": 4})", "missing field \"name\""},
        {R"("pools")", R"("pool")", "missing field \"pools\""},
        {R"({"name": "Egg2", "count": 4})", R"({"name": "Egg2", "count": 4)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        Write(Shipped(c.find, c.replace));
        try {
            LoadPoolList(path, Everything);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ContentError& e) {
            // The message must name the file as well as the fault in it.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(PoolListTest, ANameWithoutATemplateIsAnErrorUnlessItsFeatureIsNotBuiltYet) {
    Write(Shipped("", ""));
    // The loader asks this for each name whether a template exists; here Smoke alone has none.
    auto noSmoke = [](const std::string& n) { return n != "Smoke"; };
    try {
        LoadPoolList(path, noSmoke);
        ADD_FAILURE() << "accepted a pool without a template";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("entry \"Smoke\": no template is registered"), std::string::npos)
            << e.what();
    }
    // Marked optional, a pool whose template is not registered is left out instead.
    Write(Shipped(R"({"name": "ShopSlot", "count": 7})",
                  R"({"name": "ShopSlot", "count": 7, "optional": true})"));
    auto noShop = [](const std::string& n) { return n != "ShopSlot"; };
    auto names = [](const std::vector<PoolEntry>& list) {
        std::set<std::string> out;
        for (const PoolEntry& p : list) out.insert(p.name);
        return out;
    };
    const std::set<std::string> all = names(LoadPoolList(path, Everything));
    ASSERT_TRUE(all.count("ShopSlot"));
    std::set<std::string> laterLeftOut = all;
    // Comparing with the full set less one name shows that the optional pool is dropped and that
    // no other pool goes with it.
    laterLeftOut.erase("ShopSlot");
    EXPECT_EQ(names(LoadPoolList(path, noShop)), laterLeftOut);
}
}  // namespace
