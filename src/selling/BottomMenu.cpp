// The bottom menu's stand button.
#include "platform/Reflect.h"
#include "selling/SalesStandManager.h"
#include "selling/StandParts.h"

using stand_parts::Show;

void BottomMenu::Awake() {
    instance = this;
}

void BottomMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BottomMenu::Update(float) {
    auto* m = SalesStandManager::instance;
    // The panel may also be opened or closed without this button (the console): the next press
    // always does the other thing.
    if (m && m->salesStandUI) {
        isOpen1 = !m->salesStandUI->activeSelf();
        if (!animator || !animator->IsPlaying()) Show(button, isOpen1);
    }
    int ready = 0;
    for (int n = 1; m && n <= SalesStandManager::kSlots; ++n) ready += m->CanServe(n);
    Show(waitingBadge, ready > 0 && isOpen1);
    if (waitingText && ready > 0) waitingText->text = std::to_string(ready);
}

void BottomMenu::BottomMenu1() {
    auto* m = SalesStandManager::instance;
    if (!isOpen1) {
        isOpen1 = true;
        if (animator) animator->SetBool("isOpen", false);
        if (m) m->CloseSalesStand();
    } else {
        isOpen1 = false;
        if (animator) animator->SetBool("isOpen", true);
        if (m) m->OpenSalesStand();
    }
}
BW_REFLECT(BottomMenu) {
    r.field("isOpen1", &BottomMenu::isOpen1);
    r.op("BottomMenu1", &BottomMenu::BottomMenu1);
}
