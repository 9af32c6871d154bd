#pragma once
// The goals' book (content/goals.json): keeps the counts, marks a goal reached when its count reaches
// the target and tells it once on a card, and pays its reward when the player collects it in the
// book (so no balance moves behind the player's back).
//
// Where each stat comes from: "level" the player's level; "floors" the floors added to the
// building; "themes" the winter themes owned; "grade2Machines" / "grade3Machines" the machines
// (not rails) owned of at least that grade; "breadsSold", "dollarsEarned", "customers" and
// "breadKinds" the sales (the arrival points' and the stand's customers'), counted over the whole
// game; the others the actions that count them (core/GoalStats.h).
//
// Saved in the key-value store: "GoalReached.<id>" = 1 once reached (and told), "GoalDone.<id>" = 1
// once collected, the counts "Goal.<stat>", and the kinds of bread sold in "Goal.breadNames" (names
// joined by ","). Collecting is one save unit: the goal marked done and the gold and dollars paid
// reach the disk together or not at all.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "content/Goals.h"
#include "platform/Engine.h"
#include "platform/Render.h"

class GoalManager : public Component {
  public:
    BW_INSTANCE(GoalManager);
    static constexpr float kCheckSeconds = 1;
    static constexpr float kCardSeconds = 5;  // a card closes itself after this long
    // Reached: waits to be collected. Next: the first not reached of its stat. Hidden: after it.
    enum class Shown { Reached, Done, Next, Hidden };

    // The card that tells a goal reached.
    GameObject* goalCard = nullptr;
    Label* cardName = nullptr;
    Label* cardReward = nullptr;
    // The book.
    GameObject* goalBookUI = nullptr;
    Label* summaryText = nullptr;
    Label* pageText = nullptr;
    struct Row {
        GameObject* root = nullptr;
        Image* mark = nullptr;
        Label* name = nullptr;
        Label* info = nullptr;
        Label* reward = nullptr;
        Label* progress = nullptr;
        Image* rewardIcon = nullptr;
        GameObject* collect = nullptr;  // the reward as a button, on a goal reached
        Image* collectIcon = nullptr;
        Label* collectText = nullptr;
        const GoalEntry* goal = nullptr;  // what the row shows
    };
    std::vector<Row> rows;
    int page = 0;
    Label* badgeText = nullptr;  // on the book's button: goals waiting to be collected
    GameObject* collectAllBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update(float dt) override;

    // Counts the sales since the last look and marks every goal reached; a card tells each once,
    // when nothing else is up. Runs every second once the player's file has been read.
    void Check();
    long long Progress(const GoalEntry& goal) const;
    bool IsReached(const GoalEntry& goal) const;  // collected ones too
    bool IsDone(const GoalEntry& goal) const;     // collected
    int WaitingCount() const;                     // reached, not collected
    // Pays a reached goal's reward, once: one save unit. False when there is nothing to pay or it
    // could not be saved (then nothing changed and the player was told).
    bool Collect(const std::string& id);
    void CollectAll();
    Shown StateOf(const GoalEntry& goal) const;
    int DoneCount() const;
    // The goals in the book's order: those to collect, the next ones, those done, the hidden ones.
    std::vector<const GoalEntry*> BookOrder() const;

    void OpenGoalBookUI();
    void CloseGoalBookUI();
    void NextPage();
    void PrevPage();
    void CloseGoalCard();
    void GoalCardBtn();  // the card's tap: opens the book
    bool CardWaiting() const { return !toTell_.empty(); }

  private:
    void CountSales();
    void MarkReached(const GoalEntry& goal);
    void RefreshBadge();
    void TellNext();
    void ShowPage();
    std::set<std::string> BreadNames() const;

    float sinceCheck_ = 0;
    float cardLeft_ = 0;
    long long seenSales_ = 0, seenDollars_ = 0;
    std::deque<const GoalEntry*> toTell_;
};

// "12 / 100", "1,000 / 1,000": a goal's count beside its target, the count capped at the target.
std::string GoalProgressText(long long count, long long target);
