// The HUD section of UIManager: labels, earnings meter, back key, board overlay switch, settings.
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/Content.h"
#include "core/Links.h"
#include "core/PlayerManager.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "save/TextForms.h"
#include "ui/Localization.h"
#include "ui/MenuController.h"
#include "ui/Panels.h"
#include "ui/SoundManager.h"
#include "ui/Toast.h"
#include "ui/Widgets.h"

namespace {
using ui::Show;

// Fixed-point text with the given decimals, so 12.5 with 3 gives "12.500". NaN and the infinities
// are spelled out first, because printf's own wording for them varies.
std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Small rates keep their cents ("0.35 Dollar/s", a rate: rounded); from 1,000 on, the player's
// number form.
std::string EarningsRate(double v) {
    // Values that aren't finite skip the two-decimal form and leave their wording to ui::Amount.
    // Below 1,000 in size, 0.346 becomes "0.35 Dollar/s".
    if (!std::isfinite(v)) return ui::Amount(v) + " Dollar/s";
    if (std::fabs(v) >= 1000) return ui::Amount(v) + " Dollar/s";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return std::string(buf) + " Dollar/s";
}
}  // namespace

void UIManager::Awake() {
    instance = this;
}

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Outside the "InGame" scene nothing here runs: panels stay as they were and the meter never
// starts.
void UIManager::Start() {
    if (Engine::Get().currentScene() != "InGame") return;
    for (GameObject* panel :
         {gachaUI, gachaResultUI, inventoryUI, cancelBtn, selectItemUI, selectDoughUI, selectBreadUI,
          repairUI, menuUI, themeUI, settingUI, yesOrNoUI_machine, yesOrNoUI_rail, yesOrNoUI_inven})
        Show(panel, false);
    // The labels are filled once here, so they don't wait for the first change of level or money.
    SetLevelText();
    SetDollarText();
    SetGoldText();
    // The manager comes in as a parameter, not a capture: a coroutine keeps its parameters in its
    // own frame, while captures would die with this temporary lambda at the first co_await.
    earningsRoutine_ = Engine::Get().StartRoutine(this, [](UIManager* self) -> Routine {
        Engine& e = Engine::Get();
        for (;;) {
            co_await NextFrame();
            // Checked before this frame's time is added, so the new measurement starts with the
            // current frame. Time and dollars must go back to zero together, or the average would
            // mix two spans.
            if (self->earningsPerSecondTime >= 7200) {
                // Two hours without a reset: the meter starts over by itself.
                self->earningsPerSecondTime = 0;
                self->tempEarningsPerSecondTime = 0;
                links::ResetTempDollar();
            }
            // The rate is an average since the last reset, not the last second's income: 50
            // dollars over 20 seconds reads "2.50 Dollar/s".
            self->earningsPerSecondTime += e.deltaTime();
            const float earned = links::TempDollar();
            // A frame of no length right after a reset has measured nothing yet: 0, not 0/0.
            const float rate = self->earningsPerSecondTime > 0 ? earned / self->earningsPerSecondTime : 0.f;
            // An amount that isn't finite shows as 0 instead of reaching the label.
            self->tempEarningsPerSecondTime = std::isfinite(rate) ? rate : 0.f;
            if (self->earningsPerSecondText)
                self->earningsPerSecondText->text = EarningsRate(self->tempEarningsPerSecondTime);
        }
    }(this));
}

// Back presses are settled in a fixed order: active mode, top panel, then the count toward
// quitting. The quit itself sits in the branch for frames without a press, so a second press
// raises ClickCount to 2 and the next such frame leaves the game.
void UIManager::Update(float) {
    Engine& e = Engine::Get();
    if (e.input().GetBackKeyDown()) {
        if (const ui::ModeEntry* mode = ui::ActiveMode()) {
            // A mode first: a player placing or turning expects back to stop that, not to close
            // the panel under it or to count toward quitting.
            if (mode->leave) mode->leave();
        } else if (const ui::PanelEntry* top = panelStack_.Top()) {
            // Then the top panel; a panel without a close of ours (the offline offer, the advert
            // card) waits for its own buttons.
            if (top->close) top->close();
        } else {
            // Only the first press starts the timer. Later ones find it pending and just add to
            // the count, so the second is measured from the first press and isn't extended.
            ++ClickCount;
            if (!e.IsInvoking(doubleClickCall_)) {
                doubleClickCall_ = e.Invoke(this, 1.0, [this] { DoubleClick(); });
                // The quit rule waits a second for the second press: the player is told so.
                if (Toast::instance)
                    Toast::instance->Show(Tr("한 번 더 누르면 종료됩니다", "Press back again to quit"), 1.0f);
            }
        }
    } else if (ClickCount >= 2) {
        // Two presses (or more) within a second: leave the game, without asking.
        e.CancelInvoke(doubleClickCall_);
        e.Quit();
    }
    // Comes after the key is handled, so a press acts on the stack as it stood before this frame's
    // tracking.
    panelStack_.Track();
}

// Runs when the second after the first back press is over: the count returns to 0, so the next
// press is a first one again. Hide takes down whatever line the toast is showing at that moment.
void UIManager::DoubleClick() {
    ClickCount = 0;
    if (Toast::instance) Toast::instance->Hide();
}

// Writes the level, the experience amounts with their percentage, and the bar. With 250 of 1,000
// the text ends in "(25.000%)" and the bar is a quarter full; exactly zero is written as a plain
// "0%".
void UIManager::SetLevelText() {
    if (!links::HasPlayer()) return;
    const double exp = links::CurrentExp(), next = links::NextExp();
    if (levelText) levelText->text = LevelCaption(links::Level());
    const double percent = exp / next * 100;
    const std::string amounts = ui::Amount(exp) + "/" + ui::Amount(next);
    if (expText)
        expText->text = percent == 0 ? amounts + "\n(0%)" : amounts + "\n(" + Fixed(percent, 3) + "%)";
    // The bar is held to 0..1 while the text isn't: 1,500 of 1,000 reads 150.000% beside a full
    // bar. If the next level's amount is 0 the division isn't finite, and the bar stays empty.
    if (expBar)
        expBar->fillAmount = std::isfinite(percent) ? float(std::clamp(percent / 100, 0.0, 1.0)) : 0.f;
}

// Zero and negative balances both read "0"; the label never shows a minus sign.
void UIManager::SetDollarText() {
    if (links::HasPlayer() && dollarText) {
        const double dollar = links::Dollar();
        dollarText->text = dollar <= 0 ? "0" : ui::Amount(dollar);
    }
}

void UIManager::SetGoldText() {
    if (links::HasPlayer() && goldText) {
        const double gold = links::Gold();
        goldText->text = gold <= 0 ? "0" : ui::Amount(gold);
    }
}

// Dragging is off while the panel is up, and CloseSettingUI turns it back on, so the two must be
// paired.
void UIManager::OpenSettingUI() {
    ui::SetDragging(false);
    Show(settingUI, true);
    if (SoundManager* s = SoundManager::instance) {
        // Each picture is looked up by its tag only while the sound manager has none, so later
        // openings reuse the first find. SetEnv and SetBgm come after the lookup so that the
        // pictures are in place when they run.
        if (!s->EnvSoundImg)
            if (GameObject* o = Engine::Get().FindWithTag("EnvSoundImg"))
                s->EnvSoundImg = o->GetComponent<Image>();
        if (!s->BgmImg)
            if (GameObject* o = Engine::Get().FindWithTag("BgmImg")) s->BgmImg = o->GetComponent<Image>();
        s->SetEnv();
        s->SetBgm();
    }
}

void UIManager::CloseSettingUI() {
    Show(settingUI, false);
    ui::SetDragging(true);
}

void UIManager::OpenMenuUI() {
    ui::SetDragging(false);
    Show(menuUI, true);
    if (MenuController* menu = MenuController::instance) {
        // The default page is chosen first, then the menu is set for the player's level, or for 0
        // when there is no player yet.
        menu->DefaultMenuPage();
        menu->SetMenu(links::HasPlayer() ? int(links::Level()) : 0);
    }
}

// An empty name clears the picture without asking the item table.
void UIManager::SetProductImg(const std::string& item) {
    if (slotItemMachineProductImg)
        slotItemMachineProductImg->sprite = item.empty() ? "" : content::Items().Sprite(item);
}

// Closes both recipe choices, which spares it from working out which one is up.
void UIManager::ShowRailCard() {
    CloseSelectDoughUI();
    CloseSelectBreadUI();
}

void UIManager::CloseMenuUI() {
    Show(menuUI, false);
    ui::SetDragging(true);
}

void UIManager::SoundSetEnv() {
    if (SoundManager::instance) SoundManager::instance->SetEnvSound();
}

void UIManager::SoundSetBgm() {
    if (SoundManager::instance) SoundManager::instance->SetBgmSound();
}

void UIManager::TutorialStart() {
    Engine::Get().LoadScene("Tutorial");
}

// Starts the earnings measurement over and shows the notice for 0.7 seconds. Time and dollars are
// cleared in the same call, since the rate is one divided by the other.
void UIManager::ResetEarningsPerSecondTime() {
    earningsPerSecondTime = 0;
    tempEarningsPerSecondTime = 0;
    links::ResetTempDollar();
    Show(remeasureText, false);
    // The earlier notice's routine has to stop first. Otherwise, after a second reset 0.5 seconds
    // into the first notice, the old routine would hide the new notice 0.2 seconds later.
    Engine::Get().StopRoutine(remeasureRoutine_);
    remeasureRoutine_ = Engine::Get().StartRoutine(this, [](GameObject* notice) -> Routine {
        if (notice) notice->SetActive(true);
        co_await WaitForSeconds(0.7);
        if (notice) notice->SetActive(false);
    }(remeasureText));
}

// Steps through four views in a ring: ingredients, durability, recipe, nothing, then ingredients
// again. itemViewCnt holds the view the next call will show, not the one on screen; a value
// outside 0 to 3 changes nothing.
void UIManager::SwitchItemView() {
    // Which overlays the next step shows: durability, ingredient counts, chosen recipe; and its marker.
    struct View {
        bool durability, ingredients, recipe;
        GameObject* marker;
    };
    View next;
    switch (itemViewCnt) {
        case 0:
            next = {false, true, false, cookingIngredients};
            break;
        case 1:
            next = {true, false, false, durability};
            break;
        case 2:
            next = {false, false, true, production};
            break;
        case 3:
            next = {false, false, false, off};
            break;
        default:
            return;
    }
    // Moves on only after the view is picked: from 3 the count wraps to 0.
    itemViewCnt = (itemViewCnt + 1) % 4;
    ShowMachineOverlays(next.durability, next.ingredients, next.recipe);
    // Comparing each marker with the chosen one turns the other three off in the same pass, so no
    // earlier marker has to be remembered.
    for (GameObject* m : {durability, cookingIngredients, production, off}) Show(m, m == next.marker);
}

BW_REFLECT_MORE(UIManager, Hud) {
    r.field("itemViewCnt", &UIManager::itemViewCnt);
    r.field("earningsPerSecondTime", &UIManager::earningsPerSecondTime);
    r.field("tempEarningsPerSecondTime", &UIManager::tempEarningsPerSecondTime);
    r.field("earningsPerSecondText", &UIManager::earningsPerSecondText);
    r.field("remeasureText", &UIManager::remeasureText);
    r.field("levelText", &UIManager::levelText);
    r.field("expText", &UIManager::expText);
    r.field("dollarText", &UIManager::dollarText);
    r.field("goldText", &UIManager::goldText);
    r.field("dollarAnimator", &UIManager::dollarAnimator, false);
    r.field("gachaUI", &UIManager::gachaUI);
    r.field("gachaResultUI", &UIManager::gachaResultUI);
    r.field("menuUI", &UIManager::menuUI);
    r.field("themeUI", &UIManager::themeUI);
    r.field("settingUI", &UIManager::settingUI);
    r.field("durability", &UIManager::durability);
    r.field("cookingIngredients", &UIManager::cookingIngredients);
    r.field("production", &UIManager::production);
    r.field("off", &UIManager::off);
    r.field("ClickCount", &UIManager::ClickCount);
    r.op("SetLevelText", &UIManager::SetLevelText);
    r.op("SetDollarText", &UIManager::SetDollarText);
    r.op("SetGoldText", &UIManager::SetGoldText);
    r.op("OpenSettingUI", &UIManager::OpenSettingUI);
    r.op("CloseSettingUI", &UIManager::CloseSettingUI);
    r.op("SoundSetEnv", &UIManager::SoundSetEnv);
    r.op("SoundSetBgm", &UIManager::SoundSetBgm);
    r.op("TutorialStart", &UIManager::TutorialStart);
    r.op("ResetEarningsPerSecondTime", &UIManager::ResetEarningsPerSecondTime);
    r.op("SwitchItemView", &UIManager::SwitchItemView);
    r.op("DoubleClick", &UIManager::DoubleClick);
    r.op("OpenMenuUI", &UIManager::OpenMenuUI);
    r.op("CloseMenuUI", &UIManager::CloseMenuUI);
    r.op("ShowRailCard", &UIManager::ShowRailCard);
    r.op("ShowRecipeChoice", &UIManager::ShowRecipeChoice);
    // A getter, because the names are worked out from the private panel stack on each read and
    // there is no public field to register.
    r.getter("openPanels", [](UIManager& m) { return m.OpenPanels(); });
}
