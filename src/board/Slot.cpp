/*
 * Handles the taps on one board cell and keeps its outline and rail arrow in step with what it
 * holds. Update notes where a press began, Tapped compares that with the release point, and a real
 * tap goes on to BuildItem. There direction mode comes first, then build mode, and otherwise the
 * tap opens the information panels for whatever stands on the cell.
 */
#include "board/Slot.h"

#include "board/BoardActions.h"
#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/RailDirection.h"
#include "board/SlotManager.h"
#include "content/Content.h"
#include "flow/Rails.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

SpriteRenderer* PictureOf(GameObject* o) {
    if (!o) return nullptr;
    if (auto* s = o->GetComponent<SpriteRenderer>()) return s;
    return o->GetComponentInChildren<SpriteRenderer>(true);
}

namespace {
// Shared by all slots: each one's Update stores the same position for the same press.
Vec2 gPressedAt;  // where the current press went down, in screen pixels
}  // namespace

int Slot::Number() const {
    return SlotManager::instance ? SlotManager::instance->NumberOf(this) : -1;
}

void Slot::Update(float) {
    Input& in = Engine::Get().input();
    if (in.GetPointerDown()) gPressedAt = in.pointerPosition();
    // Empty cells and cells that may take the chosen item show their outline.
    if (cell) cell->SetActive(!rail || (slotImg && slotImg->color.a > 0));
}

void Slot::Tapped() {
    // A move of 12 by 16 pixels measures exactly 20 and still counts as a tap; 15 by 20 measures
    // 25 and is a drag.
    if ((Engine::Get().input().pointerPosition() - gPressedAt).Length() > kDragSlop) return;
    BuildItem();
}

void Slot::RailDirectionRefresh() {
    if (!arrow || !rail) return;
    // The arrow copies the rail's own direction, so call this after SetRailLeftCheck, as the board
    // restore does.
    arrow->flipX = RailLeftCheck(rail);
}

void Slot::BuildItem() {
    auto* build = CreateSlotItemManager::instance;
    auto* direction = RailDirection::instance;
    if (!direction || !direction->railDirectionMode) {
        if (build && build->buildMode) {
            // CreateSlotItem takes no argument, so the target slot is handed over first.
            build->slot = this;
            build->CreateSlotItem();
            return;
        }
        UIManager* ui = UIManager::instance;
        const bool kr = IsKorean();
        auto openRail = [&] {
            auto* r = rail ? rail->GetComponent<MachineStatus>() : nullptr;
            if (!ui || !r) return;
            ui->OpenSlotItemInfoRailUI(r->machineSprite, kr ? r->machineName : r->engName,
                                       kr ? r->info : r->engInfo, kr ? r->abilInfo : r->engAbilInfo, r->grade,
                                       r->sellPrice, r->speed);
        };
        // A machine opens its own panel and then that of the rail under it. An empty cell opens
        // nothing and leaves build->slot as it was.
        if (machine) {
            if (build) build->slot = this;
            auto* m = machine->GetComponent<MachineStatus>();
            if (ui && m)
                ui->OpenSlotItemInfoMachineUI(
                    m->machineSprite,
                    OneLineName(kr ? m->machineName : m->engName, content::Kinds().Find(m->objName), kr),
                    m->engName, kr ? m->info : m->engInfo, kr ? m->abilInfo : m->engAbilInfo, m->grade,
                    m->sellPrice, m->speed, m->currentDurability, m->productionItemName);
            openRail();
        } else if (rail) {
            if (build) build->slot = this;
            // A machine panel left open by an earlier tap would otherwise stay beside this bare
            // rail's details.
            if (ui && ui->slotItemMachineUI) ui->slotItemMachineUI->SetActive(false);
            openRail();
        }
        return;
    }
    // Reached only in direction mode, even if build mode is also on.
    board::Do(board::PlanTurn(this));
}

BW_REFLECT(Slot) {
    r.op("BuildItem", &Slot::BuildItem);
    r.op("RailDirectionRefresh", &Slot::RailDirectionRefresh);
}
