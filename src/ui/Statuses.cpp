#include "ui/Statuses.h"

#include "ui/Widgets.h"

namespace ui::status {
namespace {
// The safe palette keeps apart under deuteranopia, protanopia and tritanopia alike by lightness
// as much as by hue: blue, amber and near-black (docs/accessibility.md has the figures).
const Color kSafePlenty = Color::Hex(0x1f5fa8);
const Color kSafeHurry = Color::Hex(0xf0b030);
const Color kSafeLeaving = Color::Hex(0x2a1a10);
const Color kSafeCritical = Color::Hex(0xffffff);
}  // namespace

int PatienceBand(float left) {
    return left > 0.5f ? 0 : left > 0.25f ? 1 : 2;
}

Color PatienceColor(int band) {
    if (ColourSafe()) return band == 0 ? kSafePlenty : band == 1 ? kSafeHurry : kSafeLeaving;
    return band == 0 ? palette::kGreen : band == 1 ? palette::kGold : palette::kRed;
}

const char* PatienceMark(int band) {
    return band == 0 ? "" : band == 1 ? "!" : "!!";
}

Color ReadyColor() {
    return ColourSafe() ? kSafePlenty : Color::Hex(0x2f8a3a);
}

Color SaleColor(bool critical) {
    if (!critical) return Color::Hex(0xf5c84c);
    return ColourSafe() ? kSafeCritical : Color::Hex(0xff5a1f);
}

std::string SaleText(const std::string& amount, bool critical) {
    return "+$ " + amount + (critical ? " !!" : "");
}
}  // namespace ui::status
