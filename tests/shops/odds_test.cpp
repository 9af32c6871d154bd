// The odds the gacha page shows, against what a million seeded draws give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include "platform/Random.h"
#include "shops/GachaManager.h"
#include "shops/GachaOdds.h"

namespace {
struct Draw {
    const char* what;
    bool rail, single, gold;
};
// All eight combinations of the three flags, so every column of the odds is compared for machines
// and rails, drawn once or by boxes.
const Draw kDraws[] = {
    {"machine boxes", false, false, false}, {"machine boxes, gold", false, false, true},
    {"rail boxes", true, false, false},     {"rail boxes, gold", true, false, true},
    {"machine once", false, true, false},   {"machine once, gold", false, true, true},
    {"rail once", true, true, false},       {"rail once, gold", true, true, true},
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

// The tolerance leaves room for chance: at a share of 50 %, where the spread is widest, a million
// draws have a standard deviation of 0.05 points, so 0.2 is four of them.
TEST(GachaOdds, AMillionDrawsLandWithinTwoTenthsOfAPointOfThePage) {
    const gacha::EntryList& catalogue = CatalogueList();
    constexpr int kDrawsEach = 1000000;
    double largestGap = 0;  // percentage points
    for (const Draw& d : kDraws) {
        SCOPED_TRACE(d.what);
        const auto odds = gacha::Odds(catalogue, d.rail, d.single ? gacha::Draw::Single : gacha::Draw::Boxes);
        const gacha::EntryList once = gacha::SingleCandidates(catalogue, d.rail, d.gold);
        std::array<gacha::EntryList, 3> boxes;
        for (int g = 1; g <= 3; ++g) boxes[size_t(g - 1)] = gacha::BoxCandidates(catalogue, d.rail, g);

        // Seeded anew for each kind of draw, so a result is repeatable and does not depend on the
        // kinds run before it.
        Random random(20260101);
        std::array<int, 3> byGrade{};
        std::map<std::string, int> byKind[3];
        for (int i = 0; i < kDrawsEach; ++i) {
            // A single draw picks from one list that was already chosen by gold. A box rolls its
            // grade first, and here gold affects only that roll; the grade less 1 is the index of
            // its list.
            const CatalogueEntry* e =
                d.single ? gacha::Pick(once, random)
                         : gacha::Pick(boxes[size_t(gacha::RollBoxGrade(random, d.gold) - 1)], random);
            ASSERT_NE(e, nullptr);
            ++byGrade[size_t(e->grade - 1)];
            ++byKind[e->grade - 1][e->engName];
        }
        double total = 0;
        for (const gacha::GradeOdds& g : odds) {
            const double shown = d.gold ? g.gold : g.normal;
            total += shown;
            const double gradeDrawn = 100.0 * byGrade[size_t(g.grade - 1)] / kDrawsEach;
            EXPECT_NEAR(gradeDrawn, shown, 0.2) << "grade " << g.grade;
            largestGap = std::max(largestGap, std::abs(gradeDrawn - shown));
            for (const gacha::KindOdds& k : g.kinds) {
                const double kindShown = d.gold ? k.gold : k.normal;
                // The share is of all draws, not of the grade's draws. A kind that was never drawn
                // gets a zero entry from operator[] and so compares as 0 %.
                const double kindDrawn = 100.0 * byKind[g.grade - 1][k.engName] / kDrawsEach;
                EXPECT_NEAR(kindDrawn, kindShown, 0.2) << "grade " << g.grade << " " << k.engName;
                largestGap = std::max(largestGap, std::abs(kindDrawn - kindShown));
            }
        }
        EXPECT_NEAR(total, 100, 1e-9);
    }
    std::cout << "[odds] largest gap between the page and " << kDrawsEach << " draws: " << largestGap
              << " percentage points" << std::endl;
}
