// The row of the sales stand's behaviour: breads ride into the stand's front and are taken into
// the shared stock; the rest rides on to the arrival point.
#include "core/Behaviours.h"
#include "machines/KindParts.h"
#include "selling/SalesStandManager.h"

namespace {
using namespace kindparts;

void BuildStand(GameObject* root, MachineStatus* ms, const CatalogueEntry& e) {
    constexpr float kSide = 98;
    const SlotFrame f = FrameOf(e);
    root->tag = "SalesStand";
    root->AddComponent<SalesStandController>()->space = e.standSpace;
    AddIntake(root, f);
    AddPicture(root, e, f, kSide, false);
    AddDurability(root, ms, e, f, kSide);
}

[[maybe_unused]] const bool registered = Behaviours().Add(Behaviour::SalesStand, {.build = BuildStand});
}  // namespace
