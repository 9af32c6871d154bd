// The odds of every draw as docs/shops.md gives them, against what the draws themselves give over
// many seeded draws in the game: the gacha's boxes and single draws, and the secret shop's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "TestGame.h"
#include "content/Content.h"
#include "platform/Random.h"
#include "shops/GachaManager.h"
#include "shops/GachaOdds.h"
#include "shops/StoreManager.h"

namespace {
// A share of `n` draws that lands within five standard deviations of the chance p.
void ExpectShare(int hits, int n, double p, const std::string& what) {
    const double tolerance = 5 * std::sqrt(p * (1 - p) / n) + 1e-9;
    EXPECT_NEAR(double(hits) / n, p, tolerance) << what << ": " << hits << " of " << n;
}

class Draws : public GameTest {
  protected:
    static GachaManager& G() { return *GachaManager::instance; }
};
}  // namespace

TEST(GachaOdds, TheGradeRollsAreTheTables) {
    // Normal: 76 % grade 1, 21 % grade 2, 3 % grade 3. Gold: never grade 1, 61 % and 39 %.
    const double normal[3] = {0.76, 0.21, 0.03}, gold[3] = {0, 0.61, 0.39};
    for (int g = 1; g <= 3; ++g) {
        EXPECT_DOUBLE_EQ(gacha::BoxGradeChance(g, false), normal[g - 1]) << g;
        EXPECT_DOUBLE_EQ(gacha::BoxGradeChance(g, true), gold[g - 1]) << g;
    }
    // Low rolls give high grades. Counted from 1 to 100, rolls 1 to 3 are 3 values, 4 to 24 are 21
    // and 25 to 100 are 76, matching the normal shares above; for gold, 1 to 39 and 40 to 100 give
    // 39 and 61.
    EXPECT_EQ(gacha::BoxGrade(3, false), 3);
    EXPECT_EQ(gacha::BoxGrade(4, false), 2);
    EXPECT_EQ(gacha::BoxGrade(25, false), 1);
    EXPECT_EQ(gacha::BoxGrade(39, true), 3);
    EXPECT_EQ(gacha::BoxGrade(40, true), 2);
}

// What the odds page shows is the table: a box's grade chances, a single draw's share of the
// entries, and within each grade the kinds adding up to it.
TEST(GachaOdds, ThePageShowsTheTable) {
    const gacha::EntryList& catalogue = CatalogueList();
    for (bool rail : {false, true}) {
        SCOPED_TRACE(rail ? "rails" : "machines");
        const auto boxes = gacha::Odds(catalogue, rail, gacha::Draw::Boxes);
        const auto once = gacha::Odds(catalogue, rail, gacha::Draw::Single);
        const double normal[3] = {76, 21, 3}, gold[3] = {0, 61, 39};
        int entries = 0, above1 = 0;
        for (const CatalogueEntry* e : catalogue) {
            entries += e->isRail == rail;
            above1 += e->isRail == rail && e->grade > 1;
        }
        for (int g = 1; g <= 3; ++g) {
            const gacha::GradeOdds& b = boxes[size_t(g - 1)];
            EXPECT_NEAR(b.normal, normal[g - 1], 1e-9) << g;
            EXPECT_NEAR(b.gold, gold[g - 1], 1e-9) << g;
            const double share = double(gacha::BoxCandidates(catalogue, rail, g).size());
            EXPECT_NEAR(once[size_t(g - 1)].normal, 100 * share / entries, 1e-9) << g;
            EXPECT_NEAR(once[size_t(g - 1)].gold, g == 1 ? 0 : 100 * share / above1, 1e-9) << g;
            for (const auto* odds : {&b, &once[size_t(g - 1)]}) {
                double normalSum = 0, goldSum = 0;
                for (const gacha::KindOdds& k : odds->kinds) {
                    normalSum += k.normal;
                    goldSum += k.gold;
                }
                EXPECT_NEAR(normalSum, odds->normal, 1e-9) << g;
                EXPECT_NEAR(goldSum, odds->gold, 1e-9) << g;
            }
        }
    }
}

// A box's grade: normal 76 / 21 / 3 %, gold 0 / 61 / 39 %; within its grade every entry of the
// draw's kind (machines or rails) is as likely as the others.
TEST_F(Draws, ThreeBoxDrawsFollowTheTable) {
    TestGame game(dir.path(), {.lang = "en", .seed = 20260101});
    ASSERT_TRUE(game.Start());
    PlayerManager& p = TestGame::Player();
    constexpr int kDraws = 4000;
    struct Case {
        int kind;
        const char* what;
        bool rail;
        std::array<double, 3> grades;
    } cases[] = {
        {0, "machines", false, {0.76, 0.21, 0.03}},
        {1, "machines, gold", false, {0, 0.61, 0.39}},
        {2, "rails", true, {0.76, 0.21, 0.03}},
        {3, "rails, gold", true, {0, 0.61, 0.39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int, 3> byGrade{};
        std::map<std::string, int> byEntry;
        for (int i = 0; i < kDraws; ++i) {
            p.dollar = p.gold = 1e6;
            G().OpenGachaBG_UI(c.kind);
            ASSERT_EQ(G().tempObjs.size(), 3u) << TestGame::Info();
            for (const CatalogueEntry* e : G().tempObjs) {
                EXPECT_EQ(e->isRail, c.rail) << e->name;
                ++byGrade[size_t(e->grade - 1)];
                ++byEntry[e->name];
            }
            // The boxes put away unopened, as a draw that is over.
            G().gachaUI2->SetActive(false);
            G().tempObjs.clear();
            p.heldDollar = p.heldGold = 0;
        }
        const int boxes = 3 * kDraws;
        for (int g = 1; g <= 3; ++g) {
            ExpectShare(byGrade[size_t(g - 1)], boxes, c.grades[size_t(g - 1)], "grade " + std::to_string(g));
            const gacha::EntryList entries = gacha::BoxCandidates(CatalogueList(), c.rail, g);
            ASSERT_FALSE(entries.empty());
            for (const CatalogueEntry* e : entries)
                if (c.grades[size_t(g - 1)] > 0)
                    ExpectShare(byEntry[e->name], byGrade[size_t(g - 1)], 1.0 / double(entries.size()),
                                e->name);
        }
    }
}

// A single draw: every machine (or rail) equally likely; in gold, those of grades 2 and 3.
TEST_F(Draws, SingleDrawsTakeEveryEntryOfTheirKindEquallyOften) {
    TestGame game(dir.path(), {.lang = "en", .seed = 7});
    ASSERT_TRUE(game.Start());
    PlayerManager& p = TestGame::Player();
    InventoryManager& inv = TestGame::Inv();
    constexpr int kDraws = 1500;
    struct Case {
        const char* what;
        void (GachaManager::*draw)();
        bool rail, gold;
    } cases[] = {
        {"machines", &GachaManager::NormalMachineGachaBtn, false, false},
        {"machines, gold", &GachaManager::GoldMachineGachaBtn, false, true},
        {"rails", &GachaManager::NormalRailGachaBtn, true, false},
        {"rails, gold", &GachaManager::GoldRailGachaBtn, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, int> byGrade;
        std::map<std::string, int> byEntry;
        for (int i = 0; i < kDraws; ++i) {
            p.dollar = p.gold = 1e6;
            const size_t before = inv.items.size();
            (G().*c.draw)();
            ASSERT_EQ(inv.items.size(), before + 1) << TestGame::Info();
            GameObject* got = inv.items.back();
            const MachineStatus* m = TestGame::Rec(got);
            EXPECT_EQ(m->isRail, c.rail) << got->name;
            ++byGrade[m->grade];
            ++byEntry[got->name];
            // Given back, so the inventory stays small.
            inv.items.pop_back();
            ObjectPool::instance->PushToPool(got->name, got);
            TestGame::Ui().CloseGachaResultUI();
        }
        EXPECT_EQ(byGrade.count(1), c.gold ? 0u : 1u) << "gold never gives grade 1";
        std::vector<const CatalogueEntry*> candidates;
        std::map<int, int> entriesOfGrade;
        for (const CatalogueEntry* e : CatalogueList())
            if (e->isRail == c.rail && (!c.gold || e->grade > 1)) {
                candidates.push_back(e);
                ++entriesOfGrade[e->grade];
            }
        const double n = double(candidates.size());
        for (const CatalogueEntry* e : candidates) ExpectShare(byEntry[e->name], kDraws, 1 / n, e->name);
        for (auto [grade, entries] : entriesOfGrade)
            ExpectShare(byGrade[grade], kDraws, entries / n, "grade " + std::to_string(grade));
    }
}

// The secret shop's rows: grade 1, 2, 3 for 80 / 15 / 5 % of them, each of its family; 10 % priced
// in dollars (grade x 100000), the rest in gold (grade x 25).
TEST_F(Draws, SecretShopRowsFollowTheTable) {
    TestGame game(dir.path(), {.lang = "en", .seed = 11});
    ASSERT_TRUE(game.Start());
    SecretShopManager& shop = *SecretShopManager::instance;
    constexpr int kRounds = 2000;
    std::array<int, 3> byGrade{};
    int dollars = 0, rows = 0;
    for (int i = 0; i < kRounds; ++i) {
        for (const std::string& family : SecretShopManager::Families()) {
            ShopSlot* row = shop.CreateItem(family);
            ASSERT_NE(row, nullptr) << family;
            const CatalogueEntry* e = content::Kinds().Find(row->itemName);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->engName, family);
            EXPECT_EQ(e->grade, row->grade);
            ++rows;
            ++byGrade[size_t(row->grade - 1)];
            dollars += row->isDollar;
            EXPECT_EQ(row->Price(), row->isDollar ? row->grade * 100000.0 : row->grade * 25.0);
            shop.Remove(row);
        }
    }
    ExpectShare(byGrade[0], rows, 0.80, "grade 1");
    ExpectShare(byGrade[1], rows, 0.15, "grade 2");
    ExpectShare(byGrade[2], rows, 0.05, "grade 3");
    ExpectShare(dollars, rows, 0.10, "in dollars");
}
