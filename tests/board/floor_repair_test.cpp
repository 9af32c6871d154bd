// "Repair this floor": every worn machine of one floor, for the summed cost shown before paying,
// or nothing; and confirmations that never sit where the button that opened them was.
#include "TestGame.h"
#include "board/BoardActions.h"
#include "board/FloorRepair.h"
#include "shops/BuildingManager.h"

namespace {
// Each test gets its own game with machines on two floors: slots 0 to 4 come filled from the
// start, and SetUp adds an oven in slots 5 and 6. Slots 7 to 9 stay empty, so a plan for floor 2
// also has to pass over slots without a machine.
class FloorRepairs : public GameTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        TestGame::Grant(3, 100000);
        BuildingManager::instance->CreateFloor();  // floor 2: slots 5-9
        TestGame::CloseInfo();
        // The rail goes in before the oven that stands on it. A failed ASSERT here ends SetUp, and
        // the test body is then not run.
        for (int s : {5, 6}) {
            ASSERT_TRUE(board::Do(board::PlanPlace(TestGame::AddStored("1_Rail"), TestGame::S(s))));
            ASSERT_TRUE(board::Do(board::PlanPlace(TestGame::AddStored("1_Oven_Black"), TestGame::S(s))));
        }
        TestGame::CloseInfo();
    }
    // Looks the record up through the slot on each call, so it is meant for slots 0 to 6, which
    // hold machines.
    static MachineStatus* M(int slot) { return TestGame::Rec(TestGame::S(slot)->machine); }
    // Sets the missing durability to exactly `by`, whatever it was before. It writes the field
    // directly instead of calling DecreaseDurability.
    static void Wear(int slot, int by) { M(slot)->currentDurability = M(slot)->maxDurability - by; }
    TestGame game{dir.path()};
};

TEST_F(FloorRepairs, PaysTheSumForEveryWornMachineOfTheFloorOrChangesNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> wear;  // slot, durability missing
        int tappedSlot;
        double dollars;  // the balance before; -1: exactly the cost
        bool done;
        // What the plan must contain. In the first case slots 0 and 3 give 30 + 12 = 42, and slot
        // 5's 50 is left out because it is on the other floor.
        int floor, machines, cost;
        const char* told;
    } cases[] = {
        {"two of the first floor's, not the second's",
         {{0, 30}, {3, 12}, {5, 50}},
         3,
         100000,
         true,
         1,
         2,
         42,
         "Repair completed."},
        {"the second floor's, from its own slot",
         {{0, 30}, {5, 50}, {6, 7}},
         6,
         100000,
         true,
         2,
         2,
         57,
         "Repair completed."},
        {"exactly the cost", {{1, 10}, {2, 5}}, 1, -1, true, 1, 2, 15, "Repair completed."},
        {"a dollar short", {{1, 10}, {2, 5}}, 1, 14, false, 1, 2, 15, "The amount is not enough."},
        {"nothing worn", {}, 0, 100000, false, 1, 0, 0, "Nothing on this floor needs repair."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left worn: slot 5 after the first case, slots 1 and 2 after
        // the refused one. Otherwise "nothing worn" would still find a cost of 15.
        for (int s : {0, 1, 2, 3, 4, 5, 6}) M(s)->Repair();
        for (auto [slot, by] : c.wear) Wear(slot, by);
        const board::FloorRepair plan = board::PlanFloorRepair(TestGame::S(c.tappedSlot));
        EXPECT_EQ(plan.floor, c.floor);
        EXPECT_EQ(int(plan.machines.size()), c.machines);
        EXPECT_EQ(plan.cost, c.cost);
        // The balance is set only after planning, because the -1 case takes its dollars from the
        // plan's own cost.
        TestGame::Player().dollar = c.dollars < 0 ? plan.cost : c.dollars;
        const double before = TestGame::Player().dollar;
        // Taken after the wear and before the repair, so entry i is slot i's durability if nothing
        // touches it.
        std::vector<int> durability;
        for (int s : {0, 1, 2, 3, 4, 5, 6}) durability.push_back(M(s)->currentDurability);
        EXPECT_EQ(board::DoFloorRepair(plan), c.done);
        EXPECT_EQ(TestGame::Info(), c.told);
        TestGame::CloseInfo();
        EXPECT_EQ(TestGame::Player().dollar, c.done ? before - c.cost : before);
        for (int i = 0, s = 0; s <= 6; ++s, ++i) {
            // Slots 0 to 4 are floor 1. Slot 5 with floor 2 compares false with false, which makes
            // it on the floor.
            const bool onFloor = (s <= 4) == (c.floor == 1);
            // After a refusal even the planned floor must match the snapshot, so a partial repair
            // fails here.
            const int expected = c.done && onFloor ? M(s)->maxDurability : durability[i];
            EXPECT_EQ(M(s)->currentDurability, expected) << "slot " << s;
        }
    }
}

TEST_F(FloorRepairs, ThePanelShowsTheSumBeforePayingAndItsButtonPaysIt) {
    Wear(0, 20);
    Wear(4, 9);
    game.Run(0.5);
    game.Do("tap slot 0\nframes 2\ntap RepairBtn\nframes 2");
    ASSERT_TRUE(TestGame::Ui().repairUI->activeInHierarchy());
    // A missing label yields "(none)", which fails the comparison with a readable value instead of
    // crashing.
    auto text = [](const char* name) {
        std::vector<Label*> labels;
        TestGame::Ui().repairUI->GetComponentsInChildren(labels);
        for (Label* l : labels)
            if (l->gameObject->name == name) return l->text;
        return std::string("(none)");
    };
    // Wear goes on while the panel is open: the figures follow it.
    const int cost = board::RepairCost(M(0)) + board::RepairCost(M(4));
    EXPECT_EQ(text("FloorRepairAmountText"), std::to_string(cost));
    // The count covers slots 0 and 4 only, so the run up to here must be short enough that no
    // other machine on the floor wears.
    EXPECT_EQ(text("FloorRepairInfo"), "Repairs all 2 worn machines on floor 1.");
    const double before = TestGame::Player().dollar;
    game.Do("tap RepairFloorBtn\nframes 2");
    EXPECT_EQ(TestGame::Player().dollar, before - cost);
    EXPECT_EQ(M(0)->currentDurability, M(0)->maxDurability);
    EXPECT_EQ(M(4)->currentDurability, M(4)->maxDurability);
    EXPECT_FALSE(TestGame::Ui().repairUI->activeInHierarchy());
}

// Where a destructive button was pressed, the panel it opens has none of its confirmations: a
// second tap in the same place must not confirm.
TEST_F(FloorRepairs, NoConfirmationSitsWhereTheButtonThatOpenedItWas) {
    struct Case {
        const char* opener;
        std::function<void()> open;  // shows the panel the opener is on
        // Called only after open() has run, so the panel is looked up in the running game and not
        // when the table is built.
        GameObject* (*panel)();
        std::vector<const char*> confirms;
    } cases[] = {
        {"SellMachineBtn",
         [] { TestGame::S(0)->BuildItem(); },
         [] { return TestGame::Ui().yesOrNoUI_machine; },
         {"YesBtn"}},
        {"SellMachineBtn",
         [] { TestGame::S(0)->BuildItem(); },
         [] { return TestGame::Ui().repairUI; },
         {"RepairOkBtn", "RepairFloorBtn"}},
        // Not destructive, but a second tap there must not pay.
        {"RepairBtn",
         [] { TestGame::S(0)->BuildItem(); },
         [] { return TestGame::Ui().repairUI; },
         {"RepairOkBtn", "RepairFloorBtn"}},
        {"SellRailBtn",
         [] { TestGame::S(0)->BuildItem(); },
         [] { return TestGame::Ui().yesOrNoUI_rail; },
         {"YesBtn"}},
        {"InvenSellBtn",
         [] {
             TestGame::Build().buildObj = TestGame::AddStored("1_Chicken");
             TestGame::Ui().OpenSelectItemUI();
         },
         [] { return TestGame::Ui().yesOrNoUI_inven; },
         {"YesBtn"}},
    };
    auto find = [](GameObject* root, const std::string& name) -> GameObject* {
        std::vector<Button*> buttons;
        root->GetComponentsInChildren(buttons);
        for (Button* b : buttons)
            if (b->gameObject->name == name) return b->gameObject;
        return nullptr;
    };
    // Left, bottom, right and top, taking the position as the centre: a 40 by 20 button at (100,
    // 50) gives 80, 40, 120, 60.
    auto rect = [](GameObject* o) {
        const Vec2 at = o->WorldPosition();
        const Vec2 size = o->GetComponent<Button>()->size;
        return std::array<float, 4>{at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2,
                                    at.y + size.y / 2};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        c.open();
        game.Frames(2);
        game.Frames(20);  // the cards have popped in
        GameObject* opener = find(Engine::Get().FindWithTag("UICanvas"), c.opener);
        ASSERT_NE(opener, nullptr);
        const auto a = rect(opener);
        GameObject* panel = c.panel();
        // Shown directly and not by tapping the opener, which lets the repair panel be checked
        // against SellMachineBtn too.
        panel->SetActive(true);
        game.Frames(20);
        for (const char* name : c.confirms) {
            // Searched from the panel and not from the canvas, since several panels have a button
            // named YesBtn.
            GameObject* confirm = find(panel, name);
            ASSERT_NE(confirm, nullptr) << name;
            const auto b = rect(confirm);
            // The comparisons are strict, so buttons that only share an edge do not overlap: one
            // ending at x = 120 and one starting there pass.
            const bool overlap = a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
            EXPECT_FALSE(overlap) << name << " lies under " << c.opener;
        }
        // Hidden again so that the next case, which may use the same panel, starts with only its
        // opener's panel up.
        panel->SetActive(false);
        TestGame::Ui().CloseSlotItemInfoUI();
        TestGame::Ui().CloseSelectItemUI();
    }
}
}  // namespace
