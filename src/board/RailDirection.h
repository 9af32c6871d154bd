#pragma once
#include <vector>

#include "platform/Engine.h"

// Direction mode: taps on slots turn their rails.
class RailDirection : public Component {
  public:
    BW_INSTANCE(RailDirection);
    bool railDirectionMode = false;
    std::vector<GameObject*> arrows;  // every slot arrow, found when the mode starts

    void Awake() override;
    void OnDestroy() override;
    void RailDirectionBtn();

    static constexpr Color kArrowShown{1, 1, 1, 1};
    static constexpr Color kArrowHidden{1, 1, 1, 0};
};
