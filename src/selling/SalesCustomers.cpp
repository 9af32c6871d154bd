// The stand's customers: who comes, what they order, how long they wait, and serving them.
#include <algorithm>

#include "content/Content.h"
#include "core/Links.h"
#include "selling/SalesStandManager.h"
#include "selling/StandParts.h"
#include "ui/Localization.h"
#include "ui/Statuses.h"
#include "ui/Widgets.h"

namespace {
using stand_parts::Range;
using stand_parts::Show;

// The patience bar empties as the customer waits: green, then gold, then red (or the safe
// palette's), with "!" and "!!" beside it.
void ShowPatience(CustomerSlot& s) {
    if (!s.salesFill) return;
    const float left = std::clamp(1 - s.saleCnt / float(std::max(1, s.stdRan)), 0.f, 1.f);
    const int band = ui::status::PatienceBand(left);
    s.salesFill->fillAmount = left;
    s.salesFill->color = ui::status::PatienceColor(band);
    if (s.patienceMark) s.patienceMark->text = ui::status::PatienceMark(band);
}
}  // namespace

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
        s.readyPill->color = ready ? ui::status::ReadyColor() : palette::kCream;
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
