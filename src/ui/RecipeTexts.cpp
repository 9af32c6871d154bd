/*
 * Puts the recipe texts together in the shown language, falling back to the raw name for an
 * unknown item.
 */
#include "ui/RecipeTexts.h"

#include "content/Content.h"
#include "ui/Localization.h"

namespace ui {
std::string ItemName(std::string_view item) {
    const ItemEntry* e = content::Items().Find(item);
    return e ? Tr(e->korName, e->engName) : std::string(item);
}

std::string OpensAtText(int level) {
    return OpensAtText(level, IsKorean());
}

// Takes the language as a parameter, so a caller can prepare both versions at once, as the recipe
// book does for its covers.
std::string OpensAtText(int level, bool korean) {
    const std::string n = std::to_string(level);
    return korean ? n + "레벨에 열립니다" : "Opens at level " + n;
}

std::string SellsForText(int value) {
    const std::string n = std::to_string(value);
    return Tr("개당 " + n + "달러에 팔립니다", "Sells for $" + n + " each");
}
}  // namespace ui
