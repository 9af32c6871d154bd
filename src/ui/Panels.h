#pragma once
// Every panel of the play scene in one list: what the console's `state.panels` reports, what holds
// the camera still, and what the back key closes first.
#include <functional>
#include <string>
#include <vector>

class GameObject;

namespace ui {
struct PanelEntry {
    std::string name;                   // its key in `state.panels`
    std::function<GameObject*()> root;  // the object shown while the panel is up (may be null)
    std::function<void()> close;        // how the back key closes it; empty: the back key waits
    bool holdsCamera = true;            // no camera drag while it is up
};

// Adds (or replaces, by name) a panel. Areas that the HUD does not see add their own.
void AddPanel(PanelEntry entry);
// A panel entry's parts from a manager's field and operation, read through its instance when
// asked (null or nothing while the manager does not exist).
template <class M>
std::function<GameObject*()> PanelField(GameObject* M::*field) {
    return [field]() -> GameObject* { return M::instance ? M::instance->*field : nullptr; };
}
template <class M>
std::function<void()> PanelOp(void (M::*op)()) {
    return [op] {
        if (M::instance) (M::instance->*op)();
    };
}
const std::vector<PanelEntry>& Panels();
const PanelEntry* FindPanel(const std::string& name);
// What Enter does while the panel of that name is on top (its "yes"); empty: nothing.
void SetPanelConfirm(const std::string& name, std::function<void()> confirm);
const std::function<void()>* PanelConfirm(const std::string& name);

// The panel of that name is shown.
bool PanelShown(const std::string& name);
// Keeps `target` hidden while the panel `panel` is shown (made on an object of its own, which
// stays shown): the HUD's side buttons step aside for the stand's drawer.
void HideWhilePanelShown(GameObject* target, const std::string& panel);
// Shows `target` while `when` holds, checked every frame that `owner` is shown.
void ShowWhile(GameObject* owner, GameObject* target, std::function<bool()> when);

// Shown and not on its way out (a closing card still shows for its short motion).
bool PanelUp(GameObject* root);
// A panel that holds the camera is up.
bool AnyPanelHoldingCamera();
// Any panel the back key would close, or one that holds the camera, is up (a cover such as the
// loading one does not count): what a notice that goes by itself must not sit over.
bool AnyPanelUp();
// Camera dragging: off whenever asked, on only once no panel holds the camera.
void SetDragging(bool allowed);
// Settles a request to turn dragging on that came while its panel was still up (each frame).
void RecheckDragging();

// A mode the board is in (build mode, turn-rails mode): the back key leaves it before it closes
// any panel.
struct ModeEntry {
    std::string name;
    std::function<bool()> active;
    std::function<void()> leave;
};
// Adds (or replaces, by name) a mode.
void AddMode(ModeEntry entry);
// The first mode that is on, or null.
const ModeEntry* ActiveMode();

// The order the player opened them in, kept by the HUD every frame; the last is on top.
class PanelStack {
  public:
    // Adds panels that came up, drops those that went. Panels that neither hold the camera nor
    // close by the back key (the loading cover) are left out.
    void Track();
    const PanelEntry* Top() const;  // the top panel still up, or null
    std::vector<std::string> Names() const;

  private:
    std::vector<std::string> open_;
};
}  // namespace ui

// The play scene's panels, with the state section that reports them (ui/HudPanels.cpp).
void RegisterHudPanels();
// The inventory's, the building's, the gacha's and the stores' panels (shops/ShopsState.cpp), added
// when the shops' part of the scene is built.
void RegisterShopPanels();
