#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

// The one-line message pop-up of the play scene: refusals, confirmations, and what start-up had to
// repair. A new message replaces the one shown; it stays until closed.
class InfoMessageManager : public Component {
  public:
    BW_INSTANCE(InfoMessageManager);
    GameObject* infoMessageUI = nullptr;
    Label* infoText = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OpenInfoMessageUI(const std::string& message);
    void CloseInfoMessageUI();

    // For code that may run before the pop-up exists (start-up loads the settings and the tutorial
    // flag in the start scene): shown at once when there is a pop-up, else kept and shown when the
    // next one starts. Several kept messages are shown together, one per line.
    static void Tell(const std::string& message);
    static const std::vector<std::string>& Pending() { return pending_; }
    static void ClearPending() { pending_.clear(); }

  private:
    static inline std::vector<std::string> pending_;
};

// The pop-up itself, hidden, under the canvas; returns the manager.
InfoMessageManager* BuildInfoMessage(GameObject* canvas);
