// The welcome back names the stand's bread families that are sold out, and only with a stand.
#include <gtest/gtest.h>

#include "StandTestKit.h"
#include "content/Content.h"
#include "core/GameManager.h"
#include "core/Links.h"

namespace {
// The families of the level band: their plain breads' names.
std::vector<std::string> BandFamilies() {
    std::vector<std::string> families;
    for (int i = 0; i < SalesStandManager::Breads(); ++i) {
        const ItemEntry* e = content::Items().Find(SalesStandManager::BreadAt(i));
        if (!e || !e->stockWindow || !e->stockWindow->Contains(links::Level())) continue;
        if (std::find(families.begin(), families.end(), e->family) == families.end())
            families.push_back(e->family);
    }
    return families;
}

std::vector<std::string> EnglishNames(std::vector<std::string> families) {
    for (std::string& f : families) f = content::Items().Find(f)->engName;
    return families;
}
}  // namespace

TEST_F(StandTest, TheWelcomeBackNamesTheStandsSoldOutFamilies) {
    EXPECT_TRUE(links::EmptyStandFamilies().empty()) << "no stand, nothing to say about one";
    Install("1_SalesStand", 5);
    SalesStandManager::instance->RefreshSpace();
    std::fill(M().counts.begin(), M().counts.end(), 0);
    const std::vector<std::string> band = BandFamilies();
    ASSERT_FALSE(band.empty());
    EXPECT_EQ(links::EmptyStandFamilies(), EnglishNames(band)) << "every family of the band is sold out";
    // One bread of the first family in stock: that family is no longer named.
    const ItemEntry* first = content::Items().Find(band[0]);
    M().counts[size_t(SalesStandManager::IndexOf(first->name))] = 1;
    const std::vector<std::string> rest(band.begin() + 1, band.end());
    EXPECT_EQ(links::EmptyStandFamilies(), EnglishNames(rest));

    // And the panel says so, once the time away is measured again.
    std::fill(M().counts.begin(), M().counts.end(), 0);
    game().clock->Advance(3 * 3600);
    GameManager::instance->OfflineRevenue();
    game().Frames(2);
    const std::string text = GameManager::instance->welcomeText->text;
    EXPECT_NE(text.find("Sold out at the stand: " + EnglishNames(band)[0]), std::string::npos) << text;
}
