#pragma once
// The one way an amount (dollars, gold, experience, prices, earnings) is written on screen, in
// the form the player chose. Save files and the console keep their own plain numbers.
//
//   Grouped     "1,234,567"   (the game's own form, the default)
//   Short       "1.23M", "45.6K", "7.89B"; Korean in four-digit groups: "123만", "1.2억",
//               "3조 4,500억"
//   Scientific  "1.23e6"
//
// Every form cuts toward zero, never up: 1,999 is "1.99K", never "2K", so a player is never shown
// more than they have. Below 1,000 (10,000 in Korean short form) every form writes the whole
// number. Three significant digits in the short and scientific forms. NaN and infinity are "—";
// amounts of 10^21 and more are scientific in every form (the grouped digits would not fit).
#include <string>

namespace ui {
enum class NumberForm { Grouped = 0, Short = 1, Scientific = 2 };
constexpr int kNumberForms = 3;

std::string FormatAmount(double v, NumberForm form, bool korean);

// The player's form (set by the game's settings) and language.
NumberForm CurrentNumberForm();
void SetNumberForm(NumberForm form);
std::string Amount(double v);
}  // namespace ui
