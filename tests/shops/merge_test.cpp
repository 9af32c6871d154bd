// Merging three stored machines of a kind into one of the next grade: what goes in and comes out,
// the price, the saved files, and every refusal leaving everything as it was.
#include "shops/Merge.h"

#include "TestGame.h"
#include "content/Content.h"
#include "save/SaveFiles.h"
#include "shops/MergePanel.h"

namespace {
// Matches the exact name and looks at placed and stored items alike, so a placed oven is part of
// the number.
int Count(const std::string& kind) {
    int n = 0;
    for (GameObject* o : TestGame::Inv().items) n += o->name == kind;
    return n;
}

// A null object counts as not shown, so a missing panel fails the check instead of crashing the
// test.
bool Up(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// Reads the file anew, so it tells what was written and not what is in memory. A record without a
// name counts as "" and matches no real kind.
int SavedCount(const std::filesystem::path& file, const std::string& kind) {
    int n = 0;
    for (const InventoryData& d : ReadInventoryData(file).records) n += d.itemName.value_or("") == kind;
    return n;
}
}  // namespace

TEST_F(GameTest, ThreeStoredOvensMergeIntoOneOfTheNextGradeForItsPrice) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // 6000 dollars less the price of 5,000 leaves the 1000 checked below.
    TestGame::Grant(10, 6000);
    const int durabilities[] = {10, 400, 200, 300};  // the three most worn go in
    // The order is mixed on purpose: 10, 200 and 300 must go in and 400 stay. Taking simply the
    // first three would use up the 400 and leave the 300.
    for (int d : durabilities) TestGame::Rec(TestGame::AddStored("1_Oven_Black"))->currentDurability = d;
    // Taken after the four ovens are added, so only the merge itself changes it.
    const size_t before = TestGame::Inv().items.size();
    game.Do("tap InventoryBtn\ntap MergeBtn");
    ASSERT_TRUE(Up(MergePanel::instance->mergeUI));
    EXPECT_EQ(MergePanel::instance->Shown(), "1_Oven_Black");
    EXPECT_EQ(MergePanel::instance->priceText->text, "5,000");
    EXPECT_EQ(MergePanel::instance->outputName->text, "Black Oven");
    game.Do("tap MergeConfirmBtn");
    EXPECT_EQ(TestGame::Info(), "Merge complete.");
    TestGame::CloseInfo();

    EXPECT_EQ(TestGame::Inv().items.size(), before - 2) << "three out, one in";
    EXPECT_EQ(Count("1_Oven_Black"), 2);  // the placed one and the least worn stored one
    ASSERT_EQ(Count("2_Oven_Black"), 1);
    // Starts false, so the check below also fails when no stored grade 1 oven is left.
    bool keptTheBest = false;
    for (GameObject* o : TestGame::Inv().items) {
        MachineStatus* m = TestGame::Rec(o);
        if (o->name == "2_Oven_Black") {
            EXPECT_FALSE(m->isEquip);
            EXPECT_EQ(m->equipSlotNumber, MachineStatus::kNotPlaced);
            EXPECT_EQ(m->currentDurability, m->maxDurability) << "a merged machine comes out new";
        }
        if (o->name == "1_Oven_Black" && !m->isEquip) keptTheBest = m->currentDurability == 400;
    }
    EXPECT_TRUE(keptTheBest) << "the best of the four should be left";
    EXPECT_EQ(TestGame::Player().dollar, 1000);
    // The test asks for no save itself, so the new balance and the items must have reached the
    // files by the taps above.
    EXPECT_EQ(ReadPlayerData(game.File("Player.xml")).records.at(0).dollar, 1000);
    EXPECT_EQ(SavedCount(game.File("Inventory.xml"), "2_Oven_Black"), 1);
    EXPECT_EQ(SavedCount(game.File("Inventory.xml"), "1_Oven_Black"), 2);
    // Nothing is left to merge: the panel says how merging works instead.
    EXPECT_EQ(MergePanel::instance->Shown(), "");
    EXPECT_TRUE(Up(MergePanel::instance->nothing));
}

TEST_F(GameTest, AMergeThatCannotBeMadeChangesNothing) {
    // The stored kinds come on top of what a new game owns. All but the second case get 1e6
    // dollars, so that money is not what refuses them.
    const struct {
        const char* what;
        std::vector<const char*> stored;
        double dollars;
        const char* from;
        const char* told;
    } cases[] = {
        {"two stored, the third placed",
         {"1_Oven_Black", "1_Oven_Black"},
         1e6,
         "1_Oven_Black",
         "Three of the same machine in storage are needed."},
        {"short of the price",
         {"2_Chicken", "2_Chicken", "2_Chicken"},
         49999,
         "2_Chicken",
         "The amount is not enough."},
        {"the top grade", {"3_Chicken", "3_Chicken", "3_Chicken"}, 1e6, "3_Chicken", "This can't be merged."},
        {"grade 1 and grade 2 together",
         {"1_Chicken", "1_Chicken", "2_Chicken"},
         1e6,
         "1_Chicken",
         "Three of the same machine in storage are needed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder and a game for each case, so nothing carries over. The folder is declared first
        // and so outlives the game that uses it.
        TestFolder folder;
        TestGame game(folder.path());
        ASSERT_TRUE(game.Start());
        TestGame::Grant(10, c.dollars);
        for (const char* kind : c.stored) TestGame::AddStored(kind);
        // Saved before the file's text is taken, so that text already holds the added machines.
        TestGame::Inv().Save();
        TestGame::Told();
        // A copy of the pointers: the comparison below wants the same objects in the same order.
        const std::vector<GameObject*> items = TestGame::Inv().items;
        const std::string inventoryFile = ReadText(game.File("Inventory.xml"));
        // Only the case short of money may list a merge, as it does have three stored machines of
        // a kind below the top grade.
        EXPECT_TRUE(shops::PossibleMerges().empty() || std::string(c.what) == "short of the price");
        // The kind is named in the call, so the refusal is tried even for one that is not among
        // the possible merges.
        game.Do(std::string("call MergePanel.Merge \"") + c.from + "\"");
        EXPECT_EQ(TestGame::Info(), c.told);
        EXPECT_EQ(TestGame::Inv().items, items);
        EXPECT_EQ(TestGame::Player().dollar, c.dollars);
        EXPECT_EQ(ReadText(game.File("Inventory.xml")), inventoryFile);
    }
}
