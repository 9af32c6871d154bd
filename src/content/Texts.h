#pragma once
// The panel texts ("content/localizedText.json"). Plain data: no engine types.
#include <string>
#include <unordered_map>

// The key is the label's English text; `en` is the English item's value, `kr` the Korean.
struct LocalizedPair {
    std::string kr;
    std::string en;
};
using LocalizedText = std::unordered_map<std::string, LocalizedPair>;

// Reads "localizedText.json". Every key must be given once in each language.
LocalizedText LoadLocalizedText(const std::string& path);
