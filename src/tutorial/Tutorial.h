#pragma once
#include <string>

#include "platform/Engine.h"

// Whether the tutorial has been completed, read from "/Tutorial.xml" when it is created. Lives
// across scenes.
class Tutorial : public Component {
  public:
    BW_INSTANCE(Tutorial);
    bool isCheck = false;
    std::string path;  // the tutorial file, when one was read

    void Awake() override;
    void OnDestroy() override;
    void Load();
    void Save();
};
