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

// The item vocabulary and its recipes, read from "content/items.json". The file owns the table:
// the names, their kinds, families, flavours and units are read from it, and no code derives
// any of them from a name. Plain data: no engine types, so every part of the game and every test
// can use it.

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
    // Ingredients: units a kneader counts for one item. Doughs: the units of each ingredient
    // it takes (its number, "Dough4" takes 4).
    int units = 0;
    std::string korName, engName;
    std::string info, engInfo;
    std::string sprite;
    std::optional<LevelWindow> stockWindow;  // breads only
};

// A dough needs `egg`, `flour` and `milk` units (each its own `units`); choosable from
// unlockLevel (0: always). The position in ItemCatalogue::doughs is its index in the dough panel.
struct DoughRecipe {
    std::string dough;
    int number = 0;  // the dough's units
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
    std::vector<ItemEntry> items;                              // in file order
    std::vector<DoughRecipe> doughs;                           // one per dough, in item order
    std::vector<BreadRecipe> breads;                           // the oven breads, by panel index
    std::vector<FountainSwap> swaps;                           // the toppable breads
    std::vector<std::pair<std::string, int>> breadValueTable;  // every bread, in table order

    // The entry of an item name (case-sensitive), or nullptr. One hash lookup.
    const ItemEntry* Find(std::string_view name) const;
    bool IsIngredient(std::string_view name) const { return IsKind(name, ItemKind::Ingredient); }
    bool IsDough(std::string_view name) const { return IsKind(name, ItemKind::Dough); }
    bool IsBread(std::string_view name) const { return IsKind(name, ItemKind::Bread); }
    // The item's picture (its `sprite`), empty for a name that is not an item.
    std::string Sprite(std::string_view name) const;
    const DoughRecipe* FindDough(std::string_view dough) const;
    const BreadRecipe* FindBread(std::string_view bread) const;  // oven breads only
    // Panel index of a dough or of an oven bread, or -1.
    int DoughIndex(std::string_view dough) const;
    int BreadIndex(std::string_view bread) const;
    // Position of a bread in breadValueTable (the stand's shelf order), or -1.
    int TablePosition(std::string_view bread) const;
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
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byName;  // into items

  private:
    bool IsKind(std::string_view name, ItemKind kind) const {
        const ItemEntry* e = Find(name);
        return e && e->kind == kind;
    }
};

// Reads and checks "items.json". Throws ContentError on the first problem found.
ItemCatalogue LoadItems(const std::string& path, const ContentOptions& options = {});
