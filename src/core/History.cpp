/*
 * Records play as rows of one minute each, rolled up into hours, days and totals. Update and the
 * Note methods gather into `current_`; CloseMinute hands it to Record, which numbers it, adds it
 * to the larger rows and has WriteRows store them all. Load reads everything back and checks each
 * row against the totals, setting the whole history aside if one does not fit. Chart, Sum, Recent
 * and TotalsNow work from memory alone. Minutes are numbered by play recorded, not by the clock,
 * so time away leaves no gap.
 */
#include "core/History.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/Links.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "core/StateSections.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

using nlohmann::json;

namespace history {

void Row::Add(const Row& o) {
    minutes += o.minutes;
    seconds += o.seconds;
    dollarsEarned += o.dollarsEarned;
    dollarsSpent += o.dollarsSpent;
    goldEarned += o.goldEarned;
    goldSpent += o.goldSpent;
    exp += o.exp;
    breads += o.breads;
    critical += o.critical;
    salesDollars += o.salesDollars;
    customerBreads += o.customerBreads;
    customerDollars += o.customerDollars;
    for (const auto& [name, n] : o.byBread) byBread[name] += n;
    for (const auto& [floor, f] : o.floors) {
        // Creates the storey when this row has not met it yet, as the line for the breads does.
        FloorRow& mine = floors[floor];
        mine.dollars += f.dollars;
        mine.breads += f.breads;
        for (int s = 0; s < kStates; ++s) mine.seconds[size_t(s)] += f.seconds[size_t(s)];
    }
}

// Divides by the seconds really played, not by the number of minutes, so a minute cut short does
// not lower the rate: 300 dollars in 30 seconds are 600 a minute. No time gives 0.
double Row::DollarsPerMinute() const {
    return seconds > 0 ? double(dollarsEarned) * 60 / seconds : 0;
}

double Row::ExpPerMinute() const {
    return seconds > 0 ? double(exp) * 60 / seconds : 0;
}

namespace {
// Machine-seconds to a tenth: enough for a share, and short in the store.
double Tenths(double s) {
    return std::round(s * 10) / 10;
}
}  // namespace

// An array of the counts, then the breads and the storeys: a day of minute rows is most of the
// store, and names of fields in every row would be a third of it.
//   [minutes, seconds, dollarsEarned, dollarsSpent, goldEarned, goldSpent, exp, breads, critical,
//    salesDollars, customerBreads, customerDollars, {bread: count}, [[storey, dollars, breads,
//    working s, waiting s, worn s], ...]]
json ToJson(const Row& r) {
    // Fields are known by position alone, and RowFromJson reads them in this order. A new field
    // must be added in both places and in kCounts, and rows already stored would then be refused
    // for their length.
    json j =
        json::array({r.minutes, Tenths(r.seconds), r.dollarsEarned, r.dollarsSpent, r.goldEarned, r.goldSpent,
                     r.exp, r.breads, r.critical, r.salesDollars, r.customerBreads, r.customerDollars});
    json bb = json::object();
    for (const auto& [name, n] : r.byBread) bb[name] = n;
    json floors = json::array();
    for (const auto& [floor, f] : r.floors)
        floors.push_back(
            {floor, f.dollars, f.breads, Tenths(f.seconds[0]), Tenths(f.seconds[1]), Tenths(f.seconds[2])});
    j.push_back(std::move(bb));
    j.push_back(std::move(floors));
    return j;
}

// All or nothing: one bad value refuses the row. `maxMinutes` is 1 for a minute row, 60 for an
// hour and 1440 for a day.
std::optional<Row> RowFromJson(const json& j, int maxMinutes) {
    constexpr size_t kCounts = 12;
    if (!j.is_array() || j.size() != kCounts + 2) return std::nullopt;
    // Index 1, the seconds, is the only one that may be a fraction. Its test is written as "not at
    // least 0" so that a value which compares with nothing is refused as well.
    for (size_t i = 0; i < kCounts; ++i)
        if (i == 1 ? !j[i].is_number() || !(j[i].get<double>() >= 0)
                   : !j[i].is_number_integer() || j[i].get<long long>() < 0)
            return std::nullopt;
    Row r;
    const long long minutes = j[0].get<long long>();
    // A row cannot hold more time than its minutes, with one second of slack: an hour row of 60
    // minutes may have up to 3601 seconds.
    if (minutes < 1 || minutes > maxMinutes || j[1].get<double>() > minutes * 60.0 + 1) return std::nullopt;
    r.minutes = int(minutes);
    r.seconds = j[1].get<double>();
    // In the order ToJson writes them; minutes and seconds are already taken, hence the `i + 2`
    // below.
    long long* counts[] = {
        &r.dollarsEarned, &r.dollarsSpent, &r.goldEarned,   &r.goldSpent,      &r.exp,
        &r.breads,        &r.critical,     &r.salesDollars, &r.customerBreads, &r.customerDollars};
    for (size_t i = 0; i < std::size(counts); ++i) *counts[i] = j[i + 2].get<long long>();
    const json& bb = j[kCounts];
    if (!bb.is_object()) return std::nullopt;
    for (const auto& [name, n] : bb.items()) {
        if (!n.is_number_integer() || n.get<long long>() < 0 || name.empty() || name.size() > 64)
            return std::nullopt;
        r.byBread[name] = n.get<long long>();
    }
    const json& f = j[kCounts + 1];
    if (!f.is_array()) return std::nullopt;
    for (const json& e : f) {
        if (!e.is_array() || e.size() != 6 || !e[0].is_number_integer() || !e[1].is_number_integer() ||
            !e[2].is_number_integer())
            return std::nullopt;
        const long long floor = e[0].get<long long>();
        // Storeys run from 0 to 99; outside that the row counts as damaged.
        if (floor < 0 || floor > 99 || e[1].get<long long>() < 0 || e[2].get<long long>() < 0)
            return std::nullopt;
        FloorRow row;
        row.dollars = e[1].get<long long>();
        row.breads = e[2].get<long long>();
        for (int k = 0; k < kStates; ++k) {
            const json& v = e[size_t(3 + k)];
            if (!v.is_number() || !(v.get<double>() >= 0)) return std::nullopt;
            row.seconds[size_t(k)] = v.get<double>();
        }
        r.floors[int(floor)] = row;
    }
    return r;
}

}  // namespace history

using history::Row;
using history::Span;
using history::ToJson;

// For minute slot 5 this gives "History.m.5". Load takes keys apart by this shape: one letter, a
// dot, then digits only.
std::string HistoryKey(char kind, long long number) {
    return std::string(HistoryManager::kPrefix) + kind + "." + std::to_string(number);
}

namespace {
// TotalsFromJson needs every one of these names, so renaming one here alone would make stored
// totals unreadable.
json TotalsJson(const history::Totals& t) {
    return {{"minutes", t.minutes},  {"seconds", std::round(t.seconds * 10) / 10},
            {"breads", t.breads},    {"dollars", t.dollarsEarned},
            {"gacha", t.gachaDraws}, {"best", t.bestMinute}};
}

std::optional<history::Totals> TotalsFromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    history::Totals t;
    auto count = [&](const char* key, long long& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer() || it->get<long long>() < 0) return false;
        out = it->get<long long>();
        return true;
    };
    if (!count("minutes", t.minutes) || !count("breads", t.breads) || !count("dollars", t.dollarsEarned) ||
        !count("gacha", t.gachaDraws) || !count("best", t.bestMinute))
        return std::nullopt;
    auto s = j.find("seconds");
    if (s == j.end() || !s->is_number() || !(s->get<double>() >= 0)) return std::nullopt;
    t.seconds = s->get<double>();
    return t;
}

// Minutes count from 0: minute 59 is still in hour 0 and minute 60 opens hour 1. These are hours
// of play, not of the day.
long long HourOf(long long minute) {
    return minute / 60;
}
long long DayOf(long long minute) {
    return minute / 1440;
}
}  // namespace

// ---- the manager ----

void HistoryManager::Awake() {
    instance = this;
}

void HistoryManager::Start() {
    // A history loaded earlier is kept; loading again would drop the minute in progress.
    if (!loaded_) Load();
}

void HistoryManager::OnDestroy() {
    // Stores the unfinished minute while this is still the instance.
    CloseMinute();
    if (instance == this) instance = nullptr;
}

void HistoryManager::OnApplicationPause(bool paused) {
    if (paused) CloseMinute();
    observing_ = false;  // what changed while paused is not this minute's
}

void HistoryManager::OnApplicationQuit() {
    CloseMinute();
}

// Until the save is read the balances are not the player's, and the jump to the saved dollars
// would be counted as earned.
bool HistoryManager::Recording() const {
    if (!loaded_) return false;
    if (LoadingManager::instance && !LoadingManager::instance->isDone) return false;
    return PlayerManager::instance && PlayerManager::instance->saveFileRead;
}

void HistoryManager::Load() {
    // Set before anything can go wrong: a history that fails to load still counts as loaded and
    // records from empty.
    loaded_ = true;
    totals_ = {};
    minutes_.clear();
    hours_.clear();
    days_.clear();
    current_ = {};
    KeyValueStore& store = Prefs();
    const std::vector<std::string> keys = store.KeysWithPrefix(kPrefix);
    if (keys.empty()) return;  // a new history
    std::string why;
    auto parse = [&](const std::string& key) -> json {
        // Both this null and the result of a failed parse are refused by the row and totals
        // readers, so no exception is needed for bad text.
        if (store.Unreadable(key)) return json();
        return json::parse(store.GetString(key), nullptr, false);
    };
    if (auto t = store.HasKey(kTotalsKey) || store.Unreadable(kTotalsKey)
                     ? TotalsFromJson(parse(std::string(kTotalsKey)))
                     : std::nullopt)
        totals_ = *t;
    else
        why = "its totals cannot be read";
    // The measure for every row below: a row numbered `m` or higher was never finished according
    // to the totals.
    const long long m = totals_.minutes;
    for (const std::string& key : keys) {
        if (!why.empty()) break;
        if (key == kTotalsKey) continue;
        const std::string_view rest = std::string_view(key).substr(kPrefix.size());
        long long slot = -1;
        // The length limit allows at most 11 digits, which stoll can always hold.
        if (rest.size() > 2 && rest.size() < 14 && rest[1] == '.' &&
            rest.find_first_not_of("0123456789", 2) == std::string_view::npos)
            slot = std::stoll(std::string(rest.substr(2)));
        const char kind = rest.empty() ? '?' : rest[0];
        // The row's own number, after the row.
        json stored = parse(key);
        // Stored puts the number last. It is cut off again so that RowFromJson sees the length it
        // expects; without one, `number` stays -1.
        long long number = -1;
        if (stored.is_array() && !stored.empty() && stored.back().is_number_integer()) {
            number = stored.back().get<long long>();
            stored.erase(stored.size() - 1);
        }
        // A row the game would not have kept at this point is as wrong as one it cannot read.
        bool inPlace = false;
        int maxMinutes = 0;
        std::map<long long, Row>* into = nullptr;
        if (kind == 'm') {
            // Only the newest 1440 minutes may exist, each in its own slot. With 3000 minutes
            // recorded those are 1560 to 2999, and minute 2999 must be in slot 119.
            inPlace = number >= m - kMinuteRows && number < m && slot == number % kMinuteRows;
            maxMinutes = 1;
            into = &minutes_;
        } else if (kind == 'h') {
            // The same ring test for hours: after 3000 minutes the newest hour is 2999 / 60 = 49.
            inPlace = m > 0 && number > HourOf(m - 1) - kHourRows && number <= HourOf(m - 1) &&
                      slot == number % kHourRows;
            maxMinutes = 60;
            into = &hours_;
        } else if (kind == 'd') {
            // Days go round no ring, so the slot is the number itself and every day since the
            // first is kept.
            inPlace = m > 0 && number >= 0 && number <= DayOf(m - 1) && slot == number;
            maxMinutes = 1440;
            into = &days_;
        }
        std::optional<Row> row = history::RowFromJson(stored, maxMinutes);
        if (!row) {
            why = "its row " + key.substr(0, 40) + " cannot be read";
            break;
        }
        // The slot is tested on its own too: a malformed key and a missing number both give -1 and
        // could otherwise seem to match.
        if (!into || slot < 0 || !inPlace) {
            why = "it holds a row it should not (" + key.substr(0, 40) + ")";
            break;
        }
        (*into)[number] = std::move(*row);
    }
    if (!why.empty()) SetAside(store, why);
}

void HistoryManager::SetAside(KeyValueStore& store, const std::string& why) {
    // Everything under the prefix goes, as it was found, into a file beside the saves.
    json kept = json::object();
    for (const std::string& key : store.KeysWithPrefix(kPrefix))
        kept[key] = store.Unreadable(key) ? json("(a value of another kind)") : json(store.GetString(key));
    const std::filesystem::path folder = Paths::SaveFolder();
    std::filesystem::path aside;
    // Takes the first free number, so an earlier damaged history is not written over.
    for (int n = 1; n < 10000; ++n) {
        aside = folder / ("history.damaged-" + std::to_string(n));
        if (!FileExists(aside)) break;
    }
    const FileStatus written = AtomicWrite(aside, kept.dump(1), KeepBackup::No);
    std::cerr << "bakeworks: the history could not be read (" << why << "); "
              << (written.ok ? "kept as " + aside.filename().string()
                             : "could not keep it: " + written.message)
              << ", started again\n";
    // With the keys gone, the next Load finds a new history instead of stumbling over the same
    // rows.
    for (const std::string& key : store.KeysWithPrefix(kPrefix)) store.DeleteKey(key);
    if (FileStatus st = store.Save(); !st)
        std::cerr << "bakeworks: cannot save the history: " << st.message << "\n";
    // Rows read before the bad one go too: without their totals they would have no valid place.
    totals_ = {};
    minutes_.clear();
    hours_.clear();
    days_.clear();
    InfoMessageManager::Tell(
        Tr("통계 기록이 손상되어 따로 보관하고 새로 시작합니다. 게임 진행에는 영향이 없습니다.",
           "The statistics history was damaged: it was set aside and starts again. "
           "Your game is not affected."),
        Notice::SavedRecords);
}

// Money is measured by how the balance moved since the last look, so payments between two looks
// are netted: 50 in and 30 out count as 20 earned. The first look after a break only notes the
// balances.
void HistoryManager::Observe() {
    PlayerManager* p = PlayerManager::instance;
    if (!p) return;
    if (observing_) {
        const double d = p->dollar - lastDollar_, g = p->gold - lastGold_;
        if (d > 0) current_.dollarsEarned += std::llround(d);
        if (d < 0) current_.dollarsSpent += std::llround(-d);
        if (g > 0) current_.goldEarned += std::llround(g);
        if (g < 0) current_.goldSpent += std::llround(-g);
    }
    observing_ = true;
    lastDollar_ = p->dollar;
    lastGold_ = p->gold;
}

void HistoryManager::Update(float dt) {
    // Forgetting the last balances keeps whatever changes in the meantime out of the record.
    if (!Recording()) {
        observing_ = false;
        return;
    }
    Observe();
    current_.seconds += dt;
    // Closed on the frame that passes the minute; its leftover starts the next one.
    if (current_.seconds + 1e-6 >= kMinuteSeconds) {
        // At 59.99 seconds a frame of 0.03 closes the minute at 60 and carries 0.02 over. The
        // carry is set after CloseMinute, which empties `current_`. A very long frame closes one
        // minute now and the rest on the frames that follow.
        const double over = current_.seconds - kMinuteSeconds;
        current_.seconds = kMinuteSeconds;
        CloseMinute();
        current_.seconds = std::max(0.0, over);
    }
}

// Sale dollars are kept apart from `dollarsEarned`, which comes from the balance in Observe;
// adding them there would count each sale twice. A customer's sale counts for neither a storey nor
// the critical breads, and a negative floor means no storey.
void HistoryManager::NoteSale(std::string_view bread, int quantity, long long dollars, bool critical,
                              int floor, bool customer) {
    if (quantity <= 0) return;
    current_.breads += quantity;
    current_.salesDollars += dollars;
    if (critical && !customer) current_.critical += quantity;
    auto it = current_.byBread.find(bread);
    if (it == current_.byBread.end()) it = current_.byBread.emplace(std::string(bread), 0).first;
    it->second += quantity;
    if (customer) {
        current_.customerBreads += quantity;
        current_.customerDollars += dollars;
    } else if (floor >= 0) {
        history::FloorRow& f = current_.floors[floor];
        f.breads += quantity;
        f.dollars += dollars;
    }
}

void HistoryManager::NoteExp(long long exp) {
    if (exp > 0) current_.exp += exp;
}

void HistoryManager::NoteGachaDraw() {
    // Goes straight to the totals, not into a row, and reaches the store when the next minute is
    // written.
    ++totals_.gachaDraws;
}

void HistoryManager::NoteMachine(int floor, history::MachineState state, double seconds) {
    if (floor < 0 || !Recording()) return;
    // The state is used as the index: 0 working, 1 waiting, 2 worn, the order in which the seconds
    // are stored.
    current_.floors[floor].seconds[size_t(state)] += seconds;
}

void HistoryManager::CloseMinute() {
    if (!loaded_) return;
    if (Recording()) Observe();  // what the last frame paid belongs to this minute
    // Moved out and then replaced by a fresh row, since a moved-from row cannot be relied on to be
    // empty.
    Row minute = std::move(current_);
    current_ = {};
    // A start left at once: nothing was played, nothing is written.
    if (minute.seconds > 0.0005) Record(std::move(minute));
}

// A minute cut short by a pause or by quitting still takes a full number, so numbers say how many
// rows were made and `seconds` how long they lasted.
void HistoryManager::Record(Row minute) {
    if (!loaded_) return;
    minute.minutes = 1;
    // Needed when a long frame's carry is closed early: 90 seconds waiting there would make a row
    // that RowFromJson refuses.
    minute.seconds = std::clamp(minute.seconds, 0.0, kMinuteSeconds);
    const long long n = totals_.minutes;
    totals_.minutes = n + 1;
    totals_.seconds += minute.seconds;
    totals_.breads += minute.breads;
    totals_.dollarsEarned += minute.dollarsEarned;
    totals_.bestMinute = std::max(totals_.bestMinute, minute.dollarsEarned);
    // Minute 3000 goes into hour 50 and day 2, each created by its first minute.
    hours_[HourOf(n)].Add(minute);
    days_[DayOf(n)].Add(minute);
    // Moved last, once the totals and the larger rows have taken their share.
    minutes_[n] = std::move(minute);
    KeyValueStore& store = Prefs();
    WriteRows(store, n);
    // Written every minute in play: a store that keeps failing is logged once, until it works again.
    static bool failing = false;
    FileStatus st = store.Save();
    if (!st && !failing) std::cerr << "bakeworks: cannot save the history: " << st.message << "\n";
    failing = !st;
}

namespace {
// A row as stored: the row, then its own number.
std::string Stored(const Row& row, long long number) {
    // The number is stored because the key tells only the slot: slot 119 holds minute 1559 first
    // and minute 2999 a day of play later.
    json j = ToJson(row);
    j.push_back(number);
    return j.dump();
}
}  // namespace

// Minute and hour rows go round rings of keys (minute n under "History.m.<n mod 1440>"), each
// written over in place: deleting old rows and adding new ones would leave the database's pages
// mostly empty, the store three times the size of what it holds.
void HistoryManager::WriteRows(KeyValueStore& store, long long n) {
    const long long hour = HourOf(n), day = DayOf(n);
    // Past the last hour a minute keeps only its counts: the day's breads and storeys are in the
    // hour rows, and a day of full minute rows would be most of the store.
    if (auto it = minutes_.find(n - kDetailedMinutes);
        it != minutes_.end() && (!it->second.byBread.empty() || !it->second.floors.empty())) {
        // Numbers rise by one per call, so exactly one minute passes the limit each time; its
        // slimmed row replaces the full one under the same key.
        it->second.byBread.clear();
        it->second.floors.clear();
        store.SetString(HistoryKey('m', it->first % kMinuteRows), Stored(it->second, it->first));
    }
    // Minute 1500 lands in slot 60, over minute 60, which has just left the day that is kept.
    store.SetString(HistoryKey('m', n % kMinuteRows), Stored(minutes_[n], n));
    store.SetString(HistoryKey('h', hour % kHourRows), Stored(hours_[hour], hour));
    store.SetString(HistoryKey('d', day), Stored(days_[day], day));
    // Written along with the rows, before the one save in Record: Load tests rows against these
    // totals, and a newer row beside older totals would count as damage.
    store.SetString(kTotalsKey, TotalsJson(totals_).dump());
    // A day of minutes and 30 days of hours: the older ones leave memory (their keys are reused).
    while (!minutes_.empty() && minutes_.begin()->first <= n - kMinuteRows) minutes_.erase(minutes_.begin());
    while (!hours_.empty() && hours_.begin()->first <= hour - kHourRows) hours_.erase(hours_.begin());
}

// ---- reading ----

int HistoryManager::Columns(Span span) {
    switch (span) {
        case Span::Hour:
            return 60;
        case Span::Day:
            return 72;
        case Span::Month:
            return 60;
    }
    return 60;
}

// Finished minutes only; unlike Sum it leaves out the one in progress.
std::vector<history::Column> HistoryManager::Chart(Span span) const {
    const int columns = Columns(span);
    std::vector<history::Column> out(static_cast<size_t>(columns));
    const long long m = totals_.minutes;
    // Minutes (or hours) per column, and the first one the chart shows.
    const bool byHour = span == Span::Month;
    // Columns times this gives the span: 60 minutes, 72 x 20 = 1440 minutes, or 60 x 12 = 720
    // hours.
    const long long per = span == Span::Hour ? 1 : span == Span::Day ? 20 : 12;
    const std::map<long long, Row>& rows = byHour ? hours_ : minutes_;
    const long long last = byHour ? (m > 0 ? HourOf(m - 1) : -1) : m - 1;  // the newest number
    // The newest row always falls in the last column. After 3000 minutes the day chart starts at
    // minute 1560, and minute 2999 goes to 1439 / 20 = column 71. A short history leaves the left
    // columns empty: after 30 minutes the hour chart starts at -30.
    const long long first = last - per * columns + 1;
    for (auto it = rows.lower_bound(first); it != rows.end() && it->first <= last; ++it) {
        history::Column& c = out[size_t((it->first - first) / per)];
        c.seconds += it->second.seconds;
        c.dollars += it->second.dollarsEarned;
        c.exp += it->second.exp;
    }
    return out;
}

Row HistoryManager::Sum(Span span) const {
    Row sum;
    const long long m = totals_.minutes;
    if (span == Span::Month) {
        const long long from = m > 0 ? HourOf(m - 1) - kHourRows + 1 : 0;
        for (auto it = hours_.lower_bound(from); it != hours_.end(); ++it) sum.Add(it->second);
    } else if (span == Span::Day) {
        // By the hours: minutes older than the last hour keep only their counts.
        const long long from = m > 0 ? HourOf(m - 1) - 23 : 0;
        // The newest hour and the 23 before it: after 3000 minutes, hours 26 to 49. The newest may
        // have only just begun, so the sum can fall short of 24 full hours.
        for (auto it = hours_.lower_bound(from); it != hours_.end(); ++it) sum.Add(it->second);
    } else {
        for (auto it = minutes_.lower_bound(m - kDetailedMinutes); it != minutes_.end(); ++it)
            sum.Add(it->second);
    }
    sum.Add(current_);
    return sum;
}

// The running minute is one of those asked for: Recent(5) adds four finished rows to it. With 1 or
// less only the running minute is left.
Row HistoryManager::Recent(int minutes) const {
    Row sum;
    const long long from = totals_.minutes - std::max(0, minutes - 1);
    for (auto it = minutes_.lower_bound(from); it != minutes_.end(); ++it) sum.Add(it->second);
    sum.Add(current_);
    return sum;
}

// The totals as if the running minute were closed, except that `minutes` does not count it. It may
// already be the best one.
history::Totals HistoryManager::TotalsNow() const {
    history::Totals t = totals_;
    t.seconds += current_.seconds;
    t.breads += current_.breads;
    t.dollarsEarned += current_.dollarsEarned;
    t.bestMinute = std::max(t.bestMinute, current_.dollarsEarned);
    return t;
}

int HistoryManager::FloorOf(const GameObject* object) {
    return links::FloorOf(object);
}

BW_REFLECT(HistoryManager) {
    r.op("CloseMinute", &HistoryManager::CloseMinute);
    r.op("Load", &HistoryManager::Load);
}

namespace {
// A row for the console, its fields named.
json RowState(const Row& r) {
    json by = json::object();
    for (const auto& [name, n] : r.byBread) by[name] = n;
    json floors = json::array();
    for (const auto& [floor, f] : r.floors)
        floors.push_back({{"floor", floor},
                          {"dollars", f.dollars},
                          {"breads", f.breads},
                          {"working", f.seconds[0]},
                          {"waiting", f.seconds[1]},
                          {"worn", f.seconds[2]}});
    // Seconds go out unrounded here, while the stored rows keep tenths.
    return {{"seconds", r.seconds},
            {"dollarsEarned", r.dollarsEarned},
            {"dollarsSpent", r.dollarsSpent},
            {"goldEarned", r.goldEarned},
            {"goldSpent", r.goldSpent},
            {"exp", r.exp},
            {"breads", r.breads},
            {"critical", r.critical},
            {"salesDollars", r.salesDollars},
            {"customerBreads", r.customerBreads},
            {"customerDollars", r.customerDollars},
            {"byBread", by},
            {"floors", floors}};
}
}  // namespace

// The section finds the manager through `instance` at each call and writes nothing when there is
// none.
void BuildHistory(Engine& e) {
    e.CreateObject("HistoryManager")->AddComponent<HistoryManager>();
    AddStateSection("history", [](json& s) {
        const HistoryManager* h = HistoryManager::instance;
        if (!h) return;
        // These totals already include the minute listed under "current"; adding the two would
        // count it twice.
        const history::Totals t = h->TotalsNow();
        s["history"] = {
            {"totals", TotalsJson(t)},
            {"rows", {{"minute", h->MinuteRows()}, {"hour", h->HourRows()}, {"day", h->DayRows()}}},
            {"current", RowState(h->current())},
            {"recent", RowState(h->Recent(HistoryManager::kRateMinutes))}};
    });
}
