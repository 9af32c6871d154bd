#pragma once
// What the factory did, minute by minute of play: dollars and gold earned and spent, experience,
// breads sold (by bread, by storey, at the sales stand), critical sales, and how each storey's
// machines spent their time (working, waiting for ingredients, worn out).
//
// Kept in the key-value store, keyed by played minutes (never by the wall clock, so moving the
// clock cannot make a minute negative or future): one row a minute for the last day of play, one
// row an hour for the last 30 days, one row a day beyond, and the totals since the start. A
// minute's rows reach the disk in one transaction of the store with whatever else it holds, so a
// killed game keeps every minute it wrote and loses at most the one being played.
#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

class KeyValueStore;

namespace history {

enum class MachineState { Working = 0, Waiting = 1, Worn = 2 };
inline constexpr int kStates = 3;

struct FloorRow {
    long long dollars = 0;  // sold at the storey's arrival point
    long long breads = 0;
    std::array<double, kStates> seconds{};  // machine-seconds in each state
};

// One minute, or the minutes of an hour or a day added up.
struct Row {
    int minutes = 0;     // minute rows it holds
    double seconds = 0;  // seconds played in them (a minute cut short by leaving holds fewer)
    long long dollarsEarned = 0, dollarsSpent = 0, goldEarned = 0, goldSpent = 0, exp = 0;
    long long breads = 0, critical = 0, salesDollars = 0;
    long long customerBreads = 0, customerDollars = 0;  // orders served at the sales stand
    std::map<std::string, long long, std::less<>> byBread;
    std::map<int, FloorRow> floors;  // by storey, 0 the lowest

    void Add(const Row& other);
    // Dollars earned per minute of play (0 with no play).
    double DollarsPerMinute() const;
    double ExpPerMinute() const;
};

nlohmann::json ToJson(const Row& row);
// The row a ToJson wrote; nothing for anything else (a damaged row), or for a row holding more
// than `maxMinutes` minute rows.
std::optional<Row> RowFromJson(const nlohmann::json& j, int maxMinutes);

struct Totals {
    long long minutes = 0;  // minute rows written: the next minute's number
    double seconds = 0;     // played
    long long breads = 0, dollarsEarned = 0, gachaDraws = 0;
    long long bestMinute = 0;  // the most dollars earned in one minute
};

enum class Span { Hour, Day, Month };

// One point of the chart: a stretch of play and what it earned.
struct Column {
    double seconds = 0;  // played in it; 0: no play there (a gap, not a zero)
    long long dollars = 0, exp = 0;
};

}  // namespace history

class HistoryManager : public Component {
  public:
    BW_INSTANCE(HistoryManager);
    static constexpr int kMinuteRows = 1440;  // a day
    static constexpr int kHourRows = 720;     // 30 days
    // Minutes that keep their breads and storeys; older ones keep only their counts.
    static constexpr int kDetailedMinutes = 60;
    static constexpr double kMinuteSeconds = 60;
    static constexpr int kRateMinutes = 10;  // the rates on the floor and machine panels
    static constexpr std::string_view kPrefix = "History.";
    static constexpr std::string_view kTotalsKey = "History.totals";

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- what the game tells it ----
    // A bread sold at the arrival point of storey `floor` (-1: none), or to a stand's customer.
    void NoteSale(std::string_view bread, int quantity, long long dollars, bool critical, int floor,
                  bool customer);
    void NoteExp(long long exp);
    void NoteGachaDraw();
    void NoteMachine(int floor, history::MachineState state, double seconds);

    // Ends the minute being played (also one cut short) and writes it with the store's other
    // changes. Nothing is written for a minute with no play in it.
    void CloseMinute();
    // Writes `minute` as the next played minute (what CloseMinute does with the one played).
    void Record(history::Row minute);

    // ---- what the panels read ----
    // Every column of the chart of `span`, oldest first: the last 60 minutes, the last day in
    // 20-minute columns, the last 30 days in 12-hour columns.
    std::vector<history::Column> Chart(history::Span span) const;
    static int Columns(history::Span span);
    // The rows of `span` added up, with the minute being played: the last 60 minutes, the last 24
    // hours (by hour rows, the current one among them) or the last 720 hours.
    history::Row Sum(history::Span span) const;
    // The last `minutes` played minutes (at most kDetailedMinutes), the one being played among them.
    history::Row Recent(int minutes) const;
    // The totals with the minute being played.
    history::Totals TotalsNow() const;
    const history::Row& current() const { return current_; }
    // Rows kept, for the console and the soak.
    std::size_t MinuteRows() const { return minutes_.size(); }
    std::size_t HourRows() const { return hours_.size(); }
    std::size_t DayRows() const { return days_.size(); }

    // The storey (0 the lowest) an object of the building stands on, or -1.
    static int FloorOf(const GameObject* object);

    // Reads the rows from the store; a damaged history is set aside and started again (told once).
    void Load();
    bool loaded() const { return loaded_; }

  private:
    void Observe();
    void WriteRows(KeyValueStore& store, long long minute);
    void SetAside(KeyValueStore& store, const std::string& why);
    bool Recording() const;

    bool loaded_ = false;
    history::Totals totals_;
    std::map<long long, history::Row> minutes_, hours_, days_;  // by minute, hour and day number
    history::Row current_;
    bool observing_ = false;
    double lastDollar_ = 0, lastGold_ = 0;
};

// The key of a row: "History.m.12", "History.h.0", "History.d.3".
std::string HistoryKey(char kind, long long number);

// The manager of the play scene, with its section of the console's `state`.
void BuildHistory(Engine& e);
