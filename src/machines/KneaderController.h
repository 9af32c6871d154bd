#pragma once
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Render.h"

class MachineStatus;

// Counts egg, flour and milk units that ride in and kneads the chosen dough N from N units of
// each, at most one per work cycle. Never sped up by the double-speed bonus.
class KneaderController : public Component {
  public:
    GameObject* entObj = nullptr;
    Image* selectItemImg = nullptr;                  // the chosen dough's picture
    GameObject* parentSelectItem = nullptr;          // overlay: the chosen product
    GameObject* parentCookingIngredients = nullptr;  // overlay: the three counters
    int eggCnt = 0;
    Label* eggCntText = nullptr;
    int flourCnt = 0;
    Label* flourCntText = nullptr;
    int milkCnt = 0;
    Label* milkCntText = nullptr;
    MachineStatus* machineStatus = nullptr;
    bool isCrt = false;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
    void AniCreateItem();
    void SelectedDoughImg();
};
