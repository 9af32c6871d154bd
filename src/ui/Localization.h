#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"

struct LocalizationItem {
    std::string key, value;
    LocalizationItem() = default;
    LocalizationItem(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
};
struct LocalizationData {
    std::vector<LocalizationItem> engItems, korItems;
};

// Language and the table of Korean texts keyed by their English text. Lives across scenes.
class LocalizationManager : public Component {
  public:
    BW_INSTANCE(LocalizationManager);
    std::unordered_map<std::string, std::string> localizedText;
    std::string krFont, enFont;  // font files of Korean and English labels
    std::string language = "en";
    std::string missingTextString = "Localized text not found";
    // What went wrong reading the packaged table, for the info message ("" when fine).
    std::string loadProblem;

    // Set before the manager is created: "--lang", else the system locale decides.
    static inline std::string requestedLanguage;

    void Awake() override;
    void OnDestroy() override;
    void Localizing();
    void LoadLocalizedTextOnAndroid();
    void LoadLocalizedTextFromFile(const std::string& fileName);
    std::string GetLocalizedValue(const std::string& key) const;
    std::string GetLocalizedKey(const std::string& key) const { return key; }
    bool isKorean() const { return language == "kr"; }
    // Changes the language while the game runs ("kr" or "en"; anything else is English): the
    // fonts follow, every keyed and two-language label takes its new text at once, shown or not,
    // and each LanguageListener hears of it. Texts a panel sets when it opens follow at its next
    // opening.
    void SetLanguage(const std::string& lang);

    // Parses "localizedText.json"; throws std::runtime_error with a specific message.
    static LocalizationData Parse(const std::string& text);
    // "ko*" locales give "kr", anything else "en".
    static std::string SystemLanguage();
};

// A keyed label: the key is the English text; Korean shows the table's value.
class LocallzedText : public Component {
  public:
    std::string key;
    void Start() override { Refresh(); }
    void OnEnable() override {
        if (started()) Refresh();
    }
    void Refresh();
};

// A label whose text is no key of the table (a name from the content), kept in both languages.
class BilingualText : public Component {
  public:
    std::string kr, en;
    void Start() override { Refresh(); }
    void OnEnable() override {
        if (started()) Refresh();
    }
    void Refresh();
};

// Hears of a language change on an object of the scene (texts built once from the content).
class LanguageListener : public Component {
  public:
    std::function<void()> onChange;
};

// The language test used by every message: Korean text when the language is "kr".
const std::string& Tr(const std::string& korean, const std::string& english);
bool IsKorean();
// The running game's language ("kr", "en"); empty before the manager exists.
std::string RunningLanguage();
// Changes it as LocalizationManager.SetLanguage does; nothing before the manager exists.
void SwitchLanguage(const std::string& lang);
