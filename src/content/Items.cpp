#include "content/Items.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

using nlohmann::json;

// ---- Item catalogue ----

bool LevelWindow::Contains(float level) const {
    if (level < from) return false;
    if (below && !(level < *below)) return false;
    if (upTo && !(level <= *upTo)) return false;
    return true;
}

const ItemEntry* ItemCatalogue::Find(std::string_view name) const {
    auto index = ItemIndex(name);
    if (!index || *index >= items.size() || items[*index].name != name) {
        auto it =
            std::find_if(items.begin(), items.end(), [&](const ItemEntry& e) { return e.name == name; });
        return it == items.end() ? nullptr : &*it;
    }
    return &items[*index];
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

std::optional<int> ItemCatalogue::BreadValue(std::string_view name) const {
    auto it = breadValues.find(name);
    if (it == breadValues.end()) return std::nullopt;
    return it->second;
}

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

constexpr std::size_t kFirstBread = kIngredientCount + kDoughCount;
constexpr std::size_t kToppedBreads = 52;  // 13 families of four come first among the breads

struct ExpectedItem {
    ItemKind kind;
    std::string family;
    Flavour flavour;
    int units;
};

// Everything about an item that its name already fixes.
ExpectedItem Expect(std::size_t index) {
    const std::string name(kItemNames[index]);
    if (index < kIngredientCount) {
        std::string family = name.substr(0, name.size() - 1);
        family[0] = static_cast<char>(family[0] - 'A' + 'a');
        return {ItemKind::Ingredient, family, Flavour::None, name.back() - '0'};
    }
    if (index < kFirstBread)
        return {ItemKind::Dough, "dough", Flavour::None, static_cast<int>(index - kIngredientCount) + 1};
    const std::size_t bread = index - kFirstBread;
    if (bread >= kToppedBreads) return {ItemKind::Bread, name, Flavour::Plain, 0};
    static constexpr Flavour kOrder[] = {Flavour::Plain, Flavour::Choco, Flavour::Cream, Flavour::StrawBerry};
    return {ItemKind::Bread, std::string(kItemNames[kFirstBread + bread / 4 * 4]), kOrder[bread % 4], 0};
}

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
    if (result.below && *result.below <= result.from) window.FailField("below", "must be above \"from\"");
    if (result.upTo && *result.upTo < result.from) window.FailField("upTo", "must not be below \"from\"");
    return result;
}

void ReadItems(const ContentEntry& top, const ContentOptions& options, ItemCatalogue& out) {
    std::vector<std::optional<ItemEntry>> byIndex(kItemNames.size());
    for (const ContentEntry& entry : ContentEntries(top, "items", "name")) {
        const std::string name = entry.NonEmptyText("name");
        const auto index = ItemIndex(name);
        if (!index) entry.Fail("unknown item name " + Quote(name));
        if (byIndex[*index]) entry.Fail("item " + Quote(name) + " is listed twice");
        const ExpectedItem expected = Expect(*index);

        ItemEntry item;
        item.name = name;
        item.kind = expected.kind;
        item.family = expected.family;
        item.flavour = expected.flavour;
        item.units = expected.units;
        if (entry.Text("kind") != KindWord(expected.kind)) {
            entry.FailField("kind", "must be " + Quote(KindWord(expected.kind)) + " for " + Quote(name));
        }
        if (entry.Text("family") != expected.family) {
            entry.FailField("family", "must be " + Quote(expected.family) + " for " + Quote(name));
        }
        if (entry.Text("flavour") != FlavourWord(expected.flavour)) {
            entry.FailField("flavour",
                            "must be " + Quote(FlavourWord(expected.flavour)) + " for " + Quote(name));
        }
        if (expected.kind != ItemKind::Bread && entry.Int("units", 1, 100) != expected.units) {
            entry.FailField("units", "must be " + std::to_string(expected.units) + " for " + Quote(name));
        }
        item.korName = entry.NonEmptyText("korName");
        item.engName = entry.NonEmptyText("engName");
        item.info = entry.NonEmptyText("info");
        item.engInfo = entry.NonEmptyText("engInfo");
        item.sprite = entry.NonEmptyText("sprite");
        entry.CheckSprite("sprite", item.sprite, options);
        if (expected.kind == ItemKind::Bread) item.stockWindow = ReadWindow(entry);
        byIndex[*index] = std::move(item);
    }
    for (std::size_t i = 0; i < byIndex.size(); ++i) {
        if (!byIndex[i]) top.Fail("missing item " + Quote(kItemNames[i]) + " in \"items\"");
        out.items.push_back(std::move(*byIndex[i]));
    }
}

void ReadDoughs(const ContentEntry& top, ItemCatalogue& out) {
    std::vector<std::optional<DoughRecipe>> byNumber(kDoughCount);
    for (const ContentEntry& entry : ContentEntries(top, "doughRecipes", "dough", "doughRecipes")) {
        const std::string dough = entry.NonEmptyText("dough");
        if (!IsDoughName(dough)) entry.FailField("dough", Quote(dough) + " is not a dough");
        DoughRecipe recipe;
        recipe.dough = dough;
        recipe.number = static_cast<int>(*ItemIndex(dough) - kIngredientCount) + 1;
        if (byNumber[recipe.number - 1]) entry.Fail("dough " + Quote(dough) + " is listed twice");
        // The kneader takes N units of each kind for dough N.
        const std::pair<const char*, int*> kinds[] = {
            {"egg", &recipe.egg}, {"flour", &recipe.flour}, {"milk", &recipe.milk}};
        for (auto [field, units] : kinds) {
            *units = entry.Int(field, 1, 100);
            if (*units != recipe.number) {
                entry.FailField(
                    field, "must be " + std::to_string(recipe.number) + " (dough N takes N units of each)");
            }
        }
        recipe.unlockLevel = entry.Int("unlockLevel", 0, 10000);
        byNumber[recipe.number - 1] = recipe;
    }
    for (std::size_t i = 0; i < byNumber.size(); ++i) {
        if (!byNumber[i])
            top.Fail("missing recipe for " + Quote(kItemNames[kIngredientCount + i]) +
                     " in \"doughRecipes\"");
        out.doughs.push_back(*byNumber[i]);
    }
}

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
        if (out.FindBread(recipe.bread)) entry.Fail("bread " + Quote(recipe.bread) + " is listed twice");
        recipe.dough = entry.NonEmptyText("dough");
        if (!IsDoughName(recipe.dough)) entry.FailField("dough", Quote(recipe.dough) + " is not a dough");
        recipe.doughCount = entry.Int("doughCount", 1, 100);
        recipe.unlockLevel = entry.Int("unlockLevel", 0, 10000);
        auto scale = entry.Numbers("pictureScale", 2, 0.01f, 100);
        recipe.pictureScale = {scale[0], scale[1]};
        out.breads.push_back(recipe);
    }
    for (const ItemEntry& item : out.items) {
        if (item.flavour == Flavour::Plain && !out.FindBread(item.name)) {
            top.Fail("missing oven recipe for " + Quote(item.name) + " in \"breadRecipes\"");
        }
    }
}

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
        if (item.kind == ItemKind::Bread && item.flavour != Flavour::Plain &&
            out.Swap(item.family, 1).empty()) {
            top.Fail("missing fountain swap for " + Quote(item.family) + " in \"fountainSwaps\"");
        }
    }
}

void ReadValues(const ContentEntry& top, ItemCatalogue& out) {
    for (const ContentEntry& entry : ContentEntries(top, "breadValues", "bread", "breadValues")) {
        const std::string bread = entry.NonEmptyText("bread");
        if (!IsBreadName(bread)) entry.FailField("bread", Quote(bread) + " is not a bread");
        const int value = entry.Int("value", 1, 1000000);
        if (!out.breadValues.emplace(bread, value).second)
            entry.Fail("bread " + Quote(bread) + " is listed twice");
        out.breadValueTable.emplace_back(bread, value);
    }
    for (std::size_t i = kFirstBread; i < kItemNames.size(); ++i) {
        if (!out.BreadValue(kItemNames[i]))
            top.Fail("missing value for " + Quote(kItemNames[i]) + " in \"breadValues\"");
    }
}

}  // namespace

ItemCatalogue LoadItems(const std::string& path, const ContentOptions& options) {
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    ItemCatalogue catalogue;
    ReadItems(top, options, catalogue);
    ReadDoughs(top, catalogue);
    ReadBreads(top, catalogue);
    ReadSwaps(top, catalogue);
    ReadValues(top, catalogue);
    return catalogue;
}
