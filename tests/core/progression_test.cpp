/*
 * Pins down the experience curve, the player's saved record, the HUD labels and the text and
 * pictures of the level-up card. The curve is a plain function and is tested by itself. The other
 * tests build a bare scene holding the real managers and widgets, change the player or open the
 * card directly, then compare label texts, active flags and the record read back from Player.xml.
 * The save folder and the requested language are static and outlive a test, so each setup points
 * the folder at its own directory and the language is cleared again after use.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "content/Content.h"
#include "core/LevelUpUI.h"
#include "core/PlayerManager.h"
#include "save/SaveFiles.h"
#include "save/TextForms.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {

// Level 13 gives 3 * 13^3 = 6591 and level 14 gives 5 * 14 * (14 * 15) = 14700, so the step
// between those bands lies between these two rows. The rows for 84, 148 and 149 all fit 40 * L * L
// * (L + 8): for 84 that is 40 * 7056 * 92 = 25966080.
TEST(ExperienceCurve, FollowsItsBandsInSinglePrecision) {
    struct Case {
        float level;
        double next;
    };
    // Above 2^27 = 134,217,728 neighbouring floats are 16 apart. 136,680,960 is a multiple of 16
    // and survives. 139,422,280 lies halfway between 139,422,272 and 139,422,288, and the tie goes
    // to the lower one, whose mantissa is even. A curve computed in double would fail that row.
    const Case cases[] = {
        {0, 0},  // an unreadable saved level: the next gain levels up
        {1, 3},           {2, 24},        {5, 375},       {13, 6591},  // 3 L^3
        {14, 14700},      {23, 63480},                                 // 5 L (L (L + 1))
        {24, 149760},     {83, 21700350}, {84, 25966080},              // band edges
        {148, 136680960},                                              // still exact
        {149, 139422272},  // exact 139,422,280 is not a float: rounds to the nearest one (ties to even)
    };
    // The comparison is exact on purpose: a tolerance would hide the rounding that the last row
    // checks.
    for (const Case& c : cases) EXPECT_EQ(ExperienceFor(c.level), c.next) << "level " << c.level;
}

// The player with its level-up panel and HUD labels, in a bare scene.
class Player : public GameTest {
  protected:
    Engine engine;
    // The three pointers are filled by the scene builder and are null until the scene has loaded;
    // the objects belong to the engine's scene, so the fixture deletes nothing.
    PlayerManager* player = nullptr;
    LevelUpUI* levelUp = nullptr;
    UIManager* hud = nullptr;

    // The folder has to be set before Load, which looks for Player.xml there. Registering the
    // scene runs nothing by itself; the builder fills the fixture's pointers while LoadSceneNow
    // runs.
    void SetUp() override {
        Paths::SetSaveFolder(dir.path().string());
        engine.RegisterScene("Bare", [this](Engine& e) {
            e.CreateObject("Localization")->AddComponent<LocalizationManager>();
            GameObject* canvas = ui::Canvas(e);
            hud = ui::Node(canvas, "HUD")->AddComponent<UIManager>();
            hud->levelText = ui::Text(canvas, "Level", {}, "");
            hud->expText = ui::Text(canvas, "Exp", {}, "");
            hud->dollarText = ui::Text(canvas, "Dollar", {}, "");
            hud->goldText = ui::Text(canvas, "Gold", {}, "");
            levelUp = BuildLevelUpPanel(canvas);
            player = e.CreateObject("PlayerManager")->AddComponent<PlayerManager>();
        });
        engine.LoadSceneNow("Bare");
        // This scene has no loading routine to read the player's file, so the fixture asks for it.
        player->Load();
    }
    void TearDown() override { LocalizationManager::requestedLanguage.clear(); }
    // Reads the file back from disk, so it proves what was written and not what the manager holds
    // in memory. With no record it returns a default PlayerData, and the failed status check marks
    // the test without stopping it.
    PlayerData Saved() const {
        auto r = ReadPlayerData(dir / "Player.xml");
        EXPECT_EQ(r.status, ReadStatus::Ok);
        return r.records.empty() ? PlayerData() : r.records.back();
    }
    bool PanelShown() const { return levelUp->panel()->activeSelf(); }
};

TEST_F(Player, NewGameStartsAtLevelOneWithThreeHundredDollars) {
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->currentExp, 0);
    EXPECT_EQ(player->nextExp, 3);
    EXPECT_EQ(player->dollar, 300);
    EXPECT_EQ(player->gold, 0);
    EXPECT_EQ(hud->levelText->text, "LEVEL 1");
    EXPECT_EQ(hud->expText->text, "0/3\n(0%)");
    EXPECT_EQ(hud->dollarText->text, "300");
    EXPECT_EQ(hud->goldText->text, "0");
    EXPECT_FALSE(FileExists(dir / "Player.xml"));  // nothing is written until something changes
}

// SetNextExp adds its argument to the experience held. One call raises the level by at most one,
// and reaching the threshold resets the experience to 0. The saved record reads level, experience,
// dollars, gold, capacity.
TEST_F(Player, ExperienceLevelsUpOnceAndDropsTheSurplus) {
    player->SetNextExp(2);
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->currentExp, 2);
    EXPECT_FALSE(PanelShown());

    player->SetNextExp(3);  // 5 of 3: one level, the 2 over are lost
    EXPECT_EQ(player->level, 2);
    EXPECT_EQ(player->currentExp, 0);
    EXPECT_EQ(player->nextExp, 24);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(levelUp->levelText->text, "LEVEL 2");
    EXPECT_EQ(levelUp->infoText1->text, "Coming at level 3");
    EXPECT_EQ(levelUp->infoText2->text, "You can build up to floor 2");
    EXPECT_EQ(hud->expText->text, "0/24\n(0%)");
    EXPECT_EQ(Saved(), PlayerData(2, 0, 300, 0, 20));

    // Level 2 needs 24 and level 3 needs 3 * 27 = 81, so a gain of 1000000 would pass many levels
    // if the rest were carried over.
    player->SetNextExp(1000000);  // far past several thresholds: still one level
    EXPECT_EQ(player->level, 3);
    EXPECT_EQ(player->currentExp, 0);
}

TEST_F(Player, ReachingTheThresholdExactlyLevelsUp) {
    player->SetNextExp(3);
    EXPECT_EQ(player->level, 2);
}

// SetDollar takes a difference: 300 - 50 = 250. Writing the field directly changes nothing on disk
// until Save is called, and the file keeps a negative balance as it is: 250 - 1000 = -750.
TEST_F(Player, EveryChangeRewritesThePlayerFile) {
    player->SetDollar(-50);
    EXPECT_EQ(Saved().dollar, 250);
    EXPECT_EQ(hud->dollarText->text, "250");
    player->SetGold(7);
    EXPECT_EQ(Saved().gold, 7);
    player->SetNextExp(1);
    EXPECT_EQ(Saved().currentExp, 1);
    player->dollar -= 1000;  // what a shop does before it saves
    player->Save();
    EXPECT_EQ(Saved().dollar, -750);
}

TEST_F(Player, LoadTakesTheFirstRecordAndItsThreshold) {
    // A second record repeats the one the file holds: dropped (docs/save-files.md).
    ASSERT_TRUE(WritePlayerData({{14, 12.5, 999.6, 2, 25}, {3, 1, 10, 0, 20}}, dir / "Player.xml").ok);
    // Replaces the new game that the setup loaded. The record has no field for the threshold, so
    // it has to be worked out again from the level.
    player->Load();
    EXPECT_EQ(player->level, 14);
    EXPECT_EQ(player->nextExp, 14700);
    EXPECT_EQ(hud->dollarText->text, "999");  // never more than there is
    // Without an inventory manager the saved capacity is kept, not replaced by the default.
    player->Save();
    EXPECT_EQ(Saved().maxSpace, 25);
}

// Amounts are cut down to whole units, grouped by thousands and shown as 0 when negative, so the
// label can differ from the balance that is saved.
TEST_F(Player, BalanceAndExperienceLabels) {
    struct Case {
        double dollar;
        const char* shown;
    };
    const Case cases[] = {{999.6, "999"}, {1234567, "1,234,567"}, {0, "0"}, {-20, "0"}, {0.4, "0"}};
    for (const Case& c : cases) {
        player->dollar = c.dollar;
        player->gold = c.dollar;
        hud->SetDollarText();
        hud->SetGoldText();
        EXPECT_EQ(hud->dollarText->text, c.shown) << c.dollar;
        EXPECT_EQ(hud->goldText->text, c.shown) << c.dollar;
    }
    // These fields are set without the setters, so the label has to be refreshed by hand. The
    // share has three decimals, 1 / 24 = 4.1667 % giving 4.167%, while a new level shows a plain
    // 0%.
    player->level = 2;
    player->nextExp = 24;
    player->currentExp = 3;  // 12.5 %
    hud->SetLevelText();
    EXPECT_EQ(hud->expText->text, "3/24\n(12.500%)");
    player->currentExp = 1;
    hud->SetLevelText();
    EXPECT_EQ(hud->expText->text, "1/24\n(4.167%)");
}

// Each row a new level: what the card says it opens (or what comes next, and at which level) and
// the picture it shows.
TEST_F(Player, LevelUpPanelTellsWhatTheLevelBrings) {
    struct Case {
        float lv;
        const char* info1;
        const char* info2;
        int picture;  // index in bakerys, -1: none, -2: the recipe's own
    };
    // When something opens at exactly this level, the card lists it from the first line on.
    // Otherwise the first line names the next level that opens something and the second lists what
    // comes there. Level 9 therefore puts bread and dough of level 10 together in the second line,
    // while level 10 itself gives each its own line.
    const Case cases[] = {
        {2, "Coming at level 3", "You can build up to floor 2", -1},
        {3, "You can build up to floor 2", "", -1},  // a floor alone: no picture
        {4, "Coming at level 5", "New bread: Bread Stick", -1},
        {4.5f, "Coming at level 5", "New bread: Bread Stick", -1},
        {5, "New bread: Bread Stick", "", 0},
        {9, "Coming at level 10", "New bread: Macaron\nNew dough: Dough No. 2", -1},
        {10, "New bread: Macaron", "New dough: Dough No. 2", 1},
        {26, "Coming at level 28", "You can build up to floor 7", -1},
        {44, "Coming at level 45", "New bread: Pretzel", -1},  // past the last floor
        {100, "New bread: Two-Tier Choco Cake", "", -2},       // beyond the pictures: the bread's own
        {101, "", "Every recipe is open.", -1},
        {500, "", "Every recipe is open.", -1},
    };
    // The rows expect pictures 0 and 1. With fewer entries the loop below would pass over them
    // without checking anything.
    ASSERT_GE(levelUp->bakerys.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        levelUp->OpenLevelUpUI_Ani(c.lv);
        EXPECT_EQ(levelUp->levelText->text, "LEVEL " + FloatToText(c.lv));
        EXPECT_EQ(levelUp->infoText1->text, c.info1);
        EXPECT_EQ(levelUp->infoText2->text, c.info2);
        // Every picture is checked, not just the expected one, so a picture left on from an
        // earlier row is caught.
        for (int k = 0; k < int(levelUp->bakerys.size()); ++k)
            EXPECT_EQ(levelUp->bakerys[k]->activeSelf(), k == c.picture) << "picture " << k;
        EXPECT_EQ(levelUp->noRecipeArt->activeSelf(), c.picture == -1);
        EXPECT_EQ(levelUp->recipeArt->gameObject->activeSelf(), c.picture == -2);
        if (c.picture == -2) {
            EXPECT_EQ(levelUp->recipeArt->sprite, content::Items().Sprite("TwoTieredChocoCake"));
        }
        levelUp->CloseLevelUpUI_Ani();
    }
}

// Every level a recipe of the content opens at names its bread (and its dough) on the card, and
// the level before says it is coming there.
TEST_F(Player, TheCardNamesEachBreadOfTheContentAtItsLevel) {
    const ItemCatalogue& items = content::Items();
    for (const BreadRecipe& r : items.breads) {
        // Such a recipe has no level-up that opens it, so no card announces it.
        if (r.unlockLevel <= 0) continue;
        SCOPED_TRACE(r.bread);
        const std::string name = items.Find(r.bread)->engName;
        levelUp->OpenLevelUpUI_Ani(float(r.unlockLevel));
        EXPECT_NE(levelUp->infoText1->text.find(name), std::string::npos) << levelUp->infoText1->text;
        // Half a level below lies above every lower whole level, so the next opening is this
        // recipe's. At a whole level below, something else might open and the card would show that
        // instead: for 5, level 4.5 is asked.
        levelUp->OpenLevelUpUI_Ani(float(r.unlockLevel) - 0.5f);
        EXPECT_EQ(levelUp->infoText1->text, "Coming at level " + std::to_string(r.unlockLevel));
        EXPECT_NE(levelUp->infoText2->text.find(name), std::string::npos) << levelUp->infoText2->text;
    }
    for (const DoughRecipe& r : items.doughs) {
        if (r.unlockLevel <= 0) continue;
        SCOPED_TRACE(r.dough);
        levelUp->OpenLevelUpUI_Ani(float(r.unlockLevel));
        // The dough stands in the second line when a bread opens with it, as at level 10, and may
        // stand in the first otherwise. The line break keeps a match from running across both.
        const std::string both = levelUp->infoText1->text + "\n" + levelUp->infoText2->text;
        EXPECT_NE(both.find("New dough: " + items.Find(r.dough)->engName), std::string::npos) << both;
    }
}

TEST_F(Player, FourToFiveShowsTheFirstBread) {
    player->level = 4;
    // Recomputes the threshold for the level just set, 3 * 4^3 = 192; without it nextExp would
    // still be the 3 of level 1. The gain then hits it exactly.
    player->SetNextExpAmount();
    player->SetNextExp(int(player->nextExp));
    EXPECT_EQ(levelUp->levelText->text, "LEVEL 5");
    EXPECT_TRUE(levelUp->bakerys[0]->activeSelf());
    EXPECT_EQ(levelUp->infoText1->text, "New bread: Bread Stick");
    EXPECT_EQ(levelUp->infoText2->text, "");
}

TEST(PlayerKorean, LevelUpTextsInKorean) {
    TestFolder dir;
    Paths::SetSaveFolder(dir.path().string());
    Engine engine;
    // Has to be set before the scene builds its LocalizationManager, and is cleared right after
    // loading so that later tests start without a requested language.
    LocalizationManager::requestedLanguage = "kr";
    // The variable shares its name with the namespace; in ui::Canvas the lookup before the colons
    // ignores variables, so both can be used in the builder.
    LevelUpUI* ui = nullptr;
    engine.RegisterScene("Bare", [&](Engine& e) {
        e.CreateObject("Localization")->AddComponent<LocalizationManager>();
        ui = BuildLevelUpPanel(ui::Canvas(e));
    });
    engine.LoadSceneNow("Bare");
    LocalizationManager::requestedLanguage.clear();
    const struct {
        float lv;
        const char* info1;
        const char* info2;
    } cases[] = {
        {7, "8레벨이 되면", "3층까지 올릴 수 있습니다"},
        {15, "새 빵: 쿠키", ""},
        {20, "새 빵: 크루아상", "새 반죽: 3번 반죽"},
        {101, "", "모든 레시피가 열렸습니다."},
    };
    for (const auto& c : cases) {
        ui->OpenLevelUpUI_Ani(c.lv);
        EXPECT_EQ(ui->infoText1->text, c.info1) << c.lv;
        EXPECT_EQ(ui->infoText2->text, c.info2) << c.lv;
    }
}

}  // namespace
