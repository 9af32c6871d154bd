#include "hints/HintManager.h"

#include <algorithm>

#include "core/Links.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "ui/Localization.h"
#include "ui/Panels.h"

namespace {
constexpr std::string_view kPanelName = "hintUI";

std::string SeenKey(const std::string& id) {
    return "HintSeen." + id;
}

// A panel other than the hint's own and those it shows with is up: what a hint must not sit over.
bool OtherPanelUp(const std::vector<std::string>& with) {
    for (const ui::PanelEntry& e : ui::Panels()) {
        if (e.name == kPanelName || std::find(with.begin(), with.end(), e.name) != with.end()) continue;
        if ((e.close || e.holdsCamera) && e.root && ui::PanelUp(e.root())) return true;
    }
    return false;
}

// The panels a hint shows with: the one it explains and the slot's card it opens beside.
std::vector<std::string> WithPanels(const HintManager::Hint& h) {
    if (h.panel.empty()) return {};
    return {h.panel, "slotItemUI"};
}

void SaveStore() {
    // A failed write stays pending in the store and goes out with its next save.
    (void)Prefs().Save();
}
}  // namespace

const std::vector<HintManager::Hint>& HintManager::Hints() {
    static const std::vector<Hint> hints = {
        {"kneaderRecipes",
         "반죽을 누르면 이 반죽기가 그 반죽을 만듭니다. 잠긴 반죽은 표시된 레벨이 되면 열려요.",
         "Tap a dough to have this kneader make it. A locked one opens at the level shown on it.",
         "selectDoughUI", [] { return ui::PanelShown("selectDoughUI"); }},
        {"ovenRecipes",
         "빵을 누르면 이 오븐이 그 빵을 굽습니다. 빵마다 필요한 반죽이 다르니 앞의 반죽기도 맞춰 주세요.",
         "Tap a bread to have this oven bake it. Each bread takes its own dough: set the kneader before "
         "it to match.",
         "selectBreadUI", [] { return ui::PanelShown("selectBreadUI"); }},
        {"wornMachine",
         "기계의 내구도가 다 닳아 라인이 멈췄어요. 세모 표시가 붙은 기계를 누르고 수리를 눌러 주세요.",
         "A machine has worn out and its line has stopped. Tap the machine with the triangle and press "
         "Repair.",
         "", [] { return links::WornMachines() > 0; }},
        {"salesStand",
         "판매대를 설치했어요! 레일을 타고 들어온 빵이 재고로 쌓여요. 아래의 판매대를 열고 손님을 눌러 빵을 "
         "팔아 보세요.",
         "Your sales stand is in! Breads that ride into it are kept as stock. Open Sales Stand below and "
         "tap a customer to sell.",
         "", [] { return links::StandInstalled(); }},
        {"bonus",
         "보너스를 받을 수 있어요. 아래쪽 보너스 버튼을 누르고 짧은 광고를 보면 속도 2배, 크리티컬 2배, "
         "수리, 달러를 받아요.",
         "Bonuses are ready: tap a bonus button below and watch a short advert for double speed, double "
         "criticals, repairs or dollars.",
         "", [] { return links::BonusOffered(); }},
    };
    return hints;
}

bool HintManager::Seen(const std::string& id) {
    return Prefs().GetInt(SeenKey(id), 0) == 1;
}

void HintManager::MarkAllSeen() {
    for (const Hint& h : Hints()) Prefs().SetInt(SeenKey(h.id), 1);
    SaveStore();
}

void HintManager::Awake() {
    instance = this;
    if (card) card->SetActive(false);
}

void HintManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HintManager::Update(float) {
    // Not before the play scene is loaded (its loading cover and the welcome back come first).
    if (!links::HintsWanted() || !links::TutorialSeen() || !links::LoadingDone()) {
        if (shown_) Hide();  // it was told: "Reduced hints" switched on over it ends it
        return;
    }
    if (shown_) {
        const Hint& h = *shown_;
        if (!h.panel.empty() && !ui::PanelShown(h.panel)) {
            Hide();  // its panel went: it is told
        } else if (OtherPanelUp(WithPanels(h)) || (h.panel.empty() && ui::ActiveMode())) {
            // Something opened over it: it steps aside, and a hint of the board comes back after.
            if (h.panel.empty()) again_.push_back(h.id);
            Hide();
        } else if (text) {
            // Follows a change of language while it shows.
            if (const std::string want = Tr(h.kr, h.en); text->text != want) text->text = want;
        }
        return;
    }
    for (const Hint& h : Hints()) {
        const bool again = std::find(again_.begin(), again_.end(), h.id) != again_.end();
        if (!again && (Seen(h.id) || !h.due())) continue;
        if (!h.panel.empty() && !ui::PanelShown(h.panel)) continue;
        if (OtherPanelUp(WithPanels(h)) || (h.panel.empty() && ui::ActiveMode())) continue;
        Show(h);
        return;
    }
}

void HintManager::Show(const Hint& h) {
    shown_ = &h;
    std::erase(again_, h.id);
    if (text) text->text = Tr(h.kr, h.en);
    if (box) box->transform.localPosition.y = h.panel.empty() ? kBoardHintY : kPanelHintY;
    if (card) card->SetActive(true);
    // Told from now on, whatever happens next: a restart never shows it again.
    if (!Seen(h.id)) {
        Prefs().SetInt(SeenKey(h.id), 1);
        SaveStore();
    }
}

void HintManager::Hide() {
    shown_ = nullptr;
    if (card) card->SetActive(false);
}

void HintManager::Dismiss() {
    if (shown_) std::erase(again_, shown_->id);
    Hide();
}

void HintManager::Forget() {
    for (const Hint& h : Hints()) Prefs().SetInt(SeenKey(h.id), 0);
    SaveStore();
    again_.clear();
}

BW_REFLECT(HintManager) {
    r.op("Dismiss", &HintManager::Dismiss);
    r.op("Forget", &HintManager::Forget);
    r.getter("shownHint", [](HintManager& m) { return m.shown() ? m.shown()->id : std::string(); });
}
