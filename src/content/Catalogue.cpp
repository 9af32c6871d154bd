/*
 * Reads the catalogue of machines and rails from a JSON content file and stops with an error
 * naming the field when a value does not fit. LoadCatalogue goes through the entries; for each,
 * ReadKind takes the common fields and hands over to ReadBehaviour and ReadSoldIn for the rest.
 * Item names are checked against the item catalogue, which must be loaded beforehand. The checks
 * count on FailField not returning, since the lines after one use the value as valid. Lookups by
 * name go through an index into the list of kinds.
 */
#include "content/Catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

using nlohmann::json;

namespace {

struct BehaviourName {
    Behaviour behaviour;
    std::string_view word;
};
// Serves both directions of the lookup and the list of words in the error message. A new behaviour
// needs a row here and a case in ReadBehaviour, and a new rail also belongs in IsRailBehaviour.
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

// The match is exact, including case: "downRail" is found, "DownRail" is not.
std::optional<Behaviour> BehaviourNamed(std::string_view word) {
    for (const auto& b : kBehaviourNames) {
        if (b.word == word) return b.behaviour;
    }
    return std::nullopt;
}

}  // namespace

std::string_view BehaviourWord(Behaviour behaviour) {
    for (const auto& b : kBehaviourNames)
        if (b.behaviour == behaviour) return b.word;
    // Reached only by a value that has no row in the table.
    return "?";
}

namespace {
bool IsRailBehaviour(Behaviour b) {
    return b == Behaviour::Rail || b == Behaviour::RotatingRail || b == Behaviour::DownRail;
}

void CheckItem(const ContentEntry& entry, std::string_view field, const std::string& item,
               const ItemCatalogue& items) {
    // Asks only that the item exists. Behaviours that need a certain sort of item test for that
    // themselves.
    if (!items.Find(item)) entry.FailField(field, Quote(item) + " is not an item in the item catalogue");
}

// Needs isRail and productionItemName already read into `out`, as both are compared with the
// behaviour. Errors inside the behaviour object are raised on `b`, those about the kind's own
// fields on `entry`.
void ReadBehaviour(const ContentEntry& entry, const ItemCatalogue& items, CatalogueEntry& out) {
    const ContentEntry b = entry.Object("behaviour");
    const std::string kind = b.NonEmptyText("kind");
    const auto behaviour = BehaviourNamed(kind);
    if (!behaviour) {
        std::string words;
        for (const auto& n : kBehaviourNames) words += (words.empty() ? "" : ", ") + Quote(n.word);
        b.FailField("kind", Quote(kind) + " is not one of " + words);
    }
    out.behaviour = *behaviour;
    // The flag and the behaviour state the same fact twice and must agree: kind "rail" with isRail
    // false is refused with "must be true".
    if (out.isRail != IsRailBehaviour(out.behaviour)) {
        entry.FailField("isRail", std::string("must be ") + (out.isRail ? "false" : "true") +
                                      " for behaviour " + Quote(kind));
    }
    switch (out.behaviour) {
        case Behaviour::Rail:
        case Behaviour::RotatingRail:
        case Behaviour::DownRail:
            out.rail.exp = b.Int("exp", 0, 1000);
            out.rail.defaultRail = b.Bool("defaultRail");
            break;
        case Behaviour::Producer: {
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            // One ingredient, or two for a producer that makes both in turn.
            const json& list = b.Array("items");
            // Also guards the call to front() below, which would be undefined on an empty list.
            if (list.empty() || list.size() > 2)
                b.FailField("items", "expected 1 or 2 items, got " + std::to_string(list.size()));
            for (const json& item : list) {
                if (!item.is_string()) b.FailField("items", "expected item names");
                const std::string name = item.get<std::string>();
                if (!items.IsIngredient(name)) {
                    b.FailField("items", Quote(name) + " is not an ingredient");
                }
                out.products.push_back(name);
            }
            // The kind's own product has to be the first in the list: with items A and B it must
            // be A, and B is refused although the producer makes it too.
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
                // The prefix puts the position into error messages, counted from 0: a bad weight
                // in the third output is reported under "behaviour.outputs[2].".
                const ContentEntry output(entry.file(), entry.label(), list[i],
                                          "behaviour.outputs[" + std::to_string(i) + "].");
                // No total is checked, so the weights need not add up to 100 or any other sum, and
                // an item may appear more than once.
                TreasureOutput t{output.NonEmptyText("item"), output.Int("weight", 1, 1000)};
                if (!items.IsDough(t.item) && !items.IsBread(t.item))
                    output.FailField("item", Quote(t.item) + " is not a dough or a bread");
                CheckItem(output, "item", t.item, items);
                out.treasure.push_back(std::move(t));
            }
            break;
        }
        case Behaviour::Kneader:
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            // Narrower than the check in ReadKind, which accepts any known item: a kneader must
            // start with a dough.
            if (!items.IsDough(out.productionItemName)) {
                entry.FailField("productionItemName", Quote(out.productionItemName) + " is not a dough");
            }
            break;
        case Behaviour::Oven:
            out.loopSeconds = b.Number("loopSeconds", 0.1f, 600);
            // Tested with FindBread, where the treasure box above uses IsBread; the error
            // accordingly speaks of an oven bread.
            if (!items.FindBread(out.productionItemName)) {
                entry.FailField("productionItemName",
                                Quote(out.productionItemName) + " is not an oven bread");
            }
            break;
        case Behaviour::Fountain: {
            const std::string flavour = b.NonEmptyText("flavour");
            // The words become the numbers 1 to 3. Zero only marks an unknown word and is refused
            // just below, so it never reaches the entry.
            const int type = flavour == "strawberry" ? 1
                             : flavour == "choco"    ? 2
                             : flavour == "cream"    ? 3
                                                     : 0;
            if (type == 0)
                b.FailField("flavour",
                            Quote(flavour) + " is not one of \"strawberry\", \"choco\", \"cream\"");
            out.fountainType = type;
            break;
        }
        case Behaviour::Wind: {
            const std::string side = b.NonEmptyText("side");
            if (side != "L" && side != "R") b.FailField("side", Quote(side) + " is not \"L\" or \"R\"");
            out.wind.isRight = side == "R";
            // The strength is a positive amount; the direction is carried by isRight alone.
            out.wind.windStrength = b.Number("strength", 0.0001f, 10);
            break;
        }
        case Behaviour::SalesStand:
            out.standSpace = b.Int("space", 1, 100000);
            break;
    }
}

// "soldIn": a list of "gacha", "store" and "secretShop", each at most once; a kind sold nowhere
// is one no player could get. Without the field the gacha alone sells it.
void ReadSoldIn(const ContentEntry& entry, CatalogueEntry& out) {
    if (!entry.Has("soldIn")) return;
    // The gacha flag starts out true, so it is cleared before the list is read. Otherwise a list
    // of "store" alone would leave the kind in the gacha, and "gacha" would be reported below as
    // listed twice.
    out.inGacha = false;
    const auto& list = entry.Array("soldIn");
    if (list.empty()) entry.FailField("soldIn", "needs at least one of \"gacha\", \"store\", \"secretShop\"");
    for (const auto& place : list) {
        // Picks the flag that the word stands for. The test for a string comes first because
        // get<std::string>() throws on other JSON types, and that would hide the clearer message
        // below.
        bool* flag = !place.is_string()                         ? nullptr
                     : place.get<std::string>() == "gacha"      ? &out.inGacha
                     : place.get<std::string>() == "store"      ? &out.inStore
                     : place.get<std::string>() == "secretShop" ? &out.inSecretShop
                                                                : nullptr;
        if (!flag)
            entry.FailField("soldIn",
                            place.dump() + " is not a place (\"gacha\", \"store\" or \"secretShop\")");
        // A flag that is already set means the same word came earlier: the second of two "store"
        // entries is refused here.
        if (*flag) entry.FailField("soldIn", place.dump() + " is listed twice");
        *flag = true;
    }
}

CatalogueEntry ReadKind(const ContentEntry& entry, const ItemCatalogue& items,
                        const ContentOptions& options) {
    CatalogueEntry out;
    out.name = entry.NonEmptyText("name");
    out.isRail = entry.Bool("isRail");
    out.machineName = entry.NonEmptyText("machineName");
    out.engName = entry.NonEmptyText("engName");
    if (entry.Has("variant")) out.variant = entry.NonEmptyText("variant");
    if (entry.Has("engVariant")) out.engVariant = entry.NonEmptyText("engVariant");
    out.info = entry.NonEmptyText("info");
    out.engInfo = entry.NonEmptyText("engInfo");
    out.abilInfo = entry.NonEmptyText("abilInfo");
    out.engAbilInfo = entry.NonEmptyText("engAbilInfo");
    out.grade = entry.Int("grade", 1, 3);
    out.sellPrice = entry.Int("sellPrice", 0, 100000000);
    out.speed = entry.Number("speed", 0.01f, 10000);
    out.defaultSpeed = entry.Number("defaultSpeed", 0.01f, 10000);
    out.productionItemName = entry.Text("productionItemName");
    // A kind may have no product, so an empty name passes here; behaviours that need one refuse it
    // later.
    if (!out.productionItemName.empty())
        CheckItem(entry, "productionItemName", out.productionItemName, items);
    // Rails never wear; a machine at 0 would smoke from the moment it is drawn.
    out.maxDurability = entry.Int("maxDurability", out.isRail ? 0 : 1, 1000000);
    // The maximum is read first because it is the upper limit here: a machine with a maximum of 50
    // may start with 1 to 50, and a rail with a maximum of 0 must start with 0.
    out.currentDurability = entry.Int("currentDurability", out.isRail ? 0 : 1, out.maxDurability);
    out.sprite = entry.NonEmptyText("sprite");
    entry.CheckSprite("sprite", out.sprite, options);

    const ContentEntry placement = entry.Object("placement");
    auto position = placement.Numbers("position", 2, -1000, 1000);
    auto scale = placement.Numbers("scale", 3, 0.01f, 1000);
    out.placement.position = {position[0], position[1]};
    out.placement.scale = {scale[0], scale[1], scale[2]};
    // Optional, and left without a value when absent, so that a missing position can be told apart
    // from one at 0, 0.
    if (placement.Has("restorePosition")) {
        auto restore = placement.Numbers("restorePosition", 2, -1000, 1000);
        out.placement.restorePosition = std::array<float, 2>{restore[0], restore[1]};
    }

    // Comes after the common fields, two of which it compares with the behaviour.
    ReadBehaviour(entry, items, out);
    ReadSoldIn(entry, out);
    return out;
}

}  // namespace

// Puts the English variant in front, so engVariant "Blue" and name "Oven" give "Blue Oven". The
// name comes back unchanged in Korean, for a null kind, when `variant` is filled in, or when there
// is no engVariant.
std::string OneLineName(const std::string& name, const CatalogueEntry* kind, bool korean) {
    if (korean || !kind || !kind->variant.empty() || kind->engVariant.empty()) return name;
    return kind->engVariant + " " + name;
}

// The pointer leads into the `kinds` vector, so it lasts only as long as the catalogue does and no
// kind is added. An unknown name gives null.
const CatalogueEntry* Catalogue::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &kinds[it->second];
}

Catalogue LoadCatalogue(const std::string& path, const ItemCatalogue& items, const ContentOptions& options) {
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    Catalogue catalogue;
    for (const ContentEntry& entry : ContentEntries(top, "gachaObjs", "name")) {
        // Each kind exactly once: the inventory makes one object per matching entry.
        const std::string name = entry.NonEmptyText("name");
        if (catalogue.Find(name)) entry.Fail(Quote(name) + " is listed twice");
        // The index is the size before the push below, 0 for the first kind, so these two lines
        // must keep their order.
        catalogue.byName.emplace(name, catalogue.kinds.size());
        catalogue.kinds.push_back(ReadKind(entry, items, options));
    }
    // The gacha's boxes ask for machines and rails of every grade.
    for (bool rail : {false, true}) {
        for (int grade = 1; grade <= 3; ++grade) {
            bool found = false;
            // Only kinds the gacha sells count. A grade 3 rail sold in the store alone does not
            // fill the place, and all six pairs of sort and grade must be covered or loading
            // fails.
            for (const CatalogueEntry& k : catalogue.kinds)
                found = found || (k.inGacha && k.isRail == rail && k.grade == grade);
            if (!found)
                top.FailField("gachaObjs", std::string("has no ") + (rail ? "rail" : "machine") +
                                               " of grade " + std::to_string(grade) +
                                               " for the gacha to draw");
        }
    }
    return catalogue;
}
