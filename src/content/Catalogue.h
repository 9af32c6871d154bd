#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/Items.h"

// The machine and rail catalogue ("content/catalogue.json"). The file owns the table: the kind
// names, whether each is a rail, its grade and its behaviour are read from it, and no code
// derives any of them from a name. Plain data: no engine types.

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
// How many behaviours there are (each has a row in core/Behaviours.h).
inline constexpr std::size_t kBehaviourCount = std::size_t(Behaviour::SalesStand) + 1;
// The word the catalogue file writes for a behaviour ("oven").
std::string_view BehaviourWord(Behaviour behaviour);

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
    // A line under the name for kinds that share one ("Blue" under "Oven"); empty when the name is enough.
    std::string variant, engVariant;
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

    // Where the kind is sold ("soldIn"): drawn by the gacha (and shown on its odds page), offered
    // by the dollar store (in shops.json's order), offered by the secret shop.
    bool inGacha = true, inStore = false, inSecretShop = false;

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
    // The kind of a catalogue name, or nullptr. One hash lookup.
    const CatalogueEntry* Find(std::string_view name) const;
    bool IsRail(std::string_view name) const {
        const CatalogueEntry* e = Find(name);
        return e && e->isRail;
    }
    bool IsMachine(std::string_view name) const {
        const CatalogueEntry* e = Find(name);
        return e && !e->isRail;
    }
    // The line shown under the kind's name in one language ("" for none or an unknown name).
    std::string VariantOf(std::string_view name, bool korean) const {
        const CatalogueEntry* e = Find(name);
        return e ? (korean ? e->variant : e->engVariant) : std::string();
    }

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byName;  // into kinds
};

// A kind's name on one line, from its name in one language (the catalogue's, or a record's copy of
// it). The Korean names carry the colour or flavour ("블랙 반죽기"); the English ones take it from
// the variant ("Black Kneader"), as the inventory shows it under the name. A variant both
// languages show under the name ("Blows left") is not part of it.
std::string OneLineName(const std::string& name, const CatalogueEntry* kind, bool korean);

// Reads and checks "catalogue.json" against the item catalogue. Throws ContentError.
Catalogue LoadCatalogue(const std::string& path, const ItemCatalogue& items,
                        const ContentOptions& options = {});
