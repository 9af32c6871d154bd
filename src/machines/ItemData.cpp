/*
 * Reads the item content file into an ItemCatalogue and stops at the first fault by throwing a
 * ContentError. ReadContentFile parses the text, ContentEntry wraps one JSON object and hands out
 * type-checked fields, and ContentEntries splits a list into such wrappers, each with a label for
 * its messages. LoadItems runs five readers over one parsed document; the items come first,
 * because recipes and swaps are looked up among them. The lookups on the finished catalogue answer
 * an unknown name with null, -1, no value or an empty view instead of throwing.
 */
#include "machines/ItemData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

using nlohmann::json;

namespace {

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The %g format keeps six significant digits, so a float limit such as 0.01f, which is
// 0.00999999977... as a double, still reads as 0.01 in a message.
std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// What a JSON value is, for "expected a number, got text" style messages.
std::string Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case json::value_t::string:
            return "text " + Quote(value.get<std::string>());
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return NumberText(value.get<double>());
        // Whole numbers, signed or unsigned, land here and print their digits.
        default:
            return value.dump();
    }
}

}  // namespace

// ---- Reading helpers ----

json ReadContentFile(const std::string& path) {
    // With an error_code, exists answers false when the lookup itself fails instead of throwing a
    // filesystem error, so the caller gets a ContentError in that case too.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw ContentError(path + ": file not found");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot open the file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // A file of nothing but white space counts as empty. Without this test the parser would run
    // off its end and the message would call it truncated.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ContentError(path + ": the file is empty");
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser reports one past the end when the text stops mid-value.
        if (e.byte > text.size()) {
            throw ContentError(path + ": the file ends before its JSON is complete (truncated?)");
        }
        const std::size_t offset = e.byte == 0 ? 0 : e.byte - 1;
        const std::size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
        // The search starts one before the offset, so a newline that is itself the bad byte counts
        // as the end of its line, not as the start of the next.
        const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
        const std::size_t column =
            lineStart == std::string::npos || offset == 0 ? offset + 1 : offset - lineStart;
        std::string reason = e.what();
        // The library's text begins with its own error id, line and column. Only what follows the
        // first ": " after "column" is kept, since the message already gives the position; if that
        // pattern is absent the text stays whole.
        if (auto colon = reason.find(": ", reason.find("column")); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
        throw ContentError(path + ": not valid JSON at line " + std::to_string(line) + ", column " +
                           std::to_string(column) + " (" + reason + ")");
    } catch (const json::out_of_range& e) {
        // A number beyond a double, such as 1e400, is thrown as a range error, not a parse error.
        std::string reason = e.what();
        // Cuts off the bracketed error id at the front and keeps the explanation.
        if (auto end = reason.find("] "); end != std::string::npos) reason = reason.substr(end + 2);
        throw ContentError(path + ": not valid JSON (" + reason + ")");
    }
}

// Keeps a pointer to the JSON value, not a copy, so the parsed document must outlive each entry
// made from it. A prefix, when given, ends in a dot, as in "stockWindow.". Refusing non-objects
// here lets the field readers take an object for granted.
ContentEntry::ContentEntry(std::string file, std::string label, const json& value, std::string fieldPrefix)
    : file_(std::move(file)), label_(std::move(label)), value_(&value), prefix_(std::move(fieldPrefix)) {
    if (!value.is_object()) {
        if (prefix_.empty()) Fail("expected a JSON object, got " + Describe(value));
        // A nested object: blame the field that should have held it.
        std::string field = prefix_.substr(0, prefix_.size() - 1);
        // FailField puts the prefix in front of the field name. Left in place, it would turn
        // "stockWindow" into "stockWindow.stockWindow".
        prefix_.clear();
        FailField(field, "expected an object, got " + Describe(value));
    }
}

std::string ContentEntry::Where() const {
    return label_.empty() ? file_ + ": " : file_ + ": " + label_ + ": ";
}

void ContentEntry::Fail(const std::string& problem) const {
    throw ContentError(Where() + problem);
}

void ContentEntry::FailField(std::string_view field, const std::string& problem) const {
    // The prefix makes the full path, so a bad "below" inside the window is reported as
    // "stockWindow.below".
    Fail("field " + Quote(prefix_ + std::string(field)) + ": " + problem);
}

bool ContentEntry::Has(std::string_view field) const {
    // A field holding null counts as present. An optional bound written as null therefore fails in
    // Number instead of passing as left out.
    return value_->contains(field);
}

const json& ContentEntry::Field(std::string_view field) const {
    auto it = value_->find(field);
    // Fail throws, so the end iterator is not dereferenced below.
    if (it == value_->end()) Fail("missing field " + Quote(prefix_ + std::string(field)));
    return *it;
}

std::string ContentEntry::Text(std::string_view field) const {
    const json& value = Field(field);
    if (!value.is_string()) FailField(field, "expected text, got " + Describe(value));
    return value.get<std::string>();
}

std::string ContentEntry::NonEmptyText(std::string_view field) const {
    std::string text = Text(field);
    // Text of only white space is refused as empty, but accepted text is returned untrimmed, with
    // any spaces around it.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) FailField(field, "must not be empty");
    return text;
}

bool ContentEntry::Bool(std::string_view field) const {
    const json& value = Field(field);
    if (!value.is_boolean()) FailField(field, "expected true or false, got " + Describe(value));
    return value.get<bool>();
}

int ContentEntry::Int(std::string_view field, int min, int max) const {
    const json& value = Field(field);
    // The JSON type decides, not the value: 3.0 is held as a floating-point number and is refused
    // although it is whole.
    if (!value.is_number_integer()) FailField(field, "expected a whole number, got " + Describe(value));
    // Compare wide so that huge values are reported, not wrapped.
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    const long double wide = negative ? static_cast<long double>(value.get<std::int64_t>())
                                      : static_cast<long double>(value.get<std::uint64_t>());
    if (wide < min || wide > max) {
        FailField(field, value.dump() + " is out of range (" + std::to_string(min) + " to " +
                             std::to_string(max) + ")");
    }
    // The value now lies between two int limits, so neither conversion can change it.
    return static_cast<int>(value.get<std::int64_t>());
}

float ContentEntry::Number(std::string_view field, float min, float max) const {
    const json& value = Field(field);
    if (!value.is_number()) FailField(field, "expected a number, got " + Describe(value));
    const double number = value.get<double>();
    // Compared as a double, before narrowing. With a maximum of 10000, the value 10000.0001 is
    // refused here, whereas as a float it would round to 10000 and pass.
    if (!std::isfinite(number) || number < min || number > max) {
        FailField(field, NumberText(number) + " is out of range (" + NumberText(min) + " to " +
                             NumberText(max) + ")");
    }
    return static_cast<float>(number);
}

const json& ContentEntry::Array(std::string_view field) const {
    const json& value = Field(field);
    if (!value.is_array()) FailField(field, "expected a list, got " + Describe(value));
    return value;
}

ContentEntry ContentEntry::Object(std::string_view field) const {
    // The nested entry keeps its parent's label, so errors still name the item, and the prefix
    // grows by one step for each level.
    return ContentEntry(file_, label_, Field(field), prefix_ + std::string(field) + ".");
}

std::vector<float> ContentEntry::Numbers(std::string_view field, std::size_t count, float min,
                                         float max) const {
    const json& list = Array(field);
    // The length must match exactly, so callers may index the result without checking: ReadBreads
    // asks for 2 and takes scale[0] and scale[1].
    if (list.size() != count) {
        FailField(field,
                  "expected " + std::to_string(count) + " numbers, got " + std::to_string(list.size()));
    }
    std::vector<float> numbers;
    for (const json& value : list) {
        if (!value.is_number()) FailField(field, "expected numbers, got " + Describe(value));
        const double number = value.get<double>();
        if (number < min || number > max) {
            FailField(field, NumberText(number) + " is out of range (" + NumberText(min) + " to " +
                                 NumberText(max) + ")");
        }
        numbers.push_back(static_cast<float>(number));
    }
    return numbers;
}

void ContentEntry::CheckSprite(std::string_view field, const std::string& sprite,
                               const ContentOptions& options) const {
    // An empty assets root turns the picture check off.
    if (options.assetsRoot.empty()) return;
    std::error_code ec;
    const auto path = std::filesystem::path(options.assetsRoot) / sprite;
    // A folder of that name does not count, and a failed lookup gives false here and is reported
    // as not found.
    if (!std::filesystem::is_regular_file(path, ec)) {
        FailField(field, "picture " + Quote(sprite) + " not found under " + Quote(options.assetsRoot));
    }
}

std::vector<ContentEntry> ContentEntries(const ContentEntry& top, std::string_view arrayField,
                                         std::string_view nameField, std::string_view listName) {
    const json& list = top.Array(arrayField);
    std::vector<ContentEntry> entries;
    entries.reserve(list.size());
    const std::string lead = listName.empty() ? "entry " : std::string(listName) + " entry ";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& value = list[i];
        // The fallback label counts from 1, so an unnamed third element of "doughRecipes" becomes
        // "doughRecipes entry #3".
        std::string label = lead + "#" + std::to_string(i + 1);
        if (value.is_object()) {
            auto name = value.find(nameField);
            // These tests serve only the label. A missing, empty or wrongly typed name is no error
            // yet; the reader that asks for the field reports it under the label chosen here.
            if (name != value.end() && name->is_string() && !name->get<std::string>().empty()) {
                label = lead + Quote(name->get<std::string>());
            } else if (name != value.end() && name->is_number_integer()) {
                // A whole number is shown with its field name: a name field "id" holding 7 would
                // give "entry id 7".
                label = lead + std::string(nameField) + " " + name->dump();
            }
        }
        // The constructor throws for an element that is not an object, so the returned list holds
        // objects only, in file order.
        entries.emplace_back(top.file(), label, value);
    }
    return entries;
}

// ---- Item catalogue ----

bool LevelWindow::Contains(float level) const {
    // The lower end is included, "below" is excluded and "upTo" is included. From 3 with below 5
    // takes 3 and 4.9 but not 5; from 3 with upTo 5 takes 5 as well. With neither bound the window
    // has no upper end.
    if (level < from) return false;
    if (below && !(level < *below)) return false;
    if (upTo && !(level <= *upTo)) return false;
    return true;
}

const ItemEntry* ItemCatalogue::Find(std::string_view name) const {
    auto index = ItemIndex(name);
    // ReadItems stores the items in name-table order, so the index normally hits at once. The name
    // is compared all the same, and a list that is shorter or ordered differently falls back to a
    // search. The result points into items and lasts only while that vector is unchanged.
    if (!index || *index >= items.size() || items[*index].name != name) {
        auto it =
            std::find_if(items.begin(), items.end(), [&](const ItemEntry& e) { return e.name == name; });
        return it == items.end() ? nullptr : &*it;
    }
    return &items[*index];
}

const DoughRecipe* ItemCatalogue::FindDough(std::string_view dough) const {
    auto it =
        std::find_if(doughs.begin(), doughs.end(), [&](const DoughRecipe& d) { return d.dough == dough; });
    return it == doughs.end() ? nullptr : &*it;
}

int ItemCatalogue::BreadIndex(std::string_view bread) const {
    // The result is a position in breads, which follows the order of "breadRecipes" in the file,
    // not the name table.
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
    // The returned view points into swaps, so it must not outlive the catalogue. An empty view
    // means either that the bread has no swap or that the type is not 1, 2 or 3.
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
        // The last character is the unit count and the rest, with its capital lowered, is the
        // family: "Egg2" would give "egg" and 2 units. This needs names that start with a capital
        // and end in a single digit.
        std::string family = name.substr(0, name.size() - 1);
        family[0] = static_cast<char>(family[0] - 'A' + 'a');
        return {ItemKind::Ingredient, family, Flavour::None, name.back() - '0'};
    }
    if (index < kFirstBread)
        return {ItemKind::Dough, "dough", Flavour::None, static_cast<int>(index - kIngredientCount) + 1};
    const std::size_t bread = index - kFirstBread;
    // Breads after the groups of four have no flavours; each is plain and its own family.
    if (bread >= kToppedBreads) return {ItemKind::Bread, name, Flavour::Plain, 0};
    static constexpr Flavour kOrder[] = {Flavour::Plain, Flavour::Choco, Flavour::Cream, Flavour::StrawBerry};
    // Integer division finds the plain head of the group: for bread 6, 6 / 4 * 4 = 4 names the
    // family and 6 % 4 = 2 picks Cream. The order of kOrder must match the order of names within
    // each group.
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
    // With both at 5 no level would fit, as "below" is excluded. An "upTo" equal to "from" is
    // allowed, because it still lets in exactly that level.
    if (result.below && *result.below <= result.from) window.FailField("below", "must be above \"from\"");
    if (result.upTo && *result.upTo < result.from) window.FailField("upTo", "must not be below \"from\"");
    return result;
}

void ReadItems(const ContentEntry& top, const ContentOptions& options, ItemCatalogue& out) {
    // One slot per known name lets the file list items in any order, while doubles and gaps both
    // show up.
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
        // Kind, family, flavour and units in the file are only checked against what the name
        // fixes; the stored values come from Expect.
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
        // The kind is tested first, so a bread may leave out "units" altogether.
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
    // Walking the slots in index order gives items the order that Find relies on.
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
        // Doughs directly follow the ingredients in the name table, so the first has number 1.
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
    // Stored by number whatever the file order, so dough N ends up at doughs[N - 1].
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
        // Looks among the recipes stored so far, so the second of two equal entries is the one
        // blamed.
        if (out.FindBread(recipe.bread)) entry.Fail("bread " + Quote(recipe.bread) + " is listed twice");
        recipe.dough = entry.NonEmptyText("dough");
        if (!IsDoughName(recipe.dough)) entry.FailField("dough", Quote(recipe.dough) + " is not a dough");
        recipe.doughCount = entry.Int("doughCount", 1, 100);
        recipe.unlockLevel = entry.Int("unlockLevel", 0, 10000);
        auto scale = entry.Numbers("pictureScale", 2, 0.01f, 100);
        recipe.pictureScale = {scale[0], scale[1]};
        out.breads.push_back(recipe);
    }
    // Runs after the whole list is read, because a recipe may stand anywhere in it. Flavoured
    // breads are skipped, as they come from a fountain.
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
        // A plain bread without flavours gets past this check but fails in the loop below, since
        // no flavoured item has it as family.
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
            // An item's family is the name of its plain bread, so this refuses both a wrong
            // flavour and the right flavour of another bread.
            if (made->flavour != flavour || made->family != swap.plain) {
                entry.FailField(field, Quote(*target) + " is not the " + FlavourWord(flavour) + " kind of " +
                                           Quote(swap.plain));
            }
        }
        out.swaps.push_back(swap);
    }
    // Every flavoured bread must be reachable, or no line could ever make it.
    for (const ItemEntry& item : out.items) {
        // Asking for type 1 is enough: a swap is stored only after all three of its targets were
        // found valid.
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
        // emplace leaves an existing entry alone and returns false, which exposes a bread listed
        // twice.
        if (!out.breadValues.emplace(bread, value).second)
            entry.Fail("bread " + Quote(bread) + " is listed twice");
        // The same pairs again, in file order; BreadValue uses the map.
        out.breadValueTable.emplace_back(bread, value);
    }
    // Flavoured breads need a value of their own too; none is taken from the plain kind.
    for (std::size_t i = kFirstBread; i < kItemNames.size(); ++i) {
        if (!out.BreadValue(kItemNames[i]))
            top.Fail("missing value for " + Quote(kItemNames[i]) + " in \"breadValues\"");
    }
}

}  // namespace

ItemCatalogue LoadItems(const std::string& path, const ContentOptions& options) {
    // Must stay alive while the readers run, since top and the entries made from it point into it.
    // The catalogue keeps its own copies, so the document can go afterwards.
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    ItemCatalogue catalogue;
    // Has to run first: ReadBreads and ReadSwaps look names up in the items and would find none.
    ReadItems(top, options, catalogue);
    ReadDoughs(top, catalogue);
    ReadBreads(top, catalogue);
    ReadSwaps(top, catalogue);
    ReadValues(top, catalogue);
    return catalogue;
}
