#include "content/Catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

using nlohmann::json;

namespace {

// "2_Oven_Blue" -> "Oven", "3_Aircon(L)" -> "Aircon".
std::string_view KindWord(std::string_view name) {
    if (name.size() < 3 || name[1] != '_') return {};
    std::string_view rest = name.substr(2);
    return rest.substr(0, rest.find_first_of("_("));
}

struct BehaviourName {
    Behaviour behaviour;
    std::string_view word;
};
constexpr BehaviourName kBehaviourNames[] = {
    {Behaviour::Rail, "rail"},
    {Behaviour::RotatingRail, "rotatingRail"},
    {Behaviour::DownRail, "downRail"},
    {Behaviour::Producer, "producer"},
    {Behaviour::Pillar, "pillar"},
    {Behaviour::TreasureBox, "treasureBox"},
    {Behaviour::Kneader, "kneader"},
    {Behaviour::Oven, "oven"},
    {Behaviour::Fountain, "fountain"},
    {Behaviour::Wind, "wind"},
    {Behaviour::SalesStand, "salesStand"},
};

std::string_view BehaviourWord(Behaviour behaviour) {
    for (const auto& b : kBehaviourNames) {
        if (b.behaviour == behaviour) return b.word;
    }
    return {};
}

// The English names the game compares with: the machine panel opens the dough or bread
// choice by "Kneader" and "Oven", and the secret shop finds its offers by these words.
std::string_view RequiredEngName(std::string_view kindWord) {
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"Rail", "Rail"},       {"RotatingRail", "RotatingRail"}, {"DownRail", "DownRail"},
        {"Chicken", "Chicken"}, {"Grinder", "Grinder"},           {"Kneader", "Kneader"},
        {"Oven", "Oven"},
    };
    for (auto [word, eng] : kWords) {
        if (word == kindWord) return eng;
    }
    if (kindWord.ends_with("Fountain")) return "Fountain";
    return {};
}

bool IsReservedEngName(std::string_view engName) {
    for (std::string_view word :
         {"Rail", "RotatingRail", "DownRail", "Chicken", "Grinder", "Kneader", "Oven", "Fountain"}) {
        if (engName == word) return true;
    }
    return false;
}

int FountainTypeOf(std::string_view name) {
    if (name == "1_StrawBerryCreamFountain") return 1;
    if (name == "2_ChocoCreamFountain") return 2;
    if (name == "3_WhippingCreamFountain") return 3;
    return 0;
}

void CheckItem(const ContentEntry& entry, std::string_view field, const std::string& item,
               const ItemCatalogue& items) {
    if (!items.Find(item)) entry.FailField(field, Quote(item) + " is not an item in the item catalogue");
}

void ReadBehaviour(const ContentEntry& entry, Behaviour expected, const ItemCatalogue& items,
                   CatalogueEntry& out) {
    const ContentEntry b = entry.Object("behaviour");
    const std::string kind = b.NonEmptyText("kind");
    if (kind != BehaviourWord(expected)) {
        b.FailField("kind", Quote(kind) + " does not fit " + Quote(out.name) + " (expected " +
                                Quote(BehaviourWord(expected)) + ")");
    }
    out.behaviour = expected;
    switch (expected) {
        case Behaviour::Rail:
        case Behaviour::RotatingRail:
        case Behaviour::DownRail:
            out.rail.exp = b.Int("exp", 0, 1000);
            out.rail.defaultRail = b.Bool("defaultRail");
            break;
        case Behaviour::Producer: {
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            const std::size_t wanted = KindWord(out.name) == "ChickenCow" ? 2 : 1;
            const json& list = b.Array("items");
            if (list.size() != wanted) {
                b.FailField("items", "expected " + std::to_string(wanted) + " item" +
                                         (wanted == 1 ? "" : "s") + ", got " + std::to_string(list.size()));
            }
            for (const json& item : list) {
                if (!item.is_string()) b.FailField("items", "expected item names");
                const std::string name = item.get<std::string>();
                if (!IsIngredientName(name) || !items.Find(name)) {
                    b.FailField("items", Quote(name) + " is not an ingredient");
                }
                out.products.push_back(name);
            }
            if (out.productionItemName != out.products.front()) {
                entry.FailField("productionItemName", "must be " + Quote(out.products.front()) +
                                                          ", the first of \"behaviour.items\"");
            }
            break;
        }
        case Behaviour::Pillar:
            out.pillar.dollar = b.Int("dollar", 0, 1000000);
            out.pillar.exp = b.Int("exp", 0, 1000000);
            out.pillar.time = b.Int("time", 1, 3600);
            break;
        case Behaviour::TreasureBox: {
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            const json& list = b.Array("outputs");
            if (list.empty()) b.FailField("outputs", "must list at least one item");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const ContentEntry output(entry.file(), entry.label(), list[i],
                                          "behaviour.outputs[" + std::to_string(i) + "].");
                TreasureOutput t{output.NonEmptyText("item"), output.Int("weight", 1, 1000)};
                if (!IsDoughName(t.item) && !IsBreadName(t.item))
                    output.FailField("item", Quote(t.item) + " is not a dough or a bread");
                CheckItem(output, "item", t.item, items);
                out.treasure.push_back(std::move(t));
            }
            break;
        }
        case Behaviour::Kneader:
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            if (!IsDoughName(out.productionItemName)) {
                entry.FailField("productionItemName", Quote(out.productionItemName) + " is not a dough");
            }
            break;
        case Behaviour::Oven:
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            if (!items.FindBread(out.productionItemName)) {
                entry.FailField("productionItemName",
                                Quote(out.productionItemName) + " is not an oven bread");
            }
            break;
        case Behaviour::Fountain: {
            const std::string flavour = b.NonEmptyText("flavour");
            const int type = flavour == "strawberry" ? 1
                             : flavour == "choco"    ? 2
                             : flavour == "cream"    ? 3
                                                     : 0;
            if (type == 0)
                b.FailField("flavour",
                            Quote(flavour) + " is not one of \"strawberry\", \"choco\", \"cream\"");
            if (type != FountainTypeOf(out.name))
                b.FailField("flavour", Quote(flavour) + " does not fit " + Quote(out.name));
            out.fountainType = type;
            break;
        }
        case Behaviour::Wind: {
            const std::string side = b.NonEmptyText("side");
            if (side != "L" && side != "R") b.FailField("side", Quote(side) + " is not \"L\" or \"R\"");
            if (!out.name.ends_with("(" + side + ")"))
                b.FailField("side", Quote(side) + " does not fit " + Quote(out.name));
            out.wind.isRight = side == "R";
            out.wind.windStrength = b.Number("strength", 0.0001f, 10);
            break;
        }
        case Behaviour::SalesStand:
            out.standSpace = b.Int("space", 1, 100000);
            break;
    }
}

CatalogueEntry ReadKind(const ContentEntry& entry, const ItemCatalogue& items,
                        const ContentOptions& options) {
    CatalogueEntry out;
    out.name = entry.NonEmptyText("name");
    if (!IsCatalogueName(out.name)) entry.Fail("unknown catalogue name " + Quote(out.name));
    const int nameGrade = out.name[0] - '0';

    out.isRail = entry.Bool("isRail");
    if (out.isRail != IsRailName(out.name)) {
        entry.FailField("isRail", std::string("must be ") + (IsRailName(out.name) ? "true" : "false") +
                                      " for " + Quote(out.name));
    }
    out.machineName = entry.NonEmptyText("machineName");
    out.engName = entry.NonEmptyText("engName");
    const std::string_view required = RequiredEngName(KindWord(out.name));
    if (!required.empty() && out.engName != required) {
        entry.FailField("engName", "must be " + Quote(required) + ", the kind word the game looks for");
    }
    if (required.empty() && IsReservedEngName(out.engName)) {
        entry.FailField("engName", Quote(out.engName) + " is the kind word of another kind");
    }
    out.info = entry.NonEmptyText("info");
    out.engInfo = entry.NonEmptyText("engInfo");
    out.abilInfo = entry.NonEmptyText("abilInfo");
    out.engAbilInfo = entry.NonEmptyText("engAbilInfo");
    out.grade = entry.Int("grade", 1, 3);
    if (out.grade != nameGrade) {
        entry.FailField("grade", std::to_string(out.grade) + " does not match the grade " +
                                     std::to_string(nameGrade) + " of the name");
    }
    out.sellPrice = entry.Int("sellPrice", 0, 100000000);
    out.speed = entry.Number("speed", 0.01f, 10000);
    out.defaultSpeed = entry.Number("defaultSpeed", 0.01f, 10000);
    out.productionItemName = entry.Text("productionItemName");
    if (!out.productionItemName.empty())
        CheckItem(entry, "productionItemName", out.productionItemName, items);
    // Rails never wear; a machine at 0 would smoke from the moment it is drawn.
    out.maxDurability = entry.Int("maxDurability", out.isRail ? 0 : 1, 1000000);
    out.currentDurability = entry.Int("currentDurability", out.isRail ? 0 : 1, out.maxDurability);
    out.sprite = entry.NonEmptyText("sprite");
    entry.CheckSprite("sprite", out.sprite, options);

    const ContentEntry placement = entry.Object("placement");
    auto position = placement.Numbers("position", 2, -1000, 1000);
    auto scale = placement.Numbers("scale", 3, 0.01f, 1000);
    out.placement.position = {position[0], position[1]};
    out.placement.scale = {scale[0], scale[1], scale[2]};
    if (placement.Has("restorePosition")) {
        auto restore = placement.Numbers("restorePosition", 2, -1000, 1000);
        out.placement.restorePosition = std::array<float, 2>{restore[0], restore[1]};
    }

    ReadBehaviour(entry, *BehaviourOf(out.name), items, out);
    return out;
}

}  // namespace

std::optional<Behaviour> BehaviourOf(std::string_view name) {
    if (!IsCatalogueName(name)) return std::nullopt;
    const std::string_view word = KindWord(name);
    if (word == "Rail") return Behaviour::Rail;
    if (word == "RotatingRail") return Behaviour::RotatingRail;
    if (word == "DownRail") return Behaviour::DownRail;
    if (word == "Chicken" || word == "MilkCow" || word == "ChickenCow" || word == "Grinder")
        return Behaviour::Producer;
    if (word == "Pillar") return Behaviour::Pillar;
    if (word == "TreasureBox") return Behaviour::TreasureBox;
    if (word == "Kneader") return Behaviour::Kneader;
    if (word == "Oven") return Behaviour::Oven;
    if (word.ends_with("Fountain")) return Behaviour::Fountain;
    if (word == "Fan" || word == "Circulator" || word == "Aircon") return Behaviour::Wind;
    if (word == "SalesStand") return Behaviour::SalesStand;
    return std::nullopt;
}

const CatalogueEntry* Catalogue::Find(std::string_view name) const {
    auto it =
        std::find_if(kinds.begin(), kinds.end(), [&](const CatalogueEntry& e) { return e.name == name; });
    return it == kinds.end() ? nullptr : &*it;
}

Catalogue LoadCatalogue(const std::string& path, const ItemCatalogue& items, const ContentOptions& options) {
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    Catalogue catalogue;
    for (const ContentEntry& entry : ContentEntries(top, "gachaObjs", "name")) {
        // Each kind exactly once: the inventory makes one object per matching entry.
        const std::string name = entry.NonEmptyText("name");
        if (catalogue.Find(name)) entry.Fail(Quote(name) + " is listed twice");
        catalogue.kinds.push_back(ReadKind(entry, items, options));
    }
    for (std::string_view name : kCatalogueNames) {
        if (!catalogue.Find(name)) top.Fail("missing catalogue entry " + Quote(name) + " in \"gachaObjs\"");
    }
    return catalogue;
}
