// The machine record: wear, its label, the smoke of a worn-out machine; and every catalogue
// kind builds into a working object.
#include "flow/FlowTestKit.h"
#include "machines/FountainController.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "machines/Producers.h"
#include "machines/WindController.h"
#include "platform/Render.h"

namespace {
using RecordTest = LineTest;

// Wear is driven through DecreaseDurability, with the field set to 1 first so that a single call
// reaches 0. The same call has to refresh the label and start the smoke, because no frame runs
// before they are checked.
TEST_F(RecordTest, WearingDownToZeroShowsZeroAndStartsTheSmokeOnce) {
    GameObject* m = Place("1_Chicken", 1);
    Frames(1);
    auto* r = Rec(m);
    ASSERT_NE(r->smokeParticle, nullptr);
    EXPECT_FALSE(r->smokeParticle->isPlaying());
    EXPECT_FALSE(r->parentDurability->activeSelf());  // hidden until the HUD's view shows it
    r->currentDurability = 1;
    r->DecreaseDurability(1);
    EXPECT_EQ(r->durabilityText->text, "0");
    ASSERT_TRUE(r->smokeParticle->isPlaying());
    // Starting the particle system doesn't yet prove that it emits, so 0.6 s pass before the puffs
    // are counted. That count is the baseline for the second wear call.
    Run(0.6);
    size_t puffs = r->smokeParticle->particles().size();
    EXPECT_GT(puffs, 0u);
    // The value isn't clamped: 0 - 1 gives -1, and the label shows it. No time passes between the
    // two counts, so any extra puff could come only from a restart.
    r->DecreaseDurability(1);  // playing already: not started again (no burst of new puffs)
    EXPECT_EQ(r->durabilityText->text, "-1");
    EXPECT_EQ(r->smokeParticle->particles().size(), puffs);
    EXPECT_EQ(Idle("Smoke"), 0u);  // the machine keeps its smoke
}

// Durability is written straight to the field while the machine is hidden, so the smoke has to
// follow from the hide and show around it and not from a wear or repair call. No frame runs before
// the checks, so the smoke is already right when SetActive returns.
TEST_F(RecordTest, ShowingAMachineThatWasRepairedStopsItsSmoke) {
    GameObject* m = Place("1_Grinder_Blue", 2);
    Frames(1);
    auto* r = Rec(m);
    r->currentDurability = 1;
    r->DecreaseDurability(1);
    ASSERT_TRUE(r->smokeParticle->isPlaying());
    m->SetActive(false);
    r->currentDurability = r->maxDurability;
    m->SetActive(true);
    EXPECT_FALSE(r->smokeParticle->isPlaying());
    // And a machine shown with no durability left smokes at once.
    m->SetActive(false);
    r->currentDurability = 0;
    m->SetActive(true);
    EXPECT_TRUE(r->smokeParticle->isPlaying());
}

// Code that uses a record must allow for null smokeParticle and parentDurability, since a placed
// rail has neither, even after two frames.
TEST_F(RecordTest, ARailNeverGetsASmoke) {
    GameObject* rail = Place("2_Rail", 0);
    Frames(2);
    EXPECT_EQ(Rec(rail)->smokeParticle, nullptr);
    EXPECT_EQ(Rec(rail)->parentDurability, nullptr);
    EXPECT_EQ(Rec(rail)->currentDurability, 0);  // no durability display: no durability
}

// Each kind is popped from the pool, checked and pushed back under the same name. The expected
// values come from the catalogue entry itself, so a new kind is covered as soon as it is listed.
TEST_F(RecordTest, EveryCatalogueKindBuildsWithItsRecordAndItsBehaviour) {
    for (const CatalogueEntry& e : content::Kinds().kinds) {
        GameObject* o = pool->PopFromPool(e.name);
        ASSERT_NE(o, nullptr) << e.name;
        auto* r = Rec(o);
        ASSERT_NE(r, nullptr) << e.name;
        EXPECT_EQ(o->name, e.name);
        EXPECT_EQ(r->objName, e.name);
        EXPECT_EQ(r->grade, e.grade);
        EXPECT_EQ(r->isRail, e.isRail);
        // An object fresh from the pool belongs to no slot yet, so its record must hold the
        // not-placed marker.
        EXPECT_EQ(r->equipSlotNumber, MachineStatus::kNotPlaced);
        EXPECT_EQ(r->currentDurability, e.isRail ? 0 : e.currentDurability) << e.name;
        EXPECT_EQ(r->parentDurability != nullptr, !e.isRail) << e.name;
        // Stays false for a behaviour that no case handles, so a new enum value fails here until
        // it gets a check of its own.
        bool has = false;
        switch (e.behaviour) {
            case Behaviour::Rail:
                has = RailOf(o) != nullptr;
                break;
            case Behaviour::RotatingRail:
                has = RailOf(o) && o->GetComponent<RotatingRail>();
                break;
            case Behaviour::DownRail:
                has = RailOf(o) && o->GetComponentInChildren<UpDownRail>(true);
                break;
            case Behaviour::Producer:
                // Two controllers share the Producer behaviour, and the number of products tells
                // them apart: exactly two means ChickenCowController, any other number means
                // GrinderController.
                has = e.products.size() == 2 ? o->GetComponent<ChickenCowController>() != nullptr
                                             : o->GetComponent<GrinderController>() != nullptr;
                break;
            case Behaviour::Pillar:
                has = o->GetComponent<PillarController>();
                break;
            case Behaviour::TreasureBox:
                has = o->GetComponent<TreasureBoxController>();
                break;
            case Behaviour::Kneader:
                has = o->GetComponent<KneaderController>() && r->engName == "Kneader";
                break;
            case Behaviour::Oven:
                has = o->GetComponent<OvenController>() && r->engName == "Oven";
                break;
            case Behaviour::Fountain:
                has = o->GetComponent<FountainController>() != nullptr;
                break;
            case Behaviour::Wind: {
                auto* w = o->GetComponent<WindController>();
                // The order of the conditions matters: the controller and its area are tested for
                // null before the tag and the trigger flag are read through them.
                has = w && w->windArea && w->windArea->gameObject->tag == "Wind" && w->windArea->isTrigger;
                break;
            }
            case Behaviour::SalesStand:
                // No controller is looked for here, so this kind is covered only by the record
                // checks above the switch.
                has = true;
                break;
        }
        EXPECT_TRUE(has) << e.name;
        pool->PushToPool(e.name, o);
    }
}
}  // namespace
