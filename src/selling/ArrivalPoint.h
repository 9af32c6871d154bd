#pragma once
#include <string>

#include "platform/Engine.h"

class Collider;

// The end of a line: every item that enters is consumed; breads are sold for dollars and
// experience (double when critical), and one item in 999 drops a gold coin.
class ArrivalPoint : public Component {
  public:
    // The first storey's arrival point, for the console.
    BW_INSTANCE(ArrivalPoint);

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;

    // The sale of one entering item, in the fixed order: gold roll, name, critical, pay, show, return.
    void Sell(GameObject* item);
    void GoldParticlePlay(GameObject* tr);
    void DollarParticlePlay(GameObject* tr);
    // The same at a shown object named `objectName` (the console's form).
    void GoldParticlePlayAt(const std::string& objectName);
    void DollarParticlePlayAt(const std::string& objectName);
};

// Base value of a bread, or 0 for any other name (exact, case-sensitive).
int BreadValue(const std::string& name);
