#pragma once
// Keys by where they sit on the keyboard (the USB usage numbers SDL calls scancodes), not by the
// character they type: a layout that moves letters, or types Hangul, still presses the same key.
// Names are those printed on a US keyboard ("I", "F1", "Page Up"); Shift is not part of a key.
#include <optional>
#include <string>
#include <string_view>

struct KeyChord {
    int code = 0;  // scancode; 0: no key
    bool ctrl = false, alt = false;
    bool empty() const { return code == 0; }
    bool operator==(const KeyChord&) const = default;
};

namespace keys {
// Scancodes the game names directly.
inline constexpr int kEnter = 40, kEscape = 41, kBackspace = 42, kSlash = 56, kGrave = 53, kF1 = 58,
                     kF11 = 68, kPageUp = 75, kPageDown = 78, kDown = 81, kUp = 82, kKeypadEnter = 88;
inline constexpr int Letter(char c) {
    return 4 + (c - 'A');
}
inline constexpr int Digit(int d) {
    return d == 0 ? 39 : 29 + d;
}

// "Ctrl+Z", "Alt+Enter", "F11", "?"; "" for an empty chord. The key in the US keyboard's "/" place
// is named "?" (its shifted character, what the keys card's key is known by).
std::string Name(const KeyChord& k);
// The reverse, forgiving of case and spaces: "ctrl+z", "Page Up", "pageup", "/" or "?". Empty for
// a text that names no key of the table.
std::optional<KeyChord> Parse(std::string_view text);
}  // namespace keys
