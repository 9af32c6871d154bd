#include "ads/ADBonusManager.h"

#include "platform/Input.h"
#include "platform/Reflect.h"

void ADBonusManager::Awake() {
    instance = this;
    Engine::Get().input().keepScreenAwake = true;
}

void ADBonusManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

BW_REFLECT(ADBonusManager) {
    r.field("doubleSpeed", &ADBonusManager::doubleSpeed);
    r.field("doubleCrt", &ADBonusManager::doubleCrt);
}
