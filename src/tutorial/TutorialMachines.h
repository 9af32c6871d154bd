#pragma once
// The tutorial line's own machines: the real machines' flow with everything else taken out (no
// machine record, no durability or wear, no bonuses, no critical products, no money or EXP). They
// use the real items from the shared pool.
#include <string>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Render.h"

// A producer: one `productionItemName` per work cycle, for ever.
class TutorialGrinder : public Component {
  public:
    GameObject* entObj = nullptr;
    float defaultSpeed = 1;
    WorkAnimation* animator = nullptr;
    std::string productionItemName;

    void Start() override;
    void AniCreateItem();
};

// Counts only the grade 2 ingredients, 2 units each, and makes "Dough1" from one unit of each.
class TutorialKneader : public Component {
  public:
    GameObject* entObj = nullptr;
    int eggCnt = 0, flourCnt = 0, milkCnt = 0;
    Label* eggCntText = nullptr;
    Label* flourCntText = nullptr;
    Label* milkCntText = nullptr;
    std::string productionItemName = "Dough1";

    void OnTriggerEnter(Collider* other) override;
    void AniCreateItem();
};

// Bakes a "Baguette" from each "Dough1" it takes in.
class TutorialOven : public Component {
  public:
    GameObject* entObj = nullptr;
    int doughCnt = 0;
    Label* doughCntText = nullptr;
    Vec2 normalSize{0.7f, 0.7f};
    WorkAnimation* animator = nullptr;
    float defaultSpeed = 1;
    std::string productionItemName = "Baguette";

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void AniCreateItem();
};

// Moves whatever item rests on it sideways at its own speed (world units per second).
class TutorialRail : public Component {
  public:
    bool leftCheck = false;
    float speed = 0.2f;
    Vec2 moveVelocity{1, 0};

    void OnCollisionStay(const Collision& c) override;
};

// Counts the baguettes that reach the end of the line; sells nothing.
class TutorialArrivalPoint : public Component {
  public:
    BW_INSTANCE(TutorialArrivalPoint);
    float tempDollar = 0;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Start() override { tempDollar = 0; }
    void OnTriggerEnter(Collider* other) override;
};
