#pragma once
#include "platform/Engine.h"
#include "platform/Render.h"

// The play scene's loading routine: player, building, inventory and board, half a second apart,
// behind a full-screen overlay; `isDone` then lets the board's auto-save run.
class LoadingManager : public Component {
  public:
    BW_INSTANCE(LoadingManager);
    GameObject* loadingObj = nullptr;
    Label* loadingText = nullptr;
    Image* progressFill = nullptr;  // the overlay's bar, one fifth per step
    bool isDone = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine Load();

  private:
    void Step(int n, const char* korean, const char* english);
};

// The overlay (shown) and the manager, under the canvas.
LoadingManager* BuildLoadingOverlay(GameObject* canvas);
