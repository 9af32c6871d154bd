#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Items.h"

// The machine and rail catalogue ("content/catalogue.json"). Plain data: no engine types.

// The 80 catalogue names, in the order of the catalogue list: 9 rails, then the machines
// kind by kind.
// clang-format off
inline constexpr std::array<std::string_view, 80> kCatalogueNames = {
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
inline constexpr std::size_t kRailKindCount = 9;

constexpr std::optional<std::size_t> CatalogueIndex(std::string_view name) {
    for (std::size_t i = 0; i < kCatalogueNames.size(); ++i) {
        if (kCatalogueNames[i] == name) return i;
    }
    return std::nullopt;
}
constexpr bool IsCatalogueName(std::string_view name) {
    return CatalogueIndex(name).has_value();
}
constexpr bool IsRailName(std::string_view name) {
    auto i = CatalogueIndex(name);
    return i && *i < kRailKindCount;
}
constexpr bool IsMachineName(std::string_view name) {
    auto i = CatalogueIndex(name);
    return i && *i >= kRailKindCount;
}

// What a kind does on the board; its parameters are in the matching fields of CatalogueEntry.
enum class Behaviour {
    Rail,
    RotatingRail,
    DownRail,
    Producer,
    Pillar,
    TreasureBox,
    Kneader,
    Oven,
    Fountain,
    Wind,
    SalesStand,
};

// Behaviour of a catalogue name, read off its kind word; nothing for other names.
std::optional<Behaviour> BehaviourOf(std::string_view catalogueName);

// Local position and scale of the object inside its slot; local z is always 0.
struct Placement {
    std::array<float, 2> position{0, 0};
    std::array<float, 3> scale{1, 1, 1};
    // Where the object sits when the board is restored from the save, if not at `position`.
    std::optional<std::array<float, 2>> restorePosition;
    std::array<float, 2> RestorePosition() const { return restorePosition.value_or(position); }
};

struct RailParams {
    int exp = 0;               // experience per bread that reaches the rail
    bool defaultRail = false;  // pays no experience when set
};

struct PillarParams {
    int dollar = 0;  // dollars per payment
    int exp = 0;     // experience per payment
    int time = 0;    // seconds between payments
};

struct TreasureOutput {
    std::string item;
    int weight = 1;
};

struct WindParams {
    bool isRight = false;    // blows towards +x
    float windStrength = 0;  // distance an item is pushed per physics step
};

// One catalogue kind: the template values of its machine record plus how it works.
struct CatalogueEntry {
    std::string name;  // catalogue name; also objName
    bool isRail = false;
    std::string machineName, engName;
    std::string info, engInfo;
    std::string abilInfo, engAbilInfo;
    int grade = 1;
    int sellPrice = 0;
    float speed = 0;         // rails: units per second; machines: a display figure
    float defaultSpeed = 0;  // shown in the inventory and gacha panels
    std::string productionItemName;
    int maxDurability = 0;
    int currentDurability = 0;
    std::string sprite;  // relative to the data root
    Placement placement;

    Behaviour behaviour = Behaviour::Rail;
    // Work-loop length in seconds (producers, treasure box, kneaders, ovens).
    float loopSeconds = 0;
    RailParams rail;                       // the three rail behaviours
    std::vector<std::string> products;     // producers: one item, or two for chicken-and-cow
    PillarParams pillar;                   // pillars
    std::vector<TreasureOutput> treasure;  // treasure box, in draw order
    int fountainType = 0;                  // fountains: 1 strawberry, 2 chocolate, 3 cream
    WindParams wind;                       // wind machines
    int standSpace = 0;                    // sales stands: breads added to the shared capacity
};

struct Catalogue {
    std::vector<CatalogueEntry> kinds;  // the catalogue list `gachaObjs`, in file order
    const CatalogueEntry* Find(std::string_view name) const;
};

// Reads and checks "catalogue.json" against the item catalogue. Throws ContentError.
Catalogue LoadCatalogue(const std::string& path, const ItemCatalogue& items,
                        const ContentOptions& options = {});
