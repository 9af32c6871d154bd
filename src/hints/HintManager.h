#pragma once
// First-time hints: the first time the player meets a part of the game that asks something of them
// (a kneader's or an oven's recipe choice, a machine worn out on the board, a sales stand installed,
// a bonus to be had), a short card says what to do. Each is told once: from the moment it shows it
// is marked in the key-value store ("HintSeen.<id>" = 1), so a restart never brings it back. A tap
// on the card or its "Got it" closes it (so does the back key: it is one of the panels).
//
// Where it shows: a hint about a panel (the recipe choices) comes with that panel, over the top of
// the screen where the slot's machine card repeats what the board shows, and goes with it. The
// others wait until no panel is up and sit over the sky, above the storeys' first row of cells;
// a panel opened over one closes it, and it comes back once the panels are closed, until the
// player has closed it once. Nothing shows with "Reduced hints" on, in a run that leaves hints out,
// or before the tutorial has been seen (the tutorial is its own scene and never builds this).
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

class HintManager : public Component {
  public:
    BW_INSTANCE(HintManager);

    struct Hint {
        std::string id;  // its key: "HintSeen." + id
        std::string kr, en;
        // The panel it explains, shown with it; empty: one that waits for no panel to be up.
        std::string panel;
        std::function<bool()> due;  // the moment has come (asked every frame until it has shown)
    };
    // Every hint, in the order they are looked at: the first due one shows.
    static const std::vector<Hint>& Hints();
    static bool Seen(const std::string& id);
    // Marks every hint told (a seeded save for the screenshot walks is a seasoned player's).
    static void MarkAllSeen();

    GameObject* card = nullptr;  // the panel's root
    GameObject* box = nullptr;   // the card itself, moved to the hint's place
    Label* text = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    // The card's tap, its "Got it" and the back key: the hint shown goes, told.
    void Dismiss();
    // Every hint untold again (the console's, for trying them out).
    void Forget();
    // The hint on screen, or null.
    const Hint* shown() const { return shown_; }

    // The card's place: over the slot's machine card for a panel's hint, over the sky for the others.
    static constexpr float kPanelHintY = 345, kBoardHintY = 250;

  private:
    void Show(const Hint& h);
    void Hide();
    const Hint* shown_ = nullptr;
    // Hints a panel covered before the player closed them: shown again once the panels are closed.
    std::vector<std::string> again_;
};
