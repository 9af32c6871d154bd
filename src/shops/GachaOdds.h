#pragma once
// The rules of every gacha draw in one place: the grade roll of a box, which catalogue entries a
// draw can give, the pick among them, and the odds they make. The draws, the odds page and the
// odds test all use these, so the page shows what the draws do.
#include <string>
#include <vector>

#include "content/Catalogue.h"

class Random;

namespace gacha {

using EntryList = std::vector<const CatalogueEntry*>;

// The grade a box gets for a roll r of 1..100. Normal draw: 3 for r <= 3, 2 for 4..24, else 1.
// Gold draw (never grade 1): 3 for r <= 39, else 2.
int BoxGrade(int r, bool gold);
// A box's grade roll: r uniform in 1..100.
int RollBoxGrade(Random& random, bool gold);
// The chance (0..1) that a box gets `grade`, counted from BoxGrade over every roll.
double BoxGradeChance(int grade, bool gold);

// What a box of `grade` can hold: the entries of that grade, rails or machines.
EntryList BoxCandidates(const EntryList& catalogue, bool rail, int grade);
// What a single draw can give: rails or machines of any grade, or of grade 2 and 3 in gold.
EntryList SingleCandidates(const EntryList& catalogue, bool rail, bool gold);
// One entry, each equally likely; nullptr for an empty list.
const CatalogueEntry* Pick(const EntryList& list, Random& random);

// The odds of one draw, in percent, per grade and per kind within it. A kind is the name players
// see (engName): the colours of a grinder are one kind.
struct KindOdds {
    std::string engName;
    EntryList entries;  // in catalogue order
    double normal = 0, gold = 0;
};
struct GradeOdds {
    int grade = 1;
    double normal = 0, gold = 0;
    std::vector<KindOdds> kinds;  // in catalogue order of their first entry
};
enum class Draw { Boxes, Single };
// Per grade 1..3 of rails or machines: the chance of each (a box of the three-box draw, or the
// single draw), for the normal and the gold draw.
std::vector<GradeOdds> Odds(const EntryList& catalogue, bool rail, Draw draw);

// "3.17%": a chance in percent with two decimals; "-" for none.
std::string Percent(double percent);

// Prices at a level: multiplied in single precision, then widened.
double BoxPrice(float level);     // level x 35 dollars
double SinglePrice(float level);  // level x 50 dollars
constexpr double kGoldDrawPrice = 25;
constexpr double kSecondBoxGold = 5;
// A price as every amount is written (ui/Numbers.h): "35", "1,050".
std::string PlainPrice(double price);
// The dollar prices on the gacha panel's buttons at a level, as written: the three boxes' and the
// single draw's. The tutorial's mock-up shows the same.
struct DollarPriceTexts {
    std::string box, single;
};
DollarPriceTexts DollarPrices(float level);

}  // namespace gacha
