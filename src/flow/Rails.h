#pragma once
// The conveyor: a rail moves every item resting on it sideways at its speed and pays
// experience for each bread that reaches it. Two kinds also move themselves.
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Routine.h"

class MachineStatus;

class RailController : public Component {
  public:
    bool leftCheck = false;    // true: items move towards -x
    bool defaultRail = false;  // pays no experience
    Vec2 moveVelocity{1, 0};   // the unit direction last applied
    int exp = 0;               // experience per bread that reaches the rail
    MachineStatus* machineStatus = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnCollisionStay(const Collision& c) override;
    void OnCollisionExit(const Collision& c) override;

  private:
    // Items that left this rail a moment ago: a bread tipping over the rail's end, or riding a
    // sinking rail, loses and regains the contact within a few steps, which is one arrival.
    struct Left {
        uint64_t item;
        double time;
    };
    std::vector<Left> justLeft_;
};

// Turns the rail half a turn at a time (clockwise for a right-moving rail), holding 2 s at the end.
class RotatingRail : public Component {
  public:
    float rotationZ = 0;  // degrees
    float speed = 100;    // degrees per second
    RailController* railController = nullptr;

    void OnEnable() override;
    Routine Rotation();

  private:
    void SetAngle(float degrees);
};

// Sinks to local height 0 and rises to 2, 0.01 per frame, holding 2 s at each end.
class UpDownRail : public Component {
  public:
    bool isUp = false;
    float i = 0;  // current local height

    void Start() override;
    Routine Test();
};

// On the moving part of a rail whose body is not on the rail object itself (the rising and
// sinking kind): hands the part's contacts to the rail's controller, so every rail object
// carries its RailController itself.
class RailBody : public Component {
  public:
    RailController* railController = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        if (railController) railController->OnCollisionEnter(c);
    }
    void OnCollisionStay(const Collision& c) override {
        if (railController) railController->OnCollisionStay(c);
    }
    void OnCollisionExit(const Collision& c) override {
        if (railController) railController->OnCollisionExit(c);
    }
};

// The rail controller of a rail object.
RailController* RailOf(GameObject* rail);
// Its direction (RailController.leftCheck): false, and nothing set, for an object that is no rail.
bool RailLeftCheck(GameObject* rail);
void SetRailLeftCheck(GameObject* rail, bool left);
