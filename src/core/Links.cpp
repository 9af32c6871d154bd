/*
 * Finds the manager anew on each call, so no pointer is kept here that could outlive its object.
 * Spending and GrantDollar change the balance in PlayerManager's memory and then the HUD label,
 * and leave the writing of the player file to a later SavePlayer or CommitHeld. Purchases on hold
 * take two steps: SpendHeld lowers the balance and records the amount, then CommitHeld clears the
 * record and saves. Queries about panels return an optional, which keeps a missing manager apart
 * from a hidden panel.
 */
#include "core/Links.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/History.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "ui/CameraHandler.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace links {

bool HintsWanted() {
    return GameSettings::hintsThisRun && GameSettings::instance && !GameSettings::instance->reducedHints;
}

void ToggleReducedHints() {
    if (auto* s = GameSettings::instance) s->ToggleReducedHints();
}

// Not the opposite of HintsWanted: without settings both answer false.
bool ReducedHints() {
    return GameSettings::instance && GameSettings::instance->reducedHints;
}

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

void NoteSale(const std::string& bread, int quantity, int dollars, bool critical, const GameObject* seller,
              bool customer) {
    // A customer's order passes -1 and leaves `seller` unread; FloorOf runs only for the other
    // sales.
    if (auto* h = HistoryManager::instance)
        h->NoteSale(bread, quantity, dollars, critical, customer ? -1 : HistoryManager::FloorOf(seller),
                    customer);
}

void NoteGachaDraw() {
    if (auto* h = HistoryManager::instance) h->NoteGachaDraw();
}

void AddTempDollar(float amount) {
    if (auto* p = PlayerManager::instance) p->tempDollar += amount;
}

// No balance check happens here: a price of 80 against a balance of 50 leaves -30, so the caller
// compares with Dollar() first. The subtraction also happens without a HUD; only the label waits
// for one.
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

// The held amount and the balance move by the same price, so their sum stays put: 500 gold and a
// price of 200 give heldGold 200 and gold 300. Further purchases add to the same two totals.
void SpendHeld(double price, bool gold) {
    auto* p = PlayerManager::instance;
    if (!p) return;
    (gold ? p->heldGold : p->heldDollar) += price;
    if (gold)
        SpendGold(price);
    else
        SpendDollar(price);
}

void CommitHeld() {
    auto* p = PlayerManager::instance;
    if (!p) return;
    // Cleared before Save so that the file written now carries the spending. Both currencies are
    // cleared together, so one call commits every purchase still on hold.
    p->heldDollar = 0;
    p->heldGold = 0;
    p->Save();
}

float TempDollar() {
    return PlayerManager::instance ? PlayerManager::instance->tempDollar : 0.f;
}

void ResetTempDollar() {
    if (auto* p = PlayerManager::instance) p->tempDollar = 0;
}

double NextExp() {
    return PlayerManager::instance ? PlayerManager::instance->nextExp : 0;
}

bool HasPlayer() {
    return PlayerManager::instance != nullptr;
}

bool PlayerFileRead() {
    return PlayerManager::instance && PlayerManager::instance->saveFileRead;
}

// An id can be compared later without touching an object that may be gone by then.
uint64_t OfflineAdvertReceiver() {
    auto* g = GameManager::instance;
    return g && g->gameObject ? g->gameObject->id() : 0;
}

void Info(const std::string& text) {
    if (auto* m = InfoMessageManager::instance) m->OpenInfoMessageUI(text);
}

void Info(const std::string& korean, const std::string& english) {
    Info(Tr(korean, english));
}

void SetDragging(bool allowed) {
    ui::SetDragging(allowed);
}

void SetCameraMaxDis(float worldUnits) {
    if (auto* c = CameraHandler::instance) c->maxDis = worldUnits;
}

void LiftView(float worldUnits) {
    auto* c = CameraHandler::instance;
    if (!c) return;
    // The range moves before Low() and High() are read for the clamp. With minDis -5 and y 0,
    // LiftView(2) gives minDis -7 and aims at y -2. The shift adds up over calls, so each lift
    // needs a matching negative one; x is put at 0 each time.
    c->minDis -= worldUnits;
    const float y = c->Position().y - worldUnits;
    c->SetPosition({0, std::clamp(y, c->Low(), c->High())});
}

bool LoadingDone() {
    if (auto* l = LoadingManager::instance) return l->isDone;
    return false;
}

void SoundPlay(int index) {
    if (auto* s = SoundManager::instance) s->SoundPlay(index);
}

void RefreshLevelText() {
    if (auto* ui = UIManager::instance) ui->SetLevelText();
}

void RefreshGoldText() {
    if (auto* ui = UIManager::instance) ui->SetGoldText();
}

void PulseDollarText() {
    if (auto* ui = UIManager::instance) {
        if (ui->dollarAnimator) ui->dollarAnimator->SetTrigger("Hit");
        ui->SetDollarText();
    }
}

bool EndBuildMode() {
    if (auto* ui = UIManager::instance) {
        // True means only that a HUD was there to take the call, not that build mode was on.
        ui->DisabledCancelBtn();
        return true;
    }
    return false;
}

void ShowCancelButton() {
    if (auto* ui = UIManager::instance) ui->EnableCancelBtn();
}

void CloseRepairPanel() {
    if (auto* ui = UIManager::instance) ui->CloseRepairUI();
}

void OpenThemes() {
    if (auto* ui = UIManager::instance) ui->OpenThemeUI();
}

void OpenGachaResult() {
    if (auto* ui = UIManager::instance) ui->OpenGachaResultUI();
}

// OpenInventoryUI serves as the refresh here, so the visibility test keeps a closed inventory from
// popping open. A panel whose parent is inactive counts as closed too.
void RelistInventoryIfShown() {
    if (auto* ui = UIManager::instance; ui && ui->inventoryUI && ui->inventoryUI->activeInHierarchy())
        ui->OpenInventoryUI();
}

void RefreshPlayerTexts() {
    if (auto* ui = UIManager::instance) {
        ui->SetLevelText();
        ui->SetDollarText();
        ui->SetGoldText();
    }
}

// Test for a value before reading the answer: a bare `if (SettingsShown())` is also true for a
// hidden panel, because it asks only whether the optional is filled.
std::optional<bool> SettingsShown() {
    if (auto* ui = UIManager::instance) return ui::Shown(ui->settingUI);
    return std::nullopt;
}

std::optional<bool> InfoShown() {
    if (auto* m = InfoMessageManager::instance) return ui::Shown(m->infoMessageUI);
    return std::nullopt;
}

// An empty result can also mean a label with no text, so it does not prove the manager is absent.
std::string InfoText() {
    auto* m = InfoMessageManager::instance;
    return m && m->infoText ? m->infoText->text : std::string();
}

void UseMainCameraMusic() {
    if (auto* s = SoundManager::instance) s->bgmSource = MainCameraMusic();
}

void RefreshRepairText() {
    if (auto* ui = UIManager::instance) ui->SetRepairText();
}

// The amount stays a double, so a sum above 2,147,483,647, the limit of SetDollar's int, arrives
// whole.
void GrantDollar(double amount) {
    if (auto* p = PlayerManager::instance) {
        p->dollar += amount;
        if (auto* ui = UIManager::instance) ui->SetDollarText();
    }
}

void OpenAdInfoCanvas(int bonusType) {
    if (auto* g = GameManager::instance) g->OnClickOpenAdInfoCanvas(bonusType);
}

void CloseAdInfoCanvas() {
    if (auto* g = GameManager::instance) g->OnClickCloseAdInfoCanvas();
}

void CollectAdRevenue() {
    if (auto* g = GameManager::instance) g->OnClickAdRevenue();
}

}  // namespace links
