#pragma once
#include <vector>

#include "content/Catalogue.h"
#include "platform/Engine.h"
#include "platform/Render.h"

// The start scene's loading tip: one machine of the catalogue with its picture, grade, name and
// texts, shown while the game gets going; then it asks for the "Loading" scene.
class Loading : public Component {
  public:
    std::vector<CatalogueEntry> items;  // the machine templates the tip picks from
    std::vector<GameObject*> grades;    // three stars
    Image* itemImg = nullptr;
    Label* itemNameTxt = nullptr;
    Label* itemInfoTxt = nullptr;
    Label* itemAbilInfoTxt = nullptr;
    // How long the tip stays readable before the next scene is asked for (game seconds).
    float showSeconds = 1.5f;

    static inline Loading* instance = nullptr;  // the start scene has one tip
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetItemTip();
    void SetGrade(int num, const std::vector<GameObject*>& temps);
};

// The "Loading" scene's chooser: the tutorial until it has been completed, then the play scene.
class NextScene : public Component {
  public:
    Label* loadingText = nullptr;
    float delaySeconds = 0.5f;

    static inline NextScene* instance = nullptr;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The machine templates of the tip, from the content catalogue (a broken file throws ContentError).
std::vector<CatalogueEntry> TipItems();
