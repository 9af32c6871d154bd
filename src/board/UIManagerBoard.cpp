// The board's section of the HUD manager: what the buttons of the inventory and its detail
// panel, build mode, the slot information panels, repair, retrieving and selling do. The rules
// are the board actions' (board/BoardActions.h); these operations open and close panels around
// them. The panels themselves are laid out in board/BoardPanels.cpp.
#include "board/BoardActions.h"
#include "board/BoardPanels.h"
#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/RailDirection.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "board/StarRow.h"
#include "content/Content.h"
#include "core/Links.h"
#include "machines/RecipePanels.h"
#include "platform/Reflect.h"
#include "save/TextForms.h"
#include "ui/Localization.h"
#include "ui/Numbers.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace {
using ui::Show;
using ui::Shown;
// May be null, so the operations below test it before they read the chosen slot, the stored object
// in buildObj or the build mode.
CreateSlotItemManager* Build() {
    return CreateSlotItemManager::instance;
}

// Null covers three cases alike: no manager, no slot chosen, or a chosen slot that holds only a
// rail. Callers pass the result on and leave the null to the code that receives it.
GameObject* SelectedMachine() {
    auto* b = Build();
    return b && b->slot ? b->slot->machine : nullptr;
}

BoardPanels* Parts() {
    return BoardPanels::instance;
}

// The sell confirmation's question, with the object's price. A sale that will be refused (a rail
// under a machine) pays nothing, but asks the same: the refusal comes with the answer.
void AskSell(Label* question, GameObject* object) {
    // This only plans, so nothing is sold while the question is on screen. The plan is dropped
    // afterwards; the sell operations make a new one when the player answers.
    const board::Plan plan = board::PlanSell(object);
    MachineStatus* m = RecordOf(plan.object);
    if (!question || !m) return;
    const std::string price = ui::Amount(plan.allowed ? plan.dollars : m->sellPrice);
    question->text = Tr("$" + price + "에 판매할까요?", "Sell it for $" + price + "?");
}

// Description with the ability line in orange on its own line.
std::string Describe(const std::string& info, const std::string& ability) {
    return info + "\n<color=#ff7f00>" + ability + "</color>";
}

std::string SpeedText(float speed) {
    return FloatToText(speed) + "/s";
}

// An empty item name gives an empty sprite name, which the machine panel uses as its sign to hide
// the product chip.
std::string ItemPicture(const std::string& item) {
    if (item.empty()) return {};
    return content::Items().Sprite(item);
}

// Rails are long and flat (4:1); machines are square.
void FitPicture(Image* picture, const std::string& sprite, bool isRail, float box) {
    if (!picture) return;
    picture->sprite = sprite;
    // The box is the width in both cases. A rail in a box of 156 is drawn 156 by 39, one in a box
    // of 140 is 140 by 35, and a machine in a box of 170 stays 170 by 170.
    picture->size = isRail ? Vec2{box, box / 4} : Vec2{box, box};
}
}  // namespace

// ---- inventory and build mode ----

void UIManager::OpenInventoryUI() {
    Show(inventoryUI, true);
    if (inventoryAnimator) inventoryAnimator->SetTrigger("InventoryUI_Open");
    links::SetDragging(false);
    links::RelistInventory();
    // When the link has no count to give, the label keeps its earlier text instead of being
    // blanked.
    if (const auto count = links::InventoryCountText(); count && itemNumText) itemNumText->text = *count;
}

void UIManager::CloseInventoryUI() {
    links::ClearInventoryList();
    // With an animator this method only fires the closing trigger and does not hide the panel
    // itself, since hiding it here would cut the animation off. Without one the panel is hidden at
    // once.
    if (inventoryAnimator)
        inventoryAnimator->SetTrigger("InventoryUI_Close");
    else
        Show(inventoryUI, false);
    links::SetDragging(true);
}

// Shows the stored object in buildObj, so that has to be chosen before the panel opens. The slot
// selection plays no part here.
void UIManager::OpenSelectItemUI() {
    GameObject* item = Build() ? Build()->buildObj : nullptr;
    MachineStatus* m = RecordOf(item);
    links::SetDragging(false);
    Show(selectItemUI, true);
    // An object without a machine record has no figures to show. The panel and the dragging lock
    // are already set by now, so closing works the same way in both cases.
    if (!m) return;
    const bool kr = IsKorean();
    FitPicture(selectItemImg, m->machineSprite, m->isRail, 156);
    if (selectItemName) selectItemName->text = kr ? m->machineName : m->engName;
    if (Parts() && Parts()->selectItemVariant)
        Parts()->selectItemVariant->text = content::Kinds().VariantOf(m->objName, kr);
    if (selectItemInfo)
        selectItemInfo->text = kr ? Describe(m->info, m->abilInfo) : Describe(m->engInfo, m->engAbilInfo);
    SetGrade(m->grade, selectItemGrades);
    if (selectItemSell) selectItemSell->text = ui::Amount(m->sellPrice);
    // The figure comes from defaultSpeed, not from the record's separate `speed` field.
    if (selectSpeedText) selectSpeedText->text = SpeedText(m->defaultSpeed);
    // Rails do not wear, so they show a dash in place of a number. SetRepairText skips stored
    // rails for the same reason, otherwise its next refresh would replace the dash with a figure.
    if (selectDurabilityText)
        selectDurabilityText->text = m->isRail ? "-" : std::to_string(m->currentDurability);
    // Hidden for rails, in step with ShowRepairFor, which opens no repair panel for a rail.
    if (Parts()) Show(Parts()->selectRepairBtn, !m->isRail);
}

// Leaves buildObj alone on purpose of use: CreateSelectItem closes this panel and then goes on to
// build with the same object.
void UIManager::CloseSelectItemUI() {
    links::SetDragging(true);
    Show(selectItemUI, false);
}

void UIManager::SetGrade(int grade, const std::vector<GameObject*>& stars) {
    ShowStarsCentred(stars, grade);
}

// The choice buttons and the close button take turns: this and SelectBtnDisable set the two to
// opposite states, so change them together.
void UIManager::SelectBtnEnable() {
    Show(selectBtns, true);
    Show(closeBtn, false);
}

void UIManager::SelectBtnDisable() {
    Show(selectBtns, false);
    Show(closeBtn, true);
}

// Goes from the detail panel into build mode with the object already in buildObj. Both panels
// close on the way, but the choice stays until DisabledCancelBtn clears it.
void UIManager::CreateSelectItem() {
    if (auto* b = Build()) b->buildMode = true;
    CloseSelectItemUI();
    CloseInventoryUI();
    if (auto* sm = SlotManager::instance) sm->SlotRefresh();
    // Comes after the object is chosen, because the hint beside the cancel button is worded from
    // buildObj.
    EnableCancelBtn();
    board::SaveBoardAndInventory();
}

void UIManager::EnableCancelBtn() {
    Show(cancelBtn, true);
    if (Label* hint = Parts() ? Parts()->modeHint : nullptr) {
        // Turning rails is tested first, so its hint wins even if an object is still chosen. After
        // that a stored machine gets the wording with the swap, while a rail, or no object, gets
        // the plain install hint: board::CanSwap refuses rails.
        const bool turning = RailDirection::instance && RailDirection::instance->railDirectionMode;
        auto* chosen = Build() ? RecordOf(Build()->buildObj) : nullptr;
        hint->text = turning ? Tr("방향을 바꿀 레일을 누르세요", "Tap a rail to turn it")
                     : chosen && !chosen->isRail
                         ? Tr("설치하거나 교체할 칸을 누르세요", "Tap a glowing cell to install or swap")
                         : Tr("설치할 칸을 누르세요", "Tap a glowing cell to install");
    }
}

// The single way out of both build mode and rail turning, so it resets the state of both whichever
// one was running.
void UIManager::DisabledCancelBtn() {
    Show(cancelBtn, false);
    // The whole selection goes, slot included. Code that needs the slot or the stored object after
    // this call must take a copy first, since SelectedMachine will return null.
    if (auto* b = Build()) {
        b->buildObj = nullptr;
        b->buildMode = false;
        b->slot = nullptr;
    }
    if (auto* sm = SlotManager::instance) sm->InvisibleSlot();
    auto* rd = RailDirection::instance;
    if (rd) rd->railDirectionMode = false;
    // The arrows are looked up again by tag, so the list handed to RailDirection matches the scene
    // as it is now and not as it was when turning began. They are hidden even when there is no
    // RailDirection.
    std::vector<GameObject*> arrows = Engine::Get().FindAllWithTag("Arrow");
    if (rd) rd->arrows = arrows;
    // An arrow is hidden through its colour and its object stays active. Tagged objects without a
    // sprite renderer are passed over.
    for (GameObject* a : arrows)
        if (auto* s = a->GetComponent<SpriteRenderer>()) s->color = RailDirection::kArrowHidden;
}

// The question is filled in before the panel is shown, so the player does not see the price of an
// earlier object. With no machine selected AskSell leaves the text as it was.
void UIManager::OpenYesOrNo_Machine() {
    if (Parts()) AskSell(Parts()->yesNoMachineText, SelectedMachine());
    Show(yesOrNoUI_machine, true);
}
// Only the question goes away. The selection and the panel behind it stay as they were, so the
// player is back where the question was asked.
void UIManager::CloseYesOrNo_Machine() {
    Show(yesOrNoUI_machine, false);
}

// Asks about the rail of the chosen slot whether or not a machine stands on it; the plan made on
// the answer decides if the sale goes through.
void UIManager::OpenYesOrNo_Rail() {
    auto* b = Build();
    if (Parts()) AskSell(Parts()->yesNoRailText, b && b->slot ? b->slot->rail : nullptr);
    Show(yesOrNoUI_rail, true);
}
void UIManager::CloseYesOrNo_Rail() {
    Show(yesOrNoUI_rail, false);
}

// Here the object comes from buildObj, the stored one, while the other two questions read the
// chosen slot.
void UIManager::OpenYesOrNo_Inven() {
    if (Parts()) AskSell(Parts()->yesNoInvenText, Build() ? Build()->buildObj : nullptr);
    Show(yesOrNoUI_inven, true);
}
void UIManager::CloseYesOrNo_Inven() {
    Show(yesOrNoUI_inven, false);
}

// ---- slot information panels ----

void UIManager::OpenSlotItemInfoMachineUI(const std::string& picture, const std::string& name,
                                          const std::string& /*kindWord: the behaviour decides*/,
                                          const std::string& description, const std::string& ability,
                                          int grade, int sellPrice, float speed, int durabilityValue,
                                          const std::string& productionItemName) {
    // The texts and figures arrive as arguments, but the recipe choice at the end looks at the
    // selected machine. The slot must therefore be set in the build manager before this is called.
    links::SetDragging(false);
    Show(slotItemUI, true);
    // The machine card has to be active before OpenSlotItemInfoRailUI runs for the same slot,
    // because that method looks at this card to decide where the rail card goes.
    Show(slotItemMachineUI, true);
    Show(slotItemRailUI, true);
    // Both recipe choices are put away first, so one left open by the previous machine cannot stay
    // beside a machine of another kind.
    Show(selectDoughUI, false);
    Show(selectBreadUI, false);
    FitPicture(slotItemMachineImg, picture, false, 170);
    if (slotItemMachineName) slotItemMachineName->text = name;
    if (slotItemMachineInfo) slotItemMachineInfo->text = Describe(description, ability);
    SetGrade(grade, slotItemMachineGrades);
    if (slotItemMachineSell) slotItemMachineSell->text = ui::Amount(sellPrice);
    if (slotItemMachineSpeed) slotItemMachineSpeed->text = SpeedText(speed);
    if (slotItemMachineDurabilityText) slotItemMachineDurabilityText->text = std::to_string(durabilityValue);
    const std::string product = ItemPicture(productionItemName);
    if (slotItemMachineProductImg) slotItemMachineProductImg->sprite = product;
    // A machine without a production item yields an empty picture, and its chip is hidden so that
    // no blank frame is left on the card.
    if (Parts()) Show(Parts()->productChip, !product.empty());
    // The kneader's dough choice and the oven's bread choice open with the panel (by the kind's
    // behaviour; other machines have none).
    OpenRecipeChoiceFor(SelectedMachine());
}

void UIManager::OpenSlotItemInfoRailUI(const std::string& picture, const std::string& name,
                                       const std::string& description, const std::string& ability, int grade,
                                       int sellPrice, float speed) {
    links::SetDragging(false);
    Show(slotItemUI, true);
    Show(slotItemRailUI, true);
    FitPicture(slotItemRailImg, picture, true, 140);
    if (slotItemRailName) slotItemRailName->text = name;
    if (slotItemRailInfo) slotItemRailInfo->text = Describe(description, ability);
    SetGrade(grade, slotItemRailGrades);
    if (slotItemRailSell) slotItemRailSell->text = ui::Amount(sellPrice);
    if (slotItemRailSpeed) slotItemRailSpeed->text = SpeedText(speed);
    // A rail alone takes the middle of the screen; under a machine it sits below the machine card.
    const bool withMachine = slotItemMachineUI && slotItemMachineUI->activeSelf();
    if (BoardPanels* x = Parts()) {
        // The height is -215 below a machine card and 40 when the rail is alone; the card stays
        // centred across the screen either way.
        if (x->railCard) x->railCard->transform.localPosition = {0, withMachine ? -215.f : 40.f};
        Show(x->railClose, !withMachine);
    }
}

// Puts away both cards and both recipe choices in one go, whichever of them were open, and forgets
// the slot. A stored object chosen in buildObj is not touched.
void UIManager::CloseSlotItemInfoUI() {
    links::SetDragging(true);
    Show(slotItemMachineUI, false);
    Show(slotItemRailUI, false);
    Show(slotItemUI, false);
    Show(selectDoughUI, false);
    Show(selectBreadUI, false);
    if (auto* b = Build()) b->slot = nullptr;
}

// ---- repair ----

namespace {
// The repair panel for one object: rails have nothing to repair. The object is remembered until
// the panel is confirmed or closed.
void ShowRepairFor(UIManager& ui, GameObject* object) {
    MachineStatus* m = RecordOf(object);
    if (!m) return;
    // A rail returns before the target is set and before the panel opens, so a repair target
    // chosen earlier is not replaced by a rail.
    if (m->isRail) {
        if (ui.repairAmountText) ui.repairAmountText->text = "-";
        return;
    }
    // From here on the repair follows this remembered object and not the selection.
    // RepairMachineBtn then works on the machine whose cost was shown, even if another slot has
    // been chosen since.
    board::SetRepairTarget(object);
    Show(ui.repairUI, true);
    if (ui.repairAmountText) ui.repairAmountText->text = ui::Amount(board::RepairCost(m));
}
}  // namespace

void UIManager::OpenRepairUI() {
    ShowRepairFor(*this, SelectedMachine());
}

void UIManager::OpenInvenRepairUI() {
    ShowRepairFor(*this, Build() ? Build()->buildObj : nullptr);
}

// Clearing the target matters as much as hiding the panel: a later press of the repair button then
// finds nothing to charge for.
void UIManager::CloseRepairUI() {
    Show(repairUI, false);
    board::SetRepairTarget(nullptr);
}

void UIManager::RepairMachineBtn() {
    // The machine whose cost the panel showed; gone (sold meanwhile): nothing to repair or charge.
    GameObject* target = board::RepairTarget();
    if (!target) {
        CloseRepairUI();
        return;
    }
    const board::Plan plan = board::PlanRepair(target);
    // Closing clears the board's repair target, which is why the plan is made first and `target`
    // is held in a local for the steps below. A refused plan leaves the panel open with its
    // target.
    if (plan.allowed) CloseRepairUI();
    if (!board::Do(plan)) {
        board::SaveBoardAndInventory();  // the button writes both files either way
        return;
    }
    // The durability figures of the panels that show this machine.
    const std::string now = std::to_string(RecordOf(target)->currentDurability);
    // Each readout is changed only when its panel is visible and still shows this very object;
    // otherwise the figure would land on the card of a different machine.
    if (Shown(selectItemUI) && Build() && Build()->buildObj == target && selectDurabilityText)
        selectDurabilityText->text = now;
    if (Shown(slotItemMachineUI) && SelectedMachine() == target && slotItemMachineDurabilityText)
        slotItemMachineDurabilityText->text = now;
}

// Refreshes up to three readouts, each from its own source: the selected machine, the remembered
// repair target and the stored object. These can be three different objects, so none may stand in
// for another.
void UIManager::SetRepairText() {
    // Slots without a machine (an empty selection, a machine just retrieved) are skipped.
    MachineStatus* placed = RecordOf(SelectedMachine());
    if (Shown(slotItemMachineUI) && placed && slotItemMachineDurabilityText)
        slotItemMachineDurabilityText->text = std::to_string(placed->currentDurability);
    // The cost is worked out again by the same RepairCost that filled the panel when it opened, so
    // an open panel keeps up with changes in the machine's record.
    MachineStatus* repairing = RecordOf(board::RepairTarget());
    if (Shown(repairUI) && repairing && repairAmountText)
        repairAmountText->text = ui::Amount(board::RepairCost(repairing));
    MachineStatus* stored = RecordOf(Build() ? Build()->buildObj : nullptr);
    // The test for rails keeps the dash that OpenSelectItemUI wrote.
    if (Shown(selectItemUI) && stored && !stored->isRail && selectDurabilityText)
        selectDurabilityText->text = std::to_string(stored->currentDurability);
}

// ---- retrieve and sell ----

void UIManager::RetrieveMachine() {
    links::SetDragging(true);
    auto* b = Build();
    // A slot without a machine is refused by the plan: nothing changes, nothing is saved.
    board::Do(board::PlanRetrieve(b ? b->slot : nullptr, false));
    // The outcome of the retrieval is not looked at: the panels close even when the plan was
    // refused. RetrieveRail differs here and stays open on a refusal.
    Show(slotItemMachineUI, false);
    Show(slotItemUI, false);
    Show(selectDoughUI, false);
    Show(selectBreadUI, false);
}

void UIManager::RetrieveRail() {
    links::SetDragging(true);
    auto* b = Build();
    // A refusal leaves the panels open.
    if (!board::Do(board::PlanRetrieve(b ? b->slot : nullptr, true))) return;
    Show(slotItemMachineUI, false);
    Show(slotItemRailUI, false);
    Show(slotItemUI, false);
}

void UIManager::SellMachine() {
    auto* b = Build();
    // Planned afresh at the moment of the answer, so whatever changed while the question was open
    // is taken into account.
    board::Do(board::PlanSell(b && b->slot ? b->slot->machine : nullptr));
    Show(selectDoughUI, false);
    Show(slotItemMachineUI, false);
    Show(slotItemUI, false);
    Show(selectBreadUI, false);
    links::SetDragging(true);
    Show(yesOrNoUI_machine, false);
}

void UIManager::SellRail() {
    auto* b = Build();
    // Only a completed sale closes the cards and gives dragging back. After a refusal, as for a
    // rail under a machine, the player still has the slot's panel in front of them.
    if (board::Do(board::PlanSell(b && b->slot ? b->slot->rail : nullptr))) {
        Show(slotItemMachineUI, false);
        Show(slotItemRailUI, false);
        Show(slotItemUI, false);
        links::SetDragging(true);
    }
    // The question has been answered either way, so it closes after a refusal too.
    Show(yesOrNoUI_rail, false);
}

void UIManager::InvenItemSell() {
    auto* b = Build();
    board::Do(board::PlanSell(b ? b->buildObj : nullptr));
    // The list and the count are rebuilt after the sale, not before it, so that the sold object
    // drops out of both.
    links::RelistInventory();
    links::RefreshItemCount();
    Show(selectItemUI, false);
    Show(yesOrNoUI_inven, false);
}
// Each string repeats the name of the C++ member beside it, and the compiler does not check that
// the two agree: rename both together. The animator, the pictures and the star lists used above
// are not registered in this block.
BW_REFLECT_MORE(UIManager, Board) {
    r.field("inventoryUI", &UIManager::inventoryUI);
    r.field("itemNumText", &UIManager::itemNumText);
    r.field("selectItemUI", &UIManager::selectItemUI);
    r.field("selectItemInfo", &UIManager::selectItemInfo);
    r.field("selectItemName", &UIManager::selectItemName);
    r.field("selectItemSell", &UIManager::selectItemSell);
    r.field("selectSpeedText", &UIManager::selectSpeedText);
    r.field("selectDurabilityText", &UIManager::selectDurabilityText);
    r.field("selectBtns", &UIManager::selectBtns);
    r.field("closeBtn", &UIManager::closeBtn);
    r.field("yesOrNoUI_machine", &UIManager::yesOrNoUI_machine);
    r.field("yesOrNoUI_rail", &UIManager::yesOrNoUI_rail);
    r.field("yesOrNoUI_inven", &UIManager::yesOrNoUI_inven);
    r.field("cancelBtn", &UIManager::cancelBtn);
    r.field("slotItemUI", &UIManager::slotItemUI);
    r.field("slotItemMachineUI", &UIManager::slotItemMachineUI);
    r.field("slotItemRailUI", &UIManager::slotItemRailUI);
    r.field("slotItemMachineName", &UIManager::slotItemMachineName);
    r.field("slotItemMachineInfo", &UIManager::slotItemMachineInfo);
    r.field("slotItemMachineSell", &UIManager::slotItemMachineSell);
    r.field("slotItemMachineSpeed", &UIManager::slotItemMachineSpeed);
    r.field("slotItemMachineDurabilityText", &UIManager::slotItemMachineDurabilityText);
    r.field("slotItemRailName", &UIManager::slotItemRailName);
    r.field("slotItemRailInfo", &UIManager::slotItemRailInfo);
    r.field("slotItemRailSell", &UIManager::slotItemRailSell);
    r.field("slotItemRailSpeed", &UIManager::slotItemRailSpeed);
    r.field("repairUI", &UIManager::repairUI);
    r.field("repairAmountText", &UIManager::repairAmountText);
    r.op("OpenInventoryUI", &UIManager::OpenInventoryUI);
    r.op("CloseInventoryUI", &UIManager::CloseInventoryUI);
    r.op("OpenSelectItemUI", &UIManager::OpenSelectItemUI);
    r.op("CloseSelectItemUI", &UIManager::CloseSelectItemUI);
    r.op("SelectBtnEnable", &UIManager::SelectBtnEnable);
    r.op("SelectBtnDisable", &UIManager::SelectBtnDisable);
    r.op("CreateSelectItem", &UIManager::CreateSelectItem);
    r.op("EnableCancelBtn", &UIManager::EnableCancelBtn);
    r.op("DisabledCancelBtn", &UIManager::DisabledCancelBtn);
    r.op("OpenYesOrNo_Machine", &UIManager::OpenYesOrNo_Machine);
    r.op("CloseYesOrNo_Machine", &UIManager::CloseYesOrNo_Machine);
    r.op("OpenYesOrNo_Rail", &UIManager::OpenYesOrNo_Rail);
    r.op("CloseYesOrNo_Rail", &UIManager::CloseYesOrNo_Rail);
    r.op("OpenYesOrNo_Inven", &UIManager::OpenYesOrNo_Inven);
    r.op("CloseYesOrNo_Inven", &UIManager::CloseYesOrNo_Inven);
    r.op("OpenSlotItemInfoMachineUI", &UIManager::OpenSlotItemInfoMachineUI);
    r.op("OpenSlotItemInfoRailUI", &UIManager::OpenSlotItemInfoRailUI);
    r.op("CloseSlotItemInfoUI", &UIManager::CloseSlotItemInfoUI);
    r.op("OpenRepairUI", &UIManager::OpenRepairUI);
    r.op("OpenInvenRepairUI", &UIManager::OpenInvenRepairUI);
    r.op("CloseRepairUI", &UIManager::CloseRepairUI);
    r.op("RepairMachineBtn", &UIManager::RepairMachineBtn);
    r.op("SetRepairText", &UIManager::SetRepairText);
    r.op("RetrieveMachine", &UIManager::RetrieveMachine);
    r.op("RetrieveRail", &UIManager::RetrieveRail);
    r.op("SellMachine", &UIManager::SellMachine);
    r.op("SellRail", &UIManager::SellRail);
    r.op("InvenItemSell", &UIManager::InvenItemSell);
}
