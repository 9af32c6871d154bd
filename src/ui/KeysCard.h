#pragma once
// The "Keys" card (F1 or ?, and from the settings): every key action with its keys, each of which a
// tap changes (the next key pressed) or turns off, and the standard keys back with one button.
#include <string>

class GameObject;

namespace ui {
// Builds the hidden card under `canvas` (the panel "keysUI").
void BuildKeysCard(GameObject* canvas);
void OpenKeysCard();
void CloseKeysCard();
bool KeysCardShown();

// The HUD's key actions (panels, the view, confirmations, the keys card itself) and what Enter
// does on each confirmation. Areas the HUD does not see add theirs with AddKeyAction.
void RegisterHudKeys();

// Presses the interface button `name` as a tap would: only while it is shown and no panel that
// covers the HUD is up. Returns whether it was pressed.
bool PressHudButton(const std::string& name);
}  // namespace ui
