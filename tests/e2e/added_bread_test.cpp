// A new dough, a twelfth dough, a new bread and a new machine kind added by content alone: the entries of
// tests/e2e/honey_cake/ go at the end of their lists in a copy of the game's data, with their
// pictures beside the others, and the game is played on it headless. The bread is chosen on the
// oven from its dough chosen on the kneader, baked, stocked at the stand, ordered and paid for by
// customers, and the recipe book and the level-up card show it at its level. The new kinds, a
// kneader and an oven by behaviour under other names, are sold in the dollar store, never drawn
// by the gacha, and are built, described, choose their recipe and wear their badges as any
// kneader and oven do.
//
// Its own test program: the content is read once per process, here from the copy.
//
// With BAKEWORKS_SHOTS=DIR set, it also writes its screenshots into DIR.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "content/Content.h"
#include "core/LevelUpUI.h"
#include "machines/MachineState.h"
#include "machines/OvenController.h"
#include "machines/RecipePanels.h"
#include "machines/Shortage.h"
#include "platform/Render.h"
#include "selling/SalesLog.h"
#include "selling/SalesStandManager.h"
#include "shops/GachaManager.h"
#include "shops/GachaOdds.h"
#include "shops/StoreManager.h"
#include "ui/MachineBadges.h"
#include "ui/MenuController.h"
#include "ui/Pages.h"

namespace fs = std::filesystem;

namespace {
void Shot(TestGame& game, const std::string& name) {
    const char* dir = std::getenv("BAKEWORKS_SHOTS");
    if (!dir || !*dir) return;
    std::string error;
    EXPECT_TRUE(SaveScreenshot(game.engine, std::string(dir) + "/" + name, &error)) << error;
}

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Appends each list of `added` to the list of the same name in `doc`, at any depth; a new band
// begins where the last one ended.
void Append(nlohmann::json& doc, const nlohmann::json& added) {
    for (const auto& [key, value] : added.items()) {
        if (value.is_object()) {
            Append(doc[key], value);
            continue;
        }
        if (key == "bands") doc[key].back()["below"] = value.front()["from"];
        for (const auto& entry : value) doc[key].push_back(entry);
    }
}

// Links every entry of `from` into `to`, but `except`.
void LinkEach(const fs::path& from, const fs::path& to, const std::string& except = {}) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.path().filename() != except) fs::create_symlink(e.path(), to / e.path().filename());
}

// The game's data with the fixture added as a maintainer adds it: each of its lists appended to
// the list of the same name (a new band begins where the last one ended), its pictures beside the
// others.
void AddFixture(const fs::path& root) {
    const fs::path shipped = BAKEWORKS_SOURCE_DIR;
    const fs::path fixture = shipped / "tests/e2e/honey_cake";
    LinkEach(shipped / "assets", root / "assets", "art");
    LinkEach(shipped / "assets/art", root / "assets/art", "items");
    LinkEach(shipped / "assets/art/items", root / "assets/art/items");
    for (const auto& e : fs::directory_iterator(fixture / "assets/art/items"))
        fs::copy_file(e.path(), root / "assets/art/items" / e.path().filename());
    fs::create_directories(root / "content");
    for (const auto& e : fs::directory_iterator(shipped / "content")) {
        nlohmann::json doc = ReadJson(e.path());
        if (fs::exists(fixture / "content" / e.path().filename()))
            Append(doc, ReadJson(fixture / "content" / e.path().filename()));
        std::ofstream(root / "content" / e.path().filename()) << doc.dump(2);
    }
}

// Takes the machine of slot n back into storage through its panel.
void Retrieve(TestGame& game, int n) {
    game.Do("tap slot " + std::to_string(n));
    game.Do("tap RetrieveMachineBtn");
    TestGame::CloseInfo();
}

// Installs a stored machine on slot n from the inventory's detail panel.
void Install(TestGame& game, GameObject* item, int n) {
    game.Do("tap InventoryBtn");
    TestGame::Build().buildObj = item;
    TestGame::Ui().OpenSelectItemUI();
    game.Do("tap InstallBtn");
    game.Frames(20);
    game.Do("tap slot " + std::to_string(n));
    TestGame::CloseInfo();
    ASSERT_EQ(TestGame::S(n)->machine, item);
}

std::string Product(int slot) {
    return TestGame::S(slot)->machine->GetComponent<MachineStatus>()->productionItemName;
}

// Whether a book page shows the bread's name.
bool BookShows(const GameObject* o, const std::string& text) {
    if (const auto* l = o->GetComponent<Label>(); l && l->text == text) return true;
    for (const GameObject* c : o->children())
        if (BookShows(c, text)) return true;
    return false;
}
}  // namespace

TEST(AddedBread, ANewBreadAndItsDoughPlayFromTheOvenToTheCustomers) {
    TestFolder data;
    AddFixture(data.path());
    Paths::SetDataRoot(data.path().string());
    TestFolder dir;
    TestGame game(dir.path(), {.seed = 11});
    ASSERT_TRUE(game.Start());
    const ItemCatalogue& items = content::Items();
    ASSERT_NE(items.FindBread("HoneyCake"), nullptr);
    ASSERT_EQ(items.doughs.back().dough, "Dough12");
    PlayerManager& p = TestGame::Player();

    // The book covers the cake until its level, the level-up card brings it at that level.
    MenuController& book = *MenuController::instance;
    ASSERT_EQ(book.hideLevels.back(), 105);
    book.SetMenu(104);
    EXPECT_TRUE(book.hideMenus.back()->activeSelf());
    book.SetMenu(105);
    EXPECT_FALSE(book.hideMenus.back()->activeSelf());
    EXPECT_TRUE(BookShows(book.menus.back(), "Honey Cake"));
    LevelUpUI& levelUp = *LevelUpUI::instance;
    levelUp.OpenLevelUpUI_Ani(101);
    EXPECT_EQ(levelUp.infoText1->text, "Coming at level 105");
    EXPECT_EQ(levelUp.infoText2->text, "New bread: Honey Cake");
    levelUp.OpenLevelUpUI_Ani(110);  // a dough alone shows the dough
    EXPECT_EQ(levelUp.infoText1->text, "New dough: Dough No. 12");
    EXPECT_EQ(levelUp.recipeArt->sprite, items.Sprite("Dough12"));
    levelUp.OpenLevelUpUI_Ani(105);
    EXPECT_EQ(levelUp.infoText1->text, "New bread: Honey Cake");
    ASSERT_TRUE(levelUp.recipeArt->gameObject->activeSelf());
    EXPECT_EQ(levelUp.recipeArt->sprite, "assets/art/items/HoneyCake.svg");
    game.Frames(30);
    Shot(game, "added_levelup_en.png");
    game.Do("tap LevelUpOkBtn");
    game.Frames(30);

    // The line of the stand game: a chicken-and-cow, the grinder, the kneader, the oven, a stand.
    GameObject* chickenCow = TestGame::AddStored("1_ChickenCow");
    GameObject* stand = TestGame::AddStored("1_SalesStand");
    std::vector<GameObject*> line;
    for (int i = 0; i < 5; ++i) line.push_back(TestGame::S(i)->machine);
    for (int i = 0; i < 5; ++i) Retrieve(game, i);
    Install(game, chickenCow, 0);
    for (int i = 2; i < 5; ++i) Install(game, line[std::size_t(i)], i - 1);
    Install(game, stand, 4);
    game.Do("set PlayerManager.level 105");

    // The twelfth dough stays covered until its level, then both new doughs are there to choose.
    game.Do("tap slot 2");
    game.Frames(30);
    game.Do("tap Dough12");
    EXPECT_EQ(Product(2), items.doughs.front().dough);
    EXPECT_EQ(DoughManager::instance->strip.statusText->text, "Opens at level 110");  // told, not chosen
    game.Do("call UIManager.CloseSlotItemInfoUI");
    game.Do("set PlayerManager.level 110");
    game.Do("tap slot 2");
    game.Frames(30);
    game.Do("tap Dough12");
    EXPECT_EQ(Product(2), "Dough12");
    game.Do("tap Dough11");
    EXPECT_EQ(Product(2), "Dough11");
    // The strip shows what the new dough bakes into, at its price, and nothing left of another.
    const RecipeStrip& strip = DoughManager::instance->strip;
    ASSERT_GE(strip.breads.size(), 2u);
    EXPECT_EQ(strip.breads[0].picture->sprite, items.Sprite("HoneyCake"));
    EXPECT_EQ(strip.breads[0].valueText->text, "23");
    EXPECT_FALSE(strip.breads[1].root->activeSelf());
    Shot(game, "added_dough_en.png");
    game.Do("call UIManager.CloseSlotItemInfoUI");
    game.Frames(30);
    // The cake lies on the bread panel's second page.
    game.Do("tap slot 3");
    game.Frames(30);
    ui::Pager* pages = BreadManager::instance->pager;
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->page, 0);
    game.Do("tap ChoiceNextBtn");
    EXPECT_EQ(pages->page, 1);
    // The arrows the extra page brings stand beside the strip, not on it.
    for (GameObject* arrow : {pages->prevBtn, pages->nextBtn}) {
        const Vec2 a = arrow->WorldPosition(), size = arrow->GetComponent<Button>()->size;
        GameObject* stripCard = BreadManager::instance->panel->FindChild("Card")->FindChild("RecipeStrip");
        const Vec2 c = stripCard->WorldPosition(), half = stripCard->GetComponent<Image>()->size * 0.5f;
        EXPECT_GE(std::fabs(a.x - c.x), half.x + size.x / 2) << arrow->name;
    }
    game.Do("tap HoneyCake");
    EXPECT_EQ(Product(3), "HoneyCake");
    Shot(game, "added_bread_en.png");
    game.Do("call UIManager.CloseSlotItemInfoUI");
    game.Frames(30);

    // Baked and stocked, then ordered and paid for.
    SalesStandManager& m = *SalesStandManager::instance;
    const int cake = SalesStandManager::IndexOf("HoneyCake");
    ASSERT_GE(cake, 0);
    game.Do("tap StandBtn");
    int served = 0;
    bool shot = false;
    for (int second = 0; second < 900 && served < 3; ++second) {
        game.Run(1);
        TestGame::CloseInfo();
        if (levelUp.panel()->activeInHierarchy()) {
            game.Do("tap LevelUpOkBtn");
            game.Frames(20);
        }
        for (int n = 1; n <= SalesStandManager::kSlots; ++n) {
            if (!m.CanServe(n)) continue;
            if (!shot) Shot(game, "added_stand_en.png");
            shot = true;
            game.Do("tap Customer" + std::to_string(n));
            ++served;
        }
    }
    EXPECT_GE(served, 3) << "the stand holds " << m.counts[std::size_t(cake)] << " honey cakes";
    EXPECT_TRUE(m.breadsObj[std::size_t(cake)]->activeInHierarchy()) << "the shelf shows the cake";
    int paid = 0;
    for (const SaleRecord& s : SalesLog::Get().sales()) {
        if (!s.customer) continue;
        EXPECT_EQ(s.name, "HoneyCake");
        EXPECT_EQ(s.amount, s.quantity * 2 * 23);
        ++paid;
    }
    EXPECT_EQ(paid, served);
    EXPECT_GE(p.level, 110);
}

TEST(AddedBread, ANewKindOfAKnownBehaviourIsSoldWhereItsContentSays) {
    TestFolder data;
    AddFixture(data.path());
    Paths::SetDataRoot(data.path().string());
    TestFolder dir;
    TestGame game(dir.path(), {.seed = 5});
    ASSERT_TRUE(game.Start());
    const CatalogueEntry* mixer = content::Kinds().Find("1_Mixer");
    ASSERT_NE(mixer, nullptr);

    const CatalogueEntry* brickOven = content::Kinds().Find("1_BrickOven");
    ASSERT_NE(brickOven, nullptr);

    // Never drawn, so not on the odds page; rows of their own in the store, after the others.
    const auto& drawn = GachaManager::instance->gachaObjs;
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), mixer), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), brickOven), 0);
    for (bool rail : {false, true})
        for (const auto& grade : gacha::Odds(drawn, rail, gacha::Draw::Boxes))
            for (const gacha::KindOdds& k : grade.kinds) {
                EXPECT_NE(k.engName, "Stand Mixer");
                EXPECT_NE(k.engName, "Brick Oven");
            }
    const auto& offers = StoreManager::instance->offers;
    ASSERT_GE(offers.size(), 2u);
    EXPECT_EQ(offers[offers.size() - 2], "1_Mixer");
    EXPECT_EQ(offers.back(), "1_BrickOven");
    game.Do("tap ShopBtn");
    game.Frames(30);
    ASSERT_NE(Engine::Get().Find("StoreNextBtn"), nullptr) << "eight offers take two pages";
    game.Do("tap StoreNextBtn");
    game.Frames(5);
    Shot(game, "added_store_en.png");
    game.Do("tap StoreBuy_1_Mixer");
    TestGame::CloseInfo();
    game.Do("call StoreManager.CloseShopBtn");
    game.Frames(30);
    GameObject* bought = nullptr;
    for (GameObject* o : InventoryManager::instance->items)
        if (o->name == "1_Mixer") bought = o;
    ASSERT_NE(bought, nullptr) << "the store's row sold it";

    // On the kneader's cell it opens the dough choice, as a kneader does.
    Retrieve(game, 3);
    Install(game, bought, 3);
    game.Do("tap slot 3");
    game.Frames(30);
    ASSERT_TRUE(DoughManager::instance->panel->activeInHierarchy());
    game.Do("tap Dough1");
    EXPECT_EQ(Product(3), "Dough1");
    game.Do("call UIManager.CloseSlotItemInfoUI");
    game.Frames(30);

    // The oven of another name on the oven's cell: built with an oven's parts, described with its
    // dough count, choosing its bread on the bread panel.
    GameObject* oven = TestGame::AddStored("1_BrickOven");
    ASSERT_NE(oven, nullptr);
    ASSERT_NE(oven->GetComponent<OvenController>(), nullptr);
    Retrieve(game, 4);
    Install(game, oven, 4);
    game.Do("set PlayerManager.level 10");
    game.Do("tap slot 4");
    game.Frames(30);
    ASSERT_TRUE(BreadManager::instance->panel->activeInHierarchy());
    EXPECT_FALSE(DoughManager::instance->panel->activeInHierarchy());
    game.Do("tap Macaroon");
    EXPECT_EQ(Product(4), "Macaroon");
    game.Do("call UIManager.CloseSlotItemInfoUI");
    game.Frames(30);
    nlohmann::json described;
    DescribeMachineCounters(oven, described);
    EXPECT_EQ(described.value("doughCnt", -1), 0) << described.dump();

    // The mixer kneads the first dough, the macaroon wants the second: the oven waits for it, says
    // so and wears the waiting badge; the mixer, fed, does not.
    game.Run(12);
    TestGame::CloseInfo();
    const std::vector<Shortage> lacking = ShortOf(oven);
    ASSERT_EQ(lacking.size(), 1u);
    EXPECT_EQ(lacking[0].item, "Dough2");
    EXPECT_EQ(MachineBadges::instance->StatusOf(oven), MachineBadges::Status::Waiting);
    EXPECT_EQ(MachineBadges::instance->StatusOf(TestGame::S(3)->machine), MachineBadges::Status::Working);
}
