#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

// Three grade stars on a row of their own, so that the shown ones can sit centred.
class StarRow : public Component {
  public:
    float baseX = 0;
    float step = 0;
};

// Three stars under a new row object at `pos`; returns the stars, first to last.
std::vector<GameObject*> MakeStarRow(GameObject* parent, const std::string& name, Vec2 pos, float size);
// Shows the first `n` stars (any other n hides all) and centres the row on its place.
void ShowStarsCentred(const std::vector<GameObject*>& stars, int n);
