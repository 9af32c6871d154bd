/*
 * Loads the item file into an ItemCatalogue and answers lookups on it by name, by position and by
 * fountain type. Loading is a chain of passes over one parsed document: the items come first, and
 * the dough, bread, swap and value passes then resolve their names against them. Each pass checks
 * its entries one by one and afterwards checks the table as a whole, mostly that no item was left
 * without its row. A failed check throws, so a caller never receives a half-filled catalogue.
 */
#include "content/Items.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

using nlohmann::json;

// ---- Item catalogue ----

bool LevelWindow::Contains(float level) const {
    // The lower bound is inclusive, `below` is exclusive and `upTo` is inclusive. From 5 with
    // below 10 admits 9.5 but not 10, while from 5 with upTo 10 admits 10 as well. With neither
    // set, the window has no upper end.
    if (level < from) return false;
    if (below && !(level < *below)) return false;
    if (upTo && !(level <= *upTo)) return false;
    return true;
}

// byName stores positions in `items`, not pointers, so the map stays right when the vector grows
// or the catalogue is moved. The returned pointer has no such protection and lasts only while
// `items` is unchanged.
const ItemEntry* ItemCatalogue::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &items[it->second];
}

std::string ItemCatalogue::Sprite(std::string_view name) const {
    const ItemEntry* e = Find(name);
    return e ? e->sprite : std::string();
}

const DoughRecipe* ItemCatalogue::FindDough(std::string_view dough) const {
    auto it =
        std::find_if(doughs.begin(), doughs.end(), [&](const DoughRecipe& d) { return d.dough == dough; });
    return it == doughs.end() ? nullptr : &*it;
}

// Counts in the order of `doughs`, which ReadDoughs arranges to follow the items, not the order of
// the recipes in the file.
int ItemCatalogue::DoughIndex(std::string_view dough) const {
    for (std::size_t i = 0; i < doughs.size(); ++i) {
        if (doughs[i].dough == dough) return static_cast<int>(i);
    }
    return -1;
}

// Counts in the order the value table was written. That table holds flavoured breads too, so the
// result is not interchangeable with BreadIndex.
int ItemCatalogue::TablePosition(std::string_view bread) const {
    for (std::size_t i = 0; i < breadValueTable.size(); ++i)
        if (breadValueTable[i].first == bread) return static_cast<int>(i);
    return -1;
}

// Only plain breads get an oven recipe, so a flavoured bread gives -1 here although it is a bread.
int ItemCatalogue::BreadIndex(std::string_view bread) const {
    for (std::size_t i = 0; i < breads.size(); ++i) {
        if (breads[i].bread == bread) return static_cast<int>(i);
    }
    return -1;
}

const BreadRecipe* ItemCatalogue::FindBread(std::string_view bread) const {
    const int index = BreadIndex(bread);
    return index < 0 ? nullptr : &breads[static_cast<std::size_t>(index)];
}

// An empty result means the name has no value. It can't be confused with a price, because loaded
// values are at least 1.
std::optional<int> ItemCatalogue::BreadValue(std::string_view name) const {
    auto it = breadValues.find(name);
    if (it == breadValues.end()) return std::nullopt;
    return it->second;
}

// Gives the bread a fountain of this type makes from a plain one, or an empty view when the bread
// has no row or the type is outside 1 to 3. The view refers to a string held in `swaps`, so it
// must not outlive the catalogue.
std::string_view ItemCatalogue::Swap(std::string_view plain, int type) const {
    for (const FountainSwap& swap : swaps) {
        if (swap.plain != plain) continue;
        switch (type) {
            case 1:
                return swap.strawBerry;
            case 2:
                return swap.choco;
            case 3:
                return swap.cream;
            default:
                return {};
        }
    }
    return {};
}

namespace {

// The one place the words for kinds are spelt for parsing: KindOf compares the file's word with
// these. A new kind needs a case here and a place in KindOf's list, or the file can't name it.
const char* KindWord(ItemKind kind) {
    switch (kind) {
        case ItemKind::Ingredient:
            return "ingredient";
        case ItemKind::Dough:
            return "dough";
        case ItemKind::Bread:
            return "bread";
    }
    return "";
}

// Serves both directions: FlavourOf matches the file's word against these, and ReadSwaps puts them
// in its error messages.
const char* FlavourWord(Flavour flavour) {
    switch (flavour) {
        case Flavour::None:
            return "none";
        case Flavour::Plain:
            return "plain";
        case Flavour::StrawBerry:
            return "strawberry";
        case Flavour::Choco:
            return "choco";
        case Flavour::Cream:
            return "cream";
    }
    return "";
}

LevelWindow ReadWindow(const ContentEntry& entry) {
    ContentEntry window = entry.Object("stockWindow");
    LevelWindow result;
    result.from = window.Number("from", 0, 10000);
    if (window.Has("below")) result.below = window.Number("below", 0, 10000);
    if (window.Has("upTo")) result.upTo = window.Number("upTo", 0, 10000);
    if (result.below && result.upTo) window.FailField("upTo", "give either \"below\" or \"upTo\", not both");
    // The two limits differ at equality because their bounds do. From 5 with below 5 would admit
    // no level and is refused, while from 5 with upTo 5 admits exactly 5 and passes.
    if (result.below && *result.below <= result.from) window.FailField("below", "must be above \"from\"");
    if (result.upTo && *result.upTo < result.from) window.FailField("upTo", "must not be below \"from\"");
    return result;
}

std::optional<ItemKind> KindOf(std::string_view word) {
    for (ItemKind kind : {ItemKind::Ingredient, ItemKind::Dough, ItemKind::Bread}) {
        if (word == KindWord(kind)) return kind;
    }
    return std::nullopt;
}

std::optional<Flavour> FlavourOf(std::string_view word) {
    for (Flavour f : {Flavour::None, Flavour::Plain, Flavour::StrawBerry, Flavour::Choco, Flavour::Cream}) {
        if (word == FlavourWord(f)) return f;
    }
    return std::nullopt;
}

// The ingredient families a kneader counts, each into its own counter.
bool IsIngredientFamily(std::string_view family) {
    return family == "egg" || family == "flour" || family == "milk";
}

// Works in two passes: the first checks and stores each item on its own, the second checks the
// links from flavoured breads to their plain bread.
void ReadItems(const ContentEntry& top, const ContentOptions& options, ItemCatalogue& out) {
    for (const ContentEntry& entry : ContentEntries(top, "items", "name")) {
        ItemEntry item;
        item.name = entry.NonEmptyText("name");
        if (out.byName.count(item.name)) entry.Fail("item " + Quote(item.name) + " is listed twice");
        const std::string kind = entry.Text("kind");
        const auto parsedKind = KindOf(kind);
        if (!parsedKind)
            entry.FailField("kind", Quote(kind) + " is not one of \"ingredient\", \"dough\", \"bread\"");
        item.kind = *parsedKind;
        item.family = entry.NonEmptyText("family");
        const std::string flavour = entry.Text("flavour");
        const auto parsedFlavour = FlavourOf(flavour);
        if (!parsedFlavour) {
            entry.FailField("flavour", Quote(flavour) +
                                           " is not one of \"none\", \"plain\", \"strawberry\", "
                                           "\"choco\", \"cream\"");
        }
        item.flavour = *parsedFlavour;
        const bool bread = item.kind == ItemKind::Bread;
        // One comparison catches both mistakes: a bread with flavour "none" gives true == true,
        // and a dough or ingredient with a flavour gives false == false. Later passes rely on this
        // when they take a plain flavour as proof that an item is a bread.
        if (bread == (item.flavour == Flavour::None)) {
            entry.FailField("flavour", bread ? "a bread is \"plain\", \"strawberry\", \"choco\" or \"cream\""
                                             : "must be \"none\" for " + Quote(kind) + " items");
        }
        if (item.kind == ItemKind::Ingredient && !IsIngredientFamily(item.family))
            entry.FailField("family", Quote(item.family) + " is not \"egg\", \"flour\" or \"milk\"");
        if (item.kind == ItemKind::Dough && item.family != "dough")
            entry.FailField("family", "must be \"dough\" for doughs");
        // A plain bread heads its own family; flavoured breads name theirs (checked below).
        if (item.flavour == Flavour::Plain && item.family != item.name)
            entry.FailField("family", "must be " + Quote(item.name) + ", a plain bread's own name");
        // Breads have no units field to read. For a dough this figure also fixes the amounts its
        // recipe must state.
        if (!bread) item.units = entry.Int("units", 1, 100);
        item.korName = entry.NonEmptyText("korName");
        item.engName = entry.NonEmptyText("engName");
        item.info = entry.NonEmptyText("info");
        item.engInfo = entry.NonEmptyText("engInfo");
        item.sprite = entry.NonEmptyText("sprite");
        entry.CheckSprite("sprite", item.sprite, options);
        if (bread) item.stockWindow = ReadWindow(entry);
        // The size before the push is the position the item is about to take. The name has to be
        // copied into the map first, because the next line moves the item away.
        out.byName.emplace(item.name, out.items.size());
        out.items.push_back(std::move(item));
    }
    // A flavoured bread belongs to a plain bread, which a fountain tops.
    std::vector<ContentEntry> entries = ContentEntries(top, "items", "name");
    // This waits for a second pass because a flavoured bread may stand before its plain bread in
    // the file. The first pass stored one item per entry or threw, so entries[i] is the entry
    // items[i] came from and the error names the right one.
    for (std::size_t i = 0; i < out.items.size(); ++i) {
        const ItemEntry& item = out.items[i];
        if (item.kind != ItemKind::Bread || item.flavour == Flavour::Plain) continue;
        const ItemEntry* head = out.Find(item.family);
        if (!head || head->kind != ItemKind::Bread || head->flavour != Flavour::Plain)
            entries[i].FailField("family", Quote(item.family) + " is not a plain bread");
    }
}

// The lock cover over a recipe on the dough and bread panels shows "Lv. " and at most three
// digits in its smallest cell.
constexpr int kHighestUnlockLevel = 999;

int UnlockLevel(const ContentEntry& entry) {
    // The range read here is wider than the real limit so that a level such as 1000 reaches the
    // check below, whose message explains the limit, instead of failing as a plain range error.
    const int level = entry.Int("unlockLevel", 0, 100000);
    if (level > kHighestUnlockLevel)
        entry.FailField("unlockLevel", std::to_string(level) +
                                           " does not fit the lock cover of the recipe panels (" +
                                           std::to_string(kHighestUnlockLevel) + " at most)");
    return level;
}

// Gathers the recipes in a local list first, then copies them to `doughs` in item order. The final
// checks need that order, since the first dough is the first one among the items.
void ReadDoughs(const ContentEntry& top, ItemCatalogue& out) {
    std::vector<DoughRecipe> recipes;
    for (const ContentEntry& entry : ContentEntries(top, "doughRecipes", "dough", "doughRecipes")) {
        const std::string dough = entry.NonEmptyText("dough");
        const ItemEntry* item = out.Find(dough);
        if (!item || item->kind != ItemKind::Dough)
            entry.FailField("dough", Quote(dough) + " is not a dough");
        DoughRecipe recipe;
        recipe.dough = dough;
        // A dough's units set all three amounts: one with units 3 must list egg 3, flour 3 and
        // milk 3.
        recipe.number = item->units;
        for (const DoughRecipe& other : recipes) {
            if (other.dough == dough) entry.Fail("dough " + Quote(dough) + " is listed twice");
        }
        // The kneader takes the dough's units of each kind.
        const std::pair<const char*, int*> kinds[] = {
            {"egg", &recipe.egg}, {"flour", &recipe.flour}, {"milk", &recipe.milk}};
        // The pair is copied on each turn, but its pointer still leads to the field in `recipe`,
        // so the write lands there.
        for (auto [field, units] : kinds) {
            *units = entry.Int(field, 1, 100);
            if (*units != recipe.number) {
                entry.FailField(field, "must be " + std::to_string(recipe.number) + ", the units of " +
                                           Quote(dough) + " (a dough takes its units of each)");
            }
        }
        recipe.unlockLevel = UnlockLevel(entry);
        recipes.push_back(recipe);
    }
    // The dough panel lists the doughs in the order of the items.
    for (const ItemEntry& item : out.items) {
        // Walking the items sets the order and also finds a dough that has no recipe. Names in
        // `recipes` are unique by now, so the first match is the only one.
        if (item.kind != ItemKind::Dough) continue;
        auto it = std::find_if(recipes.begin(), recipes.end(),
                               [&](const DoughRecipe& r) { return r.dough == item.name; });
        if (it == recipes.end()) top.Fail("missing recipe for " + Quote(item.name) + " in \"doughRecipes\"");
        out.doughs.push_back(*it);
    }
    // This has to come before the level check, because front() on an empty vector is undefined.
    if (out.doughs.empty()) top.FailField("doughRecipes", "needs at least one dough");
    // A new kneader starts on the first dough: the dough panel never covers it.
    if (out.doughs.front().unlockLevel != 0)
        top.FailField("doughRecipes", "the first dough, " + Quote(out.doughs.front().dough) +
                                          ", must open at level 0 (a new kneader starts on it)");
}

// Keeps the recipes in the order of the file, unlike ReadDoughs, so the first recipe written is
// the bread a new oven starts on and must open at level 0.
void ReadBreads(const ContentEntry& top, ItemCatalogue& out) {
    for (const ContentEntry& entry : ContentEntries(top, "breadRecipes", "bread", "breadRecipes")) {
        BreadRecipe recipe;
        recipe.bread = entry.NonEmptyText("bread");
        const ItemEntry* bread = out.Find(recipe.bread);
        if (!bread || bread->kind != ItemKind::Bread)
            entry.FailField("bread", Quote(recipe.bread) + " is not a bread");
        if (bread->flavour != Flavour::Plain) {
            entry.FailField("bread", Quote(recipe.bread) + " is made by a fountain, not an oven");
        }
        // The search covers the recipes stored so far, and this one is added only at the end of
        // the loop, so a hit means an earlier entry named the same bread.
        if (out.FindBread(recipe.bread)) entry.Fail("bread " + Quote(recipe.bread) + " is listed twice");
        recipe.dough = entry.NonEmptyText("dough");
        if (!out.IsDough(recipe.dough)) entry.FailField("dough", Quote(recipe.dough) + " is not a dough");
        recipe.doughCount = entry.Int("doughCount", 1, 100);
        recipe.unlockLevel = UnlockLevel(entry);
        auto scale = entry.Numbers("pictureScale", 2, 0.01f, 100);
        recipe.pictureScale = {scale[0], scale[1]};
        out.breads.push_back(recipe);
    }
    // The loop above refuses recipes for anything but plain breads; this one makes sure no plain
    // bread lacks one. Together they leave exactly one recipe per plain bread.
    for (const ItemEntry& item : out.items) {
        if (item.flavour == Flavour::Plain && !out.FindBread(item.name)) {
            top.Fail("missing oven recipe for " + Quote(item.name) + " in \"breadRecipes\"");
        }
    }
    if (out.breads.empty()) top.FailField("breadRecipes", "needs at least one bread");
    // A new oven starts on the first bread: the bread panel never covers it.
    if (out.breads.front().unlockLevel != 0)
        top.FailField("breadRecipes", "the first bread, " + Quote(out.breads.front().bread) +
                                          ", must open at level 0 (a new oven starts on it)");
}

// Reads one row per plain bread, naming its three flavoured kinds. It depends on ReadItems having
// settled each bread's flavour and family.
void ReadSwaps(const ContentEntry& top, ItemCatalogue& out) {
    for (const ContentEntry& entry : ContentEntries(top, "fountainSwaps", "plain", "fountainSwaps")) {
        FountainSwap swap;
        swap.plain = entry.NonEmptyText("plain");
        const ItemEntry* plain = out.Find(swap.plain);
        if (!plain || plain->flavour != Flavour::Plain)
            entry.FailField("plain", Quote(swap.plain) + " is not a plain bread");
        for (const FountainSwap& other : out.swaps) {
            if (other.plain == swap.plain) entry.Fail("bread " + Quote(swap.plain) + " is listed twice");
        }
        const std::tuple<const char*, Flavour, std::string*> kinds[] = {
            {"strawberry", Flavour::StrawBerry, &swap.strawBerry},
            {"choco", Flavour::Choco, &swap.choco},
            {"cream", Flavour::Cream, &swap.cream}};
        // Each turn fills one field of `swap` through its pointer and then checks the bread named
        // there. Both flavour and family must agree, so a strawberry bread of another family is
        // refused, as is a choco bread in the strawberry field.
        for (auto [field, flavour, target] : kinds) {
            *target = entry.NonEmptyText(field);
            const ItemEntry* made = out.Find(*target);
            if (!made || made->kind != ItemKind::Bread)
                entry.FailField(field, Quote(*target) + " is not a bread");
            if (made->flavour != flavour || made->family != swap.plain) {
                entry.FailField(field, Quote(*target) + " is not the " + FlavourWord(flavour) + " kind of " +
                                           Quote(swap.plain));
            }
        }
        out.swaps.push_back(swap);
    }
    // Every flavoured bread must be reachable, or no line could ever make it.
    for (const ItemEntry& item : out.items) {
        // Asking for type 1 is enough to tell whether the family has a row, because a stored row
        // has non-empty names in all three fields.
        if (item.kind == ItemKind::Bread && item.flavour != Flavour::Plain &&
            out.Swap(item.family, 1).empty()) {
            top.Fail("missing fountain swap for " + Quote(item.family) + " in \"fountainSwaps\"");
        }
    }
}

// Fills a map for lookup by name and a list that keeps the order of the file. Both gain an entry
// in the same step, so they hold the same breads.
void ReadValues(const ContentEntry& top, ItemCatalogue& out) {
    for (const ContentEntry& entry : ContentEntries(top, "breadValues", "bread", "breadValues")) {
        const std::string bread = entry.NonEmptyText("bread");
        if (!out.IsBread(bread)) entry.FailField("bread", Quote(bread) + " is not a bread");
        const int value = entry.Int("value", 1, 1000000);
        // emplace leaves an existing entry alone and reports false, which makes the insertion
        // itself the test for duplicates.
        if (!out.breadValues.emplace(bread, value).second)
            entry.Fail("bread " + Quote(bread) + " is listed twice");
        out.breadValueTable.emplace_back(bread, value);
    }
    // Plain and flavoured breads alike need a value, so BreadValue has an answer for each bread in
    // a loaded catalogue.
    for (const ItemEntry& item : out.items) {
        if (item.kind == ItemKind::Bread && !out.BreadValue(item.name))
            top.Fail("missing value for " + Quote(item.name) + " in \"breadValues\"");
    }
}

}  // namespace

ItemCatalogue LoadItems(const std::string& path, const ContentOptions& options) {
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    ItemCatalogue catalogue;
    // ReadItems has to run first: the later passes look up names, kinds, units and flavours in
    // what it stored.
    ReadItems(top, options, catalogue);
    ReadDoughs(top, catalogue);
    ReadBreads(top, catalogue);
    ReadSwaps(top, catalogue);
    ReadValues(top, catalogue);
    return catalogue;
}
