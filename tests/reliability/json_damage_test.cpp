// Damaged JSON: "localizedText.json" as the localization manager parses it, and the four
// content files as their loaders read them. Every damage is a specific message that names
// the file; no other exception escapes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "TestFolder.h"
#include "content/Content.h"
#include "reliability/DamageKit.h"
#include "ui/Localization.h"

namespace {

using nlohmann::json;

// The path is built from the source directory compiled into the test, so the result does not
// depend on the working directory. The tests damage copies of this text and leave the shipped file
// as it is.
std::string Shipped(const std::string& file) {
    return ReadText(std::string(BAKEWORKS_SOURCE_DIR) + "/content/" + file);
}

// What Parse threw, or "" when it parsed.
std::string ParseMessage(const std::string& text) {
    // Only std::runtime_error is turned into a message. The exceptions of nlohmann::json derive
    // from std::exception and not from runtime_error, so one that leaks out of Parse passes
    // through here and fails the test.
    try {
        LocalizationManager::Parse(text);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Every damage is a std::runtime_error naming the file and what is wrong (no words: the text parses).
TEST(DamagedLocalizedText, EveryDamageIsNamed) {
    // An empty words list marks a text that must parse. Otherwise each word has to appear in the
    // message.
    struct Case {
        const char* what;
        std::string text;
        std::initializer_list<std::string> words;
    } cases[] = {
        {"both lists empty", R"({"engItems": [], "korItems": []})", {}},
        {"empty", "", {"not valid JSON"}},
        {"not JSON at all", "not json", {"not valid JSON"}},
        {"a list", "[]", {"top level must be an object"}},
        {"no English items", R"({"korItems": []})", {"missing array", "engItems"}},
        {"no Korean items", R"({"engItems": []})", {"missing array", "korItems"}},
        {"items in an object",
         R"({"engItems": [], "korItems": {"Close": "닫기"}})",
         {"korItems", "must be an array"}},
        {"an item that is a text",
         R"({"engItems": ["Close"], "korItems": []})",
         {"engItems[0]", "key", "value"}},
        {"an item without its value",
         R"({"engItems": [], "korItems": [{"key": "A", "value": "a"}, {"key": "B"}]})",
         {"korItems[1]", "value"}},
        {"a value that is a number",
         R"({"engItems": [], "korItems": [{"key": "Level", "value": 7}]})",
         {"korItems[0]", "value"}},
        {"bytes that are not UTF-8",
         "{\"engItems\": [], \"korItems\": [{\"key\": \"\xff\xfe\", \"value\": \"x\"}]}",
         {"not valid JSON"}},
        {"a number beyond a double", R"({"engItems": [1e400], "korItems": []})", {"not valid JSON"}},
        {"nested deeper than any file",
         std::string(100000, '[') + std::string(100000, ']'),
         {"top level must be an object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The deeply nested case is well-formed JSON, so Parse has to get through 100,000 levels
        // and then object to the list at the top.
        const std::string message = ParseMessage(c.text);
        if (c.words.size() == 0) {
            EXPECT_EQ(message, "");
            continue;
        }
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" check: 0 when the name leads the message, npos otherwise.
        EXPECT_EQ(message.rfind("localizedText.json", 0), 0u) << message;
        EXPECT_TRUE(HasWords(message, c.words));
    }
}

TEST(DamagedLocalizedText, TheShippedFileCutShortIsNotJson) {
    const std::string whole = Shipped("localizedText.json");
    // The uncut text has to parse first, or the failures below would prove nothing about the cuts.
    ASSERT_EQ(ParseMessage(whole), "");
    // The cuts run from 0/8, which is an empty text, to 7/8. 8/8 would be the whole file, which
    // parses.
    for (std::size_t eighth = 0; eighth < 8; ++eighth)
        EXPECT_TRUE(HasWords(ParseMessage(CutAt(whole, eighth)), {"localizedText.json", "not valid JSON"}))
            << eighth << "/8";
}

TEST(DamagedLocalizedText, FiftyMegabytesOfItemsParse) {
    const std::string item = R"({"key": "Close", "value": "닫기"},)";
    std::string text = R"({"engItems": [], "korItems": [)";
    // The item takes 36 bytes in UTF-8, so this rounds down to 1388888 items, just under 50 MB.
    // The 64 spare bytes below cover the 30 bytes of the opening and the closing brace.
    const std::size_t count = 50'000'000 / item.size();
    text.reserve(count * item.size() + 64);
    for (std::size_t i = 0; i < count; ++i) text += item;
    // Each item ends in a comma and JSON allows none after the last one, so the final comma is
    // overwritten with the closing bracket.
    text.back() = ']';
    text += "}";
    LocalizationData d = LocalizationManager::Parse(text);
    // All items share one key, so the count also shows that Parse keeps duplicates instead of
    // merging them.
    EXPECT_EQ(d.korItems.size(), count);
}

// ---- the content loaders ----

struct ContentFile {
    const char* name;
    // Runs the loader for its exceptions alone; what it loaded is dropped.
    std::function<void(const std::string& path)> load;
};

// Loaded on first use and then shared. A failure to load therefore surfaces inside the test that
// asked for it, not before main starts.
const ItemCatalogue& Items() {
    static const ItemCatalogue items = LoadItems(std::string(BAKEWORKS_SOURCE_DIR) + "/content/items.json");
    return items;
}
// Built from Items(), which the call loads first if no test has needed it yet.
const Catalogue& Kinds() {
    static const Catalogue kinds =
        LoadCatalogue(std::string(BAKEWORKS_SOURCE_DIR) + "/content/catalogue.json", Items());
    return kinds;
}

// The order matters: two tests below take the catalogue as element 1. A loader that depends on
// other content gets the shipped, good version of it, so a failure can come only from the file at
// the given path.
const std::vector<ContentFile>& ContentFiles() {
    static const std::vector<ContentFile> files{
        {"items.json", [](const std::string& p) { LoadItems(p); }},
        {"catalogue.json", [](const std::string& p) { LoadCatalogue(p, Items()); }},
        {"inventory.json", [](const std::string& p) { LoadInventoryDefaults(p, Kinds(), Items()); }},
        {"localizedText.json", [](const std::string& p) { LoadLocalizedText(p); }},
        {"shops.json", [](const std::string& p) { LoadShops(p, Kinds()); }},
    };
    return files;
}

// The ContentError message, "" when the file loaded. Any other exception fails the test.
std::string LoadMessage(const ContentFile& f, const std::string& path) {
    try {
        f.load(path);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(DamagedContentFiles, AShippedFileCutShortIsNamedAsSuch) {
    for (const ContentFile& f : ContentFiles()) {
        TestFolder dir;
        const std::string path = (dir / f.name).string();
        const std::string whole = Shipped(f.name);
        for (std::size_t eighth = 0; eighth < 8; ++eighth) {
            SCOPED_TRACE(std::string(f.name) + " cut at " + std::to_string(eighth) + "/8");
            WriteText(path, CutAt(whole, eighth));
            const std::string message = LoadMessage(f, path);
            // The content loaders put the whole path in front, unlike LocalizationManager::Parse,
            // which sees only text and names the bare file.
            EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
            // Which reason applies depends on where the cut falls, so one of the three is enough.
            // The cut at 0/8 leaves an empty file.
            EXPECT_TRUE(message.find("the file is empty") != std::string::npos ||
                        message.find("truncated") != std::string::npos ||
                        message.find("not valid JSON") != std::string::npos)
                << message;
        }
    }
}

TEST(DamagedContentFiles, ANumberBeyondADoubleIsNotJson) {
    for (const ContentFile& f : ContentFiles()) {
        // nlohmann::json reports a number overflow as its out_of_range exception, not as
        // parse_error, so a loader has to turn both into a ContentError. One text is an object and
        // the other a list, and in both the number must be reported before the layout is judged.
        for (const char* text : {R"({"maxSpace": 1e400})", "[-2e99999]"}) {
            SCOPED_TRACE(std::string(f.name) + ": " + text);
            TestFolder dir;
            const std::string path = (dir / f.name).string();
            WriteText(path, text);
            EXPECT_TRUE(HasWords(LoadMessage(f, path), {path, "not valid JSON", "number overflow"}));
        }
    }
}

TEST(DamagedContentFiles, NumbersOutOfRangeNameTheField) {
    // The value is kept as json so that dump writes it in its own kind. 18446744073709551615 is
    // the largest unsigned 64-bit number and would become -1 if it were cast to a signed one.
    // Negative zero is not less than 0, so a plain test for negative speeds would let it through.
    struct Case {
        const char* field;
        json value;
        std::initializer_list<std::string> words;
    } cases[] = {
        {"grade", json(18446744073709551615ull), {"\"grade\"", "18446744073709551615", "out of range"}},
        {"grade", json(std::numeric_limits<std::int64_t>::min()), {"\"grade\"", "out of range"}},
        {"grade", json(1.5), {"\"grade\"", "whole number"}},
        {"speed", json(1e300), {"\"speed\"", "out of range"}},
        {"speed", json(-0.0), {"\"speed\"", "out of range"}},
    };
    const ContentFile& catalogue = ContentFiles()[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        // Parsed afresh for each case, so that one case's bad value does not stay in the document
        // for the next.
        json document = json::parse(Shipped("catalogue.json"));
        // If no entry carried this name the document would stay good, the load would give no
        // message, and the checks below would fail.
        for (json& entry : document["gachaObjs"])
            if (entry["name"] == "1_Rail") entry[c.field] = c.value;
        TestFolder dir;
        const std::string path = (dir / "catalogue.json").string();
        WriteText(path, document.dump(2));
        EXPECT_TRUE(HasWords(LoadMessage(catalogue, path), c.words));
        // The field alone would not say which of the entries to look at, so the message must also
        // quote the entry's name.
        EXPECT_TRUE(HasWords(LoadMessage(catalogue, path), {"\"1_Rail\""}));
    }
}

TEST(DamagedContentFiles, AHugeTextWhereANumberBelongsIsNamed) {
    json document = json::parse(Shipped("catalogue.json"));
    // Digits in quotes are still a text: the loader has to refuse them by kind and not try to
    // convert them.
    for (json& entry : document["gachaObjs"])
        if (entry["name"] == "2_Rail") entry["grade"] = std::string(50'000'000, '2');
    TestFolder dir;
    const std::string path = (dir / "catalogue.json").string();
    WriteText(path, document.dump());
    const std::string message = LoadMessage(ContentFiles()[1], path);
    EXPECT_TRUE(HasWords(message, {path, "\"2_Rail\"", "\"grade\"", "whole number"}));
}

}  // namespace
