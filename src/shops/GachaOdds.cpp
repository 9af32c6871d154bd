/*
 * Turns random rolls into grades and entries, and works out the percentages and prices shown for
 * them. RollBoxGrade and BoxGradeChance both rest on BoxGrade, and Odds takes its entries from the
 * same candidate functions as the draws, so a rule changed in one of them moves the draw and its
 * stated odds together. Nothing is stored between calls.
 */
#include "shops/GachaOdds.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Random.h"
#include "ui/Numbers.h"

namespace gacha {

// The limits are inclusive, so of 100 rolls a normal box gets grade 3 on 3, grade 2 on 21 and
// grade 1 on 76; a gold box gets grade 3 on 39 and grade 2 on 61.
int BoxGrade(int r, bool gold) {
    if (gold) return r <= 39 ? 3 : 2;
    if (r <= 3) return 3;
    return r <= 24 ? 2 : 1;
}

int RollBoxGrade(Random& random, bool gold) {
    return BoxGrade(random.Range(1, 101), gold);
}

double BoxGradeChance(int grade, bool gold) {
    int hits = 0;
    for (int r = 1; r <= 100; ++r)
        if (BoxGrade(r, gold) == grade) ++hits;
    return hits / 100.0;
}

EntryList BoxCandidates(const EntryList& catalogue, bool rail, int grade) {
    EntryList out;
    for (const CatalogueEntry* e : catalogue)
        if (e->isRail == rail && e->grade == grade) out.push_back(e);
    return out;
}

EntryList SingleCandidates(const EntryList& catalogue, bool rail, bool gold) {
    EntryList out;
    for (const CatalogueEntry* e : catalogue)
        if (e->isRail == rail && (!gold || e->grade > 1)) out.push_back(e);
    return out;
}

const CatalogueEntry* Pick(const EntryList& list, Random& random) {
    if (list.empty()) return nullptr;
    // The upper bound of Range is exclusive, so the size itself is not a possible index.
    return list[size_t(random.Range(0, int(list.size())))];
}

namespace {
// The kind of that name among a grade's kinds, added at the end when it is not there yet.
KindOdds& KindNamed(std::vector<KindOdds>& kinds, const std::string& engName) {
    for (KindOdds& k : kinds)
        if (k.engName == engName) return k;
    // The returned reference points into the vector and holds only until another kind is added.
    return kinds.emplace_back(KindOdds{engName, {}, 0, 0});
}

// The chance of each entry of `list`, in percent, when one of `within` is drawn with `chance`.
void AddShares(std::vector<GradeOdds>& grades, const EntryList& within, double chance, bool gold) {
    if (within.empty()) return;
    // A chance of 0.21 shared by 6 entries gives 3.5 percent each. A kind with two of those
    // entries adds up to 7.
    const double each = 100.0 * chance / double(within.size());
    for (const CatalogueEntry* e : within) {
        if (e->grade < 1 || e->grade > 3) continue;
        GradeOdds& g = grades[size_t(e->grade - 1)];
        KindOdds* kind = &KindNamed(g.kinds, e->engName);
        (gold ? kind->gold : kind->normal) += each;
        (gold ? g.gold : g.normal) += each;
    }
}
}  // namespace

std::vector<GradeOdds> Odds(const EntryList& catalogue, bool rail, Draw draw) {
    std::vector<GradeOdds> grades(3);
    for (int g = 1; g <= 3; ++g) {
        grades[size_t(g - 1)].grade = g;
        // Every kind of the grade is listed, also where one of the draws never gives it.
        for (const CatalogueEntry* e : BoxCandidates(catalogue, rail, g)) {
            KindNamed(grades[size_t(g - 1)].kinds, e->engName).entries.push_back(e);
        }
    }
    for (bool gold : {false, true}) {
        if (draw == Draw::Single) {
            AddShares(grades, SingleCandidates(catalogue, rail, gold), 1.0, gold);
        } else {
            // Boxes need a pass per grade, because the grade is rolled first and its chance is
            // then split among that grade's entries alone.
            for (int g = 1; g <= 3; ++g)
                AddShares(grades, BoxCandidates(catalogue, rail, g), BoxGradeChance(g, gold), gold);
        }
    }
    return grades;
}

std::string Percent(double percent) {
    // Only zero or less gives the dash; a tiny chance such as 0.004 is written as 0.00%.
    if (percent <= 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", percent);
    return buf;
}

double BoxPrice(float level) {
    return double(level * 35.f);
}

double SinglePrice(float level) {
    return double(level * 50.f);
}

std::string PlainPrice(double price) {
    return ui::Amount(price);
}

DollarPriceTexts DollarPrices(float level) {
    return {PlainPrice(BoxPrice(level)), PlainPrice(SinglePrice(level))};
}

}  // namespace gacha
