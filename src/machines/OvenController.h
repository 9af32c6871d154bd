#pragma once
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Render.h"

class MachineStatus;

// Takes in the doughs its chosen bread needs and bakes one bread per work cycle; with the
// double-critical bonus half of them come out big and marked critical.
class OvenController : public Component {
  public:
    GameObject* entObj = nullptr;
    Image* selectItemImg = nullptr;
    GameObject* parentSelectItem = nullptr;
    GameObject* parentCookingIngredients = nullptr;
    MachineStatus* machineStatus = nullptr;
    Image* doughImg = nullptr;
    int doughCnt = 0;
    Label* doughCntText = nullptr;
    Vec2 criSize{0.85f, 0.85f};
    Vec2 normalSize{0.7f, 0.7f};
    bool isCrt = false;
    WorkAnimation* animator = nullptr;
    float defaultSpeed = 1;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
    void AniCreateItem();
    void SelectedBreadImg();
    void SetDoughImg();

  private:
    void BecomeActive();
};
