/*
 * Turns key chords into the names shown to players and back again, using one table that pairs
 * scancodes with names. Name searches the table by code and Parse by folded name, so what Name
 * writes for a key of the table, Parse reads back as the same chord. The table is built on first
 * use and stays unchanged afterwards.
 */
#include "platform/Keys.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace keys {
namespace {
struct Entry {
    int code;
    const char* name;
};

// Everything a player may reasonably bind; the rest of the keyboard is left out on purpose (media
// and system keys a desktop takes for itself).
std::vector<Entry> Table() {
    // The order matters: index i becomes scancode 4 + i, so "C" at index 2 gets 6, the same as
    // keys::Letter('C').
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Zero comes last because the codes follow the digit row: "1" is 30 and "0" is 39, which
    // keys::Digit special-cases too.
    static const char* const kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static const char* const kF[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                     "F7", "F8", "F9", "F10", "F11", "F12"};
    std::vector<Entry> t;
    for (int i = 0; i < 26; ++i) t.push_back({4 + i, kLetters[i]});
    for (int i = 0; i < 10; ++i) t.push_back({30 + i, kDigits[i]});
    for (int i = 0; i < 12; ++i) t.push_back({58 + i, kF[i]});
    const Entry rest[] = {{kEnter, "Enter"},
                          {kEscape, "Escape"},
                          {kBackspace, "Backspace"},
                          {43, "Tab"},
                          {44, "Space"},
                          {45, "-"},
                          {46, "="},
                          {47, "["},
                          {48, "]"},
                          {49, "\\"},
                          {51, ";"},
                          {52, "'"},
                          {kGrave, "`"},
                          {54, ","},
                          {55, "."},
                          {kSlash, "?"},
                          {73, "Insert"},
                          {74, "Home"},
                          {kPageUp, "Page Up"},
                          {76, "Delete"},
                          {77, "End"},
                          {kPageDown, "Page Down"},
                          {79, "Right"},
                          {80, "Left"},
                          {kDown, "Down"},
                          {kUp, "Up"},
                          {kKeypadEnter, "Num Enter"}};
    t.insert(t.end(), std::begin(rest), std::end(rest));
    return t;
}

// Built at the first call and kept for the rest of the run, so lookups don't rebuild the vector.
const std::vector<Entry>& Keys() {
    static const std::vector<Entry> t = Table();
    return t;
}

// Lower case without spaces: "Page Up" and "pageup" are one name.
std::string Folded(std::string_view s) {
    std::string out;
    // The cast keeps bytes above 127 from reaching tolower as negative values, which would be
    // undefined behaviour.
    for (char c : s)
        if (c != ' ') out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string Name(const KeyChord& k) {
    if (k.empty()) return "";
    std::string base;
    for (const Entry& e : Keys())
        if (e.code == k.code) base = e.name;
    // A code outside the table still gets a visible name, such as "#100", but Parse does not
    // accept that form.
    if (base.empty()) base = "#" + std::to_string(k.code);
    return std::string(k.ctrl ? "Ctrl+" : "") + (k.alt ? "Alt+" : "") + base;
}

std::optional<KeyChord> Parse(std::string_view text) {
    KeyChord k;
    std::string rest = Folded(text);
    // "+" alone (or at the end) is no modifier: it is the key "=" shifted, which is named "=".
    for (;;) {
        // The size test leaves a bare "ctrl+" whole, so it matches no name and fails. Modifiers
        // may come in either order: "alt+ctrl+z" loses "alt+", then "ctrl+", and "z" gives code
        // 29.
        if (rest.rfind("ctrl+", 0) == 0 && rest.size() > 5) {
            k.ctrl = true;
            rest.erase(0, 5);
        } else if (rest.rfind("alt+", 0) == 0 && rest.size() > 4) {
            k.alt = true;
            rest.erase(0, 4);
        } else {
            break;
        }
    }
    // The text is already folded here, so these aliases also cover "Return" and "ESC".
    if (rest == "/") rest = "?";
    if (rest == "return") rest = "enter";
    if (rest == "esc") rest = "escape";
    for (const Entry& e : Keys())
        if (Folded(e.name) == rest) {
            k.code = e.code;
            return k;
        }
    return std::nullopt;
}
}  // namespace keys
