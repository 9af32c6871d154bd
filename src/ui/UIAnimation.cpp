/*
 * Passes named triggers on to the panels' animators. The Open and Close methods and ui::Animate
 * all end in SetTrigger, which offers the name to every animator in the list and, for inventory
 * triggers, to the one UIManager holds. The free functions go through the current instance and do
 * nothing without one, so callers needn't check.
 */
#include "ui/UIAnimation.h"

#include <utility>

#include "platform/Reflect.h"
#include "ui/UIManager.h"

void UIAnimation::Awake() {
    instance = this;
}

void UIAnimation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The name is recorded even when no animator takes it. The prefix test matches only at the start
// of the name: "InventoryUI_Open" also reaches the inventory's animator, "GachaUI_Open" stops at
// the list.
void UIAnimation::SetTrigger(const std::string& trigger) {
    lastTrigger = trigger;
    // Entries may be null and are skipped.
    for (Animator* a : animators)
        if (a) a->SetTrigger(trigger);
    // The inventory's panel keeps its own animator, made with the board's panels.
    if (auto* ui = UIManager::instance; ui && ui->inventoryAnimator && trigger.rfind("InventoryUI_", 0) == 0)
        ui->inventoryAnimator->SetTrigger(trigger);
}

void UIAnimation::OpenGachaUI_Ani() {
    SetTrigger("GachaUI_Open");
}
void UIAnimation::CloseGachaUI_Ani() {
    SetTrigger("GachaUI_Close");
}
void UIAnimation::OpenGachaUI2_Ani() {
    SetTrigger("GachaUI2_Open");
}
void UIAnimation::CloseGachaUI2_Ani() {
    SetTrigger("GachaUI2_Close");
}
void UIAnimation::OpenGachaResultUI_Ani() {
    SetTrigger("GachaResultUI_Open");
}
void UIAnimation::CloseGachaResultUI_Ani() {
    SetTrigger("GachaResultUI_Close");
}
void UIAnimation::OpenInventoryUI_Ani() {
    SetTrigger("InventoryUI_Open");
}
void UIAnimation::CloseInventoryUI_Ani() {
    SetTrigger("InventoryUI_Close");
}

namespace ui {
void Animate(const std::string& trigger) {
    if (auto* a = UIAnimation::instance) a->SetTrigger(trigger);
}

bool Animates() {
    return UIAnimation::instance != nullptr;
}

// Replaces the whole list rather than adding to it. Without an instance the list is dropped, so
// the component must be awake before this is called.
void SetPanelAnimators(std::vector<Animator*> animators) {
    if (auto* a = UIAnimation::instance) a->animators = std::move(animators);
}
}  // namespace ui

BW_REFLECT(UIAnimation) {
    r.field("lastTrigger", &UIAnimation::lastTrigger);
    r.op("OpenGachaUI_Ani", &UIAnimation::OpenGachaUI_Ani);
    r.op("CloseGachaUI_Ani", &UIAnimation::CloseGachaUI_Ani);
    r.op("OpenGachaUI2_Ani", &UIAnimation::OpenGachaUI2_Ani);
    r.op("CloseGachaUI2_Ani", &UIAnimation::CloseGachaUI2_Ani);
    r.op("OpenGachaResultUI_Ani", &UIAnimation::OpenGachaResultUI_Ani);
    r.op("CloseGachaResultUI_Ani", &UIAnimation::CloseGachaResultUI_Ani);
    r.op("OpenInventoryUI_Ani", &UIAnimation::OpenInventoryUI_Ani);
    r.op("CloseInventoryUI_Ani", &UIAnimation::CloseInventoryUI_Ani);
}
