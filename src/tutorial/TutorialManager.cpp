/*
 * Walks the player through the tutorial by moving one counter, tutoCnt, along two parallel lists:
 * the step objects on screen and the step data naming the button each waits for. A tap on a
 * finished bubble arrives at BubbleTapped; a button arrives by name at Press, which runs the
 * step's operation from a table. Operations change the mock-up screen and end in Advance, which
 * shows the next step. The scene builder must have filled the lists and object pointers before
 * Start shows the first step. The last bubble and Skip both end in TutorialComplete, which runs
 * once, saves the flag and loads the play scene after a delay.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TypingText.h"
#include "ui/UIAnimation.h"
#include "ui/Widgets.h"

namespace {
using ui::Show;
}  // namespace

void TutorialManager::Awake() {
    instance = this;
    tutoCnt = 0;
    // Covers the step objects registered by now; TutorialStart hides the whole list again before
    // showing the first.
    for (GameObject* o : tutoObj) Show(o, false);
    Show(loading, false);
}

void TutorialManager::Start() {
    TutorialStart();
}

void TutorialManager::OnDestroy() {
    // If a newer manager has already taken the slot, destroying the old one must not clear it.
    if (instance == this) instance = nullptr;
}

void TutorialManager::TutorialStart() {
    HideSpeakBubble();
    if (!tutoObj.empty()) Show(tutoObj[0], true);
}

void TutorialManager::HideSpeakBubble() {
    for (GameObject* o : tutoObj) Show(o, false);
}

// Shows the step tutoCnt stands on without moving the counter; Advance does that. With 5 steps, a
// count of 7 shows index 4 and a count of -1 shows index 0.
void TutorialManager::NextTutorial() {
    // On an empty list size() - 1 would wrap round to a huge index.
    if (tutoObj.empty()) return;
    // Past the last step nothing new is shown: the last step stays.
    const size_t shown = std::min(size_t(std::max(tutoCnt, 0)), tutoObj.size() - 1);
    HideSpeakBubble();
    Show(tutoObj[shown], true);
}

void TutorialManager::BubbleTapped() {
    if (completing_ || tutoObj.empty()) return;
    // With 5 steps, a tap at count 4 completes the tutorial and a tap at count 3 moves on to 4.
    if (tutoCnt >= int(tutoObj.size()) - 1) {
        TutorialComplete();
        return;
    }
    Advance();
}

void TutorialManager::Press(std::string button) {
    if (completing_ || tutoCnt < 0 || size_t(tutoCnt) >= steps.size()) return;
    const TutorialStep& s = steps[size_t(tutoCnt)];
    // An empty press marks a step that moves on by its bubble, so no button can match it.
    if (s.press.empty() || s.press != button) return;
    // The operation itself advances the counter. A name missing from the table changes nothing,
    // and the step stays.
    RunOperation(s.operation);
}

void TutorialManager::Skip() {
    TutorialComplete();
}

void TutorialManager::TutorialComplete() {
    if (completing_) return;  // a second tap, or a skip and a tap, loads the play scene once
    completing_ = true;
    Show(loading, true);
    // Saved before the delayed scene change, so leaving during the loading cover still counts as
    // seen. Without the Tutorial object the play scene loads all the same, but nothing is
    // recorded.
    if (Tutorial::instance) {
        Tutorial::instance->isCheck = true;
        Tutorial::instance->Save();
    }
    Engine::Get().Invoke(this, 1.0, [this] { NextScene(); });
}

void TutorialManager::NextScene() {
    Engine::Get().LoadScene("InGame");
}

std::string TutorialManager::Target() const {
    if (tutoCnt < 0 || steps.empty()) return "";
    // A count past the end answers for the last step, matching the step NextTutorial keeps on
    // screen.
    const TutorialStep& s = steps[std::min(size_t(tutoCnt), steps.size() - 1)];
    return s.press.empty() ? "SpeechBubble" : s.press;
}

void TutorialManager::Advance() {
    ++tutoCnt;
    NextTutorial();
}

// ---- the step operations ----

void TutorialManager::Tutorial2_2() {
    // As in the operations below, the screen changes first and Advance comes last, so the next
    // step appears over the new state.
    Show(gachaUI, true);
    ui::Animate("GachaUI_Open");
    Advance();
}

void TutorialManager::Tutorial2_4() {
    Show(gachaUI2, true);
    ui::Animate("GachaUI2_Open");
    Advance();
}

void TutorialManager::Tutorial2_5() {
    Show(rail_resultGachaUI, true);
    ui::Animate("GachaResultUI_Open");
    Advance();
}

void TutorialManager::CloseRailResultGahcaUI() {
    Show(gachaUI2, false);
    Show(rail_resultGachaUI, false);
    ui::Animate("GachaResultUI_Close");
    ui::Animate("GachaUI2_Close");
    Advance();
}

void TutorialManager::Tutorial2_8() {
    // This panel and its result panel are built without a motion, so Show alone opens and closes
    // them.
    Show(gachaUI2_1, true);
    Advance();
}

void TutorialManager::Tutorial2_9() {
    Show(machine_resultGachaUI, true);
    Advance();
}

void TutorialManager::CloseMachineResultGahcaUI() {
    Show(gachaUI2_1, false);
    Show(machine_resultGachaUI, false);
    ui::Animate("GachaUI_Close");
    Advance();
}

void TutorialManager::Tutorial3_1() {
    // The manager holds no pointer to the inventory; its motion's triggers are the only way it is
    // opened and closed here.
    ui::Animate("InventoryUI_Open");
    Advance();
}

void TutorialManager::SelectSlot1() {
    Show(select_Slot1, true);
    Advance();
}

void TutorialManager::SelectSlot2() {
    Show(select_Slot2, true);
    Advance();
}

// Each entry's own "Placed" marker shows once it is installed.
void TutorialManager::InstallSlot1() {
    Show(inven_Equip1, true);
    Show(select_Slot1, false);
    ui::Animate("InventoryUI_Close");
    Advance();
}

void TutorialManager::InstallSlot2() {
    Show(inven_Equip2, true);
    Show(select_Slot2, false);
    ui::Animate("InventoryUI_Close");
    Advance();
}

void TutorialManager::Tutorial3_4() {
    // The first call installs the rail, the next one the milk cow on it.
    if (ui::SwitchedOn(rail) && !ui::SwitchedOn(milkCow)) Show(milkCow, true);
    // Must follow the milk cow's test: with the rail switched on first, that test would pass in
    // the same call and both would appear at once.
    if (!ui::SwitchedOn(rail)) Show(rail, true);
    Advance();
}

void TutorialManager::Tutorial4_3() {
    Show(slotItemUI1, true);
    Advance();
}

void TutorialManager::Tutorial4_4() {
    Show(slotItemUI1, false);
    Advance();
}

void TutorialManager::Tutorial4_6() {
    Show(slotItemUI2, true);
    Advance();
}

void TutorialManager::Tutorial4_7() {
    Show(slotItemUI2, false);
    Advance();
}

namespace {
using Op = void (TutorialManager::*)();
// The step operations, by the names the steps give them.
const std::pair<const char*, Op> kStepOps[] = {
    {"Tutorial2_2", &TutorialManager::Tutorial2_2},
    {"Tutorial2_4", &TutorialManager::Tutorial2_4},
    {"Tutorial2_5", &TutorialManager::Tutorial2_5},
    {"CloseRailResultGahcaUI", &TutorialManager::CloseRailResultGahcaUI},
    {"Tutorial2_8", &TutorialManager::Tutorial2_8},
    {"Tutorial2_9", &TutorialManager::Tutorial2_9},
    {"CloseMachineResultGahcaUI", &TutorialManager::CloseMachineResultGahcaUI},
    {"Tutorial3_1", &TutorialManager::Tutorial3_1},
    {"SelectSlot1", &TutorialManager::SelectSlot1},
    {"SelectSlot2", &TutorialManager::SelectSlot2},
    {"InstallSlot1", &TutorialManager::InstallSlot1},
    {"InstallSlot2", &TutorialManager::InstallSlot2},
    {"Tutorial3_4", &TutorialManager::Tutorial3_4},
    {"Tutorial4_3", &TutorialManager::Tutorial4_3},
    {"Tutorial4_4", &TutorialManager::Tutorial4_4},
    {"Tutorial4_6", &TutorialManager::Tutorial4_6},
    {"Tutorial4_7", &TutorialManager::Tutorial4_7},
};
}  // namespace

bool TutorialManager::RunOperation(const std::string& name) {
    for (const auto& [n, op] : kStepOps)
        if (name == n) {
            (this->*op)();
            return true;
        }
    return false;
}

const std::vector<std::pair<const char*, TutorialManager::ObjectField>>& TutorialManager::Objects() {
    // Member pointers rather than object pointers, so the one static table serves whichever
    // manager is current.
    static const std::vector<std::pair<const char*, ObjectField>> objects = {
        {"gachaUI", &TutorialManager::gachaUI},
        {"gachaUI2", &TutorialManager::gachaUI2},
        {"gachaUI2_1", &TutorialManager::gachaUI2_1},
        {"rail_resultGachaUI", &TutorialManager::rail_resultGachaUI},
        {"machine_resultGachaUI", &TutorialManager::machine_resultGachaUI},
        {"select_Slot1", &TutorialManager::select_Slot1},
        {"select_Slot2", &TutorialManager::select_Slot2},
        {"inven_Equip1", &TutorialManager::inven_Equip1},
        {"inven_Equip2", &TutorialManager::inven_Equip2},
        {"rail", &TutorialManager::rail},
        {"milkCow", &TutorialManager::milkCow},
        {"slotItemUI1", &TutorialManager::slotItemUI1},
        {"slotItemUI2", &TutorialManager::slotItemUI2},
        {"loading", &TutorialManager::loading}};
    return objects;
}

BW_REFLECT(TutorialManager) {
    r.field("tutoCnt", &TutorialManager::tutoCnt);
    for (const auto& [name, field] : TutorialManager::Objects()) r.field(name, field);
    r.getter("target", [](TutorialManager& m) { return m.Target(); });
    r.op("NextTutorial", &TutorialManager::NextTutorial);
    r.op("TutorialStart", &TutorialManager::TutorialStart);
    r.op("TutorialComplete", &TutorialManager::TutorialComplete);
    r.op("HideSpeakBubble", &TutorialManager::HideSpeakBubble);
    r.op("NextScene", &TutorialManager::NextScene);
    r.op("Skip", &TutorialManager::Skip);
    r.op("Press", &TutorialManager::Press);
    // Running an operation from here skips the check in Press: it changes the screen and advances
    // whatever the current step waits for.
    for (const auto& [name, op] : kStepOps) r.op(name, op);
}
