/*
 * Reads JSON files and wraps their objects in ContentEntry views, whose typed getters either
 * return a checked value or throw ContentError. A loader calls ReadContentFile, wraps the root
 * object in a ContentEntry and reaches nested data through Object() and ContentEntries(). The
 * views hold pointers into the parsed document, so it must outlive them and stay unmodified.
 * Complaints about an entry go through Fail, which puts the file and the entry's label in front.
 * Picture checks can share one cache of folder listings through ContentOptions.
 */
#include "content/Reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

using nlohmann::json;

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

namespace {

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
        default:
            return value.dump();
    }
}

}  // namespace

json ReadContentFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is also reported
    // as not found instead of escaping as a filesystem_error.
    if (!std::filesystem::exists(path, ec)) throw ContentError(path + ": file not found");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot open the file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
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
        const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
        const std::size_t column =
            lineStart == std::string::npos || offset == 0 ? offset + 1 : offset - lineStart;
        std::string reason = e.what();
        // The library's message starts with its own tag and position; only the text after them is
        // kept, since line and column are already given. A message without "column" is kept whole.
        if (auto colon = reason.find(": ", reason.find("column")); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
        throw ContentError(path + ": not valid JSON at line " + std::to_string(line) + ", column " +
                           std::to_string(column) + " (" + reason + ")");
    } catch (const json::out_of_range& e) {
        // A number beyond a double, such as 1e400, is thrown as a range error, not a parse error.
        std::string reason = e.what();
        if (auto end = reason.find("] "); end != std::string::npos) reason = reason.substr(end + 2);
        throw ContentError(path + ": not valid JSON (" + reason + ")");
    }
}

ContentEntry::ContentEntry(std::string file, std::string label, const json& value, std::string fieldPrefix)
    : file_(std::move(file)), label_(std::move(label)), value_(&value), prefix_(std::move(fieldPrefix)) {
    if (!value.is_object()) {
        if (prefix_.empty()) Fail("expected a JSON object, got " + Describe(value));
        // A nested object: blame the field that should have held it.
        std::string field = prefix_.substr(0, prefix_.size() - 1);
        // `field` already holds the whole path, and FailField would put prefix_ in front again:
        // "secretShop." would give "secretShop.secretShop".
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
    Fail("field " + Quote(prefix_ + std::string(field)) + ": " + problem);
}

// Also true for a key whose value is null; the typed getters then reject the null.
bool ContentEntry::Has(std::string_view field) const {
    return value_->contains(field);
}

const json& ContentEntry::Field(std::string_view field) const {
    auto it = value_->find(field);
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
    // A value written as 3.0 is stored as a float and fails here, although it has no fraction.
    if (!value.is_number_integer()) FailField(field, "expected a whole number, got " + Describe(value));
    // Compare wide so that huge values are reported, not wrapped.
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    // 18446744073709551615 is stored unsigned; read as a signed 64-bit value it would become -1
    // and could pass a range that includes -1. Non-negative values are therefore read as unsigned.
    const long double wide = negative ? static_cast<long double>(value.get<std::int64_t>())
                                      : static_cast<long double>(value.get<std::uint64_t>());
    if (wide < min || wide > max) {
        FailField(field, value.dump() + " is out of range (" + std::to_string(min) + " to " +
                             std::to_string(max) + ")");
    }
    return static_cast<int>(value.get<std::int64_t>());
}

// Both bounds are inclusive, so a caller can demand one exact value by passing it twice, as
// LoadStand does for "from".
float ContentEntry::Number(std::string_view field, float min, float max) const {
    const json& value = Field(field);
    if (!value.is_number()) FailField(field, "expected a number, got " + Describe(value));
    const double number = value.get<double>();
    // NaN compares false with both bounds, so only the isfinite test catches it.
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
    return ContentEntry(file_, label_, Field(field), prefix_ + std::string(field) + ".");
}

std::vector<float> ContentEntry::Numbers(std::string_view field, std::size_t count, float min,
                                         float max) const {
    const json& list = Array(field);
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

// Remembers, by folder, the names of the regular files in it. A folder is read from disk when one
// of its files is first asked for and not again, so the same object does not notice files added
// later.
struct PictureFolders {
    std::map<std::filesystem::path, std::set<std::filesystem::path>> files;  // by folder: its files' names

    bool Has(const std::filesystem::path& file) {
        // `listed` is true only when the folder is new to the map. A folder that does not exist
        // gets an entry too: an empty set, which answers false for its files without another disk
        // access.
        auto [it, listed] = files.try_emplace(file.parent_path());
        if (listed) {
            std::error_code ec;
            for (auto e = std::filesystem::directory_iterator(it->first, ec);
                 !ec && e != std::filesystem::directory_iterator(); e.increment(ec)) {
                // A separate error code keeps one entry whose type cannot be read from ending the
                // loop, which stops on `ec`.
                std::error_code typeError;
                if (e->is_regular_file(typeError)) it->second.insert(e->path().filename());
            }
        }
        // File names are compared exactly, case included, so "Oven.png" does not match "oven.png"
        // even where the file system treats them as the same.
        return it->second.count(file.filename()) > 0;
    }
};

std::shared_ptr<PictureFolders> NewPictureFolders() {
    return std::make_shared<PictureFolders>();
}

void ContentEntry::CheckSprite(std::string_view field, const std::string& sprite,
                               const ContentOptions& options) const {
    if (options.assetsRoot.empty()) return;
    const auto path = std::filesystem::path(options.assetsRoot) / sprite;
    if (!(options.folders ? options.folders : NewPictureFolders())->Has(path)) {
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
        // The fallback label, counted from 1. It is ready before the ContentEntry constructor
        // checks the value, so a third element that is plain text is reported as "entry #3".
        std::string label = lead + "#" + std::to_string(i + 1);
        if (value.is_object()) {
            auto name = value.find(nameField);
            if (name != value.end() && name->is_string() && !name->get<std::string>().empty()) {
                label = lead + Quote(name->get<std::string>());
            } else if (name != value.end() && name->is_number_integer()) {
                // With the name field "from" and the value 11 the label reads "entry from 11";
                // 11.0 is a float and keeps its position instead.
                label = lead + std::string(nameField) + " " + name->dump();
            }
        }
        // The prefix of `top` is not passed on, so a caller with a nested list gives the path in
        // listName, as LoadShops does with "dollarStore.offers".
        entries.emplace_back(top.file(), label, value);
    }
    return entries;
}
