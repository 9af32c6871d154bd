#pragma once
// Machines at the head of a line: they put items out with no input (grinders, chickens and
// cows, the chicken-and-cow pair, the treasure box) or pay money while placed (pillars).
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Routine.h"

class MachineStatus;

// One item per work cycle, named by the record's productionItemName (chickens, cows, grinders).
class GrinderController : public Component {
  public:
    GameObject* entObj = nullptr;
    MachineStatus* machineStatus = nullptr;
    WorkAnimation* animator = nullptr;
    float defaultSpeed = 1;

    void Start() override;
    void OnEnable() override;
    void AniCreateItem();
};

// Two items per work cycle, at one point of wear.
class ChickenCowController : public Component {
  public:
    GameObject* entObj = nullptr;
    std::string productItem1, productItem2;
    MachineStatus* machineStatus = nullptr;
    WorkAnimation* animator = nullptr;
    float defaultSpeed = 1;

    void Start() override;
    void OnEnable() override;
    void AniCreateItem();
};

// One random dough or plain bread per cycle; its breads always sell as critical.
class TreasureBoxController : public Component {
  public:
    GameObject* entObj = nullptr;
    MachineStatus* machineStatus = nullptr;
    WorkAnimation* animator = nullptr;
    float defaultSpeed = 1;
    bool isCrt = false;
    std::vector<TreasureOutput> outputs;  // what it can put out, in draw order (content data)

    void Start() override;
    void OnEnable() override;
    void AniCreateItem();
};

// Pays dollars and experience every `time` seconds while placed; never wears.
class PillarController : public Component {
  public:
    int time = 10;
    int dollar = 0;
    int exp = 0;
    bool isStart = false;
    MachineStatus* machineStatus = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine GetItem();
};
