#pragma once
// The words the recipe views share (the choice cards, the level-up card, the recipe book), so a
// recipe reads the same wherever the player meets it.
#include <string>
#include <string_view>

namespace ui {
// An item's name in the language shown; the name itself for anything that is no item.
std::string ItemName(std::string_view item);
// What a locked recipe says of the level that opens it: "Opens at level 25" (in the language shown,
// or in the one asked for).
std::string OpensAtText(int level);
std::string OpensAtText(int level, bool korean);
// A bread's price at the arrival point: "Sells for $5 each".
std::string SellsForText(int value);
}  // namespace ui
