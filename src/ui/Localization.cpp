/*
 * Chooses the game's language, loads the Korean texts keyed by their English text, and keeps
 * labels in step with both. Awake leads to Localizing, which settles the language and fonts before
 * reading the table, since the message about a failed load already goes through Tr. LocallzedText
 * and BilingualText write their own labels in Refresh, and SetLanguage calls that on every live
 * object before it tells the listeners. The free functions at the end can be called without a
 * manager, and then behave as English.
 */
#include "ui/Localization.h"

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "platform/Render.h"
#include "ui/InfoMessageManager.h"

void LocalizationManager::Awake() {
    // Loading happens only for the manager that is kept as the persistent instance.
    if (HoldPersistentInstance(this)) Localizing();
}

void LocalizationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string LocalizationManager::SystemLanguage() {
    // The first variable that is set and not empty decides alone, even when a later one disagrees:
    // LC_ALL=en_US with LANG=ko_KR gives "en".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        // rfind with position 0 tests only the start of the string, so "ko_KR.UTF-8" gives "kr".
        if (v && *v) return std::string(v).rfind("ko", 0) == 0 ? "kr" : "en";
    }
    return "en";
}

void LocalizationManager::Localizing() {
    language = !requestedLanguage.empty() ? requestedLanguage : SystemLanguage();
    // Each language has its own body face; labels follow the language through the renderer.
    SetFontLanguage("kr");
    // FontPath answers for the current font language, which is why that is switched before each of
    // the two lookups.
    krFont = FontPath(FontFace::Body, true);
    SetFontLanguage("en");
    enFont = FontPath(FontFace::Body, true);
    // Has to follow both lookups, or the labels would stay on the English face set for the second
    // one.
    SetFontLanguage(language);
    // Doesn't throw for a bad table; it leaves the reason in loadProblem, which is tested next.
    LoadLocalizedTextOnAndroid();
    if (!loadProblem.empty()) {
        // The labels keep their English texts. The player hears that in one sentence; what is
        // wrong with the file is for the log.
        std::cerr << "bakeworks: " << loadProblem << "\n";
        InfoMessageManager::Tell(
            Tr("화면 문구를 읽을 수 없어 영어로 표시합니다.", "The Korean screen texts could not be read."));
    }
}

// Checks the whole shape before anything is used. One bad item rejects the entire table, and the
// message names it by position, such as korItems[3].
LocalizationData LocalizationManager::Parse(const std::string& text) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("localizedText.json is not valid JSON (") + e.what() + ")");
    }
    if (!j.is_object()) throw std::runtime_error("localizedText.json: the top level must be an object");
    LocalizationData d;
    for (const char* name : {"engItems", "korItems"}) {
        // Asked before j[name], because that operator would add a null member for a missing name
        // and the error would then be the wrong one.
        if (!j.contains(name))
            throw std::runtime_error(std::string("localizedText.json: missing array \"") + name + "\"");
        const auto& arr = j[name];
        if (!arr.is_array())
            throw std::runtime_error(std::string("localizedText.json: \"") + name + "\" must be an array");
        // Compared as std::string, since comparing two const char* would compare addresses and not
        // letters.
        auto& out = std::string(name) == "engItems" ? d.engItems : d.korItems;
        for (size_t i = 0; i < arr.size(); ++i) {
            const auto& it = arr[i];
            // The order matters: on a const item, operator[] may only be used for a key known to
            // be there, so the contains tests come first.
            if (!it.is_object() || !it.contains("key") || !it.contains("value") || !it["key"].is_string() ||
                !it["value"].is_string())
                throw std::runtime_error(std::string("localizedText.json: ") + name + "[" +
                                         std::to_string(i) + "] needs text members \"key\" and \"value\"");
            out.emplace_back(it["key"].get<std::string>(), it["value"].get<std::string>());
        }
    }
    return d;
}

// Nothing here depends on the platform, whatever the name says: Localizing calls it on every
// start. After a failure the table is empty and loadProblem is set, so keyed labels keep the text
// they have.
void LocalizationManager::LoadLocalizedTextOnAndroid() {
    localizedText.clear();
    loadProblem.clear();
    auto packaged = Paths::ReadDataFile("content/localizedText.json");
    if (!packaged) {
        loadProblem = "content/localizedText.json is missing";
        return;
    }
    // The table is also copied to the save folder, where the game reads it back.
    std::string copy = Paths::SaveFolder() + "/localizedText.json";
    // Begins as the packaged text and stays so if the copy can't be written or read back, so a
    // full or read-only save folder doesn't cost the player the translations.
    std::string text = *packaged;
    // Replaced only when it differs: replacing a file costs every start its flush to the disk.
    if (FileRead kept = ReadWholeFile(copy); kept.ok() && kept.bytes == text) {
    } else if (AtomicWrite(copy, text, KeepBackup::No).ok) {
        FileRead back = ReadWholeFile(copy);
        if (back.ok()) text = back.bytes;
    }
    try {
        // Parsed completely before the first insert, so an error never leaves half a table. The
        // English list is checked by Parse but not stored, because the keys already are the
        // English texts.
        LocalizationData d = Parse(text);
        for (auto& item : d.korItems)
            localizedText.emplace(item.key, item.value);  // first of a duplicate wins
    } catch (const std::exception& e) {
        loadProblem = e.what();
    }
}

// Replaces the table from another content file without making a copy in the save folder. A missing
// file leaves the table empty and reports nothing.
void LocalizationManager::LoadLocalizedTextFromFile(const std::string& fileName) {
    localizedText.clear();
    auto text = Paths::ReadDataFile("content/" + fileName);
    if (!text) return;
    try {
        // The loop keeps the whole temporary result of Parse alive, since its range is a member of
        // it.
        for (auto& item : Parse(*text).korItems) localizedText.emplace(item.key, item.value);
    } catch (const std::exception& e) {
        loadProblem = e.what();
    }
}

// An unknown key gives the fixed missing text and not the key, so callers who want a fallback have
// to check the table first, as LocallzedText::Refresh does.
std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    auto it = localizedText.find(key);
    return it == localizedText.end() ? missingTextString : it->second;
}

void LocallzedText::Refresh() {
    auto* lm = LocalizationManager::instance;
    auto* label = gameObject->GetComponent<Label>();
    // A key the table lacks leaves the label as it is, in both languages.
    if (!lm || !label || !lm->localizedText.count(key)) return;
    label->text = lm->isKorean() ? lm->GetLocalizedValue(key) : key;
}

void BilingualText::Refresh() {
    if (auto* label = gameObject->GetComponent<Label>()) label->text = IsKorean() ? kr : en;
}

void LocalizationManager::SetLanguage(const std::string& lang) {
    // Anything but "kr" becomes "en", so the language can't end up as a value with no texts.
    language = lang == "kr" ? "kr" : "en";
    SetFontLanguage(language);
    Engine& e = Engine::Get();
    // Gathered during the walk and called after it, since a callback that creates objects could
    // change the list being walked.
    std::vector<LanguageListener*> listeners;
    for (const auto& o : e.Objects()) {
        if (o->destroyed()) continue;
        if (auto* t = o->GetComponent<LocallzedText>()) t->Refresh();
        if (auto* t = o->GetComponent<BilingualText>()) t->Refresh();
        if (auto* l = o->GetComponent<LanguageListener>()) listeners.push_back(l);
    }
    // After the labels: a listener may build or hide objects of its own.
    for (LanguageListener* l : listeners)
        if (l->onChange) l->onChange();
}

bool IsKorean() {
    return LocalizationManager::instance && LocalizationManager::instance->isKorean();
}

std::string RunningLanguage() {
    return LocalizationManager::instance ? LocalizationManager::instance->language : std::string();
}

void SwitchLanguage(const std::string& lang) {
    if (auto* lm = LocalizationManager::instance) lm->SetLanguage(lang);
}

// Returns a reference to one of its arguments. With string literals those are temporaries that die
// at the end of the full expression, so copy the result, as in label->text = Tr(...), and never
// keep it as a reference.
const std::string& Tr(const std::string& korean, const std::string& english) {
    return IsKorean() ? korean : english;
}

BW_REFLECT(LocalizationManager) {
    r.field("language", &LocalizationManager::language);
    r.field("krFont", &LocalizationManager::krFont);
    r.field("enFont", &LocalizationManager::enFont);
    r.field("missingTextString", &LocalizationManager::missingTextString);
    r.op("GetLocalizedValue", &LocalizationManager::GetLocalizedValue);
    r.op("GetLocalizedKey", &LocalizationManager::GetLocalizedKey);
    // Calling this while the game runs re-reads the table and the language but refreshes no label;
    // SetLanguage is the one that does.
    r.op("Localizing", &LocalizationManager::Localizing);
    r.op("LoadLocalizedTextOnAndroid", &LocalizationManager::LoadLocalizedTextOnAndroid);
    r.op("LoadLocalizedTextFromFile", &LocalizationManager::LoadLocalizedTextFromFile);
    r.op("SetLanguage", &LocalizationManager::SetLanguage);
}
