#pragma once
// The settings panel's contents, registered by whoever owns a setting, so the panel holds any
// number of rows and pages and never outgrows its card.
//
// A row sits on a page ("" is the main page) under a section heading, and a page's rows go from
// the top down by `order`; a heading shows wherever the section changes from the row above. Rows
// that do not fit the card go on to a second sheet of the same page (the "Next" and "Previous"
// buttons at the card's foot). A page added with AddSettingsPage shows as a button row on the
// page it sits on; its own title replaces "Settings" and a back button returns to that page (as
// does the back key). Names are unique: a row or page registered again under the same name
// replaces the old one, so a scene built twice adds nothing twice and a later owner may take
// over a row (say, a language choice in place of the language note).
//
//     ui::AddSettingsSwitch({"BatterySaverBtn", "", "Game", 210}, "Battery saver",
//                           "30 frames a second, less power", isOn, toggle);
//     ui::AddSettingsPage({"DisplayPageBtn", "", "Display", 300}, "Display", "Numbers, size, colours");
//     ui::AddSettingsChoice({"NumberFormBtn", "DisplayPageBtn", "Numbers", 210}, "Number form", 3,
//                           example, current, choose);
//
// Order bands on the main page: 100 sound, 200 game, 300 pages of display and the building's
// looks, 400 language, 500 and on the pages of other areas (saves, keys). Sizes are layout units
// at 100 %: the panel lays its rows out again at the interface scale.
#include <functional>
#include <string>
#include <vector>

class GameObject;

namespace ui {
struct SettingsPlace {
    std::string name;     // the row's object name (the tap target of its button, if it has one)
    std::string page;     // "" for the main page, else the name of a page
    std::string section;  // the English key of its heading; "" for none
    int order = 0;
};

struct SettingsRow {
    SettingsPlace at;
    float height = 112;
    // Builds the row's content under `row`, a node at the row's centre, `width` across. Called
    // again whenever the panel is laid out anew (a new row, another scale), so it keeps no
    // pointers beyond the row's own objects.
    std::function<void(GameObject* row, float width)> build;
};

void AddSettingsRow(SettingsRow row);
// A whole-row button with a label, a caption and a switch showing `value`.
void AddSettingsSwitch(SettingsPlace at, const std::string& key, const std::string& captionKey,
                       std::function<bool()> value, std::function<void()> toggle);
// A label over a row of `count` choices, the current one filled. `text(i)` is choice i's text as
// shown (asked each frame the row shows, so it follows the language); the buttons are named
// `at.name` + index.
void AddSettingsChoice(SettingsPlace at, const std::string& key, int count,
                       std::function<std::string(int)> text, std::function<int()> current,
                       std::function<void(int)> choose);
// A plain button across the row.
void AddSettingsButton(SettingsPlace at, const std::string& key, std::function<void()> onClick);
// A page of its own: `at.name` names the page and its button on `at.page`.
void AddSettingsPage(SettingsPlace at, const std::string& titleKey, const std::string& captionKey);
// Takes every row and page away (a test's fresh start).
void ClearSettings();

// The page shown ("" the main page) and its sheet (0 the first).
const std::string& SettingsPage();
int SettingsSheet();
void OpenSettingsPage(const std::string& name);
// Every page's name, the main page ("") first.
std::vector<std::string> SettingsPages();
// A sub-page goes back to its page and true; false on the main page.
bool SettingsBack();

// The settings panel: a hidden panel named "SettingUI" under `canvas`, laid out now and again
// whenever its rows or the interface scale change. `close` closes it.
GameObject* BuildSettingsPanel(GameObject* canvas, std::function<void()> close);

// The sheets of a page as its rows' indices, for a card `available` units tall: the panel's own
// layout, exposed for its tests. Each sheet holds at least one row.
struct SettingsSheetPlan {
    std::vector<std::vector<int>> sheets;  // indices into the page's rows, in order
};
SettingsSheetPlan PlanSettingsSheets(const std::vector<float>& rowHeights,
                                     const std::vector<std::string>& sections, float available);
}  // namespace ui
