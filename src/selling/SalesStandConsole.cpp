// The stand's names on the console: the counts, their labels and stocking operations per bread,
// and every customer slot's fields and operations.
#include <set>

#include "content/Content.h"
#include "platform/Reflect.h"
#include "selling/SalesStandManager.h"
#include "selling/StandParts.h"

namespace {
// The cast is unchecked, so the object handed to these accessors must be a SalesStandManager.
SalesStandManager* Self(void* o) {
    return static_cast<SalesStandManager*>(o);
}

// Here n is the zero-based index into sales, while the name already carries the slot's one-based
// number. The member pointer lets one template serve slot fields of different types. The lambdas
// capture by value because they are called long after this function has returned.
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

// Unlike SlotField, n is one-based here, because it is passed on to the manager's slot methods,
// which count from 1 to 4. Console arguments are ignored and the result is a JSON null.
void SlotOp(ClassBuilder<SalesStandManager>& r, const std::string& name, int n,
            void (SalesStandManager::*op)(int)) {
    ClassInfo::Op o;
    o.call = [n, op](void* self, const std::vector<json>&) {
        (Self(self)->*op)(n);
        return json(nullptr);
    };
    r.info.ops[name] = std::move(o);
}

// A bread's row in this manager's counts, or -1: looked up by name at each call, since the table
// of the content read now may differ from the one the names were registered with (a new content
// folder in the same run).
int Row(void* o, const std::string& bread) {
    // Being in the table is not enough: counts is sized separately by FitTable, so a table that
    // has grown since then can give a position past its end. Position 6 with six counts gives -1,
    // for example.
    const int i = SalesStandManager::IndexOf(bread);
    return i >= 0 && std::size_t(i) < Self(o)->counts.size() ? i : -1;
}

// The counts, their labels and their stocking operations, named from the bread table.
void DescribeBreads(ClassBuilder<SalesStandManager>& r) {
    // For a bread named "Baguette" this makes the fields "baguetteNum" and "baguetteNumText" and
    // the operation "BaguetteIncrease": StockKey lowers the first letter, the operation keeps it.
    // The lambdas hold the bread's name, not i, so that Row can find its current position.
    for (int i = 0; i < SalesStandManager::Breads(); ++i) {
        const std::string bread = SalesStandManager::BreadAt(i);
        const std::string key = SalesStandManager::StockKey(bread);
        ClassInfo::Field count;
        count.get = [bread](void* o) {
            const int row = Row(o, bread);
            return row < 0 ? json(nullptr) : json(Self(o)->counts[std::size_t(row)]);
        };
        // Only the count in memory changes. The label, the stored value and currentSpace keep
        // their old values until something else refreshes them, and a bread without a row is
        // ignored.
        count.set = [bread, key](void* o, const json& j) {
            const std::int32_t v = reflect::FromJson<std::int32_t>(j, key.c_str());
            if (const int row = Row(o, bread); row >= 0) Self(o)->counts[std::size_t(row)] = v;
        };
        r.info.fields[key] = std::move(count);
        // No setter is given: ShowCount writes the label's text from the count.
        ClassInfo::Field label;
        label.get = [bread](void* o) {
            const int row = Row(o, bread);
            return row < 0 ? json(nullptr) : reflect::ToJson(Self(o)->countTexts[std::size_t(row)]);
        };
        r.info.fields[key + "Text"] = std::move(label);
        ClassInfo::Op increase;
        increase.call = [bread](void* o, const std::vector<json>&) {
            const int row = Row(o, bread);
            // False covers both a bread without a row and a refusal by Increase, such as a level
            // outside the bread's stocking window.
            return json(row >= 0 && Self(o)->Increase(row));
        };
        r.info.ops[bread + "Increase"] = std::move(increase);
    }
}
}  // namespace

void stand_parts::RegisterBreadNames() {
    // Once per bread table: a table with breads not yet named adds their names.
    static std::set<std::string> named;
    // An empty table leaves this true, so nothing is registered for it.
    bool all = true;
    for (int i = 0; i < SalesStandManager::Breads(); ++i)
        all = all && named.count(SalesStandManager::BreadAt(i));
    if (all) return;
    // One new bread is enough to register the whole table again: with A and B named, a table of A
    // and C passes A, fails at C, and then describes both.
    for (int i = 0; i < SalesStandManager::Breads(); ++i) named.insert(SalesStandManager::BreadAt(i));
    ClassBuilder<SalesStandManager> r;
    r.info.name = "SalesStandManager";
    DescribeBreads(r);
    Registry::Get().Add(std::move(r.info));
}

namespace {
// The console can only name an object, so it is looked up here. Going through Reward pays without
// taking stock: 3 breads of value 10 pay 3 × 2 × 10 = 60 and the counts stay.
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
    // With n = 0, "sale1Cnt" reads sales[0] and "SetSales1" calls SetSales(1), hence n for the
    // fields and n + 1 for the operations.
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
