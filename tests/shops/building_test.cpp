// Building floors and themes: the floor table, its level messages, storeys rebuilt at start-up, the
// winter themes and their snow.
#include "TestGame.h"
#include "content/Content.h"
#include "shops/BuildingManager.h"
#include "shops/FloorTable.h"
#include "ui/CameraHandler.h"

// The levels sit on both sides of a threshold: 7 still names level 8, while 8 itself already names
// 13. From 43 on there is no further threshold to name.
TEST(FloorTable, LevelMessagesName) {
    struct Case {
        float level;
        const char* en;
        const char* kr;
    } cases[] = {
        {3, "Can be added to level 8.", "8레벨에 건물을 올릴 수 있습니다."},
        {7, "Can be added to level 8.", "8레벨에 건물을 올릴 수 있습니다."},
        {8, "Can be added to level 13.", "13레벨에 건물을 올릴 수 있습니다."},
        {22, "Can be added to level 23.", "23레벨에 건물을 올릴 수 있습니다."},
        {42, "Can be added to level 43.", "43레벨에 건물을 올릴 수 있습니다."},
        {43, "Can't add any more.", "건물을 더이상 올릴 수 없습니다."},
        {120, "Can't add any more.", "건물을 더이상 올릴 수 없습니다."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorLevelMessage(c.level, false), c.en) << c.level;
        EXPECT_EQ(FloorLevelMessage(c.level, true), c.kr) << c.level;
    }
}

namespace {
// B() looks the singleton up on each call, so it follows the game that is running now; it may be
// used only after Start() has created the manager.
class Floors : public GameTest {
  protected:
    BuildingManager& B() { return *BuildingManager::instance; }
    // Lists the storeys' heights in the order of the floors list, so one comparison checks their
    // number, order and spacing. Each storey is 182 above the one before: -188, -6, 176.
    std::vector<float> Storeys() {
        std::vector<float> ys;
        for (GameObject* f : B().floors) ys.push_back(f->transform.localPosition.y);
        return ys;
    }
};
}  // namespace

// Goes through refusal by level, purchase at the exact price, and refusal again for the next
// floor, checking the scene and both saved files after the purchase.
TEST_F(Floors, ALevel3PlayerBuysTheSecondFloor) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    // 1000 dollars is far more than the first price, so only the level can be the reason for the
    // refusal. The next Grant replaces this balance instead of adding to it, otherwise paying 10
    // would not leave 0.
    TestGame::Grant(2, 1000);
    B().OpenExtensionBuildingUI();
    EXPECT_EQ(TestGame::Info(), "3레벨부터 건물을 올릴 수 있습니다.");
    EXPECT_FALSE(B().extensionBuildingUI->activeSelf());

    TestGame::Grant(3, 10);  // exactly the price
    B().OpenExtensionBuildingUI();
    EXPECT_TRUE(B().extensionBuildingUI->activeSelf());
    EXPECT_EQ(B().amountText->text, "10");
    B().CreateFloor();
    EXPECT_EQ(TestGame::Player().dollar, 0);
    // currentFloor runs one ahead of the number of storeys: a new building has 2 with one storey,
    // and this purchase makes it 3 with two.
    EXPECT_EQ(B().currentFloor, 3);
    EXPECT_EQ(Storeys(), (std::vector<float>{-188, -6}));
    // The roof rides 123.5 above the top storey: -6 + 123.5 = 117.5.
    EXPECT_EQ(B().roof->transform.localPosition.y, 117.5f);
    EXPECT_EQ(CameraHandler::instance->maxDis, 0);
    EXPECT_FALSE(B().extensionBuildingUI->activeSelf());
    // Every storey brings five machine slots, so two storeys have 10.
    EXPECT_EQ(SlotManager::instance->slots.size(), 10u);
    auto saved = ReadBuildingData(dir / "Building.xml");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.records.back().currentFloor, 3);
    EXPECT_EQ(ReadPlayerData(dir / "Player.xml").records.at(0).dollar, 0) << "paid in the player file too";

    // The balance is 0 by now, yet the message is about the level: the level is checked when the
    // panel is opened, the money when the floor is bought.
    B().OpenExtensionBuildingUI();
    EXPECT_EQ(TestGame::Info(), "Can be added to level 8.");
    EXPECT_FALSE(B().extensionBuildingUI->activeSelf());
}

// The four prices add up to the whole grant, 10 + 1,000 + 2,000 + 4,000 = 7,010, so a wrong charge
// at any step would leave a balance other than 0 or stop a later purchase.
TEST_F(Floors, ALevel20PlayerBuysFourFloorsInARow) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(20, 7010);
    for (const char* label : {"10", "1,000", "2,000", "4,000"}) {
        // CreateFloor closes the panel, so it is opened again for each floor, which also brings up
        // the next price.
        B().OpenExtensionBuildingUI();
        EXPECT_EQ(B().amountText->text, label);
        B().CreateFloor();
    }
    EXPECT_EQ(B().currentFloor, 6);
    EXPECT_EQ(TestGame::Player().dollar, 0);
    EXPECT_EQ(Storeys(), (std::vector<float>{-188, -6, 176, 358, 540}));
    EXPECT_EQ(SlotManager::instance->slots.size(), 25u);
    B().OpenExtensionBuildingUI();
    EXPECT_EQ(TestGame::Info(), "Can be added to level 23.");
}

TEST_F(Floors, NotEnoughDollarsClosesThePanel) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(8, 999);
    // Setting the field moves the building to the 1,000 price without buying the floor before it;
    // no storey is added. With 999 dollars the purchase is one dollar short.
    B().currentFloor = 3;
    B().OpenExtensionBuildingUI();
    EXPECT_EQ(B().amountText->text, "1,000");
    B().CreateFloor();
    EXPECT_EQ(TestGame::Info(), "The amount is not enough.");
    EXPECT_FALSE(B().extensionBuildingUI->activeSelf());
    EXPECT_EQ(B().currentFloor, 3);
    EXPECT_EQ(TestGame::Player().dollar, 999);
}

// The saved currentFloor alone determines the storeys, the roof, the camera range and the slots,
// so the table covers a single storey, a middling building and the tallest one.
TEST_F(Floors, StoreysComeBackFromTheFile) {
    struct Case {
        int currentFloor;
        std::vector<float> storeys;
        // Roof and camera follow from the storeys. With four, the roof is at 358 + 123.5 = 481.5
        // and the range is 1.4 for each storey above the second, 2 * 1.4 = 2.8; with ten it is 8 *
        // 1.4 = 11.2.
        float roofY, cameraRange;
        size_t slots;
    } cases[] = {
        {5, {-188, -6, 176, 358}, 481.5f, 2.8f, 20},
        {2, {-188}, -64.5f, 0, 5},
        {11, {-188, -6, 176, 358, 540, 722, 904, 1086, 1268, 1450}, 1573.5f, 11.2f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentFloor);
        // Each case has its own folder, declared before the game so that it is destroyed after it.
        TestFolder folder;
        // The file must be there before Start(), which is when the storeys are rebuilt from it.
        WriteBuildingData({BuildingData(c.currentFloor, 0, false, false)}, folder / "Building.xml");
        TestGame game(folder.path());
        ASSERT_TRUE(game.Start());
        EXPECT_EQ(Storeys(), c.storeys);
        EXPECT_EQ(B().roof->transform.localPosition.y, c.roofY);
        EXPECT_FLOAT_EQ(CameraHandler::instance->maxDis, c.cameraRange);
        EXPECT_EQ(SlotManager::instance->slots.size(), c.slots);
    }
}

// At the top of the building, whether the last floor of the table was bought or the building is
// shorter than the table, no price is shown and nothing is bought.
TEST_F(Floors, AtTheTopNoMoreFloorsAreOffered) {
    struct Case {
        const char* what;
        int startFloor;
        int maxFloor;  // 0: the building's own
        float level;
        double dollars;
        std::vector<const char*> lastPrices;  // the floors bought on the way up
        int top;
    } cases[] = {
        {"the table's last floors bought", 9, 0, 43, 300000, {"100,000", "200,000"}, 11},
        {"a building shorter than the table", 4, 4, 20, 100000, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        WriteBuildingData({BuildingData(c.startFloor, 0, false, false)}, folder / "Building.xml");
        TestGame game(folder.path());
        ASSERT_TRUE(game.Start());
        // Set after Start(), since the manager does not exist before; 0 leaves its own limit in
        // place.
        if (c.maxFloor) B().maxFloor = c.maxFloor;
        TestGame::Grant(c.level, c.dollars);
        for (const char* price : c.lastPrices) {
            B().OpenExtensionBuildingUI();
            EXPECT_EQ(B().amountText->text, price);
            B().CreateFloor();
        }
        ASSERT_EQ(B().currentFloor, c.top);
        // Taken after the purchases on the way up, so the comparison below concerns the refused
        // call alone. In the second case it is still 100,000, where a wrong charge would show.
        const double dollars = TestGame::Player().dollar;
        B().OpenExtensionBuildingUI();
        EXPECT_EQ(TestGame::Info(), "Can't add any more.");
        EXPECT_FALSE(B().extensionBuildingUI->activeSelf());
        // Called directly while the panel is closed: CreateFloor has to keep the limit itself and
        // cannot rely on the panel having refused.
        B().CreateFloor();  // refused without paying
        EXPECT_EQ(TestGame::Player().dollar, dollars);
        EXPECT_EQ(B().currentFloor, c.top);
    }
}

namespace {
// Shown() reads the sprites from the scene and Painted() builds the expected ones from the content
// table. Both use the same order, sky, roof, ground and then one entry per storey, so the lists
// can be compared directly.
class Themes : public GameTest {
  protected:
    BuildingManager& B() { return *BuildingManager::instance; }
    // The pictures the building shows: sky, roof, ground and every storey's floor.
    std::vector<std::string> Shown() {
        std::vector<std::string> sprites{B().buildingImages[0]->sprite, B().buildingImages[2]->sprite,
                                         B().buildingGround->sprite};
        for (GameObject* f : B().floors)
            sprites.push_back(f->GetComponent<FloorController>()->floorImg->sprite);
        return sprites;
    }
    // What theme n paints them with.
    bool Snowing() { return B().snow && B().snow->gameObject->activeInHierarchy() && B().snow->isPlaying(); }
    // The theme must exist, as at() throws on an index outside the table.
    std::vector<std::string> Painted(int n) {
        const auto& set = content::Floors().themeSprites.at(size_t(n));
        std::vector<std::string> sprites{set[0], set[2], set[4]};
        // The resize appends the theme's floor sprite once per storey: with two storeys the list
        // grows from 3 to 5 entries.
        sprites.resize(3 + B().floors.size(), set[6]);
        return sprites;
    }
};
}  // namespace

// A winter theme costs 50 gold once; buying one does not apply it.
TEST_F(Themes, AWinterThemeIsBoughtOnceForFiftyGold) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    struct Case {
        // Member pointers pair each purchase with the ownership flag it must set in the saved
        // record, so one loop body serves both themes.
        void (BuildingManager::*buy)();
        bool BuildingData::*owned;
    } cases[] = {{&BuildingManager::BuySnowCityNight, &BuildingData::hasSnowCityNight},
                 {&BuildingManager::BuySnowCityDay, &BuildingData::hasSnowCityDay}};
    for (const Case& c : cases) {
        // One gold short of the price: refused, and the balance stays as it was.
        TestGame::Player().gold = 49;
        (B().*c.buy)();
        EXPECT_EQ(TestGame::Info(), "The amount is not enough.");
        EXPECT_EQ(TestGame::Player().gold, 49);
        // Closing the message empties its text, so a later check cannot pass or fail on an old
        // one.
        TestGame::CloseInfo();

        TestGame::Player().gold = 60;
        (B().*c.buy)();
        EXPECT_EQ(TestGame::Info(), "Purchase complete.");
        EXPECT_EQ(TestGame::Player().gold, 10);
        EXPECT_EQ(ReadPlayerData(dir / "Player.xml").records.at(0).gold, 10);
        EXPECT_TRUE(ReadBuildingData(dir / "Building.xml").records.at(0).*c.owned);
        EXPECT_EQ(B().themeNum, 0);
        TestGame::CloseInfo();

        (B().*c.buy)();  // owned: nothing more to pay
        // The 10 gold left would not pay for a second purchase, so an attempt to charge would
        // bring up the "not enough" message. The empty text shows that ownership is checked before
        // the price.
        EXPECT_EQ(TestGame::Player().gold, 10);
        EXPECT_EQ(TestGame::Info(), "");
    }
}

// Applying a theme repaints the whole building, storeys bought later too, and it is back after a
// restart; a theme that does not exist changes nothing.
TEST_F(Themes, AnAppliedThemeRepaintsEveryStoreyAndIsKept) {
    {
        // The inner scope ends this game before the second one starts on the same folder.
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        // ApplyTheme ignores a winter theme that is not owned, so the flags are set here without
        // going through a purchase.
        B().hasSnowCityNight = B().hasSnowCityDay = true;  // both bought
        ASSERT_EQ(Shown(), Painted(0));
        // If two themes had the same sprites, a missing repaint would go unnoticed below.
        ASSERT_NE(Painted(1), Painted(0));
        ASSERT_NE(Painted(2), Painted(1));
        // The order includes a return to the default and ends on 2, which the checks after the
        // loop and after the restart rely on.
        for (int n : {1, 2, 0, 2}) {
            SCOPED_TRACE(n);
            B().ApplyTheme(n);
            EXPECT_EQ(B().themeNum, n);
            EXPECT_EQ(Shown(), Painted(n));
            EXPECT_EQ(TestGame::Info(), "The theme has been applied.");
            EXPECT_EQ(ReadBuildingData(dir / "Building.xml").records.at(0).themeNum, n);
            TestGame::CloseInfo();
        }
        // The numbers just outside the range 0 to 2; neither the look nor the message may change.
        for (int n : {3, -1}) {
            B().ApplyTheme(n);
            EXPECT_EQ(B().themeNum, 2) << n;
            EXPECT_EQ(Shown(), Painted(2)) << n;
            EXPECT_EQ(TestGame::Info(), "") << n;
        }
        // A storey bought while theme 2 is worn must come up in that theme, not in the default.
        TestGame::Grant(3, 10);
        B().CreateFloor();
        ASSERT_EQ(B().floors.size(), 2u);
        EXPECT_EQ(Shown(), Painted(2));
    }
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(B().themeNum, 2);
    EXPECT_EQ(Shown(), Painted(2));
}

// A winter theme is worn only once it is the player's, and brings the snow; the default is always
// the player's and stops it.
TEST_F(Themes, AWinterThemeIsWornOnlyOnceOwnedAndBringsSnow) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Ui().OpenThemeUI();
    EXPECT_TRUE(B().snowNightBuyBtn->activeSelf());
    EXPECT_TRUE(B().snowDayBuyBtn->activeSelf());
    for (int n : {1, 2}) {
        // Ownership is checked in ApplyTheme itself, so the refusal does not depend on which
        // buttons the panel shows.
        B().ApplyTheme(n);  // not owned: whatever calls it
        EXPECT_EQ(B().themeNum, 0) << n;
        EXPECT_EQ(Shown(), Painted(0)) << n;
        EXPECT_FALSE(Snowing()) << n;
        EXPECT_EQ(TestGame::Info(), "") << n;
    }
    TestGame::Player().gold = 50;
    B().BuySnowCityDay();
    // Only the bought theme's button goes away; the two themes are owned separately.
    EXPECT_FALSE(B().snowDayBuyBtn->activeSelf());
    EXPECT_TRUE(B().snowNightBuyBtn->activeSelf());
    B().ApplyTheme(2);
    EXPECT_EQ(B().themeNum, 2);
    EXPECT_TRUE(Snowing());
    // A refused theme leaves the one being worn in place instead of falling back to the default.
    B().ApplyTheme(1);  // the night is still not owned
    EXPECT_EQ(B().themeNum, 2);
    B().ApplyTheme(0);
    EXPECT_EQ(B().themeNum, 0);
    EXPECT_FALSE(Snowing());
}

// Loading wears what the file says, also a theme the file does not mark as owned, with its snow.
TEST_F(Themes, TheSavedThemeIsWornAtStartWithItsSnow) {
    // One storey wearing theme 1 with both ownership flags false. ApplyTheme would refuse this
    // combination, so loading has to put the theme on without that check.
    WriteBuildingData({BuildingData(2, 1, false, false)}, dir / "Building.xml");
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(B().themeNum, 1);
    EXPECT_TRUE(Snowing());
    EXPECT_EQ(Shown(), Painted(1));
}
