#pragma once
// The HUD's "Undo" button: shown while the last action can be taken back (board/Undo.h), with the
// seconds left; Ctrl+Z does the same.
class GameObject;

namespace ui {
void BuildUndoButton(GameObject* hud);
}
