/*
 * Turns what a machine's behaviour row reports as lacking into Korean and English phrases. ShortOf
 * fetches the list; WaitingText words all of it and ShortWord a single entry, both naming inputs
 * through WordsOf and handing the two wordings to Tr. Nothing is kept between calls, so the counts
 * are as old as the list passed in.
 */
#include "machines/Shortage.h"

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "platform/GameObject.h"
#include "ui/Localization.h"

ShortageWords WordsOf(const std::string& item) {
    if (item == "Egg") return {"eggs", "달걀", true};
    if (item == "Flour") return {"flour", "밀가루", true};
    if (item == "Milk") return {"milk", "우유", true};
    // An id the item table lacks serves as its own name in both languages.
    const ItemEntry* e = content::Items().Find(item);
    return {e ? e->engName : item, e ? e->korName : item, false};
}

std::string KoreanCount(const ShortageWords& w, int n) {
    return std::to_string(n) + (w.units ? "단위" : "개");
}

std::vector<Shortage> ShortOf(GameObject* machine) {
    auto* ms = machine ? machine->GetComponent<MachineStatus>() : nullptr;
    const BehaviourRow* row = ms ? BehaviourOfKind(ms->objName) : nullptr;
    return row && row->lacking ? row->lacking(machine, *ms) : std::vector<Shortage>{};
}

std::string KoreanParticle(const std::string& word, const char* afterConsonant, const char* afterVowel) {
    // The last Hangul syllable (three bytes in UTF-8) decides; anything else reads as a vowel.
    if (word.size() >= 3) {
        const auto* p = reinterpret_cast<const unsigned char*>(word.data() + word.size() - 3);
        if ((p[0] & 0xF0) == 0xE0) {
            const unsigned code = ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            // Syllables come in runs of 28, the first of each run having no final consonant. 달걀
            // ends in U+AC40: 64 % 28 = 8, so 을 follows. 우유 ends in U+C720: 6944 % 28 = 0, so 를.
            if (code >= 0xAC00 && code <= 0xD7A3) return (code - 0xAC00) % 28 ? afterConsonant : afterVowel;
        }
    }
    return afterVowel;
}

std::string WaitingText(const std::vector<Shortage>& shortages) {
    if (shortages.empty()) return "";
    if (shortages.size() == 1) {
        const Shortage& s = shortages[0];
        const ShortageWords w = WordsOf(s.item);
        // Korean names the need first and English the stock first, so the two sentences take the
        // counts in opposite order.
        return Tr(w.kr + KoreanParticle(w.kr, "을", "를") + " 기다립니다: " + KoreanCount(w, s.need) +
                      " 중 " + KoreanCount(w, s.have),
                  "Waiting for " + w.en + ": " + std::to_string(s.have) + " of " + std::to_string(s.need));
    }
    std::string kr = "재료를 기다립니다: ", en = "Waiting for ";
    for (size_t i = 0; i < shortages.size(); ++i) {
        const Shortage& s = shortages[i];
        const ShortageWords w = WordsOf(s.item);
        const char* sep = i ? ", " : "";
        kr += sep + w.kr + " " + KoreanCount(w, s.need) + " 중 " + KoreanCount(w, s.have);
        en += sep + w.en + ": " + std::to_string(s.have) + " of " + std::to_string(s.need);
    }
    return Tr(kr, en);
}

std::string ShortWord(const Shortage& s) {
    const ShortageWords w = WordsOf(s.item);
    return Tr(w.kr + " 부족", "needs " + w.en);
}
