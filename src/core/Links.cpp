#include "core/Links.h"

#include "board/SlotManager.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "ui/CameraHandler.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace links {

double Dollar() {
    if (auto* p = PlayerManager::instance) return p->dollar;
    return 0;
}

double Gold() {
    if (auto* p = PlayerManager::instance) return p->gold;
    return 0;
}

float Level() {
    if (auto* p = PlayerManager::instance) return p->level;
    return 1;
}

double CurrentExp() {
    if (auto* p = PlayerManager::instance) return p->currentExp;
    return 0;
}

void SetDollar(int amount) {
    if (auto* p = PlayerManager::instance) p->SetDollar(amount);
}

void SetGold(int amount) {
    if (auto* p = PlayerManager::instance) p->SetGold(amount);
}

void SetNextExp(int exp) {
    if (auto* p = PlayerManager::instance) p->SetNextExp(exp);
}

void AddTempDollar(float amount) {
    if (auto* p = PlayerManager::instance) p->tempDollar += amount;
}

void SpendDollar(double price) {
    if (auto* p = PlayerManager::instance) {
        p->dollar -= price;
        if (auto* ui = UIManager::instance) ui->SetDollarText();
    }
}

void SpendGold(double price) {
    if (auto* p = PlayerManager::instance) {
        p->gold -= price;
        if (auto* ui = UIManager::instance) ui->SetGoldText();
    }
}

void SavePlayer() {
    if (auto* p = PlayerManager::instance) p->Save();
}

void Info(const std::string& text) {
    if (auto* m = InfoMessageManager::instance) m->OpenInfoMessageUI(text);
}

void Info(const std::string& korean, const std::string& english) {
    Info(Tr(korean, english));
}

void SetDragging(bool allowed) {
    if (auto* c = CameraHandler::instance) c->bDragging = allowed;
}

void SetCameraMaxDis(float worldUnits) {
    if (auto* c = CameraHandler::instance) c->maxDis = worldUnits;
}

bool LoadingDone() {
    if (auto* l = LoadingManager::instance) return l->isDone;
    return false;
}

void SoundPlay(int index) {
    if (auto* s = SoundManager::instance) s->SoundPlay(index);
}

void RefreshRepairText() {
    if (auto* ui = UIManager::instance) ui->SetRepairText();
}

void SaveBoard() {
    if (auto* s = SlotManager::instance) s->Save();
}

// The sales stands recount their shared stock space; they come with their own manager later.
void RefreshSalesSpace() {}

}  // namespace links
