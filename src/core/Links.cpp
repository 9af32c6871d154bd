#include "core/Links.h"

#include <algorithm>

#include "ads/ADBonusManager.h"
#include "ads/RewardedAdController.h"
#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "content/Content.h"
#include "core/Bonuses.h"
#include "core/GameManager.h"
#include "core/History.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "selling/SalesStandManager.h"
#include "shops/GachaManager.h"
#include "shops/InventoryManager.h"
#include "ui/CameraHandler.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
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

void NoteSale(const std::string& bread, int quantity, int dollars, bool critical, const GameObject* seller,
              bool customer) {
    if (auto* h = HistoryManager::instance)
        h->NoteSale(bread, quantity, dollars, critical, customer ? -1 : HistoryManager::FloorOf(seller),
                    customer);
}

int WornMachines() {
    int worn = 0;
    if (auto* board = SlotManager::instance)
        for (Slot* s : board->slots)
            if (auto* m = s && s->machine ? s->machine->GetComponent<MachineStatus>() : nullptr)
                worn += m->maxDurability > 0 && m->currentDurability < 1;
    return worn;
}

std::vector<std::string> EmptyStandFamilies() {
    std::vector<std::string> empty;
    const SalesStandManager* stand = SalesStandManager::instance;
    if (!stand || stand->maxSpace <= 0) return empty;
    const float level = Level();
    std::vector<std::pair<std::string, long long>> families;  // in the bread table's order
    for (int i = 0; i < SalesStandManager::Breads() && size_t(i) < stand->counts.size(); ++i) {
        const ItemEntry* e = content::Items().Find(SalesStandManager::BreadAt(i));
        if (!e || !e->stockWindow || !e->stockWindow->Contains(level)) continue;
        auto it = std::find_if(families.begin(), families.end(),
                               [&](const auto& f) { return f.first == e->family; });
        if (it == families.end()) it = families.insert(families.end(), {e->family, 0});
        it->second += stand->counts[size_t(i)];
    }
    for (const auto& [family, count] : families) {
        if (count > 0) continue;
        const ItemEntry* plain = content::Items().Find(family);
        empty.push_back(plain ? Tr(plain->korName, plain->engName) : family);
    }
    return empty;
}

void NoteGachaDraw() {
    if (auto* h = HistoryManager::instance) h->NoteGachaDraw();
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
    p->heldDollar = 0;
    p->heldGold = 0;
    p->Save();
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
    c->minDis -= worldUnits;
    const float y = c->Position().y - worldUnits;
    c->SetPosition({0, std::clamp(y, c->minDis, std::max(c->minDis, c->maxDis))});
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

void RefreshSalesSpace() {
    if (auto* m = SalesStandManager::instance) m->RefreshSpace();
}

std::vector<GameObject*> PlacedItems() {
    std::vector<GameObject*> placed;
    if (auto* inv = InventoryManager::instance)
        for (GameObject* o : inv->items)
            if (auto* m = o->GetComponent<MachineStatus>(); m && m->isEquip) placed.push_back(o);
    return placed;
}

void RepairAllMachines() {
    if (auto* s = SlotManager::instance) s->AllRepairMachine();
}

void GrantDollar(double amount) {
    if (auto* p = PlayerManager::instance) {
        p->dollar += amount;
        if (auto* ui = UIManager::instance) ui->SetDollarText();
    }
}

void RequestRewardedAdvert(int rewardType) {
    if (auto* c = RewardedAdController::instance)
        c->OnBtnViewAdClicked(rewardType);
    else
        Info("광고 연결에 실패했습니다.", "Ad failed to load");
}

int AdvertType() {
    if (auto* c = RewardedAdController::instance) return c->adType;
    return -1;
}

void SetAdvertType(int rewardType) {
    if (auto* c = RewardedAdController::instance) c->adType = rewardType;
}

std::vector<RunningBonus> RunningBonuses() {
    std::vector<RunningBonus> running;
    if (auto* b = ADBonusManager::instance) {
        if (b->doubleCrt) running.push_back({0, b->crtTime});
        if (b->doubleSpeed) running.push_back({1, b->spdTime});
    }
    return running;
}

bool TellIfBonusBusy(int bonusType) {
    if (auto* b = ADBonusManager::instance) return b->TellIfBusy(bonusType);
    return false;
}

void GrantBonus(int bonusType) {
    GrantBonusRow(bonusType);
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

// The box's own test (on offer still?) is the gacha's.
void GachaAdBtn(int box) {
    if (auto* g = GachaManager::instance) g->AdBtn(box);
}

uint64_t AdvertReceiver(int rewardType) {
    const bonuses::Row* row = bonuses::Find(rewardType);
    const Component* receiver = nullptr;
    if (row && row->receiver == bonuses::Receiver::Bonuses) receiver = ADBonusManager::instance;
    if (row && row->receiver == bonuses::Receiver::Offline) receiver = GameManager::instance;
    if (row && row->receiver == bonuses::Receiver::Gacha) receiver = GachaManager::instance;
    return receiver && receiver->gameObject ? receiver->gameObject->id() : 0;
}

}  // namespace links
