#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

// Notices: what the player must hear about even when several things go wrong at once (start-up
// repaired or reset saved files, saves fail). They wait in one list, most important first, and
// show one after another in the pop-up; closing one shows the next, and a counter ("1 / 3") says
// how many there are. While the play scene loads they are held, so they come in the order of
// importance rather than the order of loading. Later features add a rank where it belongs.
enum class Notice {
    PlayerProgress,  // Player.xml: level and currencies
    Inventory,       // what the player owns
    Board,           // where it stands
    Building,
    Tutorial,
    SavedRecords,  // the key-value store: time away, the stand's stock
    SoundSettings,
    Other,
};

// The one-line message pop-up of the play scene: refusals, confirmations, and notices. A refusal or
// confirmation replaces the message shown; it stays until closed. It never hides a notice: one shown
// when it comes goes back to its place among the waiting ones (a purchase whose save failed says
// "Purchase completed." first, then "... could not be saved."), and a notice told while it shows
// waits for it to be closed.
class InfoMessageManager : public Component {
  public:
    BW_INSTANCE(InfoMessageManager);
    GameObject* infoMessageUI = nullptr;
    Label* infoText = nullptr;
    Label* noticeCountText = nullptr;  // "2 / 3" while a list of notices shows, else empty

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OpenInfoMessageUI(const std::string& message);
    void CloseInfoMessageUI();

    // Adds a notice. It shows at once when the pop-up is free, after the notices before it
    // otherwise; told before any pop-up exists (the start scene loads the settings and the
    // tutorial flag), it shows when the next one starts.
    static void Tell(const std::string& message, Notice rank = Notice::Other);
    // On the pop-up at once when there is one (a refusal, as OpenInfoMessageUI shows it), else
    // told as a notice of that rank.
    static void Say(const std::string& message, Notice rank);
    // Start-up: notices wait until ShowNotices.
    static void HoldNotices();
    static void ShowNotices();

    struct Pending {
        Notice rank;
        std::string text;
    };
    static const std::vector<Pending>& Waiting() { return pending_; }
    static void ClearPending();

  private:
    void ShowNext();
    void ShowCount();
    void Show(const std::string& message);
    bool Busy() const;  // a notice or a routine message is up

    static inline std::vector<Pending> pending_;
    static inline bool held_ = false;
    static inline int shownInTurn_ = 0;             // notices shown since the pop-up was last free
    static inline std::optional<Pending> showing_;  // the notice shown, while one is
    static inline bool routineShown_ = false;       // a refusal or confirmation is shown
};

// The pop-up itself, hidden, under the canvas; returns the manager.
InfoMessageManager* BuildInfoMessage(GameObject* canvas);
