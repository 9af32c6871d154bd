// The sales stand's stock: the stands' space, the counts per bread and their keys in the store, and
// the shelf of the player's level band.
#include "selling/SalesStandManager.h"

#include <algorithm>

#include "content/Content.h"
#include "core/Links.h"
#include "platform/Physics.h"
#include "save/Prefs.h"
#include "selling/StandParts.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

namespace {
using stand_parts::Range;
using stand_parts::Show;

// A bread's position in this table is its index in counts, countTexts and breadImgs, and its
// tile's index in breadsObj.
const std::vector<std::pair<std::string, int>>& Table() {
    return content::Items().breadValueTable;
}

// What a stored count holds: the count, or nothing when it is not one the game wrote (a text,
// a number beyond 32 bits, below 0 or beyond kMaxCount). A key that is not there is 0.
std::optional<std::int32_t> ReadCount(const KeyValueStore& kv, const std::string& key) {
    // An empty result makes the callers set the count to 0 and tell the player; a missing key, as
    // on a first run, gives a plain 0 and no message.
    if (kv.Unreadable(key)) return std::nullopt;
    if (!kv.HasKey(key)) return 0;
    const std::int32_t a = kv.GetInt(key, -1);  // a text gives the default, below 0
    if (a < 0 || a > SalesStandManager::kMaxCount) return std::nullopt;
    return a;
}

void TellRepairedStock() {
    InfoMessageManager::Tell(Tr("판매대 재고 기록 일부를 읽을 수 없어 0개로 초기화했습니다.",
                                "Some of the sales stand's stock could not be read and was set to 0."),
                             Notice::SavedRecords);
}
}  // namespace

// ---- SalesStandController ----

void SalesStandController::OnEnable() {
    links::RefreshSalesSpace();
}

void SalesStandController::OnDisable() {
    links::RefreshSalesSpace();
}

void SalesStandController::OnTriggerEnter(Collider* other) {
    GameObject* item = other ? other->gameObject : nullptr;
    // A bread that two overlapping stands touch in one step is taken by the first only: once it is
    // hidden (back in its pool) it is no longer on the line.
    if (!item || !item->activeInHierarchy()) return;
    if (auto* m = SalesStandManager::instance) m->Stock(item);
}

// ---- names ----

int SalesStandManager::IndexOf(std::string_view bread) {
    // Negative for a name that is not in the table, so callers test for that before they use it as
    // an index.
    return content::Items().TablePosition(bread);
}

// Lowers the first letter only: "Rye" gives "ryeNum". The saved counts are found by this form, so
// changing it would lose them. The cast is needed because tolower is undefined for negative char
// values.
std::string SalesStandManager::StockKey(std::string_view bread) {
    std::string key(bread);
    if (!key.empty()) key[0] = char(std::tolower(static_cast<unsigned char>(key[0])));
    return key + "Num";
}

const std::string& SalesStandManager::BreadAt(int index) {
    // at() throws when the index is outside the table, so callers check the range first.
    return Table().at(std::size_t(index)).first;
}

int SalesStandManager::Breads() {
    return int(Table().size());
}

void SalesStandManager::FitTable() {
    const std::size_t n = std::size_t(Breads());
    if (counts.size() == n && countTexts.size() == n && clearedUnread_.size() == n) return;
    counts.assign(n, 0);
    countTexts.assign(n, nullptr);
    clearedUnread_.assign(n, false);
}

// ---- life ----

void SalesStandManager::Awake() {
    instance = this;
    stand_parts::RegisterBreadNames();
    FitTable();
    defaultHumans.clear();
    for (const CustomerEntry& c : content::Stand().customers) defaultHumans.push_back(c.sprite);
    breadImgs.clear();
    for (const auto& [bread, value] : Table()) breadImgs.push_back(content::Items().Sprite(bread));
}

void SalesStandManager::OnDestroy() {
    // A newer manager may already have put itself here; its pointer must survive the end of the
    // old one.
    if (instance == this) instance = nullptr;
}

void SalesStandManager::Start() {
    // Each slot needs its limit before its routine starts, as SaleCount compares the wait with it
    // from the first frame.
    for (CustomerSlot& s : sales) s.stdRan = Range(5, 10);
    Show(salesStandUI, false);
    LoadData();
    // Comes after LoadData so that the total line is written with both the loaded stock and the
    // capacity.
    RefreshSpace();
    for (int n = 1; n <= kSlots; ++n) RandOpenSales(n);
    for (int n = 1; n <= kSlots; ++n) Engine::Get().StartRoutine(this, SaleCount(n));
}

void SalesStandManager::Update(float) {
    // A store that could not be opened at the start may open at any later save: the counts this
    // run made then join the file's.
    if (!stockRead_ && !Prefs().InMemoryOnly()) MergeWithFile();
    // A level-up while the panel is open brings the new band's breads onto the shelf at once.
    if (salesStandUI && salesStandUI->activeSelf() && int(links::Level()) != shelfLevel_) {
        // Levels are compared as whole numbers, and SetBreadObj stores the new one, so this runs
        // once per level. It can also zero counts, hence the new total after it.
        SetBreadObj(int(links::Level()));
        GetCurrentSpace();
    }
}

// ---- stock ----

void SalesStandManager::RefreshSpace() {
    // Summed from nothing each time, so stands that were added or removed leave no remainder
    // behind.
    maxSpace = 0;
    for (GameObject* o : links::PlacedItems()) {
        if (o->tag != "SalesStand") continue;
        if (auto* c = o->GetComponent<SalesStandController>()) maxSpace += c->space;
    }
    ShowTotal();
}

void SalesStandManager::ShowTotal() {
    if (totalText) totalText->text = std::to_string(currentSpace) + "/" + std::to_string(maxSpace);
    Show(noStandHint, maxSpace == 0);
}

void SalesStandManager::GetCurrentSpace() {
    // Added up in 64 bits and then capped, since the counts together could go beyond an int.
    long long sum = 0;
    for (std::int32_t c : counts) sum += c;
    currentSpace = int(std::min<long long>(sum, INT32_MAX));
    ShowTotal();
}

void SalesStandManager::ShowCount(int index) {
    if (Label* l = countTexts[std::size_t(index)]) l->text = std::to_string(counts[std::size_t(index)]);
}

void SalesStandManager::WriteCount(int index) {
    // Until the file's counts have been read, this run's counts (from 0) must not go over them.
    if (stockRead_) Prefs().SetInt(StockKey(BreadAt(index)), counts[std::size_t(index)]);
}

// Saving may be what opens the store, so the check comes after it. Callers change counts before
// calling, because a merge adds whatever counts holds at that moment.
void SalesStandManager::CommitStock() {
    Prefs().Save();
    if (!stockRead_ && !Prefs().InMemoryOnly()) MergeWithFile();
}

void SalesStandManager::LoadData() {
    KeyValueStore& kv = Prefs();
    stockRead_ = !kv.InMemoryOnly();
    bool repaired = false;
    for (int i = 0; i < Breads(); ++i) {
        const std::string key = StockKey(BreadAt(i));
        const auto stored = ReadCount(kv, key);
        counts[std::size_t(i)] = stored.value_or(0);
        if (!stored) {
            repaired = true;
            kv.SetInt(key, 0);
        }
        ShowCount(i);
    }
    if (repaired) {
        kv.Save();
        TellRepairedStock();
    }
    GetCurrentSpace();
}

void SalesStandManager::MergeWithFile() {
    KeyValueStore& kv = Prefs();
    bool repaired = false;
    for (int i = 0; i < Breads(); ++i) {
        const auto stored = ReadCount(kv, StockKey(BreadAt(i)));
        repaired = repaired || !stored;
        // A family cleared this run is 0 plus what came since, whatever the file held.
        const std::int64_t base = clearedUnread_[std::size_t(i)] ? 0 : stored.value_or(0);
        counts[std::size_t(i)] =
            std::int32_t(std::min<std::int64_t>(base + counts[std::size_t(i)], kMaxCount));
    }
    stockRead_ = true;
    clearedUnread_.assign(counts.size(), false);
    for (int i = 0; i < Breads(); ++i) {
        WriteCount(i);
        ShowCount(i);
    }
    kv.Save();
    if (repaired) TellRepairedStock();
    GetCurrentSpace();
}

bool SalesStandManager::Increase(int index) {
    if (index < 0 || index >= Breads()) return false;
    const ItemEntry* e = content::Items().Find(BreadAt(index));
    if (!e || !e->stockWindow || !e->stockWindow->Contains(links::Level())) return false;
    std::int32_t& c = counts[std::size_t(index)];
    if (c < kMaxCount) ++c;
    ShowCount(index);
    WriteCount(index);
    CommitStock();
    return true;
}

void SalesStandManager::Stock(GameObject* item) {
    if (!item || currentSpace >= maxSpace) return;
    const int index = IndexOf(item->name);
    if (index >= 0 && Increase(index)) links::PushToPool(item->name, item);
    if (item->tag == "Bread") GetCurrentSpace();
}

void SalesStandManager::OpenSalesStand() {
    Show(salesStandUI, true);
    // Update leaves the shelf alone while the panel is closed, so it is laid out again on opening
    // for the level reached since.
    SetBreadObj(int(links::Level()));
    GetCurrentSpace();
    for (int n = 1; n <= kSlots; ++n) RefreshLook(n);
}

void SalesStandManager::CloseSalesStand() {
    Show(salesStandUI, false);
}

void SalesStandManager::SetBreadObj(int level) {
    shelfLevel_ = level;
    for (GameObject* t : breadsObj) Show(t, false);
    const LevelBand* band = content::Stand().BandAt(float(level));
    if (!band) return;
    std::vector<int> shown;
    for (int i = band->first; i <= band->last; ++i) shown.push_back(i);
    for (int f = 0; f < band->fillers; ++f) shown.push_back(Breads() + f);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (std::size_t(shown[k]) >= breadsObj.size()) continue;
        GameObject* tile = breadsObj[std::size_t(shown[k])];
        if (k < shelfPlaces.size()) tile->transform.localPosition = shelfPlaces[k];
        Show(tile, true);
    }
    if (band->clears.empty()) return;
    // The family whose window has closed: neither stocked nor ordered any more. Its zeros are
    // written too, or its old counts would come back at the next start and fill the capacity.
    for (int i = 0; i < Breads(); ++i) {
        const ItemEntry* e = content::Items().Find(BreadAt(i));
        if (!e || e->family != band->clears) continue;
        counts[std::size_t(i)] = 0;
        if (!stockRead_) clearedUnread_[std::size_t(i)] = true;
        ShowCount(i);
        WriteCount(i);
    }
    CommitStock();
}
