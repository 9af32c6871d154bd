/*
 * Merges the English and Korean lists of one file into a single table by key, and throws unless
 * both lists hold the same keys. The English list creates the table's entries; the Korean list
 * only fills them in.
 */
#include "content/Texts.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "content/Reader.h"

using nlohmann::json;

LocalizedText LoadLocalizedText(const std::string& path) {
    const json document = ReadContentFile(path);
    const ContentEntry top(path, "", document);
    LocalizedText text;
    // Read both lists fully first, so a missing translation is reported by its key.
    std::vector<std::pair<std::string, std::string>> lists[2];
    const char* names[2] = {"engItems", "korItems"};
    for (int i = 0; i < 2; ++i) {
        for (const ContentEntry& entry : ContentEntries(top, names[i], "key", names[i])) {
            std::string key = entry.NonEmptyText("key");
            std::string value = entry.NonEmptyText("value");
            for (const auto& seen : lists[i]) {
                if (seen.first == key) entry.Fail("key " + Quote(key) + " is listed twice");
            }
            lists[i].emplace_back(std::move(key), std::move(value));
        }
    }
    for (auto& [key, value] : lists[0]) text[key].en = value;
    for (auto& [key, value] : lists[1]) {
        // Uses find rather than [], which would add an entry without English text instead of
        // exposing the unmatched key.
        auto it = text.find(key);
        if (it == text.end()) top.Fail("key " + Quote(key) + " has no English text in \"engItems\"");
        it->second.kr = value;
    }
    for (const auto& [key, value] : lists[0]) {
        // NonEmptyText has refused blank values, so an empty `kr` can only mean that the key was
        // not in the Korean list.
        if (text[key].kr.empty()) top.Fail("key " + Quote(key) + " has no Korean text in \"korItems\"");
    }
    return text;
}
