#include "selling/SalesStandManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "content/Content.h"
#include "core/Links.h"
#include "core/StorePayment.h"
#include "flow/ObjectPool.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"
#include "selling/ArrivalPoint.h"
#include "selling/FloatingText.h"
#include "selling/SalesLog.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

namespace {
const std::vector<std::pair<std::string, int>>& Table() {
    return content::Items().breadValueTable;
}

int Range(int from, int below) {
    return Engine::Get().random().Range(from, below);
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The patience bar empties as the customer waits: green, then gold, then red.
void ShowPatience(CustomerSlot& s) {
    if (!s.salesFill) return;
    const float left = std::clamp(1 - s.saleCnt / float(std::max(1, s.stdRan)), 0.f, 1.f);
    s.salesFill->fillAmount = left;
    s.salesFill->color = left > 0.5f ? palette::kGreen : left > 0.25f ? palette::kGold : palette::kRed;
}

// What a stored count holds: the count, or nothing when it is not one the game wrote (a text,
// a number beyond 32 bits, below 0 or beyond kMaxCount). A key that is not there is 0.
std::optional<std::int32_t> ReadCount(const KeyValueStore& kv, const std::string& key) {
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
    return content::Items().TablePosition(bread);
}

std::string SalesStandManager::StockKey(std::string_view bread) {
    std::string key(bread);
    if (!key.empty()) key[0] = char(std::tolower(static_cast<unsigned char>(key[0])));
    return key + "Num";
}

const std::string& SalesStandManager::BreadAt(int index) {
    return Table().at(std::size_t(index)).first;
}

// ---- life ----

namespace {
void RegisterBreadNames();
}  // namespace

void SalesStandManager::Awake() {
    instance = this;
    RegisterBreadNames();
    defaultHumans.clear();
    for (const CustomerEntry& c : content::Stand().customers) defaultHumans.push_back(c.sprite);
    breadImgs.clear();
    for (const auto& [bread, value] : Table()) breadImgs.push_back(content::Items().Sprite(bread));
}

void SalesStandManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SalesStandManager::Start() {
    for (CustomerSlot& s : sales) s.stdRan = Range(5, 10);
    Show(salesStandUI, false);
    LoadData();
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
        SetBreadObj(int(links::Level()));
        GetCurrentSpace();
    }
}

// ---- stock ----

void SalesStandManager::RefreshSpace() {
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

void SalesStandManager::CommitStock() {
    Prefs().Save();
    if (!stockRead_ && !Prefs().InMemoryOnly()) MergeWithFile();
}

void SalesStandManager::LoadData() {
    KeyValueStore& kv = Prefs();
    stockRead_ = !kv.InMemoryOnly();
    bool repaired = false;
    for (int i = 0; i < kBreads; ++i) {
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
    for (int i = 0; i < kBreads; ++i) {
        const auto stored = ReadCount(kv, StockKey(BreadAt(i)));
        repaired = repaired || !stored;
        // A family cleared this run is 0 plus what came since, whatever the file held.
        const std::int64_t base = clearedUnread_[std::size_t(i)] ? 0 : stored.value_or(0);
        counts[std::size_t(i)] =
            std::int32_t(std::min<std::int64_t>(base + counts[std::size_t(i)], kMaxCount));
    }
    stockRead_ = true;
    clearedUnread_ = {};
    for (int i = 0; i < kBreads; ++i) {
        WriteCount(i);
        ShowCount(i);
    }
    kv.Save();
    if (repaired) TellRepairedStock();
    GetCurrentSpace();
}

bool SalesStandManager::Increase(int index) {
    if (index < 0 || index >= kBreads) return false;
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
    if (index >= 0 && Increase(index))
        if (ObjectPool::instance) ObjectPool::instance->PushToPool(item->name, item);
    if (item->tag == "Bread") GetCurrentSpace();
}

void SalesStandManager::OpenSalesStand() {
    Show(salesStandUI, true);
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
    for (int f = 0; f < band->fillers; ++f) shown.push_back(kBreads + f);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (std::size_t(shown[k]) >= breadsObj.size()) continue;
        GameObject* tile = breadsObj[std::size_t(shown[k])];
        if (k < shelfPlaces.size()) tile->transform.localPosition = shelfPlaces[k];
        Show(tile, true);
    }
    if (band->clears.empty()) return;
    // The family whose window has closed: neither stocked nor ordered any more. Its zeros are
    // written too, or its old counts would come back at the next start and fill the capacity.
    for (int i = 0; i < kBreads; ++i) {
        const ItemEntry* e = content::Items().Find(BreadAt(i));
        if (!e || e->family != band->clears) continue;
        counts[std::size_t(i)] = 0;
        if (!stockRead_) clearedUnread_[std::size_t(i)] = true;
        ShowCount(i);
        WriteCount(i);
    }
    CommitStock();
}

// ---- customers ----

void SalesStandManager::SetRandomHuman(int n) {
    if (n < 1 || n > kSlots || defaultHumans.empty()) return;
    CustomerSlot& s = sales[std::size_t(n - 1)];
    const int cast = int(defaultHumans.size());
    s.ranHuman = Range(0, cast);
    // Nobody stands in two places at once: a face already at the stand gives way to the next one.
    for (int tries = 0; tries < cast; ++tries) {
        bool taken = false;
        for (int k = 0; k < kSlots; ++k) {
            const CustomerSlot& o = sales[std::size_t(k)];
            taken =
                taken || (k != n - 1 && o.salesObj && o.salesObj->activeSelf() && o.ranHuman == s.ranHuman);
        }
        if (!taken) break;
        s.ranHuman = (s.ranHuman + 1) % cast;
    }
    if (s.salesHumanImg) s.salesHumanImg->sprite = defaultHumans[std::size_t(s.ranHuman)];
}

void SalesStandManager::SetSales(int n) {
    if (n < 1 || n > kSlots) return;
    CustomerSlot& s = sales[std::size_t(n - 1)];
    Show(s.salesObj, true);
    SetRandomHuman(n);
    const float level = links::Level();
    const LevelBand* band = level < 1 ? nullptr : content::Stand().BandAt(level);
    if (band) {
        const int index = Range(band->first, band->last + 1);
        s.reqBreadName = BreadAt(index);
        if (s.salesBreadImg) {
            s.salesBreadImg->sprite = breadImgs[std::size_t(index)];
            const auto size = SetImgSize(s.reqBreadName);
            const float side = std::max(size[0], size[1]) * kOrderPictureScale;
            s.salesBreadImg->size = {side, side};
        }
        s.reqNum = Range(1, 6);
        if (s.salesNumText) s.salesNumText->text = std::to_string(s.reqNum);
    }
    RefreshLook(n);
}

void SalesStandManager::RandOpenSales(int n) {
    Engine::Get().Invoke(this, 1.0, [this, n] { SetSales(n); });
}

Routine SalesStandManager::SaleCount(int n) {
    CustomerSlot& s = sales[std::size_t(n - 1)];
    for (;;) {
        co_await NextFrame();
        s.saleCnt += Engine::Get().deltaTime();
        ShowPatience(s);
        RefreshLook(n);
        if (s.saleCnt < float(s.stdRan)) continue;
        // Gone: the order stays as it was but cannot be served; someone new comes 1-4 s later.
        Show(s.salesObj, false);
        co_await WaitForSeconds(Range(1, 5));
        s.stdRan = Range(5, 10);
        SetSales(n);
        s.saleCnt = 0;
        ShowPatience(s);
    }
}

bool SalesStandManager::CanServe(int n) const {
    if (n < 1 || n > kSlots) return false;
    const CustomerSlot& s = sales[std::size_t(n - 1)];
    if (!s.salesObj || !s.salesObj->activeSelf() || s.reqNum < 1) return false;
    const int index = IndexOf(s.reqBreadName);
    return index >= 0 && counts[std::size_t(index)] >= s.reqNum;
}

void SalesStandManager::RefreshLook(int n) {
    CustomerSlot& s = sales[std::size_t(n - 1)];
    const bool ready = CanServe(n);
    // A deep green under light text keeps the quantity readable (4.3 : 1).
    if (s.readyPill) {
        s.readyPill->color = ready ? Color::Hex(0x2f8a3a) : palette::kCream;
        for (GameObject* c : s.readyPill->gameObject->children())
            if (auto* l = c->GetComponent<Label>()) l->color = ready ? palette::kTextLight : palette::kText;
    }
    Show(s.readyMark, ready);
    if (s.statusText) {
        const std::string want = ready ? Tr("눌러서 판매", "Tap to serve") : Tr("재고 부족", "Not in stock");
        if (s.statusText->text != want) s.statusText->text = want;
        s.statusText->color = ready ? Color::Hex(0x2f7a35) : palette::kText;
    }
}

void SalesStandManager::ClickSales(int n) {
    if (n < 1 || n > kSlots) return;
    CustomerSlot& s = sales[std::size_t(n - 1)];
    // Nobody to serve while the slot waits for its next customer.
    if (!s.salesObj || !s.salesObj->activeSelf()) return;
    const int index = IndexOf(s.reqBreadName);
    const bool served =
        index >= 0 && s.reqNum > 0 && counts[std::size_t(index)] >= s.reqNum &&
        Pay(s.reqBreadName, s.reqNum, s.salesBreadImg ? s.salesBreadImg->gameObject : nullptr, index);
    GetCurrentSpace();
    if (!served) return;
    s.saleCnt = 0;
    Show(s.salesObj, false);
    RandOpenSales(n);
}

std::array<float, 2> SalesStandManager::SetImgSize(const std::string& imgName) const {
    return content::Stand().OrderSize(imgName, content::Items());
}

void SalesStandManager::Reward(const std::string& breadName, int reqNum, GameObject* tr) {
    Pay(breadName, reqNum, tr, -1);
}

// The payment and what it takes from the stock (`taken`, a bread index, or -1 for nothing) are
// written so that a kill keeps both or neither (core/StorePayment.h).
bool SalesStandManager::Pay(const std::string& breadName, int reqNum, GameObject* tr, int taken) {
    const int v = BreadValue(breadName);
    if (v <= 0 || reqNum <= 0) return false;
    const int a = reqNum * 2 * v;
    SaleRecord sale;
    sale.time = Engine::Get().time();
    sale.name = breadName;
    sale.critical = true;
    sale.amount = a;
    sale.customer = true;
    sale.quantity = reqNum;
    sale.levelBefore = links::Level();
    sale.expBefore = links::CurrentExp();
    // Not while the game is still loading the player's balances.
    const bool paid = PayFromStore(a, [&](KeyValueStore&) {
        if (taken < 0) return;
        std::int32_t& c = counts[std::size_t(taken)];
        c = std::max(0, c - reqNum);
        ShowCount(taken);
        WriteCount(taken);
    });
    if (!paid) return false;
    if (!stockRead_ && !Prefs().InMemoryOnly()) MergeWithFile();
    sale.levelAfter = links::Level();
    sale.expAfter = links::CurrentExp();
    const std::string t = std::to_string(a);
    FloatingTextController::CreateQ_DollarFloatingText(t, t, tr);
    links::SoundPlay(1);  // the coin
    SalesLog::Get().Add(std::move(sale));
    return true;
}

// ---- BottomMenu ----

void BottomMenu::Awake() {
    instance = this;
}

void BottomMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BottomMenu::Update(float) {
    auto* m = SalesStandManager::instance;
    // The panel may also be opened or closed without this button (the console): the next press
    // always does the other thing.
    if (m && m->salesStandUI) {
        isOpen1 = !m->salesStandUI->activeSelf();
        if (!animator || !animator->IsPlaying()) Show(button, isOpen1);
    }
    int ready = 0;
    for (int n = 1; m && n <= SalesStandManager::kSlots; ++n) ready += m->CanServe(n);
    Show(waitingBadge, ready > 0 && isOpen1);
    if (waitingText && ready > 0) waitingText->text = std::to_string(ready);
}

void BottomMenu::BottomMenu1() {
    auto* m = SalesStandManager::instance;
    if (!isOpen1) {
        isOpen1 = true;
        if (animator) animator->SetBool("isOpen", false);
        if (m) m->CloseSalesStand();
    } else {
        isOpen1 = false;
        if (animator) animator->SetBool("isOpen", true);
        if (m) m->OpenSalesStand();
    }
}

// ---- console ----

namespace {
SalesStandManager* Self(void* o) {
    return static_cast<SalesStandManager*>(o);
}

template <class T>
void SlotField(ClassBuilder<SalesStandManager>& r, const std::string& name, int n, T CustomerSlot::*member) {
    ClassInfo::Field f;
    f.get = [n, member](void* o) { return reflect::ToJson(Self(o)->sales[std::size_t(n)].*member); };
    const std::string what = "SalesStandManager." + name;
    f.set = [n, member, what](void* o, const json& j) {
        reflect::Assign(Self(o)->sales[std::size_t(n)].*member, j, what.c_str());
    };
    r.info.fields[name] = std::move(f);
}

void SlotOp(ClassBuilder<SalesStandManager>& r, const std::string& name, int n,
            void (SalesStandManager::*op)(int)) {
    ClassInfo::Op o;
    o.call = [n, op](void* self, const std::vector<json>&) {
        (Self(self)->*op)(n);
        return json(nullptr);
    };
    r.info.ops[name] = std::move(o);
}

// The sixty counts, their labels and their stocking operations, named from the bread table.
void DescribeBreads(ClassBuilder<SalesStandManager>& r) {
    for (int i = 0; i < SalesStandManager::kBreads; ++i) {
        const std::string& bread = SalesStandManager::BreadAt(i);
        const std::string key = SalesStandManager::StockKey(bread);
        ClassInfo::Field count;
        count.get = [i](void* o) { return json(Self(o)->counts[std::size_t(i)]); };
        count.set = [i, key](void* o, const json& j) {
            Self(o)->counts[std::size_t(i)] = reflect::FromJson<std::int32_t>(j, key.c_str());
        };
        r.info.fields[key] = std::move(count);
        ClassInfo::Field label;
        label.get = [i](void* o) { return reflect::ToJson(Self(o)->countTexts[std::size_t(i)]); };
        r.info.fields[key + "Text"] = std::move(label);
        ClassInfo::Op increase;
        increase.call = [i](void* o, const std::vector<json>&) { return json(Self(o)->Increase(i)); };
        r.info.ops[bread + "Increase"] = std::move(increase);
    }
}

// The names come from the content, which is read after start-up: registered when the first manager
// wakes.
void RegisterBreadNames() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ClassBuilder<SalesStandManager> r;
    r.info.name = "SalesStandManager";
    DescribeBreads(r);
    Registry::Get().Add(std::move(r.info));
}

void ConsoleReward(std::string bread, int reqNum, std::string objectName) {
    if (auto* m = SalesStandManager::instance) m->Reward(bread, reqNum, Engine::Get().Find(objectName));
}
}  // namespace

BW_REFLECT(SalesStandManager) {
    r.field("currentSpace", &SalesStandManager::currentSpace);
    r.field("maxSpace", &SalesStandManager::maxSpace);
    r.field("totalText", &SalesStandManager::totalText);
    r.field("salesStandUI", &SalesStandManager::salesStandUI);
    r.field("defaultHumans", &SalesStandManager::defaultHumans, false);
    r.field("breadImgs", &SalesStandManager::breadImgs, false);
    r.op("RefreshSpace", &SalesStandManager::RefreshSpace);
    r.op("GetCurrentSpace", &SalesStandManager::GetCurrentSpace);
    r.op("LoadData", &SalesStandManager::LoadData);
    r.op("OpenSalesStand", &SalesStandManager::OpenSalesStand);
    r.op("CloseSalesStand", &SalesStandManager::CloseSalesStand);
    r.op("SetBreadObj", &SalesStandManager::SetBreadObj);
    r.op("SetImgSize", &SalesStandManager::SetImgSize);
    r.staticOp("Reward", &ConsoleReward);
    for (int n = 0; n < SalesStandManager::kSlots; ++n) {
        const std::string d = std::to_string(n + 1);
        SlotField(r, "sale" + d + "Cnt", n, &CustomerSlot::saleCnt);
        SlotField(r, "stdRan" + d, n, &CustomerSlot::stdRan);
        SlotField(r, "salesObj" + d, n, &CustomerSlot::salesObj);
        SlotField(r, "salesFill" + d, n, &CustomerSlot::salesFill);
        SlotField(r, "salesBreadImg" + d, n, &CustomerSlot::salesBreadImg);
        SlotField(r, "salesHumanImg" + d, n, &CustomerSlot::salesHumanImg);
        SlotField(r, "salesNumText" + d, n, &CustomerSlot::salesNumText);
        SlotField(r, "ranHuman" + d, n, &CustomerSlot::ranHuman);
        SlotField(r, "reqNum" + d, n, &CustomerSlot::reqNum);
        SlotField(r, "reqBreadName" + d, n, &CustomerSlot::reqBreadName);
        SlotOp(r, "SetSales" + d, n + 1, &SalesStandManager::SetSales);
        SlotOp(r, "RandOpenSales" + d, n + 1, &SalesStandManager::RandOpenSales);
        SlotOp(r, "SetRandomHuman" + d, n + 1, &SalesStandManager::SetRandomHuman);
        SlotOp(r, "ClickSales" + d, n + 1, &SalesStandManager::ClickSales);
    }
}

BW_REFLECT(BottomMenu) {
    r.field("isOpen1", &BottomMenu::isOpen1);
    r.op("BottomMenu1", &BottomMenu::BottomMenu1);
}
