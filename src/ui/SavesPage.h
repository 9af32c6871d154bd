#pragma once
// The Saves card (from the settings): the save in play, every backup of the ring, the ".bak" set
// and the copies set aside, each with when it was saved, its level, money, floors, machines and
// play time; a restore (after a yes), export to a file and import from one (save/SaveBook.h).
class GameObject;

namespace ui {
// Builds the hidden card under `canvas` (the panels "savesUI" and "savesConfirmUI").
void BuildSavesPage(GameObject* canvas);
void OpenSavesPage();
void CloseSavesPage();
}  // namespace ui
