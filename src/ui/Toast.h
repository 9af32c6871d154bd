#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/Render.h"

// A short line over the lower board that goes by itself: it takes no tap, holds no camera and is
// no panel, so the back key and the panels below it carry on as if it were not there. A newer line
// replaces the one shown.
class Toast : public Component {
  public:
    BW_INSTANCE(Toast);
    GameObject* card = nullptr;
    Label* text = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    void Show(const std::string& line, float seconds);
    void Hide();
    bool shown() const;
    const std::string& line() const;

  private:
    float left_ = 0;
};

// The toast, hidden, under the canvas.
Toast* BuildToast(GameObject* canvas);
