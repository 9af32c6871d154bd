#include "ui/InfoMessageManager.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "ui/Widgets.h"

void InfoMessageManager::Awake() {
    instance = this;
    if (infoMessageUI) infoMessageUI->SetActive(false);
}

// Shows what was told before this pop-up existed. While notices are held, ShowNotices does it
// instead.
void InfoMessageManager::Start() {
    if (!held_) ShowNext();
}

void InfoMessageManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    // A notice shown on a pop-up that goes was seen; a routine message goes with it.
    shownInTurn_ = 0;
    showing_.reset();
    routineShown_ = false;
}

void InfoMessageManager::OpenInfoMessageUI(const std::string& message) {
    if (showing_) {
        // Before the notices of its rank that came after it: it was shown first.
        auto at = std::lower_bound(pending_.begin(), pending_.end(), showing_->rank,
                                   [](const Pending& p, Notice r) { return p.rank < r; });
        pending_.insert(at, std::move(*showing_));
        showing_.reset();
        shownInTurn_ = 0;  // counted again from the first when they show
    }
    routineShown_ = true;
    Show(message);
}

void InfoMessageManager::Show(const std::string& message) {
    if (infoText) infoText->text = message;
    if (noticeCountText) noticeCountText->text.clear();
    if (infoMessageUI) infoMessageUI->SetActive(true);
}

void InfoMessageManager::CloseInfoMessageUI() {
    if (infoText) infoText->text.clear();
    if (noticeCountText) noticeCountText->text.clear();
    if (infoMessageUI) infoMessageUI->SetActive(false);
    showing_.reset();
    routineShown_ = false;
    if (held_ || pending_.empty()) {
        shownInTurn_ = 0;
        return;
    }
    ShowNext();
}

void InfoMessageManager::ShowNext() {
    if (pending_.empty()) return;
    showing_ = std::move(pending_.front());
    pending_.erase(pending_.begin());
    routineShown_ = false;
    Show(showing_->text);
    ++shownInTurn_;
    ShowCount();
}

void InfoMessageManager::ShowCount() {
    // With three told, the first shows 1 + 2 waiting, "1 / 3", and the next 2 + 1, "2 / 3". One
    // told meanwhile raises the total.
    const int total = shownInTurn_ + int(pending_.size());
    if (noticeCountText)
        noticeCountText->text = total > 1 ? std::to_string(shownInTurn_) + " / " + std::to_string(total) : "";
}

void InfoMessageManager::Say(const std::string& message, Notice rank) {
    if (instance)
        instance->OpenInfoMessageUI(message);
    else
        Tell(message, rank);
}

void InfoMessageManager::Tell(const std::string& message, Notice rank) {
    // After every notice of the same or a higher rank: equal ranks keep the order they came in.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), rank,
                               [](Notice r, const Pending& p) { return r < p.rank; });
    pending_.insert(at, Pending{rank, message});
    InfoMessageManager* m = instance;
    if (held_ || !m || !m->started()) return;
    if (!m->Busy())
        m->ShowNext();
    else if (showing_)
        m->ShowCount();  // a notice is showing: this one waits its turn, and the counter says so
    // else a refusal or confirmation is showing: the notice follows when it is closed.
}

bool InfoMessageManager::Busy() const {
    return (showing_ || routineShown_) && infoMessageUI && infoMessageUI->activeSelf();
}

void InfoMessageManager::HoldNotices() {
    held_ = true;
}

void InfoMessageManager::ShowNotices() {
    held_ = false;
    if (instance && instance->started() && !instance->Busy()) instance->ShowNext();
}

void InfoMessageManager::ClearPending() {
    pending_.clear();
    held_ = false;
    shownInTurn_ = 0;
    showing_.reset();
    routineShown_ = false;
}

InfoMessageManager* BuildInfoMessage(GameObject* canvas) {
    GameObject* holder = ui::Node(canvas, "InfoMessageManager");
    auto* m = holder->AddComponent<InfoMessageManager>();
    ui::Panel p =
        ui::MakePanel(canvas, "InfoMessageUI", {620, 380}, "Notice", [m] { m->CloseInfoMessageUI(); });
    Label* text = ui::Text(p.card, "InfoText", {0, 10}, "", 30, palette::kText);
    text->maxWidth = 540;
    // In the header band, left of the title: which of several notices this is.
    Label* count = ui::Text(p.card, "NoticeCount", {-230, 138}, "", 28, palette::kOutline, TextAlign::Center,
                            FontFace::Title);
    // Raised so the counter is drawn over the header band.
    count->sortingOrder = 101;
    ui::TextButton(p.card, "InfoOkBtn", {0, -125}, {240, 88}, "OK", [m] { m->CloseInfoMessageUI(); });
    // Above every other panel: a message may come while one is open.
    ui::SetSortingOrder(p.root, ui::layer::kMessage);
    m->infoMessageUI = p.root;
    m->infoText = text;
    m->noticeCountText = count;
    return m;
}

BW_REFLECT(InfoMessageManager) {
    r.field("infoMessageUI", &InfoMessageManager::infoMessageUI);
    r.field("infoText", &InfoMessageManager::infoText);
    r.field("noticeCountText", &InfoMessageManager::noticeCountText);
    r.op("OpenInfoMessageUI", &InfoMessageManager::OpenInfoMessageUI);
    r.op("CloseInfoMessageUI", &InfoMessageManager::CloseInfoMessageUI);
}
