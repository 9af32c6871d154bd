/*
 * Forwards the production line's requests to managers looked up again at each call, so no manager
 * pointer is kept here across scenes. The one thing remembered is the fallback machine, held as a
 * pointer together with its id. SelectedMachine asks the board first and checks that pair before
 * handing out the fallback.
 */
#include "flow/GameLinks.h"

#include "board/CreateSlotItemManager.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/PlayerManager.h"
#include "platform/Engine.h"
#include "selling/FloatingText.h"
#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {
GameObject* gFallbackMachine = nullptr;
uint64_t gFallbackId = 0;

// The pointer is only compared until it is found among the engine's objects, so a deleted machine
// is never dereferenced. The id tells the machine from a newer object at the same address.
bool Alive(GameObject* o, uint64_t id) {
    if (!o || !Engine::Exists()) return false;
    for (auto& p : Engine::Get().Objects())
        if (p.get() == o) return p->id() == id && !p->destroyed();
    return false;
}
}  // namespace

namespace flowlinks {

void AddExp(int exp) {
    if (auto* p = PlayerManager::instance) p->SetNextExp(exp);
}

void AddDollar(int dollar) {
    if (auto* p = PlayerManager::instance) p->SetDollar(dollar);
}

void AddTempDollar(float dollar) {
    // Written straight to the field, so unlike a setter it cannot ask for a save.
    if (auto* p = PlayerManager::instance) p->tempDollar += dollar;
}

float PlayerLevel() {
    return PlayerManager::instance ? PlayerManager::instance->level : 1.f;
}

void PlaySound(int index) {
    if (auto* s = SoundManager::instance) s->SoundPlay(index);
}

void DollarFloatingText(const std::string& dollar, const std::string& exp, GameObject* location) {
    FloatingTextController::CreateDollarFloatingText(dollar, exp, location);
}

void RefreshRepairText() {
    if (auto* ui = UIManager::instance) ui->SetRepairText();
}

void SaveBoard() {
    if (auto* s = SlotManager::instance) s->Save();
}

void SetCameraDragging(bool allowed) {
    if (auto* c = CameraHandler::instance) c->bDragging = allowed;
}

void SetFallbackMachine(GameObject* machine) {
    gFallbackMachine = machine;
    gFallbackId = machine ? machine->id() : 0;
}

GameObject* SelectedMachine() {
    // A selected slot decides the answer even when it has no machine: the result is then null, not
    // the fallback.
    if (auto* b = CreateSlotItemManager::instance; b && b->slot) return b->slot->machine;
    return Alive(gFallbackMachine, gFallbackId) ? gFallbackMachine : nullptr;
}

}  // namespace flowlinks
