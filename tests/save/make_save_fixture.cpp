// Writes the save-folder fixture tests/save/fixtures/midgame-v1 (tests/save/fixtures/README.md): a
// new game played by the whole game, headless, through its console and its panels as a player
// plays it, in ten minutes of game time: the tutorial skipped, the starting line at work, two
// floors bought, the dollar store, the gacha, installs on three storeys, a recipe chosen for a
// kneader and two ovens, a rail turned, a worn machine taken back into storage, an item sold,
// inventory space bought, a winter theme bought and worn, the sound levels and the settings'
// switches changed, the sales stand's shelf stocked, the tutorial played again; then the game is
// left. Where play alone would take hours (the level, the money) the console grants it, as the
// screenshot tools do.
//   make_save_fixture OUT_DIR      (OUT_DIR must not exist yet)
// Run by hand; its output is committed. The same game always writes the same bytes (fixed seed,
// fixed clock). Its output counts only from the game of the build the fixture names.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "TestGame.h"
#include "core/LevelUpUI.h"
#include "flow/Rails.h"
#include "shops/InventorySlot.h"

namespace fs = std::filesystem;

namespace {
fs::path gOut;

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

class Play {
  public:
    explicit Play(TestGame& game) : game_(game) {}

    // Console lines; any answer that is an error stops the run.
    void Do(const std::string& lines) {
        for (const json& answer : game_.Do(lines))
            if (answer.contains("error")) FAIL() << answer.dump() << " after: " << lines;
    }
    // Game time with the wall clock going along, the level-up panels closed as they come.
    void Wait(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            game_.Run(1);
            game_.clock->Advance(1);
            CloseLevelUp();
        }
    }
    void CloseLevelUp() {
        if (LevelUpUI::instance && Shown(LevelUpUI::instance->panel())) Do("tap LevelUpOkBtn\nwait 0.4");
    }
    // "Purchase completed.", "The theme has been applied.": read and closed.
    void Ok() {
        if (!TestGame::Info().empty()) Do("tap InfoOkBtn\nwait 0.2");
    }

    // A stored item of catalogue kind `kind` (other than `other`), the last in the list; nullptr if none.
    static GameObject* Stored(const std::string& kind, const GameObject* other = nullptr) {
        GameObject* found = nullptr;
        for (GameObject* o : TestGame::Inv().items)
            if (o->name == kind && !TestGame::Rec(o)->isEquip && o != other) found = o;
        return found;
    }

    // Opens the inventory and presses the row of `item`, turning pages until it shows.
    void OpenRow(GameObject* item) {
        ASSERT_NE(item, nullptr);
        Do("tap InventoryBtn\nwait 0.6");
        // The inventory opens on the page it was left on, under the filter it was left with.
        if (game_.engine.Find("FilterAllBtn")) Do("tap FilterAllBtn\nframes 2");
        for (int page = 0; page < 10 && game_.engine.Find("PrevPageBtn"); ++page)
            Do("tap PrevPageBtn\nframes 2");
        for (int page = 0; page < 10; ++page) {
            for (GameObject* row : game_.engine.FindAllWithTag("InventorySlot"))
                if (Shown(row) && row->GetComponent<InventorySlot>()->itemObj == item) {
                    game_.Tap(row);
                    ASSERT_TRUE(Shown(TestGame::Ui().selectItemUI));
                    ASSERT_EQ(TestGame::Build().buildObj, item);
                    return;
                }
            Do("tap NextPageBtn\nframes 2");
        }
        FAIL() << "no row for " << item->name;
    }
    // Drags the tower until slot n shows in the middle of the screen.
    void Look(int n) {
        for (int i = 0; i < 12; ++i) {
            const float y = game_.engine.input().WorldToScreen(TestGame::S(n)->gameObject->WorldPosition()).y;
            if (y > 450 && y < 850) return;
            const int to = y <= 450 ? 880 : 400;
            Do("drag 360 640 360 " + std::to_string(to) + " 0.3\nwait 0.3");
        }
        FAIL() << "slot " << n << " not in view";
    }
    void TapSlot(int n) {
        Look(n);
        Do("tap slot " + std::to_string(n) + "\nwait 0.4");
    }
    // Installs the stored `item` on slot n: its row, Install, the glowing cell.
    void Install(GameObject* item, int n) {
        OpenRow(item);
        Do("tap InstallBtn\nwait 0.4");
        TapSlot(n);
        Ok();
        Slot* s = TestGame::S(n);
        ASSERT_TRUE(s->rail == item || s->machine == item) << item->name << " not on slot " << n;
    }
    void InstallKind(const std::string& kind, int n) {
        GameObject* item = Stored(kind);
        ASSERT_NE(item, nullptr) << "no stored " << kind;
        Install(item, n);
    }
    // The recipe of the kneader or oven on slot n, chosen on its panel.
    void Choose(int n, const std::string& product) {
        TapSlot(n);
        Do("tap RecipeTabBtn\nwait 0.4");
        const bool dough = product.rfind("Dough", 0) == 0;
        Do(std::string(dough ? "call DoughManager.SelectDoughtBtn " : "call BreadManager.SelectBreadBtn ") +
           product + "\nwait 0.2");
        Do(dough ? "call UIManager.CloseSelectDoughUI" : "call UIManager.CloseSelectBreadUI");
        Do("call UIManager.CloseSlotItemInfoUI\nwait 0.3");
        ASSERT_EQ(TestGame::Rec(TestGame::S(n)->machine)->productionItemName, product);
    }
    // One draw of three boxes, the free box opened; what it gave.
    std::string Draw(bool rail) {
        Do("tap GachaBtn\nwait 0.6");
        Do(std::string("tap ") + (rail ? "RailBoxDollarBtn" : "MachineBoxDollarBtn") + "\nwait 0.6");
        Do("tap SelectBtn0\nwait 0.6");
        const std::string got = TestGame::Ui().gachaItemName->text;
        Do("tap ResultOkBtn\nwait 0.3\ntap BoxCloseBtn\nwait 0.4\ntap GachaCloseBtn\nwait 0.4");
        return got;
    }

  private:
    TestGame& game_;
};
}  // namespace

TEST(SaveFixture, MidGamePlayedAndLeft) {
    ASSERT_FALSE(gOut.empty());
    ASSERT_FALSE(fs::exists(gOut)) << gOut << " exists already";
    fs::create_directories(gOut);
    {
        TestGame game(gOut, {.lang = "en", .seed = 7, .tutorialSeen = false});
        game.clock->Set(*ClockText::Parse("2026-03-14 08:40:00"));
        Play p(game);

        // A first launch: the tutorial, skipped.
        ASSERT_TRUE(game.RunUntilScene("Tutorial", 30));
        p.Do("wait 2\ntap SkipBtn");
        ASSERT_TRUE(game.Start());
        p.Ok();
        // The starting line earns its first levels and wears.
        p.Wait(240);

        // Weeks of play in two lines: the level and the money they would have brought.
        p.Do("set PlayerManager.level 13\ncall PlayerManager.SetNextExpAmount\ncall UIManager.SetLevelText");
        p.Do("call PlayerManager.SetDollar 46000\ncall PlayerManager.SetGold 190");
        p.Wait(20);

        // Two floors.
        for (int i = 0; i < 2; ++i) p.Do("tap FloorsBtn\nwait 0.4\ntap CreateFloorBtn\nwait 0.4");
        ASSERT_EQ(SlotManager::instance->slots.size(), 15u);

        // Room in the inventory: nine spaces for dollars, one for gold.
        p.Do("tap InventoryBtn\nwait 0.6\ntap ExpandBtn\nwait 0.4");
        for (int i = 0; i < 9; ++i) {
            p.Do("tap BuyDollarBtn\nwait 0.2");
            p.Ok();
        }
        p.Do("tap BuyGoldBtn\nwait 0.2");
        p.Ok();
        p.Do("call InventoryManager.CloseInvenExpansionUI\ncall UIManager.CloseInventoryUI\nwait 0.4");
        ASSERT_EQ(TestGame::Inv().maxSpace, 30);

        // The dollar store: a second line's worth, three more rails
        // (one kept in storage), a second cow and a spare kneader.
        p.Do("tap ShopBtn\nwait 0.4");
        for (const char* kind : {"1_Rail", "1_Rail", "1_Rail", "1_Rail", "1_Rail", "1_Rail", "1_Rail",
                                 "1_Rail", "1_MilkCow", "1_MilkCow", "1_Chicken", "1_Grinder_Black",
                                 "1_Kneader_White", "1_Kneader_White", "1_Oven_Black"}) {
            p.Do(std::string("tap StoreBuy_") + kind + "\nwait 0.2");
            p.Ok();
        }
        p.Do("tap StoreCloseBtn\nwait 0.4");

        // The gacha: three machine draws and two rail draws.
        const std::vector<GameObject*> before = TestGame::Inv().items;
        for (int i = 0; i < 3; ++i) p.Draw(false);
        for (int i = 0; i < 2; ++i) p.Draw(true);
        std::vector<GameObject*> drawnRails, drawnMachines;
        for (GameObject* o : TestGame::Inv().items)
            if (std::find(before.begin(), before.end(), o) == before.end())
                (TestGame::Rec(o)->isRail ? drawnRails : drawnMachines).push_back(o);
        ASSERT_EQ(drawnRails.size(), 2u);
        ASSERT_EQ(drawnMachines.size(), 3u);

        // The third storey, in the making: the drawn rails (one bare), a drawn machine, an empty cell,
        // a bare rail, and at the end a turned rail under another drawn machine.
        p.Install(drawnRails[0], 10);
        p.Install(drawnRails[1], 11);
        p.Install(drawnMachines[0], 11);
        p.InstallKind("1_Rail", 13);
        p.InstallKind("1_Rail", 14);
        p.Install(drawnMachines[2], 14);
        p.Do("tap RailDirectionBtn\nwait 0.3");
        p.TapSlot(14);
        p.Do("call UIManager.DisabledCancelBtn\nwait 0.3");
        ASSERT_TRUE(RailLeftCheck(TestGame::S(14)->rail));

        // The second storey: a line of its own, making macarons.
        for (int n = 5; n < 10; ++n) p.InstallKind("1_Rail", n);
        p.InstallKind("1_MilkCow", 5);
        p.InstallKind("1_Chicken", 6);
        p.InstallKind("1_Grinder_Black", 7);
        p.InstallKind("1_Kneader_White", 8);
        p.InstallKind("1_Oven_Black", 9);
        p.Choose(8, "Dough2");
        p.Choose(9, "Macaroon");
        // The first storey's oven bakes bread sticks from now on.
        p.Choose(4, "Stick");
        p.Wait(30);

        // The first storey's cow, worn, goes back into storage; the new one takes its place.
        GameObject* worn = TestGame::S(0)->machine;
        p.TapSlot(0);
        p.Do("tap RetrieveMachineBtn\nwait 0.4");
        p.Ok();
        p.Do("call UIManager.CloseSlotItemInfoUI\nwait 0.3");
        ASSERT_EQ(TestGame::S(0)->machine, nullptr);
        p.Install(Play::Stored("1_MilkCow", worn), 0);

        // One drawn machine is sold from storage.
        p.OpenRow(drawnMachines[1]);
        p.Do("tap InvenSellBtn\nwait 0.3\ntap YesBtn\nwait 0.3");
        p.Ok();
        p.Do("call UIManager.CloseInventoryUI\nwait 0.4");

        // Settings: the sound levels, the three switches, a winter theme bought and worn.
        p.Do("tap SettingsBtn\nwait 0.4");
        for (int i = 0; i < 2; ++i) p.Do("tap EnvSoundBtn\nwait 0.2\ntap BgmSoundBtn\nwait 0.2");
        p.Do(
            "tap BatterySaverBtn\nwait 0.2\ntap MachineStatusBtn\nwait 0.2\ntap DisplayPageBtn\nwait "
            "0.2\ntap ReducedMotionBtn\nwait 0.2\ntap SettingsBackBtn\nwait 0.2");
        p.Do("tap ThemeBtn\nwait 0.4\ntap BuySnowNightBtn\nwait 0.3");
        p.Ok();
        p.Do("tap ApplyThemeBtn1\nwait 0.3");
        p.Ok();
        p.Do("tap ThemeCloseBtn\nwait 0.3\ncall UIManager.CloseSettingUI\nwait 0.3");

        // The factory works for a while.
        p.Wait(150);

        // The tutorial, played again from the menu and skipped: back to the factory.
        p.Do("tap MenuBtn\nwait 0.4\ntap TutorialBtn");
        ASSERT_TRUE(game.RunUntilScene("Tutorial", 30));
        p.Do("wait 2\ntap SkipBtn");
        ASSERT_TRUE(game.Start());
        p.Ok();
        p.Wait(60);

        // The sales stand's drawer: the shelf of level 13 (the baguettes' window has closed), stocked
        // as breads reaching a stand stock it.
        p.Do("tap StandBtn\nwait 0.6");
        for (const char* bread :
             {"Stick", "Stick", "Stick", "Stick", "Stick", "Stick", "Stick", "ChocoStick", "ChocoStick",
              "StrawBerryStick", "Macaroon", "Macaroon", "Macaroon", "Macaroon", "CreamMacaroon"})
            p.Do(std::string("call SalesStandManager.") + bread + "Increase");
        p.Do("tap SalesStandCloseBtn\nwait 0.5");

        p.Wait(45);
        // Left: the game is closed.
        p.Do("quit");
    }
    ClosePrefs();
    // The store closed cleanly: its file holds everything, with no journal beside it; every save file
    // has its backup.
    EXPECT_FALSE(fs::exists(gOut / "bakeworks.db-wal"));
    EXPECT_FALSE(fs::exists(gOut / "bakeworks.db-shm"));
    for (const char* f :
         {"Player.xml", "Slot.xml", "Inventory.xml", "Building.xml", "Setting.xml", "Tutorial.xml"}) {
        EXPECT_TRUE(fs::exists(gOut / f)) << f;
        // The tutorial's file is written once: a later save of the same flag leaves it as it is.
        if (std::string(f) != "Tutorial.xml") {
            EXPECT_TRUE(fs::exists(gOut / (std::string(f) + ".bak"))) << f;
        }
    }
    for (const auto& e : fs::directory_iterator(gOut)) std::cout << e.path().filename().string() << "\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(throw_on_failure, true);  // the first failure ends the run: no half-made fixture
    if (argc != 2) {
        std::cerr << "usage: make_save_fixture OUT_DIR\n";
        return 2;
    }
    gOut = fs::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
