#pragma once
#include <string>

#include "platform/Engine.h"

// Whether the tutorial has been completed, read from "/Tutorial.xml" in the frame after the first
// one, or earlier when it is asked. Lives across scenes.
class Tutorial : public Component {
  public:
    BW_INSTANCE(Tutorial);
    bool isCheck = false;
    std::string path;  // the tutorial file, when one was read

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Load();
    void Save();
    // Reads the file unless it has been read: the flag is enciphered, and the cipher's library
    // costs a returning player's first frame more than anything it shows.
    bool Seen();

  private:
    bool loaded_ = false;
};
