#pragma once
// The merge panel, opened from the inventory's "Merge" button: one possible merge at a time (the
// three that go in, the one that comes out, the price), paged when there are several.
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

class MergePanel : public Component {
  public:
    BW_INSTANCE(MergePanel);
    GameObject* mergeUI = nullptr;
    GameObject* offer = nullptr;    // what shows while there is something to merge
    GameObject* nothing = nullptr;  // what shows while there is not
    std::vector<Image*> inputPictures;
    std::vector<std::vector<GameObject*>> inputStars;
    Image* outputPicture = nullptr;
    std::vector<GameObject*> outputStars;
    Label* inputName = nullptr;
    Label* outputName = nullptr;
    Label* priceText = nullptr;
    Label* pageText = nullptr;
    GameObject* pager = nullptr;
    int index = 0;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void OpenMergeUI();
    void CloseMergeUI();
    void NextMerge();
    void PrevMerge();
    void MergeConfirmBtn();               // merges the one shown
    void Merge(const std::string& from);  // merges three stored of catalogue kind `from`
    // The catalogue kind shown, or "" when there is nothing to merge.
    std::string Shown() const;

  private:
    void Refresh();
    void AddEntryButton();
    bool entryAdded_ = false;
};

// Builds the hidden panel under the canvas, with its manager.
MergePanel* BuildMergePanel(GameObject* canvas);
