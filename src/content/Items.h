#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/Reader.h"

// The item vocabulary and its recipes, read from "content/items.json".
// Plain data: no engine types, so every part of the game and every test can use it.

// Every item name, exactly as items are named in the pool: 9 ingredients, 10 doughs, then the
// 60 breads in the order of the bread value table (each plain bread followed by its Choco,
// Cream and StrawBerry kinds, then the eight cakes).
// clang-format off
inline constexpr std::array<std::string_view, 79> kItemNames = {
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
inline constexpr std::size_t kIngredientCount = 9;
inline constexpr std::size_t kDoughCount = 10;
inline constexpr std::size_t kBreadCount = 60;

// Position in kItemNames, or nothing for a name that is not an item (names are case-sensitive).
constexpr std::optional<std::size_t> ItemIndex(std::string_view name) {
    for (std::size_t i = 0; i < kItemNames.size(); ++i) {
        if (kItemNames[i] == name) return i;
    }
    return std::nullopt;
}
constexpr bool IsItemName(std::string_view name) {
    return ItemIndex(name).has_value();
}
constexpr bool IsIngredientName(std::string_view name) {
    auto i = ItemIndex(name);
    return i && *i < kIngredientCount;
}
constexpr bool IsDoughName(std::string_view name) {
    auto i = ItemIndex(name);
    return i && *i >= kIngredientCount && *i < kIngredientCount + kDoughCount;
}
constexpr bool IsBreadName(std::string_view name) {
    auto i = ItemIndex(name);
    return i && *i >= kIngredientCount + kDoughCount;
}

enum class ItemKind { Ingredient, Dough, Bread };

// Topping of a bread. Oven breads are Plain even when their name holds a flavour word
// ("ChocoCupCake"): only a fountain makes a flavoured bread.
enum class Flavour { None, Plain, StrawBerry, Choco, Cream };

// Levels at which a sales stand stocks a bread: from <= level, and level < below or
// level <= upTo when either is given.
struct LevelWindow {
    float from = 0;
    std::optional<float> below;
    std::optional<float> upTo;
    bool Contains(float level) const;
};

struct ItemEntry {
    std::string name;
    ItemKind kind = ItemKind::Ingredient;
    // "egg", "flour" or "milk" for ingredients, "dough" for doughs, the plain bread's name for
    // breads ("Baguette" for "ChocoBaguette"; each cake is its own family).
    std::string family;
    Flavour flavour = Flavour::None;
    // Ingredients: units a kneader counts for one item. Doughs: the dough number.
    int units = 0;
    std::string korName, engName;
    std::string info, engInfo;
    std::string sprite;
    std::optional<LevelWindow> stockWindow;  // breads only
};

// Dough N needs `egg`, `flour` and `milk` units; choosable from unlockLevel (0: always).
struct DoughRecipe {
    std::string dough;
    int number = 0;
    int egg = 0, flour = 0, milk = 0;
    int unlockLevel = 0;
};

// One oven bread; the position in ItemCatalogue::breads is its index in the bread panel.
struct BreadRecipe {
    std::string bread;
    std::string dough;
    int doughCount = 1;
    int unlockLevel = 0;                      // 0: always
    std::array<float, 2> pictureScale{1, 1};  // local scale of the oven's product picture
};

// The three flavoured kinds a fountain makes of one plain bread.
struct FountainSwap {
    std::string plain;
    std::string strawBerry, choco, cream;
};

struct ItemCatalogue {
    std::vector<ItemEntry> items;                              // in kItemNames order
    std::vector<DoughRecipe> doughs;                           // "Dough1" .. "Dough10"
    std::vector<BreadRecipe> breads;                           // the 21 oven breads, by panel index
    std::vector<FountainSwap> swaps;                           // the 13 toppable breads
    std::vector<std::pair<std::string, int>> breadValueTable;  // the 60 breads in table order

    const ItemEntry* Find(std::string_view name) const;
    // The item's picture (its `sprite`), empty for a name that is not an item.
    std::string Sprite(std::string_view name) const;
    const DoughRecipe* FindDough(std::string_view dough) const;
    const BreadRecipe* FindBread(std::string_view bread) const;  // oven breads only
    // Panel index of an oven bread, or -1.
    int BreadIndex(std::string_view bread) const;
    // Base sale value of a bread; nothing for any other name. One hash lookup.
    std::optional<int> BreadValue(std::string_view name) const;
    // The bread a fountain of `type` (1 strawberry, 2 chocolate, 3 cream) makes of `plain`;
    // empty when it makes nothing of it.
    std::string_view Swap(std::string_view plain, int type) const;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> breadValues;
};

// Reads and checks "items.json". Throws ContentError on the first problem found.
ItemCatalogue LoadItems(const std::string& path, const ContentOptions& options = {});
