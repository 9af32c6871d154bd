// The behaviours' table: every behaviour a catalogue can name has a row that builds it, and a
// catalogue naming one that no area registered is refused, by name, before anything is built.
#include "core/Behaviours.h"

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "machines/CatalogueObjects.h"

namespace {
// The game's rows but one.
BehaviourTable Without(Behaviour missing) {
    BehaviourTable t;
    for (std::size_t i = 0; i < kBehaviourCount; ++i)
        if (const BehaviourRow* row = Behaviours().Find(Behaviour(i)); row && Behaviour(i) != missing)
            t.Add(Behaviour(i), *row);
    return t;
}

const CatalogueEntry* FirstKindOf(Behaviour b) {
    for (const CatalogueEntry& k : content::Kinds().kinds)
        if (k.behaviour == b) return &k;
    return nullptr;
}

std::string Refusal(const BehaviourTable& t) {
    try {
        t.Check(content::Kinds(), "content/catalogue.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(Behaviours, EveryBehaviourHasARowThatBuildsItsObjects) {
    for (std::size_t i = 0; i < kBehaviourCount; ++i) {
        const BehaviourRow* row = Behaviours().Find(Behaviour(i));
        ASSERT_NE(row, nullptr) << BehaviourWord(Behaviour(i));
        EXPECT_TRUE(row->build) << BehaviourWord(Behaviour(i));
    }
    EXPECT_EQ(Refusal(Behaviours()), "");
}

TEST(Behaviours, AKindWhoseBehaviourNoAreaRegisteredIsRefusedByName) {
    for (Behaviour missing : {Behaviour::Rail, Behaviour::Kneader, Behaviour::Oven, Behaviour::SalesStand}) {
        const CatalogueEntry* kind = FirstKindOf(missing);
        ASSERT_NE(kind, nullptr) << BehaviourWord(missing);
        const std::string why = Refusal(Without(missing));
        EXPECT_EQ(why, "content/catalogue.json: entry " + Quote(kind->name) + ": behaviour " +
                           Quote(BehaviourWord(missing)) + " is not registered by any area of the game");
        EXPECT_THROW(Without(missing).Of(*kind), ContentError);
    }
}

TEST(Behaviours, TheStartStopsOnAnUnregisteredBehaviourBeforeBuildingAnything) {
    // The game's own table without the ovens' row, put back however the test ends.
    struct Restore {
        BehaviourTable saved = Behaviours();
        ~Restore() { Behaviours() = saved; }
    } restore;
    Behaviours() = Without(Behaviour::Oven);
    try {
        RegisterCatalogueObjects();
        ADD_FAILURE() << "the catalogue was taken with no oven behaviour";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("behaviour \"oven\" is not registered"), std::string::npos)
            << e.what();
    }
}
