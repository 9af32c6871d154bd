// A new game that makes room for a sales stand at the end of its line, as a player does it: a
// chicken-and-cow from the gacha takes the two producers' place, the line moves up one cell, the
// stand goes last. The stand stocks the line's breads, customers are served from the drawer, and the
// player's dollars and experience move by exactly what the arrival point and the customers paid.
//
// With BAKEWORKS_SHOTS=DIR set, it also writes the stand's screenshots into DIR (docs/screenshots).
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "TestGame.h"
#include "core/LevelUpUI.h"
#include "platform/Render.h"
#include "selling/SalesLog.h"
#include "selling/SalesStandManager.h"
#include "ui/Localization.h"

namespace {
void Shot(TestGame& game, const std::string& name) {
    const char* dir = std::getenv("BAKEWORKS_SHOTS");
    if (!dir || !*dir) return;
    std::string error;
    EXPECT_TRUE(SaveScreenshot(game.engine, std::string(dir) + "/" + name, &error)) << error;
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
    TestGame::Build().buildObj = item;  // the row of the list the player taps
    TestGame::Ui().OpenSelectItemUI();
    game.Do("tap InstallBtn");
    game.Frames(20);
    game.Do("tap slot " + std::to_string(n));
    TestGame::CloseInfo();
    ASSERT_EQ(TestGame::S(n)->machine, item);
}

// The words of the stand the player reads, in one language.
struct StandWords {
    std::string lang;
    const char* title;   // the drawer's, and the bottom button's caption
    const char* stock;   // the caption of the drawer's stock count
    const char* serve;   // under a customer whose order the stock can fill
    const char* short_;  // under one it cannot
};
const StandWords kEnglish{"en", "Sales Stand", "Stock", "Tap to serve", "Not in stock"};
const StandWords kKorean{"kr", "판매대", "재고", "눌러서 판매", "재고 부족"};

// Every text shown under `root`.
void ShownTexts(const GameObject* root, std::set<std::string>& out) {
    if (!root->activeInHierarchy()) return;
    if (const auto* l = root->GetComponent<Label>(); l && !l->text.empty()) out.insert(l->text);
    for (const GameObject* c : root->children()) ShownTexts(c, out);
}

// In Korean the player reads no English word: a text with a Latin letter is a key left untranslated.
void ExpectReadable(const std::set<std::string>& texts, const StandWords& words) {
    if (words.lang != "kr") return;
    for (const std::string& t : texts)
        EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::isalpha(c); }))
            << "English in Korean: " << t;
}

void Play(const StandWords& words) {
    const std::string& lang = words.lang;
    TestFolder dir;
    TestGame game(dir.path(), {.lang = lang, .seed = 11});
    ASSERT_TRUE(game.Start());
    PlayerManager& p = TestGame::Player();
    ASSERT_EQ(p.dollar, 300);
    game.Run(5);

    // What the gacha gave: a chicken-and-cow and a stand.
    GameObject* chickenCow = TestGame::AddStored("1_ChickenCow");
    GameObject* stand = TestGame::AddStored("1_SalesStand");
    std::vector<GameObject*> line;
    for (int i = 0; i < 5; ++i) line.push_back(TestGame::S(i)->machine);
    for (int i = 0; i < 5; ++i) Retrieve(game, i);
    Install(game, chickenCow, 0);
    for (int i = 2; i < 5; ++i) Install(game, line[std::size_t(i)], i - 1);  // grinder, kneader, oven
    Install(game, stand, 4);
    SalesStandManager& m = *SalesStandManager::instance;
    EXPECT_EQ(m.maxSpace, 20);
    BottomMenu& menu = *BottomMenu::instance;
    std::set<std::string> buttonTexts;
    ShownTexts(menu.button, buttonTexts);
    EXPECT_TRUE(buttonTexts.count(words.title)) << "the stand button's caption";
    ExpectReadable(buttonTexts, words);
    game.Do("tap StandBtn");
    ASSERT_TRUE(m.salesStandUI->activeSelf());

    // Five minutes at the stand: every customer whose order the stock can fill is served.
    int served = 0;
    bool shotsTaken = false;
    std::set<std::string> drawerTexts, statuses;
    for (int second = 0; second < 300; ++second) {
        game.Run(1);
        TestGame::CloseInfo();
        ShownTexts(m.salesStandUI, drawerTexts);
        for (const CustomerSlot& c : m.sales)
            if (c.salesObj->activeInHierarchy()) statuses.insert(c.statusText->text);
        if (LevelUpUI::instance && LevelUpUI::instance->panel()->activeInHierarchy()) {
            game.Do("tap LevelUpOkBtn");  // a level-up covers the drawer until it is closed
            game.Frames(20);
        }
        for (int n = 1; n <= SalesStandManager::kSlots; ++n) {
            if (!m.CanServe(n)) continue;
            // The pictures: a full-ish shelf, and a payment that does not level up (that panel would cover
            // it).
            const int pays = m.sales[std::size_t(n - 1)].reqNum * 2;
            const bool shoot = !shotsTaken && m.currentSpace >= 6 && p.currentExp + pays < p.nextExp;
            if (shoot) Shot(game, "stand_panel_" + lang + ".png");
            game.Do("tap Customer" + std::to_string(n));
            ++served;
            if (shoot) {
                game.Run(0.3);
                Shot(game, "stand_served_" + lang + ".png");
                shotsTaken = true;
            }
        }
    }
    // What the drawer said: its title and stock, and under each customer whether it can be served.
    EXPECT_TRUE(drawerTexts.count(words.title)) << "the drawer's title";
    EXPECT_TRUE(drawerTexts.count(words.stock)) << "the drawer's stock caption";
    EXPECT_EQ(statuses, (std::set<std::string>{words.serve, words.short_}));
    ExpectReadable(drawerTexts, words);

    game.Do("tap SalesStandCloseBtn");
    game.Run(1);
    // The board, with the button's badge counting customers who can be served.
    for (int i = 0; i < 60 && !menu.waitingBadge->activeSelf(); ++i) game.Run(0.5);
    EXPECT_TRUE(menu.waitingBadge->activeInHierarchy()) << "no badge in 30 s on the board";
    int ready = 0;
    for (int n = 1; n <= SalesStandManager::kSlots; ++n) ready += m.CanServe(n);
    EXPECT_GT(ready, 0);
    EXPECT_EQ(menu.waitingText->text, std::to_string(ready));
    buttonTexts.clear();
    ShownTexts(menu.button, buttonTexts);
    ExpectReadable(buttonTexts, words);
    Shot(game, "stand_board_" + lang + ".png");

    const SalesLog& log = SalesLog::Get();
    long long customers = 0, customerDollars = 0;
    for (const SaleRecord& s : log.sales()) {
        if (s.levelAfter == s.levelBefore)
            EXPECT_EQ(s.expAfter, s.expBefore + s.amount) << s.time;
        else
            EXPECT_EQ(s.expAfter, 0) << s.time;
        if (!s.customer) continue;
        ++customers;
        customerDollars += s.amount;
        EXPECT_EQ(s.amount, s.quantity * 2 * 1) << s.name;  // only Baguettes are made
        EXPECT_EQ(s.name, "Baguette");
    }
    ASSERT_LT(log.count(), long(SalesLog::kKept));  // the log holds every sale
    EXPECT_EQ(customers, served);
    EXPECT_GT(served, 5);
    EXPECT_GT(customerDollars, 0);
    EXPECT_EQ(p.dollar, 300 + double(log.dollars()));
    EXPECT_EQ(log.dollars(), log.exp());
    EXPECT_GT(p.level, 2);
    // What the panel shows is the stock.
    for (int i = 0; i < SalesStandManager::Breads(); ++i)
        EXPECT_EQ(m.countTexts[std::size_t(i)]->text, std::to_string(m.counts[std::size_t(i)]));
    EXPECT_LE(m.currentSpace, m.maxSpace);
}
}  // namespace

TEST(StandGame, ANewGameStocksAStandAndItsCustomersPay) {
    Play(kEnglish);
}

// The same game in Korean: the stand's words are Korean, and no English is left on it.
TEST(StandGame, TheSameInKorean) {
    Play(kKorean);
}
