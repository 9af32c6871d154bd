#pragma once
#include "platform/Engine.h"

// The tutorial scene's manager. For now the scene is a welcome card whose button finishes the
// tutorial the way its last step does.
class TutorialManager : public Component {
  public:
    BW_INSTANCE(TutorialManager);
    GameObject* loading = nullptr;  // the cover shown while the play scene loads

    void Awake() override;
    void OnDestroy() override;
    // Records the tutorial as seen and goes to the play scene a second later.
    void TutorialComplete();
    void NextScene();

  private:
    bool completing_ = false;
};
