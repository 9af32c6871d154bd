/*
 * Turns play into goals that are reached, announced and paid once. Update runs Check at intervals;
 * it books new sales into the counters, compares progress with the targets and stores a reached
 * mark. From there a goal waits in the toTell_ queue for its card and, independently, in the book
 * until Collect marks it done and pays. The two marks in Prefs are the lasting state, and done
 * implies reached. The queue and the rows point into content::Goals().goals, so that list must
 * stay in place while they are in use.
 */
#include "goals/GoalManager.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/GoalStats.h"
#include "core/Links.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "save/SaveUnit.h"
#include "selling/SalesLog.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
constexpr std::string_view kBreadNamesKey = "Goal.breadNames";

std::string DoneKey(const GoalEntry& goal) {
    return "GoalDone." + goal.id;
}

std::string ReachedKey(const GoalEntry& goal) {
    return "GoalReached." + goal.id;
}

// Groups digits in threes from the right: 1234567 has 7 digits, so commas go in before i = 1 and i
// = 4, giving 1,234,567. The sign is added last and takes no part in the grouping.
std::string Grouped(long long v) {
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

// Counts this grade or better, so a grade 3 machine also counts for the grade 2 goals; rails and
// empty entries are left out.
int OwnedMachinesOfGrade(int grade) {
    int n = 0;
    for (GameObject* o : links::OwnedItems())
        if (auto* m = o ? o->GetComponent<MachineStatus>() : nullptr; m && !m->isRail && m->grade >= grade)
            ++n;
    return n;
}

bool SomethingElseIsUp() {
    return ui::AnyPanelHoldingCamera() || ui::PanelShown("levelUpUI") || ui::PanelShown("infoMessageUI");
}
}  // namespace

// The count is held between 0 and the target, so 1500 of 1000 reads 1,000 / 1,000. The target must
// not be negative, since std::clamp needs its lower bound at or below the upper.
std::string GoalProgressText(long long count, long long target) {
    return Grouped(std::clamp(count, 0LL, target)) + " / " + Grouped(target);
}

void GoalManager::Awake() {
    instance = this;
}

void GoalManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Takes the log's present totals as already counted; starting from 0, sales already in the log
// would be added to the counters at the first check.
void GoalManager::Start() {
    seenSales_ = SalesLog::Get().count();
    seenDollars_ = SalesLog::Get().dollars();
}

void GoalManager::Update(float dt) {
    if (!links::PlayerFileRead()) return;  // nothing is paid before the player's file is read
    sinceCheck_ += dt;
    if (sinceCheck_ >= kCheckSeconds) Check();
    // Closing and telling are separate branches, so the next card comes up on a later frame at the
    // earliest; while another panel is up the queue waits.
    if (goalCard && goalCard->activeSelf()) {
        cardLeft_ -= dt;
        // A panel opened over it ends it: it was told, and the badge keeps the count.
        if (cardLeft_ <= 0 || SomethingElseIsUp()) CloseGoalCard();
    } else if (!toTell_.empty() && !SomethingElseIsUp()) {
        TellNext();
    }
}

std::set<std::string> GoalManager::BreadNames() const {
    std::set<std::string> names;
    std::istringstream in(Prefs().GetString(kBreadNamesKey));
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) names.insert(name);
    return names;
}

void GoalManager::CountSales() {
    const SalesLog& log = SalesLog::Get();
    if (log.count() < seenSales_ || log.dollars() < seenDollars_) seenSales_ = seenDollars_ = 0;  // cleared
    // With 120 sales logged, 100 seen and only 15 records kept, fresh is 20 and n is 15: the 5
    // dropped ones add a bread each, the other 15 are read one by one.
    const long long fresh = log.count() - seenSales_;
    if (fresh <= 0) return;
    const auto& sales = log.sales();
    const size_t n = size_t(std::min<long long>(fresh, (long long)sales.size()));
    long long breads = fresh - (long long)n;  // older than the log keeps: one bread each
    long long customers = 0;
    std::set<std::string> names = BreadNames();
    const size_t known = names.size();
    for (size_t i = sales.size() - n; i < sales.size(); ++i) {
        const SaleRecord& s = sales[i];
        breads += s.customer ? std::max(1, s.quantity) : 1;
        if (s.customer) ++customers;
        names.insert(s.name);
    }
    goal_stats::Add("breadsSold", breads);
    goal_stats::Add("customers", customers);
    goal_stats::Add("dollarsEarned", log.dollars() - seenDollars_);
    // Names are only added to the set above, so an equal size means an equal set and the write to
    // Prefs can be skipped.
    if (names.size() != known) {
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
        Prefs().SetString(kBreadNamesKey, joined);
        Prefs().Save();
    }
    seenSales_ = log.count();
    seenDollars_ = log.dollars();
}

// Stats that follow from the present state are worked out on the spot; any other name is looked up
// among the stored counters. A live value may go down again, which is why reaching a goal is
// stored separately.
long long GoalManager::Progress(const GoalEntry& goal) const {
    const std::string& s = goal.stat;
    if (s == "level") return links::HasPlayer() ? (long long)links::Level() : 0;
    if (s == "floors") {
        const std::optional<int> floor = links::CurrentFloor();
        return floor ? std::max(0, *floor - content::Floors().initialFloor) : 0;
    }
    if (s == "themes") return links::ThemesOwned();
    if (s == "grade2Machines") return OwnedMachinesOfGrade(2);
    if (s == "grade3Machines") return OwnedMachinesOfGrade(3);
    if (s == "breadKinds") return (long long)BreadNames().size();
    return goal_stats::Get(s);
}

bool GoalManager::IsDone(const GoalEntry& goal) const {
    return Prefs().GetInt(DoneKey(goal)) == 1;
}

bool GoalManager::IsReached(const GoalEntry& goal) const {
    return Prefs().GetInt(ReachedKey(goal)) == 1 || IsDone(goal);
}

int GoalManager::WaitingCount() const {
    int n = 0;
    for (const GoalEntry& g : content::Goals().goals) n += IsReached(g) && !IsDone(g);
    return n;
}

GoalManager::Shown GoalManager::StateOf(const GoalEntry& goal) const {
    if (IsDone(goal)) return Shown::Done;
    if (IsReached(goal)) return Shown::Reached;
    // Goals on one stat open up in list order: if only the first of three is reached, the second
    // is Next and the third Hidden. The loop stops by address, so goal must be the list's own
    // element; a copy would meet its unreached original and come out Hidden.
    for (const GoalEntry& g : content::Goals().goals) {
        if (&g == &goal) break;
        if (g.stat == goal.stat && !IsReached(g)) return Shown::Hidden;
    }
    return Shown::Next;
}

int GoalManager::DoneCount() const {
    int n = 0;
    for (const GoalEntry& g : content::Goals().goals) n += IsDone(g);
    return n;
}

std::vector<const GoalEntry*> GoalManager::BookOrder() const {
    std::vector<const GoalEntry*> order;
    for (Shown want : {Shown::Reached, Shown::Next, Shown::Done, Shown::Hidden})
        for (const GoalEntry& g : content::Goals().goals)
            if (StateOf(g) == want) order.push_back(&g);
    return order;
}

void GoalManager::Check() {
    sinceCheck_ = 0;
    // Comes first, so that the goals below are measured against counters that include the latest
    // sales.
    CountSales();
    for (const GoalEntry& g : content::Goals().goals)
        if (!IsReached(g) && Progress(g) >= g.target) MarkReached(g);
    if (goalBookUI && goalBookUI->activeSelf()) ShowPage();
}

void GoalManager::MarkReached(const GoalEntry& goal) {
    // Saved before the card is queued: the queue lives in memory only, while the stored mark keeps
    // the goal collectable in a later session.
    Prefs().SetInt(ReachedKey(goal), 1);
    Prefs().Save();
    toTell_.push_back(&goal);
    RefreshBadge();
}

void GoalManager::RefreshBadge() {
    const int waiting = WaitingCount();
    if (badgeText) {
        badgeText->text = std::to_string(waiting);
        if (GameObject* badge = badgeText->gameObject->parent()) badge->SetActive(waiting > 0);
    }
    if (collectAllBtn) collectAllBtn->SetActive(waiting > 0);
}

bool GoalManager::Collect(const std::string& id) {
    const GoalEntry* goal = content::Goals().Find(id);
    if (!goal || !IsReached(*goal) || IsDone(*goal)) return false;
    if (!SavingPossible()) return false;
    {
        SaveUnit unit;  // the goal marked done and its reward reach the disk together
        Prefs().SetInt(DoneKey(*goal), 1);
        if (goal->gold > 0) links::SetGold(goal->gold);
        if (goal->dollars > 0) {
            links::GrantDollar(goal->dollars);
            links::SavePlayer();
        }
        Prefs().Save();
    }
    RefreshBadge();
    if (goalBookUI && goalBookUI->activeSelf()) ShowPage();
    return true;
}

void GoalManager::CollectAll() {
    // A waiting goal is refused only when saving is not possible, so going on would just repeat
    // the refusal.
    for (const GoalEntry& g : content::Goals().goals)
        if (IsReached(g) && !IsDone(g) && !Collect(g.id)) break;  // told once; the rest wait
}

void GoalManager::TellNext() {
    if (toTell_.empty() || !goalCard) return;
    // The reference stays valid after the pop because the queue holds pointers, not goals.
    const GoalEntry& g = *toTell_.front();
    toTell_.pop_front();
    if (cardName) cardName->text = Tr(g.korName, g.engName);
    if (cardReward) {
        std::string reward;
        if (g.gold > 0)
            reward = Tr("+" + std::to_string(g.gold) + " 골드", "+" + std::to_string(g.gold) + " gold");
        if (g.dollars > 0)
            reward += (reward.empty() ? "" : "  ") +
                      Tr("+" + Grouped(g.dollars) + "달러", "+$" + Grouped(g.dollars));
        cardReward->text = reward;
    }
    goalCard->SetActive(true);
    cardLeft_ = kCardSeconds;
}

void GoalManager::CloseGoalCard() {
    if (goalCard) goalCard->SetActive(false);
}

void GoalManager::GoalCardBtn() {
    OpenGoalBookUI();
}

void GoalManager::OpenGoalBookUI() {
    if (!goalBookUI) return;
    CloseGoalCard();
    // Brings the counters up to date for the progress texts. Reached marks are left to the next
    // Check, so until then a goal may show a full count and still be Next.
    CountSales();
    page = 0;
    goalBookUI->SetActive(true);
    links::SetDragging(false);
    ShowPage();
}

void GoalManager::CloseGoalBookUI() {
    if (goalBookUI) goalBookUI->SetActive(false);
    links::SetDragging(true);
}

void GoalManager::NextPage() {
    // May step past the last page; ShowPage clamps it back.
    ++page;
    ShowPage();
}

void GoalManager::PrevPage() {
    --page;
    ShowPage();
}

void GoalManager::ShowPage() {
    const std::vector<const GoalEntry*> order = BookOrder();
    // At least 1, or the division below would fail when there are no rows. Rounding up, 23 goals
    // on 10 rows make (23 + 9) / 10 = 3 pages, and page index 2 puts goals 20 to 22 on rows 0 to
    // 2.
    const int perPage = std::max<int>(1, int(rows.size()));
    const int pages = std::max(1, (int(order.size()) + perPage - 1) / perPage);
    page = std::clamp(page, 0, pages - 1);
    if (pageText) pageText->text = std::to_string(page + 1) + " / " + std::to_string(pages);
    RefreshBadge();
    int reached = 0;
    for (const GoalEntry* g : order) reached += IsReached(*g);
    const std::string done = std::to_string(reached), total = std::to_string(order.size());
    if (summaryText)
        summaryText->text =
            Tr("달성한 목표 " + done + " / " + total, "Goals reached: " + done + " / " + total);
    for (int i = 0; i < int(rows.size()); ++i) {
        Row& r = rows[size_t(i)];
        const size_t at = size_t(page * perPage + i);
        r.root->SetActive(at < order.size());
        if (at >= order.size()) continue;
        const GoalEntry& g = *order[at];
        r.goal = &g;
        const Shown state = StateOf(g);
        const bool hidden = state == Shown::Hidden, waiting = state == Shown::Reached;
        r.mark->sprite = state == Shown::Done || waiting ? "assets/art/ui/goal_done.svg"
                         : state == Shown::Next          ? "assets/art/ui/goal_next.svg"
                                                         : "assets/art/ui/goal_hidden.svg";
        r.name->text = hidden ? "???" : Tr(g.korName, g.engName);
        r.info->text = hidden
                           ? Tr("앞의 목표를 달성하면 보입니다.", "Shown once the goal before it is reached.")
                           : Tr(g.korInfo, g.engInfo);
        r.rewardIcon->sprite = g.gold > 0 ? "assets/art/fx/gold.svg" : "assets/art/fx/dollar.svg";
        r.reward->text = g.gold > 0 ? "+" + std::to_string(g.gold) : "+" + Grouped(g.dollars);
        // A waiting goal shows its reward on the collect button instead; the hidden label's text
        // and icon are still set, because the button copies them below.
        r.rewardIcon->gameObject->SetActive(!waiting);
        r.reward->gameObject->SetActive(!waiting);
        r.collect->SetActive(waiting);
        r.collectIcon->sprite = r.rewardIcon->sprite;
        r.collectText->text = r.reward->text;
        r.progress->text = state == Shown::Done   ? Tr("받음", "Collected")
                           : state == Shown::Next ? GoalProgressText(Progress(g), g.target)
                                                  : "";
        r.progress->color = state == Shown::Done ? Color::Hex(0x2f7d35) : palette::kText;
    }
}

BW_REFLECT(GoalManager) {
    r.op("Check", &GoalManager::Check);
    r.op("OpenGoalBookUI", &GoalManager::OpenGoalBookUI);
    r.op("CloseGoalBookUI", &GoalManager::CloseGoalBookUI);
    r.op("NextPage", &GoalManager::NextPage);
    r.op("PrevPage", &GoalManager::PrevPage);
    r.op("CloseGoalCard", &GoalManager::CloseGoalCard);
    r.op("GoalCardBtn", &GoalManager::GoalCardBtn);
    r.op("Collect", &GoalManager::Collect);
    r.op("CollectAll", &GoalManager::CollectAll);
    r.field("page", &GoalManager::page);
    r.field("goalCard", &GoalManager::goalCard);
    r.field("goalBookUI", &GoalManager::goalBookUI);
}
