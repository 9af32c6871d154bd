/*
 * Checks the content loaders from two sides: the shipped JSON files must give the tables written
 * out here, and copies of them with one thing broken must give an exact error message. The first
 * half reads the loaded tables through Content(), which is built once, and compares them value by
 * value. In the second half a BrokenCase names a file, a change and a message; one shared test
 * body edits a fresh copy, writes it to a scratch folder and gets the error text back from
 * LoadMessage. Load order matters throughout: the catalogue loader needs the items, and several
 * other loaders need the catalogue. A deliberate change to a shipped value therefore needs the
 * matching row or message here changed too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "TestFolder.h"
#include "content/Content.h"
#include "content/Items.h"
#include "core/World.h"
#include "tutorial/TypingText.h"
#include "ui/Widgets.h"

using nlohmann::json;

namespace {

// The source folder is fixed when the tests are built, so the paths made from it do not depend on
// the folder the tests are started in.
const std::string kRoot = BAKEWORKS_SOURCE_DIR;

// The game's vocabulary: the names the save files, the pool and the other content files use.
// The content files own the tables; these lists check that the shipped ones keep every name.
// clang-format off
const std::vector<std::string> kItemNames = {
    "Egg1", "Egg2", "Egg3",
    "Flour1", "Flour2", "Flour3",
    "Milk1", "Milk2", "Milk3",
    "Dough1", "Dough2", "Dough3", "Dough4", "Dough5", "Dough6", "Dough7", "Dough8", "Dough9", "Dough10",
    "Baguette", "ChocoBaguette", "CreamBaguette", "StrawBerryBaguette",
    "Stick", "ChocoStick", "CreamStick", "StrawBerryStick",
    "Macaroon", "ChocoMacaroon", "CreamMacaroon", "StrawBerryMacaroon",
    "Cookie", "ChocoCookie", "CreamCookie", "StrawBerryCookie",
    "Croissan", "ChocoCroissan", "CreamCroissan", "StrawBerryCroissan",
    "Dacquois", "ChocoDacquois", "CreamDacquois", "StrawBerryDacquois",
    "MochaBread", "ChocoMochaBread", "CreamMochaBread", "StrawBerryMochaBread",
    "Tart", "ChocoTart", "CreamTart", "StrawBerryTart",
    "Pie", "ChocoPie", "CreamPie", "StrawBerryPie",
    "Bretzel", "ChocoBretzel", "CreamBretzel", "StrawBerryBretzel",
    "Donut", "ChocoDonut", "CreamDonut", "StrawBerryDonut",
    "CookieSet", "ChocoCookieSet", "CreamCookieSet", "StrawBerryCookieSet",
    "Scone", "ChocoScone", "CreamScone", "StrawBerryScone",
    "ChocoCupCookies", "ChocoCupCake", "StrawBerryCupCake", "CreamCupCake", "CaramelCake",
    "StrawBerryCake", "ChocoCake", "TwoTieredChocoCake",
};
// clang-format on
// clang-format off
const std::vector<std::string> kCatalogueNames = {
    "1_Rail", "2_Rail", "3_Rail",
    "1_RotatingRail", "2_RotatingRail", "3_RotatingRail",
    "1_DownRail", "2_DownRail", "3_DownRail",
    "1_Chicken", "2_Chicken", "3_Chicken",
    "1_MilkCow", "2_MilkCow", "3_MilkCow",
    "1_ChickenCow", "2_ChickenCow", "3_ChickenCow",
    "1_Grinder_Black", "1_Grinder_Blue", "1_Grinder_Green", "1_Grinder_Pink", "1_Grinder_Purple",
    "2_Grinder_Black", "2_Grinder_Blue", "2_Grinder_Green", "2_Grinder_Pink", "2_Grinder_Purple",
    "3_Grinder_Black", "3_Grinder_Blue", "3_Grinder_Green", "3_Grinder_Pink", "3_Grinder_Purple",
    "1_Pillar", "2_Pillar", "3_Pillar",
    "3_TreasureBox",
    "1_Kneader_White", "1_Kneader_Pink", "1_Kneader_Blue", "1_Kneader_Purple", "1_Kneader_Yellow",
    "1_Kneader_Black",
    "2_Kneader_Black", "2_Kneader_Pink", "2_Kneader_Blue", "2_Kneader_Purple", "2_Kneader_Green",
    "3_Kneader_Black", "3_Kneader_Pink", "3_Kneader_Blue", "3_Kneader_Purple", "3_Kneader_Green",
    "1_Oven_Black", "1_Oven_Blue", "1_Oven_Green", "1_Oven_Pink", "1_Oven_Purple",
    "2_Oven_Black", "2_Oven_Blue", "2_Oven_Green", "2_Oven_Pink", "2_Oven_Purple",
    "3_Oven_Black", "3_Oven_Blue", "3_Oven_Green", "3_Oven_Pink", "3_Oven_Purple",
    "1_StrawBerryCreamFountain", "2_ChocoCreamFountain", "3_WhippingCreamFountain",
    "1_Fan(L)", "1_Fan(R)", "2_Circulator(L)", "2_Circulator(R)", "3_Aircon(L)", "3_Aircon(R)",
    "1_SalesStand", "2_SalesStand", "3_SalesStand",
};
// clang-format on

std::string Shipped(const std::string& file) {
    // Takes the bare file name and adds the folder. The expected message in MissingPictureIsNamed
    // is built from this same path, so the path given to a loader and the path quoted in its error
    // agree.
    return kRoot + "/content/" + file;
}

// Reads with the JSON library alone, passing by the game's loaders, so a test can edit the
// document or compare it with what a loader made of it. A file that cannot be opened acts as empty
// input, and json::parse throws on that.
json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// Gives a reference into the document, so an assignment through it edits the document itself. The
// reference holds only until the list is changed. The first match wins. A misspelt list name ends
// in the throw below as well: operator[] adds a null under that name, and a null has no elements
// to walk.
json& EntryNamed(json& document, const char* list, const char* key, const std::string& name) {
    for (json& entry : document[list]) {
        if (entry[key] == name) return entry;
    }
    // A plain runtime_error, not a ContentError. A case that looks for an entry the shipped file
    // no longer has therefore fails with this text and cannot pass for a loader's complaint.
    throw std::runtime_error("test fixture: no entry " + name);
}

// Removes the first entry whose key holds the name. Like EntryNamed it throws when there is none,
// so a case cannot go on with an unchanged file.
void Erase(json& document, const char* list, const char* key, const std::string& name) {
    json& array = document[list];
    for (auto it = array.begin(); it != array.end(); ++it) {
        if ((*it)[key] == name) {
            // Erasing invalidates the iterator, so the loop must not take another step; the return
            // right after it sees to that.
            array.erase(it);
            return;
        }
    }
    throw std::runtime_error("test fixture: no entry " + name);
}

// Loads every shipped file once; the malformed cases start from copies of them.
struct ShippedContent {
    // Must stay declared before the catalogue: members are initialised in the order of
    // declaration, and the catalogue's initialiser reads the items.
    ItemCatalogue items = LoadItems(Shipped("items.json"));
    // Loaded against the items above, because product names in the catalogue are checked against
    // the item list.
    Catalogue catalogue = LoadCatalogue(Shipped("catalogue.json"), items);
};
// The object is made at the first call, not at program start, so a loader's exception surfaces
// inside the test that made the call. If that happens, the static stays unbuilt and the next call
// tries again. The result is const because the tests share it.
const ShippedContent& Content() {
    static const ShippedContent content;
    return content;
}

}  // namespace

// ---- The shipped files ----

TEST(ShippedContent, AllFilesLoad) {
    GameContent content;
    // The variable is declared outside the macro so that the checks below can use it. ASSERT stops
    // the test here on a throw; going on would only compare empty tables.
    ASSERT_NO_THROW(content = LoadContent(kRoot));
    EXPECT_EQ(content.items.items.size(), kItemNames.size());
    EXPECT_EQ(content.catalogue.kinds.size(), kCatalogueNames.size());
    // An oven recipe for every bread not made by a fountain, a fountain swap for every plain bread
    // that comes in flavours.
    std::set<std::string> flavoured;
    // Collects the families that have at least one flavoured bread. "ChocoTart" adds "Tart";
    // "ChocoCupCake" adds nothing, because its entry is marked plain in spite of its name.
    for (const ItemEntry& item : content.items.items)
        if (item.kind == ItemKind::Bread && item.flavour != Flavour::Plain) flavoured.insert(item.family);
    std::set<std::string> baked, swapped;
    for (const BreadRecipe& r : content.items.breads) baked.insert(r.bread);
    for (const FountainSwap& s : content.items.swaps) swapped.insert(s.plain);
    // A set drops repeats, so equal sizes mean that no bread has two recipes.
    EXPECT_EQ(baked.size(), content.items.breads.size());
    // Comparing the sets works in both directions: a family with flavours but no swap fails, and
    // so does a swap for a bread without flavours.
    EXPECT_EQ(swapped, flavoured);
    for (const ItemEntry& item : content.items.items)
        if (item.kind == ItemKind::Bread) {
            // Compares two yes-or-no answers, so it catches a plain bread without a recipe as well
            // as a flavoured bread that has one. "Tart" gives true on both sides, "ChocoTart"
            // false on both.
            EXPECT_EQ(baked.count(item.name) == 1, item.flavour == Flavour::Plain) << item.name;
        }
    EXPECT_FALSE(content.text.empty());
}

// The art is part of the repository: every picture the content names is there.
TEST(ShippedContent, EveryPictureItNamesIsInTheRepository) {
    // The option names the folder under which the picture paths are looked up.
    // MissingPictureIsNamed passes an empty folder the same way and gets the error.
    EXPECT_NO_THROW(LoadContent(kRoot, ContentOptions{kRoot}));
}

// Names and order are compared row by row with the item list, since other tests and the stand's
// bands address breads by their position in this table.
TEST(ShippedContent, BreadValuesFollowTheFamilyRule) {
    // Plain bread of family k is worth k, its three flavoured kinds k + 1, the cakes 14 to 21;
    // the table runs in item-name order.
    const auto& table = Content().items.breadValueTable;
    std::vector<std::string> breads;
    for (const ItemEntry& item : Content().items.items)
        if (item.kind == ItemKind::Bread) breads.push_back(item.name);
    // Both sizes are asserted before the loop, because it indexes the two lists with one counter.
    ASSERT_EQ(table.size(), 60u);
    ASSERT_EQ(breads.size(), 60u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The first 52 rows are 13 families of four, plain bread first. Row 0, "Baguette", gives 0
        // + 1 + 0 = 1 and row 1 gives 2; row 4, "Stick", gives 1 + 1 + 0 = 2; row 51 gives 12 + 1
        // + 1 = 14. From row 52 on, the cakes count up by one: 52 - 38 = 14 up to 59 - 38 = 21.
        const int expected = i < 52 ? static_cast<int>(i / 4) + 1 + (i % 4 != 0) : static_cast<int>(i) - 38;
        EXPECT_EQ(table[i].first, breads[i]);
        EXPECT_EQ(table[i].second, expected) << table[i].first;
    }
    EXPECT_EQ(Content().items.BreadValue("TwoTieredChocoCake"), 21);
    // Neighbouring families overlap by design of the rule: the plain bread of family 2 and a
    // flavoured bread of family 1 are both worth 2.
    EXPECT_EQ(Content().items.BreadValue("Stick"), Content().items.BreadValue("ChocoBaguette"));
    // Names match by exact case, and a name that is not a bread gives an empty result, not a value
    // of 0.
    EXPECT_FALSE(Content().items.BreadValue("baguette"));
    EXPECT_FALSE(Content().items.BreadValue("Dough3"));
}

TEST(ShippedContent, RecipesAndLevelLocks) {
    const ItemCatalogue& items = Content().items;
    for (const DoughRecipe& dough : items.doughs) {
        // Dough 1 opens at level 0, dough 2 at 10, dough 10 at 90. The number comes from the
        // recipe itself, so this check does not depend on the order of the list.
        EXPECT_EQ(dough.unlockLevel, dough.number == 1 ? 0 : 10 * (dough.number - 1)) << dough.dough;
    }
    for (size_t i = 0; i < items.breads.size(); ++i) {
        // Here the position in the list does count: recipe 0 opens at level 0, recipe 1 at 5,
        // recipe 20 at 100. A recipe put in the middle moves the expected level of those behind
        // it.
        EXPECT_EQ(items.breads[i].unlockLevel, 5 * int(i)) << items.breads[i].bread;
    }
    // The last of 21 recipes, one for each of 13 plain family breads and 8 cakes. With the rule
    // above it opens at level 100.
    EXPECT_EQ(items.BreadIndex("TwoTieredChocoCake"), 20);
    EXPECT_EQ(items.FindBread("ChocoCupCake")->dough, "Dough8");
    EXPECT_EQ(items.FindBread("Scone")->dough, "Dough7");
    // The number picks the flavour: 1 strawberry, 2 choco, 3 cream, the same digits that begin the
    // three fountain names in the list above. An empty string means no swap, as for a cake, for a
    // bread that already has a flavour, and for a number past 3.
    EXPECT_EQ(items.Swap("Tart", 2), "ChocoTart");
    EXPECT_EQ(items.Swap("Baguette", 1), "StrawBerryBaguette");
    EXPECT_EQ(items.Swap("Scone", 3), "CreamScone");
    EXPECT_EQ(items.Swap("ChocoCupCake", 2), "");
    EXPECT_EQ(items.Swap("ChocoBaguette", 2), "");
    EXPECT_EQ(items.Swap("Tart", 4), "");
}

// The lists are compared as vectors, so a changed order fails as well as a missing or added name.
TEST(ShippedContent, NamesAreTheGameVocabulary) {
    std::vector<std::string> items, kinds;
    for (const ItemEntry& item : Content().items.items) items.push_back(item.name);
    for (const CatalogueEntry& kind : Content().catalogue.kinds) kinds.push_back(kind.name);
    EXPECT_EQ(items, kItemNames);
    EXPECT_EQ(kinds, kCatalogueNames);
    // Kinds follow the order of the list: 9 ingredients, 10 doughs, then the breads.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Positions 0 to 8 are ingredients, 9 to 18 doughs and the rest breads. An item added in
        // the middle moves these limits.
        const ItemKind kind = i < 9 ? ItemKind::Ingredient : i < 19 ? ItemKind::Dough : ItemKind::Bread;
        EXPECT_EQ(Content().items.items[i].kind, kind) << items[i];
    }
    // The kneader counts an ingredient's units: the digit of its name in the shipped file.
    for (const char* name : {"Egg1", "Flour2", "Milk3"})
        EXPECT_EQ(Content().items.Find(name)->units, name[std::string_view(name).size() - 1] - '0') << name;
    // The meaning of a family depends on the kind: an ingredient's is its kneader counter in lower
    // case, a bread's is the name of its plain bread.
    EXPECT_EQ(Content().items.Find("Flour2")->family, "flour");
    EXPECT_EQ(Content().items.Find("Dough7")->units, 7);
    EXPECT_EQ(Content().items.Find("CreamScone")->family, "Scone");
    // Guards against reading the flavour off the name: this cake begins with "Choco" but is a
    // plain bread, with its own recipe and no fountain swap.
    EXPECT_EQ(Content().items.Find("ChocoCupCake")->flavour, Flavour::Plain);
}

// In the inventory a player tells kinds apart by name, variant line and grade stars: in each
// language no two kinds show the same three (three ovens are all "Oven" in English, each with
// its colour under it).
TEST(ShippedContent, EveryKindLooksDifferentInTheInventory) {
    // A new map is started for each language, so a Korean line that equals an English one is no
    // clash.
    for (const bool korean : {true, false}) {
        std::map<std::string, std::string> seen;
        for (const CatalogueEntry& kind : Content().catalogue.kinds) {
            // Joined with separators into one key, so two kinds clash only when name, variant and
            // stars all agree. "2_Oven_Blue" and "2_Oven_Black" are told apart by the variant in
            // English.
            const std::string shown = (korean ? kind.machineName : kind.engName) + " / " +
                                      Content().catalogue.VariantOf(kind.name, korean) + " / " +
                                      std::to_string(kind.grade);
            // When the key is taken already, emplace leaves the stored entry alone and returns it,
            // so the failure message can name both kinds.
            auto [it, fresh] = seen.emplace(shown, kind.name);
            EXPECT_TRUE(fresh) << kind.name << " and " << it->second << " both show \"" << shown << "\" in "
                               << (korean ? "Korean" : "English");
        }
    }
    // The variant line is only there where the name does not tell the kinds apart. An unknown kind
    // gives an empty line, not an error.
    EXPECT_EQ(Content().catalogue.VariantOf("2_Oven_Blue", false), "Blue");
    EXPECT_EQ(Content().catalogue.VariantOf("2_Oven_Blue", true), "");  // "블루 오븐" says it
    EXPECT_EQ(Content().catalogue.VariantOf("Not a kind", false), "");
}

// Probes both sides of each window's edge. "Baguette" is stocked at 1 but not at 0 and no longer
// at 10, so the lower end belongs to the window and the upper end does not. "TwoTieredChocoCake"
// comes in at 100 and has no end within the levels tried.
TEST(ShippedContent, StockWindows) {
    const ItemCatalogue& items = Content().items;
    struct Case {
        float level;
        const char* bread;
        bool stocked;
    } cases[] = {
        {0.f, "Baguette", false},
        {1.f, "Baguette", true},
        {9.f, "StrawBerryBaguette", true},
        {10.f, "Baguette", false},
        {12.f, "Baguette", false},
        {12.f, "Macaroon", true},
        {64.f, "CookieSet", true},
        {65.f, "CookieSet", false},
        {65.f, "ChocoCupCookies", true},
        {100.f, "ChocoCupCookies", true},
        {100.f, "ChocoCake", true},
        {100.f, "TwoTieredChocoCake", true},
        {101.f, "ChocoCake", false},
        {101.f, "TwoTieredChocoCake", true},
        {99.f, "TwoTieredChocoCake", false},
    };
    for (const Case& c : cases) {
        // The window is read without a check for its presence, so a row added to the table must
        // name a bread that has one.
        EXPECT_EQ(items.Find(c.bread)->stockWindow->Contains(c.level), c.stocked)
            << c.bread << " at " << c.level;
    }
}

// The stand's level bands: the breads shown and ordered, the fillers, the family cleared.
TEST(ShippedContent, StandBands) {
    // The loader needs the items because the bands name breads, and it stores them as positions in
    // the bread value table.
    const StandContent stand = LoadStand(Shipped("stand.json"), Content().items);
    EXPECT_EQ(stand.customers.size(), 13u);
    struct Case {
        float level;
        // In the rows below, breads and fillers together fill eight places: 0 to 3 is four breads
        // plus 4 fillers, 4 to 11 is eight breads plus none, 52 to 52 is one cake plus 7. Position
        // 52 is "ChocoCupCookies", the first cake, and 59 is "TwoTieredChocoCake".
        int first, last, fillers;  // positions in the bread value table
        const char* clears;
    } cases[] = {
        {1, 0, 3, 4, ""},
        {4.9f, 0, 3, 4, ""},
        {5, 0, 7, 0, ""},
        {9.99f, 0, 7, 0, ""},
        {10, 4, 11, 0, "Baguette"},
        {23, 12, 19, 0, "Macaroon"},
        {42, 28, 35, 0, "MochaBread"},
        {60, 44, 51, 0, "Donut"},
        {64.9f, 44, 51, 0, "Donut"},
        {65, 52, 52, 7, "CookieSet"},
        {70, 53, 53, 7, ""},
        {95, 58, 58, 7, ""},
        {99.9f, 58, 58, 7, ""},
        {100, 59, 59, 7, ""},
        {5000, 59, 59, 7, ""},
    };
    for (const Case& c : cases) {
        // Levels are fractional and a band stops just short of its upper limit: 4.9 is still in
        // the first band, 5 is in the second. The last band has no upper limit, hence the row for
        // 5000.
        const LevelBand* band = stand.BandAt(c.level);
        // Stops the test before the pointer is used, since a level outside the bands gives null.
        ASSERT_NE(band, nullptr) << c.level;
        EXPECT_EQ(band->first, c.first) << c.level;
        EXPECT_EQ(band->last, c.last) << c.level;
        EXPECT_EQ(band->fillers, c.fillers) << c.level;
        EXPECT_EQ(band->clears, c.clears) << c.level;
    }
    // Just under the first band, which starts at level 1, there is no band at all.
    EXPECT_EQ(stand.BandAt(0.99f), nullptr);
    // A flavoured bread takes the size of its family, as "StrawBerryBaguette" does from
    // "Baguette", while a cake is a family of its own. A dough or an unknown name gives 0 by 0.
    struct Size {
        const char* bread;
        float w, h;
    } sizes[] = {{"Baguette", 50, 20},     {"StrawBerryBaguette", 50, 20}, {"ChocoStick", 40, 10},
                 {"Tart", 35, 15},         {"CreamDonut", 30, 30},         {"ChocoCupCookies", 33, 30},
                 {"CreamCupCake", 35, 35}, {"TwoTieredChocoCake", 40, 38}, {"Dough1", 0, 0},
                 {"Nothing", 0, 0}};
    for (const Size& z : sizes)
        EXPECT_EQ(stand.OrderSize(z.bread, Content().items), (std::array<float, 2>{z.w, z.h})) << z.bread;
}

// Each kind sits where its entry says and is restored there unless the entry names another spot.
// Kinds that differ only in colour or side sit alike, every rail alike, and a down rail 10 lower.
TEST(ShippedContent, PlacementsAreTheFilesAndFollowTheirFamily) {
    using Spot = std::array<float, 2>;
    // Read a second time as bare JSON, so the loaded placement is compared with what the file says
    // and not with the loader's own result.
    const json file = ReadJson(Shipped("catalogue.json"));
    // Kinds with the same behaviour, grade and products count as alike, which leaves colour and
    // side as the differences allowed within a group. The products keep apart producers of one
    // grade that make different items.
    std::map<std::tuple<Behaviour, int, std::vector<std::string>>, Placement> family;
    const Placement& rail = Content().catalogue.Find("1_Rail")->placement;
    for (const json& entry : file["gachaObjs"]) {
        const std::string name = entry["name"];
        // Adds the kind's name to any failure in this round, as the checks below do not print it
        // themselves.
        SCOPED_TRACE(name);
        const CatalogueEntry* kind = Content().catalogue.Find(name);
        ASSERT_NE(kind, nullptr);
        const Placement& p = kind->placement;
        const json& written = entry["placement"];
        EXPECT_EQ(p.position, written["position"].get<Spot>());
        EXPECT_EQ(p.scale, (written["scale"].get<std::array<float, 3>>()));
        // The file may leave out the restore position. The fallback to the written position
        // mirrors the rule that such a kind returns to where it normally sits.
        EXPECT_EQ(p.RestorePosition(), written.value("restorePosition", written["position"]).get<Spot>());
        EXPECT_GT(p.scale[0], 0);
        EXPECT_GT(p.scale[1], 0);
        // Rails are compared with "1_Rail" whatever their grade, a stricter rule than the grouping
        // below, so they skip it.
        if (kind->isRail) {
            const float lower = kind->behaviour == Behaviour::DownRail ? 10.f : 0.f;
            // Lower means a smaller y: a down rail must sit at the rail's y minus 10, with x
            // unchanged.
            EXPECT_EQ(p.position, (Spot{rail.position[0], rail.position[1] - lower}));
            EXPECT_EQ(p.scale, rail.scale);
            continue;
        }
        // The first kind of a group is stored as its model and compared with nothing. For later
        // ones try_emplace keeps that model and returns it, and they must match its position and
        // scale.
        auto [alike, first] = family.try_emplace({kind->behaviour, kind->grade, kind->products}, p);
        if (!first) {
            EXPECT_EQ(p.position, alike->second.position);
            EXPECT_EQ(p.scale, alike->second.scale);
        }
    }
    EXPECT_LT(family.size(), Content().catalogue.kinds.size());  // some kinds do come in colours
}

// Ties catalogue numbers to the geometry in core/World.h: changing a rail's speed or the slot size
// alone can break it, even when both files load without complaint.
TEST(ShippedContent, StartingLineMovesAndMakesBread) {
    const Catalogue& catalogue = Content().catalogue;
    // A grade-1 rail carries an item across one slot in one to two seconds.
    const float slotWidthPx = world::kSlotPitch * world::kBuildingUnit;
    // Distance over speed gives seconds. Both are brought to pixels first, the slot through
    // kBuildingUnit and the speed through kWorldUnit, or the result would mean nothing.
    const float crossing = slotWidthPx / (catalogue.Find("1_Rail")->speed * world::kWorldUnit);
    EXPECT_GE(crossing, 1.0f);
    EXPECT_LE(crossing, 2.0f);

    // Every producer puts out ingredients of its own grade.
    for (const CatalogueEntry& kind : catalogue.kinds) {
        if (kind.behaviour != Behaviour::Producer) continue;
        for (const std::string& product : kind.products) {
            // Takes the last character as the grade, so "Egg2" gives 2. This works for ingredients
            // because their number is a single digit.
            EXPECT_EQ(product.back() - '0', kind.grade) << kind.name << " makes " << product;
        }
    }
    // The order of the products is part of the check: the egg comes before the milk.
    EXPECT_EQ(catalogue.Find("2_ChickenCow")->products, (std::vector<std::string>{"Egg2", "Milk2"}));
    EXPECT_EQ(catalogue.Find("3_Grinder_Purple")->products, (std::vector<std::string>{"Flour3"}));
}

TEST(ShippedContent, DefaultInventoryAndBoard) {
    // Needs the catalogue and the items, since the defaults name kinds as well as the items those
    // kinds make.
    const InventoryDefaults inventory =
        LoadInventoryDefaults(Shipped("inventory.json"), Content().catalogue, Content().items);
    EXPECT_GE(inventory.maxSpace, 10);
    // Each slot from 0 to 4 appears twice, once with its machine and once with its rail. The
    // machines must stay in the first five rows, because the board check below reuses those rows
    // by slot number.
    const std::pair<const char*, int> expected[] = {
        {"1_MilkCow", 0},    {"1_Chicken", 1}, {"1_Grinder_Black", 2}, {"1_Kneader_White", 3},
        {"1_Oven_Black", 4}, {"1_Rail", 0},    {"1_Rail", 1},          {"1_Rail", 2},
        {"1_Rail", 3},       {"1_Rail", 4},
    };
    // Guards the indexing in the loop. The board has the same guard further down.
    ASSERT_EQ(inventory.items.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(inventory.items[i].name, expected[i].first);
        EXPECT_EQ(inventory.items[i].equipSlotNumber, expected[i].second);
        EXPECT_EQ(inventory.items[i].currentDurability, 500);
    }
    const char* products[] = {"Milk1", "Egg1", "Flour1", "Dough1", "Baguette"};
    ASSERT_EQ(inventory.board.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(inventory.board[i].slot, i);
        EXPECT_EQ(inventory.board[i].rail, "1_Rail");
        EXPECT_FALSE(inventory.board[i].leftCheck);
        // Slot i on the board must hold the very machine that inventory row i is equipped to. The
        // slots run from the three ingredient makers over the kneader to the oven, in the order
        // the bread is made.
        EXPECT_EQ(inventory.board[i].machine, expected[i].first);
        EXPECT_EQ(inventory.board[i].productionItemName, products[i]);
        EXPECT_EQ(inventory.board[i].currentDurability, 500);
    }
}

TEST(ShippedContent, FloorTable) {
    const FloorsContent floors = LoadFloors(Shipped("floors.json"));
    // The rows follow a pattern that helps when adding one: level rises by 5, storeyY by 182 and
    // cameraRange by 1.4, and roofY is storeyY + 123.5. For floor 3 that is -6 + 182 = 176 and 176
    // + 123.5 = 299.5.
    struct Row {
        int currentFloor, level, price;
        float storeyY, roofY, cameraRange;
        const char* priceText;  // in the amount format, as the purchase panel shows it
    } rows[] = {
        {2, 3, 10, -6, 117.5f, 0, "10"},
        {3, 8, 1000, 176, 299.5f, 1.4f, "1,000"},
        {4, 13, 2000, 358, 481.5f, 2.8f, "2,000"},
        {5, 18, 4000, 540, 663.5f, 4.2f, "4,000"},
        {6, 23, 10000, 722, 845.5f, 5.6f, "10,000"},
        {7, 28, 25000, 904, 1027.5f, 7, "25,000"},
        {8, 33, 50000, 1086, 1209.5f, 8.4f, "50,000"},
        {9, 38, 100000, 1268, 1391.5f, 9.8f, "100,000"},
        {10, 43, 200000, 1450, 1573.5f, 11.2f, "200,000"},
    };
    ASSERT_EQ(floors.floors.size(), std::size(rows));
    EXPECT_EQ(floors.initialFloor, 2);
    // One more than the currentFloor of the last row: a row is looked up by the floor reached so
    // far, so the row for 10 leads to floor 11.
    EXPECT_EQ(floors.maxFloor, 11);
    // One step of 182 below the first row's storeyY: -6 - 182 = -188.
    EXPECT_EQ(floors.firstStoreyY, -188);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const FloorRow& f = floors.floors[i];
        const Row& r = rows[i];
        EXPECT_EQ(f.currentFloor, r.currentFloor);
        EXPECT_EQ(f.level, r.level);
        EXPECT_EQ(f.price, r.price);
        EXPECT_EQ(f.storeyY, r.storeyY);
        EXPECT_EQ(f.roofY, r.roofY);
        EXPECT_EQ(f.cameraRange, r.cameraRange);
        // Also pins the thousands separator: 1000 must show as "1,000", while 10 stays without
        // one.
        EXPECT_EQ(ui::Amount(f.price), r.priceText);
    }
}

TEST(ShippedContent, ShopOffersAndTheSecretShopsWait) {
    // The catalogue is needed because the offers must agree with the places its kinds are sold in.
    // The Shops cases below break that agreement from both sides.
    const ShopsContent shops = LoadShops(Shipped("shops.json"), Content().catalogue);
    // The store sells what a new line needs: a rail and the five machines of the starting line.
    EXPECT_EQ(shops.storeOffers,
              (std::vector<std::string>{"1_Rail", "1_MilkCow", "1_Chicken", "1_Grinder_Black",
                                        "1_Kneader_White", "1_Oven_Black"}));
    EXPECT_EQ(shops.openStdTime, 600);
}

TEST(ShippedContent, EveryLabelInBothLanguages) {
    const LocalizedText text = LoadLocalizedText(Shipped("localizedText.json"));
    // A sample of keys that must be present. The loop after it checks the pairs in the file but
    // could not notice a missing one.
    for (const char* key : {"Inventory", "Gacha", "Shop", "Settings", "Install", "Sell", "Close", "Repair",
                            "Retrieve", "Level Up!", "Loading...", "OK", "Lv. 5", "Lv. 100"}) {
        EXPECT_TRUE(text.count(key)) << key;
    }
    for (const auto& [key, pair] : text) {
        // English labels show their key, so the English text must be the key itself.
        EXPECT_EQ(pair.en, key);
        EXPECT_FALSE(pair.kr.empty()) << key;
        // The lock covers say "Lv. 10" in Korean too: the short form fits the smallest cell.
        if (key.rfind("Lv. ", 0) == 0) continue;
        EXPECT_NE(pair.kr, key) << key << " is not translated";
    }
}

TEST(ShippedContent, TutorialStepsEndOnATapAndUseKnownOperations) {
    // The loader gets the screen's own list of operations, so an unknown name in the file is
    // refused at load. The count at the end checks the other direction, that none of the list goes
    // unused.
    const TutorialSteps t =
        LoadTutorialSteps(Shipped("tutorial.json"), kTutorialStepOperations, Content().catalogue);
    // Must come before back(), which is undefined on an empty vector.
    ASSERT_FALSE(t.steps.empty());
    EXPECT_TRUE(t.steps.back().press.empty());
    // No bubble keeps the player waiting: each types out within 4 s (tools/shots/tutorial.sh waits
    // that long before its picture).
    for (const TutorialStep& s : t.steps)
        for (const std::string& text : {s.krText, s.enText})
            EXPECT_LE(double(Letters(text).size()) * s.delay, 4.0) << s.name << ": " << text;
    // The prizes feed the line: the milk cow puts out the milk its kneader counts.
    EXPECT_EQ(Content().catalogue.Find(t.machineKind)->productionItemName, "Milk2");
    // Every operation of the screen is called by some step, "Tutorial3_1" and "Tutorial3_4" twice.
    for (const std::string& op : kTutorialStepOperations) {
        // Counts exactly, so an operation used once too often fails just like one that no step
        // calls. Adding an operation to the list needs a step for it in the same change.
        const auto n = std::count_if(t.steps.begin(), t.steps.end(),
                                     [&](const TutorialStep& s) { return s.operation == op; });
        EXPECT_EQ(n, op == "Tutorial3_1" || op == "Tutorial3_4" ? 2 : 1) << op;
    }
}

// ---- Broken files ----

namespace {

// One way to break a content file, and the message it must give (after "<path>: ").
struct BrokenCase {
    // Names the case in the test output, through operator<< below.
    const char* what;
    const char* file;  // "catalogue.json", "items.json", "inventory.json", "localizedText.json",
                       // "floors.json", "shops.json", "stand.json"
    std::function<void(json&)> change;
    // Compared in full, up to the last character. A reworded loader message has to be changed here
    // as well.
    const char* message;
};

// Chooses the loader by the file's name and runs it on the path given, while the items and
// catalogue it needs come from the shipped files. So only the file under test is broken. A
// ContentError comes back as its text; another kind of exception passes through and fails the
// test.
std::string LoadMessage(const std::string& file, const std::string& path) {
    try {
        const ShippedContent& shipped = Content();
        if (file == "items.json") LoadItems(path);
        if (file == "catalogue.json") LoadCatalogue(path, shipped.items);
        if (file == "inventory.json") LoadInventoryDefaults(path, shipped.catalogue, shipped.items);
        if (file == "localizedText.json") LoadLocalizedText(path);
        if (file == "floors.json") LoadFloors(path);
        if (file == "shops.json") LoadShops(path, shipped.catalogue);
        if (file == "stand.json") LoadStand(path, shipped.items);
        if (file == "tutorial.json") LoadTutorialSteps(path, kTutorialStepOperations, shipped.catalogue);
        if (file == "goals.json") LoadGoals(path);
        if (file == "merges.json") LoadMerges(path, shipped.catalogue);
    } catch (const ContentError& e) {
        return e.what();
    }
    // Returned when the loader accepts the file, and also when the name matches no loader. It
    // equals no expected message, so a case with a misspelt file name cannot pass by accident.
    return "(loaded without complaint)";
}

// GoogleTest prints the parameter of a test with this. It has to stay in the namespace of
// BrokenCase to be found; without it the output would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.what;
}

// Empty, because the parameter is all the tests share. Several groups below instantiate it, each
// under a prefix of its own, and so run the same body.
class BrokenContent : public testing::TestWithParam<BrokenCase> {};

}  // namespace

TEST_P(BrokenContent, GivesItsOwnMessage) {
    const BrokenCase& c = GetParam();
    // Read from disk anew for every case, so one case's change cannot leak into the next.
    json document = ReadJson(Shipped(c.file));
    c.change(document);
    // Has to outlive the LoadMessage call, since the broken file lies in this folder.
    TestFolder scratch;
    // Kept under its shipped name, though the message check relies on the full path: the error
    // must start with the path that was actually read.
    const std::string path = scratch.Write(c.file, document.dump(2));
    // The whole text is compared, and the loader reports one error. A case must therefore break a
    // single rule, or break it so that the expected complaint is the first one reached.
    EXPECT_EQ(LoadMessage(c.file, path), path + ": " + c.message);
}

// Errors in one kind begin with its entry name, and nested fields are written with dots, as in
// "behaviour.loopSeconds". The name in the message is the one after the change: renaming "2_Rail"
// to "1_Rail" is reported for "1_Rail". A variant made of one space counts as empty, so blank text
// does not get past the check.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BrokenContent,
    testing::Values(
        BrokenCase{"missing field", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "2_Oven_Blue").erase("grade"); },
                   "entry \"2_Oven_Blue\": missing field \"grade\""},
        BrokenCase{"missing nested field", "catalogue.json",
                   [](json& d) {
                       // The braces of "behaviour" stay in place with one field gone, so the error
                       // must give the inner field's path and not report the whole block as
                       // missing.
                       EntryNamed(d, "gachaObjs", "name", "1_Chicken")["behaviour"].erase("loopSeconds");
                   },
                   "entry \"1_Chicken\": missing field \"behaviour.loopSeconds\""},
        BrokenCase{
            "unknown behaviour", "catalogue.json",
            [](json& d) { EntryNamed(d, "gachaObjs", "name", "3_Rail")["behaviour"]["kind"] = "belt"; },
            "entry \"3_Rail\": field \"behaviour.kind\": \"belt\" is not one of \"rail\", "
            "\"rotatingRail\", \"downRail\", \"producer\", \"pillar\", \"treasureBox\", "
            "\"kneader\", \"oven\", \"fountain\", \"wind\", \"salesStand\""},
        BrokenCase{"duplicate name", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "2_Rail")["name"] = "1_Rail"; },
                   "entry \"1_Rail\": \"1_Rail\" is listed twice"},
        BrokenCase{"machine marked as a rail", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "3_Aircon(R)")["isRail"] = true; },
                   "entry \"3_Aircon(R)\": field \"isRail\": must be false for behaviour \"wind\""},
        BrokenCase{"empty variant line", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "2_Oven_Blue")["engVariant"] = " "; },
                   "entry \"2_Oven_Blue\": field \"engVariant\": must not be empty"},
        BrokenCase{"grade out of range", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "2_Oven_Blue")["grade"] = 4; },
                   "entry \"2_Oven_Blue\": field \"grade\": 4 is out of range (1 to 3)"},
        BrokenCase{"grade as text", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "2_Oven_Blue")["grade"] = "2"; },
                   "entry \"2_Oven_Blue\": field \"grade\": expected a whole number, got text \"2\""},
        BrokenCase{"product not an item", "catalogue.json",
                   [](json& d) {
                       // A near miss of "Baguette": the text is a valid string, so only the lookup
                       // in the item list can catch it.
                       EntryNamed(d, "gachaObjs", "name", "1_Oven_Pink")["productionItemName"] = "Bagette";
                   },
                   "entry \"1_Oven_Pink\": field \"productionItemName\": \"Bagette\" is not an item in the "
                   "item catalogue"},
        BrokenCase{"producer of a bread", "catalogue.json",
                   [](json& d) {
                       auto& e = EntryNamed(d, "gachaObjs", "name", "1_Chicken");
                       // A braced list of strings turns into a JSON array, so the field keeps its
                       // type and only the kind of item is wrong. "Baguette" exists in the item
                       // list, which makes this a different error from an unknown name.
                       e["behaviour"]["items"] = {"Baguette"};
                   },
                   "entry \"1_Chicken\": field \"behaviour.items\": \"Baguette\" is not an ingredient"},
        BrokenCase{
            "sold in a place there is not", "catalogue.json",
            [](json& d) {
                // One good place and one bad one: the loader has to look at the places one by one,
                // and names the bad one. The next case empties the list instead, which is refused
                // with a message of its own.
                EntryNamed(d, "gachaObjs", "name", "3_Kneader_Pink")["soldIn"] = {"gacha", "mall"};
            },
            "entry \"3_Kneader_Pink\": field \"soldIn\": \"mall\" is not a place (\"gacha\", \"store\" or "
            "\"secretShop\")"},
        BrokenCase{
            "sold nowhere", "catalogue.json",
            [](json& d) { EntryNamed(d, "gachaObjs", "name", "3_Kneader_Pink")["soldIn"] = json::array(); },
            "entry \"3_Kneader_Pink\": field \"soldIn\": needs at least one of \"gacha\", \"store\", "
            "\"secretShop\""},
        BrokenCase{"no rail of a grade for the gacha", "catalogue.json",
                   [](json& d) {
                       // All three have to leave the gacha. The rule is about the grade as a
                       // whole, so a single one left there would still be a rail to draw. For the
                       // same reason the message names the list and not an entry.
                       for (const char* rail : {"3_Rail", "3_RotatingRail", "3_DownRail"})
                           EntryNamed(d, "gachaObjs", "name", rail)["soldIn"] = {"secretShop"};
                   },
                   "field \"gachaObjs\": has no rail of grade 3 for the gacha to draw"},
        BrokenCase{"worn out from the start", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "2_Chicken")["currentDurability"] = 0; },
                   "entry \"2_Chicken\": field \"currentDurability\": 0 is out of range (1 to 800)"},
        BrokenCase{"wind side unknown", "catalogue.json",
                   [](json& d) { EntryNamed(d, "gachaObjs", "name", "1_Fan(L)")["behaviour"]["side"] = "U"; },
                   "entry \"1_Fan(L)\": field \"behaviour.side\": \"U\" is not \"L\" or \"R\""},
        BrokenCase{"producer with three items", "catalogue.json",
                   [](json& d) {
                       // Each item is a proper ingredient, so the only thing wrong is that there
                       // are three where one or two are allowed.
                       EntryNamed(d, "gachaObjs", "name", "2_ChickenCow")["behaviour"]["items"] = {
                           "Egg2", "Milk2", "Flour2"};
                   },
                   "entry \"2_ChickenCow\": field \"behaviour.items\": expected 1 or 2 items, got 3"},
        BrokenCase{"treasure of an ingredient", "catalogue.json",
                   [](json& d) {
                       // Counted from 0, so this is the fifth output, and the message quotes the
                       // same index. A treasure box entry with fewer outputs in the shipped file
                       // would need another index here.
                       EntryNamed(d, "gachaObjs", "name",
                                  "3_TreasureBox")["behaviour"]["outputs"][4]["item"] = "Egg1";
                   },
                   "entry \"3_TreasureBox\": field \"behaviour.outputs[4].item\": \"Egg1\" is not a dough or "
                   "a bread"}));

// Many of these break the agreement between two lists in the file. Marking "ChocoTart" as cream
// leaves the item valid by itself, so the error comes from the swap for "Tart" that lists it as
// choco; pointing that swap at "CreamTart" gives the same kind of error from the other side.
// Renaming "Croissan" leaves its family behind, and that mismatch is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Items, BrokenContent,
    testing::Values(
        BrokenCase{"plain bread renamed", "items.json",
                   [](json& d) { EntryNamed(d, "items", "name", "Croissan")["name"] = "Croissant"; },
                   "entry \"Croissant\": field \"family\": must be \"Croissant\", a plain bread's own name"},
        BrokenCase{"flavoured bread of no plain bread", "items.json",
                   [](json& d) { EntryNamed(d, "items", "name", "CreamPie")["family"] = "Pies"; },
                   "entry \"CreamPie\": field \"family\": \"Pies\" is not a plain bread"},
        BrokenCase{"ingredient of no kneader counter", "items.json",
                   [](json& d) { EntryNamed(d, "items", "name", "Milk2")["family"] = "cream"; },
                   "entry \"Milk2\": field \"family\": \"cream\" is not \"egg\", \"flour\" or \"milk\""},
        BrokenCase{"unknown kind", "items.json",
                   [](json& d) { EntryNamed(d, "items", "name", "Egg3")["kind"] = "topping"; },
                   "entry \"Egg3\": field \"kind\": \"topping\" is not one of \"ingredient\", \"dough\", "
                   "\"bread\""},
        BrokenCase{"item twice", "items.json",
                   [](json& d) { EntryNamed(d, "items", "name", "Egg2")["name"] = "Egg1"; },
                   "entry \"Egg1\": item \"Egg1\" is listed twice"},
        BrokenCase{"flavour not the swap's", "items.json",
                   [](json& d) { EntryNamed(d, "items", "name", "ChocoTart")["flavour"] = "cream"; },
                   "fountainSwaps entry \"Tart\": field \"choco\": \"ChocoTart\" is not the choco kind of "
                   "\"Tart\""},
        BrokenCase{"recipe of a missing dough", "items.json",
                   [](json& d) { EntryNamed(d, "breadRecipes", "bread", "Baguette")["dough"] = "Dough11"; },
                   "breadRecipes entry \"Baguette\": field \"dough\": \"Dough11\" is not a dough"},
        BrokenCase{
            "dough units off", "items.json",
            [](json& d) { EntryNamed(d, "doughRecipes", "dough", "Dough2")["milk"] = 3; },
            "doughRecipes entry \"Dough2\": field \"milk\": must be 2, the units of \"Dough2\" (a dough "
            "takes its units of each)"},
        BrokenCase{
            "swap to the wrong flavour", "items.json",
            [](json& d) { EntryNamed(d, "fountainSwaps", "plain", "Tart")["choco"] = "CreamTart"; },
            "fountainSwaps entry \"Tart\": field \"choco\": \"CreamTart\" is not the choco kind of \"Tart\""},
        BrokenCase{
            "swap of a cake", "items.json",
            [](json& d) { EntryNamed(d, "fountainSwaps", "plain", "Scone")["choco"] = "ChocoCupCake"; },
            "fountainSwaps entry \"Scone\": field \"choco\": \"ChocoCupCake\" is not the choco kind of "
            "\"Scone\""},
        BrokenCase{"bread without a value", "items.json",
                   [](json& d) { Erase(d, "breadValues", "bread", "Scone"); },
                   "missing value for \"Scone\" in \"breadValues\""},
        BrokenCase{"value for a dough", "items.json",
                   [](json& d) {
                       // Two pairs that each start with a string become one JSON object, which is
                       // then appended to the list. The dough is a known item, so the complaint is
                       // about its kind.
                       d["breadValues"].push_back({{"bread", "Dough3"}, {"value", 3}});
                   },
                   "breadValues entry \"Dough3\": field \"bread\": \"Dough3\" is not a bread"},
        BrokenCase{"first dough behind a level", "items.json",
                   [](json& d) { EntryNamed(d, "doughRecipes", "dough", "Dough1")["unlockLevel"] = 3; },
                   "field \"doughRecipes\": the first dough, \"Dough1\", must open at level 0 (a new "
                   "kneader starts on it)"},
        BrokenCase{"first bread behind a level", "items.json",
                   [](json& d) { EntryNamed(d, "breadRecipes", "bread", "Baguette")["unlockLevel"] = 2; },
                   "field \"breadRecipes\": the first bread, \"Baguette\", must open at level 0 (a new "
                   "oven starts on it)"},
        BrokenCase{"level beyond the lock cover", "items.json",
                   [](json& d) { EntryNamed(d, "breadRecipes", "bread", "Tart")["unlockLevel"] = 1000; },
                   "breadRecipes entry \"Tart\": field \"unlockLevel\": 1000 does not fit the lock cover "
                   "of the recipe panels (999 at most)"}));

// The defaults are checked against the catalogue and also against each other. "1_Grinder_Blue" is
// a real kind, but the default inventory equips "1_Grinder_Black" in slot 2, so the board may not
// claim the blue one.
INSTANTIATE_TEST_SUITE_P(
    InventoryAndTexts, BrokenContent,
    testing::Values(
        BrokenCase{
            "default item not in the catalogue", "inventory.json",
            [](json& d) { d["defaultItems"][0]["name"] = "1_MilkGoat"; },
            "defaultItems entry \"1_MilkGoat\": field \"name\": unknown catalogue name \"1_MilkGoat\""},
        BrokenCase{
            "board machine the inventory lacks", "inventory.json",
            [](json& d) { d["defaultBoard"][2]["machine"] = "1_Grinder_Blue"; },
            "defaultBoard entry slot 2: field \"machine\": no default item \"1_Grinder_Blue\" for this slot"},
        BrokenCase{"untranslated key", "localizedText.json",
                   [](json& d) {
                       // Added to the English list only. The two lists must hold the same keys,
                       // and the message says which language lacks it.
                       d["engItems"].push_back({{"key", "Bake"}, {"value", "Bake"}});
                   },
                   "key \"Bake\" has no Korean text in \"korItems\""},
        BrokenCase{"key twice", "localizedText.json",
                   [](json& d) {
                       // The key is already in the Korean list. The loader refuses the second
                       // entry, so neither text silently replaces the other.
                       d["korItems"].push_back({{"key", "Close"}, {"value", "닫기"}});
                   },
                   "korItems entry \"Close\": key \"Close\" is listed twice"},
        BrokenCase{"value not text", "localizedText.json", [](json& d) { d["korItems"][0]["value"] = 7; },
                   "korItems entry \"Earnings\": field \"value\": expected text, got 7"},
        BrokenCase{"list missing", "localizedText.json", [](json& d) { d.erase("korItems"); },
                   "missing field \"korItems\""}));

// The rows must run without gaps, each for the floor after the one before. After the swap floor 4
// stands where 3 is due, hence the odd-looking range "3 to 3". A level may equal the one before
// but not fall below it: the row for floor 7 follows level 23, so 20 is refused. Index 8 is the
// last of the nine rows.
INSTANTIATE_TEST_SUITE_P(
    Floors, BrokenContent,
    testing::Values(
        BrokenCase{"floor row left out", "floors.json", [](json& d) { d["floors"].erase(8); },
                   "field \"floors\": needs one row for each floor from 2 to 10"},
        BrokenCase{"floor rows out of order", "floors.json",
                   [](json& d) { std::swap(d["floors"][1], d["floors"][2]); },
                   "floors entry currentFloor 4: field \"currentFloor\": 4 is out of range (3 to 3)"},
        BrokenCase{"a later floor at a lower level", "floors.json",
                   [](json& d) { d["floors"][5]["level"] = 20; },
                   "floors entry currentFloor 7: field \"level\": 20 is out of range (23 to 10000)"},
        BrokenCase{"a free floor", "floors.json", [](json& d) { d["floors"][0]["price"] = 0; },
                   "floors entry currentFloor 2: field \"price\": 0 is out of range (1 to 1000000000)"}));

// The store's offers and the catalogue's "soldIn" must agree both ways: an offer needs a kind sold
// in the store, and a kind sold there needs an offer. The offer renamed to "1_Rail" clashes with
// the first row, which already offers it.
INSTANTIATE_TEST_SUITE_P(
    Shops, BrokenContent,
    testing::Values(
        BrokenCase{"offer not in the catalogue", "shops.json",
                   [](json& d) { d["dollarStore"]["offers"][1]["name"] = "1_MilkGoat"; },
                   "dollarStore.offers entry \"1_MilkGoat\": field \"name\": unknown catalogue name "
                   "\"1_MilkGoat\""},
        BrokenCase{"offer twice", "shops.json",
                   [](json& d) { d["dollarStore"]["offers"][2]["name"] = "1_Rail"; },
                   "dollarStore.offers entry \"1_Rail\": field \"name\": \"1_Rail\" is offered twice"},
        BrokenCase{"no offers", "shops.json", [](json& d) { d["dollarStore"]["offers"] = json::array(); },
                   "field \"dollarStore.offers\": needs at least one offer"},
        BrokenCase{
            "offer of a kind the store does not sell", "shops.json",
            [](json& d) {
                // "2_Rail" is in the catalogue, so this gets past the check for unknown names and
                // reaches the one on where the kind is sold.
                d["dollarStore"]["offers"].push_back({{"name", "2_Rail"}});
            },
            "dollarStore.offers entry \"2_Rail\": field \"name\": \"2_Rail\" is not sold in the store (its "
            "\"soldIn\" in the catalogue)"},
        BrokenCase{
            "kind the store sells without a row", "shops.json",
            [](json& d) { d["dollarStore"]["offers"].erase(0); },
            "field \"dollarStore.offers\": has no row for \"1_Rail\", sold in the store by the catalogue"},
        BrokenCase{"a shop that never waits", "shops.json",
                   [](json& d) { d["secretShop"]["openStdTime"] = 0; },
                   "field \"secretShop.openStdTime\": 0 is out of range (1 to 86400)"},
        BrokenCase{"no rail of grade 3 to draw", "catalogue.json",
                   [](json& d) {
                       // This case edits the catalogue although it stands with the shops, since
                       // the rule is that the gacha can draw a rail of every grade.
                       auto& list = d["gachaObjs"];
                       // The loop head has no step of its own: erase returns the iterator to the
                       // next entry, and the body moves on by one when it keeps an entry. Stepping
                       // after an erase would skip the entry that moved up. The end is asked for
                       // in each round because erasing changes it.
                       for (auto it = list.begin(); it != list.end();)
                           it = (*it)["isRail"] == true && (*it)["grade"] == 3 ? list.erase(it) : it + 1;
                   },
                   "field \"gachaObjs\": has no rail of grade 3 for the gacha to draw"}));

// The bands must join without gaps and only the last may be open. Removing the band from 15 leaves
// 20 where 15 is due, hence "15 to 15". In the first band four breads and 3 fillers make 7, one
// short of the 8 places. The index 4 in "orderSizes" is the entry for "Croissan", so that family
// is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Stand, BrokenContent,
    testing::Values(
        BrokenCase{"a gap between bands", "stand.json", [](json& d) { d["bands"].erase(3); },
                   "bands entry from 20: field \"from\": 20 is out of range (15 to 15)"},
        BrokenCase{
            "an open band before the last", "stand.json", [](json& d) { d["bands"][2].erase("below"); },
            "bands entry from 15: comes after a band that has no \"below\" (only the last band may be open)"},
        BrokenCase{"a last band that ends", "stand.json", [](json& d) { d["bands"].back()["below"] = 120; },
                   "field \"bands\": the last band must have no \"below\" (it lasts for ever)"},
        BrokenCase{"breads the wrong way round", "stand.json",
                   [](json& d) {
                       // The first and last breads of the band change places: positions 0 and 3 in
                       // the value table become 3 and 0. Both are still breads, so the order is
                       // all that is wrong.
                       d["bands"][0]["first"] = "StrawBerryBaguette";
                       d["bands"][0]["last"] = "Baguette";
                   },
                   "bands entry from 1: field \"last\": comes before \"first\" in the bread value table"},
        BrokenCase{"a dough on the shelf", "stand.json", [](json& d) { d["bands"][1]["first"] = "Dough2"; },
                   "bands entry from 5: field \"first\": \"Dough2\" is not a bread"},
        BrokenCase{
            "a shelf not filled", "stand.json", [](json& d) { d["bands"][0]["fillers"] = 3; },
            "bands entry from 1: field \"fillers\": breads and fillers must fill the 8 places of the shelf"},
        BrokenCase{"clearing no family", "stand.json", [](json& d) { d["bands"][2]["clears"] = "Stik"; },
                   "bands entry from 10: field \"clears\": \"Stik\" is not a bread family"},
        BrokenCase{"a family without its size", "stand.json", [](json& d) { d["orderSizes"].erase(4); },
                   "field \"orderSizes\": family \"Croissan\" has no size"},
        BrokenCase{"a customer twice", "stand.json",
                   [](json& d) { d["customers"].push_back(d["customers"][0]); },
                   "customers entry \"kid_pigtails\": field \"name\": \"kid_pigtails\" is listed twice"},
        BrokenCase{"no customers", "stand.json", [](json& d) { d["customers"] = json::array(); },
                   "field \"customers\": needs at least one customer"}));

// Steps are picked by index but reported by name: 0 is "welcome", 2 is "needMilk" and 3 is
// "openGacha". Putting a step in front of these in the shipped file changes which step a case
// breaks, and so its message. The rail prize given is a real kind, but a machine.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, BrokenContent,
    testing::Values(
        BrokenCase{"an operation the screen has not", "tutorial.json",
                   [](json& d) { d["steps"][3]["operation"] = "Tutorial9_9"; },
                   "entry \"openGacha\": field \"operation\": unknown step operation \"Tutorial9_9\""},
        BrokenCase{"an operation without its button", "tutorial.json",
                   [](json& d) { d["steps"][3].erase("press"); },
                   "entry \"openGacha\": field \"operation\": needs the button that calls it (\"press\")"},
        BrokenCase{"a last step that waits for a button", "tutorial.json",
                   [](json& d) {
                       // Sets the button together with a known operation. An operation without its
                       // button is an error of its own, so with only half of the pair the case
                       // might not reach the rule about the last step.
                       d["steps"].back()["press"] = "GachaBtn";
                       d["steps"].back()["operation"] = "Tutorial2_2";
                   },
                   "field \"steps\": the last step must end with a tap on its bubble, not a button"},
        BrokenCase{"two steps of one name", "tutorial.json",
                   [](json& d) { d["steps"][1]["name"] = "welcome"; },
                   "entry \"welcome\": field \"name\": \"welcome\" names two steps"},
        BrokenCase{"a machine as the rail prize", "tutorial.json",
                   [](json& d) { d["railPrize"] = "2_MilkCow"; },
                   "field \"railPrize\": \"2_MilkCow\" is not a rail of the catalogue"},
        BrokenCase{
            "a pose the guide has not", "tutorial.json", [](json& d) { d["steps"][0]["pose"] = "dance"; },
            "entry \"welcome\": field \"pose\": \"dance\" is not one of \"talk\", \"point\", \"cheer\""},
        BrokenCase{"an untranslated step", "tutorial.json", [](json& d) { d["steps"][2]["kr"] = ""; },
                   "entry \"needMilk\": field \"kr\": must not be empty"}));

// Files that are not JSON at all, for every loader alike.
TEST(BrokenContentFile, NamesTheFileAndWhatIsWrong) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"blank", "  \n\t\n", "the file is empty"},
        {"truncated", R"({"gachaObjs": [{"name": "1_Rail", "isRail": tr)",
         "the file ends before its JSON is complete (truncated?)"},
        {"not JSON", "gachaObjs:\n  - 1_Rail\n", "not valid JSON at line 1, column 1"},
        {"trailing comma", "{\"gachaObjs\": [],\n}", "not valid JSON at line 2, column 1"},
        {"a list, not an object", "[1, 2]", "expected a JSON object, got a list"},
    };
    TestFolder scratch;
    for (const Case& c : cases) {
        const std::string path = scratch.Write("catalogue.json", c.text);
        const std::string message = LoadMessage("catalogue.json", path);
        // Checks the start of the message only: rfind with position 0 gives 0 when the text begins
        // with the expected words. What may follow them, such as the parser's own detail, is not
        // pinned.
        EXPECT_EQ(message.rfind(path + ": " + c.message, 0), 0u) << c.what << ": " << message;
    }
    // This name is never written to the folder, so the path leads into an existing folder but to
    // no file.
    const std::string missing = scratch.path().string() + "/nowhere.json";
    EXPECT_EQ(LoadMessage("items.json", missing), missing + ": file not found");
}

TEST(ContentOptions, MissingPictureIsNamed) {
    // An empty folder as picture root, while the JSON file is the shipped one. So the data are
    // good and the pictures are all that is missing.
    TestFolder emptyRoot;
    try {
        LoadItems(Shipped("items.json"), ContentOptions{emptyRoot.path().string()});
        // Without this the test would pass when the loader throws nothing, as the only other check
        // is in the catch block.
        FAIL() << "loaded without pictures";
    } catch (const ContentError& e) {
        // Two places appear in the message: it starts with the file that names the picture and
        // ends with the folder that was searched. "Egg1" is the first item in the file, so its
        // picture is the first found missing.
        EXPECT_EQ(std::string(e.what()), Shipped("items.json") +
                                             ": entry \"Egg1\": field \"sprite\": picture "
                                             "\"assets/art/items/Egg1.svg\" not found under \"" +
                                             emptyRoot.path().string() + "\"");
    }
}

TEST(NameLists, MembershipFromTheContent) {
    const Catalogue& kinds = Content().catalogue;
    const ItemCatalogue& items = Content().items;
    // A name must match in full: "3_Aircon" without its side is no kind, and Find gives null for
    // it.
    EXPECT_TRUE(kinds.Find("3_Aircon(L)") && !kinds.Find("3_Aircon"));
    EXPECT_TRUE(kinds.IsRail("2_DownRail") && !kinds.IsRail("2_Oven_Blue"));
    EXPECT_TRUE(kinds.IsMachine("1_Kneader_Yellow") && !kinds.IsMachine("1_RotatingRail"));
    EXPECT_TRUE(items.IsIngredient("Milk3") && items.IsDough("Dough10") && items.IsBread("StrawBerryScone"));
    // Upper and lower case count here too, and a dough is no bread although both are items.
    EXPECT_TRUE(!items.IsBread("Dough1") && !items.Find("croissan"));
    EXPECT_EQ(kinds.Find("2_ChickenCow")->behaviour, Behaviour::Producer);
    EXPECT_EQ(kinds.Find("3_WhippingCreamFountain")->behaviour, Behaviour::Fountain);
    EXPECT_EQ(kinds.Find("2_Circulator(R)")->behaviour, Behaviour::Wind);
    EXPECT_EQ(kinds.Find("4_Rail"), nullptr);
    int gradeOneKneaders = 0;
    for (const CatalogueEntry& kind : kinds.kinds) {
        // The shipped names keep the convention "<grade>_<kind word>".
        EXPECT_TRUE(kind.name[0] == char('0' + kind.grade) && kind.name[1] == '_') << kind.name;
        // Adds the comparison's result as 1 or 0, so the variable ends as the number of kneaders
        // of grade 1.
        gradeOneKneaders += kind.behaviour == Behaviour::Kneader && kind.grade == 1;
    }
    // The six are white, pink, blue, purple, yellow and black. Grades 2 and 3 have five colours
    // each, so a count of 5 here would mean that one was lost.
    EXPECT_EQ(gradeOneKneaders, 6);
}

// Goals on the same stat form a chain, and each target must be above the one before. Setting
// "breads_1000" to 100 makes it equal to the target before it, and equal is not enough. For
// "ten_bonuses" taking away the dollars leaves no reward at all, and the loader reports that under
// "gold".
INSTANTIATE_TEST_SUITE_P(
    Goals, BrokenContent,
    testing::Values(
        BrokenCase{"unknown stat", "goals.json",
                   [](json& d) { EntryNamed(d, "goals", "id", "turn_rail")["stat"] = "railsTurnd"; },
                   "entry \"turn_rail\": field \"stat\": unknown stat \"railsTurnd\""},
        BrokenCase{"id twice", "goals.json",
                   [](json& d) { EntryNamed(d, "goals", "id", "level_5")["id"] = "level_3"; },
                   "entry \"level_3\": field \"id\": \"level_3\" is given twice"},
        BrokenCase{"chain not rising", "goals.json",
                   [](json& d) { EntryNamed(d, "goals", "id", "breads_1000")["target"] = 100; },
                   "entry \"breads_1000\": field \"target\": must be above 100, the target of the goal "
                   "before it on \"breadsSold\""},
        BrokenCase{"no reward", "goals.json",
                   [](json& d) { EntryNamed(d, "goals", "id", "ten_bonuses")["dollars"] = 0; },
                   "entry \"ten_bonuses\": field \"gold\": a goal must pay gold or dollars"},
        BrokenCase{"no English name", "goals.json",
                   [](json& d) { EntryNamed(d, "goals", "id", "grade_3").erase("engName"); },
                   "entry \"grade_3\": missing field \"engName\""}));

// A merge must lead exactly one grade up, so going from grade 1 to an existing kind of grade 3 is
// refused, and a kind may be the source of one merge only. The second price is the one for grade
// 3. Without it the error is reported at a merge that leads to that grade, "2_Rail", and not at
// the price list.
INSTANTIATE_TEST_SUITE_P(
    Merges, BrokenContent,
    testing::Values(
        BrokenCase{"unknown kind", "merges.json",
                   [](json& d) { EntryNamed(d, "merges", "from", "1_Oven_Black")["to"] = "2_Oven_Grey"; },
                   "merges entry \"1_Oven_Black\": field \"to\": unknown catalogue name \"2_Oven_Grey\""},
        BrokenCase{"grade skipped", "merges.json",
                   [](json& d) { EntryNamed(d, "merges", "from", "1_Oven_Black")["to"] = "3_Oven_Black"; },
                   "merges entry \"1_Oven_Black\": field \"to\": \"3_Oven_Black\" is grade 3, not 2"},
        BrokenCase{"kind merged twice", "merges.json",
                   [](json& d) { EntryNamed(d, "merges", "from", "1_Oven_Blue")["from"] = "1_Oven_Black"; },
                   "merges entry \"1_Oven_Black\": field \"from\": \"1_Oven_Black\" is merged twice"},
        BrokenCase{"grade 3 cheaper", "merges.json", [](json& d) { d["prices"][1]["dollars"] = 10; },
                   "field \"prices\": grade 3 must cost more than grade 2"},
        BrokenCase{"grade without a price", "merges.json", [](json& d) { d["prices"].erase(1); },
                   "merges entry \"2_Rail\": field \"to\": grade 3 has no price under \"prices\""}));
