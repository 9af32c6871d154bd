#pragma once
// The colours of the states the game tells by colour, in the game's own palette or the
// colour-safe one (the "Colour-safe palette" setting), and the mark each state also carries, so
// no state is told by colour alone. tools/colours/check_colours.py measures them on the shots.
#include <string>

#include "platform/Render.h"

namespace ui::status {
// A waiting customer's patience: 0 plenty left, 1 hurry, 2 about to leave.
int PatienceBand(float left);
Color PatienceColor(int band);
// Beside the bar: nothing, "!" and "!!".
const char* PatienceMark(int band);

// The stand's "this order can be served" fill (cream when it cannot).
Color ReadyColor();

// A sale's floating dollars; a critical one is larger and ends in "!!".
Color SaleColor(bool critical);
std::string SaleText(const std::string& amount, bool critical);
}  // namespace ui::status
