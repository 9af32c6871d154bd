/*
 * Runs two shops whose sales both end in shops::Buy. The dollar store sells a fixed list at one
 * price. The secret shop is a two-state clock: while isOpen is false one routine counts shopCnt
 * down through WaitStep, while it is true the other counts openShopCnt down through OpenStep, and
 * each step flips isOpen when its time is up. Offers are rolled when the panel is first opened in
 * an open period, on rows that come from a pool and return to it when sold or when the period
 * ends.
 */
#include "shops/StoreManager.h"

#include <algorithm>
#include <cmath>

#include "board/StarRow.h"
#include "content/Content.h"
#include "core/Links.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "platform/Render.h"
#include "shops/GachaManager.h"
#include "shops/Purchase.h"
#include "ui/Localization.h"
#include "ui/Numbers.h"
#include "ui/Widgets.h"

namespace {
using ui::Show;
using ui::Shown;

const board::Said kBought{"구매 완료.", "Purchase completed."};

// A row has room for three lines of description: the whole sentences that fit, the first always
// (the machine's own card tells the rest).
constexpr int kRowLines = 3;

// Adds one sentence at a time and stops before the one that would pass kRowLines. The cut falls
// after a full stop that a space follows, so "A. B. C" gives "A.", "B." and "C", while the stop in
// 2.5 does not split.
std::string FitSentences(const std::string& text, const Label& line) {
    auto fits = [&](const std::string& t) {
        return MeasureTextLines(t, line.fontSize, line.face, line.maxWidth) <= kRowLines;
    };
    if (line.maxWidth <= 0 || fits(text)) return text;
    std::string kept;
    for (size_t from = 0; from < text.size();) {
        const size_t stop = text.find(". ", from);
        const size_t end = stop == std::string::npos ? text.size() : stop + 1;
        const std::string next = kept + (kept.empty() ? "" : " ") + text.substr(from, end - from);
        if (!kept.empty() && !fits(next)) break;
        kept = next;
        from = end + 1;  // past the space
    }
    return kept;
}
}  // namespace

// ---- the dollar store ----

void StoreManager::Awake() {
    instance = this;
    offers = content::Shops().storeOffers;
}

void StoreManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StoreManager::OpenShopBtn() {
    // Dragging stays off while the panel is up and CloseShopBtn turns it on again, so an open has
    // to be followed by a close.
    links::SetDragging(false);
    Show(shopUI, true);
}

void StoreManager::CloseShopBtn() {
    links::SetDragging(true);
    Show(shopUI, false);
}

void StoreManager::BuyItem(const std::string& name) {
    // Only what the store offers, at the store's price.
    if (std::find(offers.begin(), offers.end(), name) == offers.end()) {
        links::Info("지금은 받을 수 없는 아이템입니다.", "This item is not available right now.");
        return;
    }
    shops::Buy(shops::PlanPurchase(name, {kPrice, false}, false, kBought));
}

void StoreManager::CreateItem(const std::string& name) {
    shops::Buy(shops::PlanPurchase(name, {}, false));
}

// ---- a secret shop row ----

void ShopSlot::Start() {
    ObjDollarCheck(isDollar, grade);
    SetGrade(grade);
}

void ShopSlot::OnEnable() {
    // Before Start has run there is nothing to do, as Start draws the row itself. A row that comes
    // back from the pool later is enabled without another Start, so its currency and stars are
    // redrawn here.
    if (!started()) return;
    ObjDollarCheck(isDollar, grade);
    SetGrade(grade);
}

void ShopSlot::ObjDollarCheck(bool dollar, int rowGrade) {
    Show(dollarObj, dollar);
    Show(goldObj, !dollar);
    // The factors are those of Price(), which is what the purchase uses, so change them together.
    // Grade 2 comes to 50 in gold or 200000 in dollars.
    if (dollar && itemDollarPriceText) itemDollarPriceText->text = ui::Amount(rowGrade * 100000.0);
    if (!dollar && itemGoldPriceText) itemGoldPriceText->text = ui::Amount(rowGrade * 25.0);
}

void ShopSlot::SetGrade(int rowGrade) {
    ShowStarsCentred(grades, rowGrade);
}

double ShopSlot::Price() const {
    return isDollar ? double(grade * 100000) : double(grade * 25);
}

// gold equal to isDollar means the wrong currency: a gold row has isDollar false, so only gold =
// true passes. A row that is not active does not sell, and that holds for BuyOffer too.
void ShopSlot::Buy(bool gold) {
    // Each row sells once, in its own currency.
    if (gold == isDollar || !gameObject->activeInHierarchy()) return;
    // A failed purchase leaves the row on offer. After a good one the row goes to the pool, so a
    // caller must not count on it any more.
    if (!shops::Buy(shops::PlanPurchase(itemName, {Price(), gold}, true, kBought))) return;
    if (auto* shop = SecretShopManager::instance)
        shop->Remove(this);
    else
        links::PushToPool("ShopSlot", gameObject);
}

void ShopSlot::BuyGoldItem() {
    Buy(true);
}

void ShopSlot::BuyDollarItem() {
    Buy(false);
}

void ShopSlot::CreateItem(const std::string& name) {
    shops::Buy(shops::PlanPurchase(name, {}, false));
}

// ---- the secret shop ----

const std::vector<std::string>& SecretShopManager::Families() {
    // Built once, at the first call, so the catalogue must be loaded by then; later changes to it
    // are not seen.
    static const std::vector<std::string> families = [] {
        std::vector<std::string> out;
        for (const CatalogueEntry* e : CatalogueList())
            if (e->inSecretShop && std::find(out.begin(), out.end(), e->engName) == out.end())
                out.push_back(e->engName);
        return out;
    }();
    return families;
}

void SecretShopManager::Awake() {
    instance = this;
    openStdTime = content::Shops().openStdTime;
}

void SecretShopManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SecretShopManager::Start() {
    shopCnt = openStdTime;
    OpenShopCount();
    OpendShopCount();
}

void SecretShopManager::OpenShopCount() {
    Engine& e = Engine::Get();
    // Stops the earlier routine first; two at once would take dt off shopCnt twice per frame.
    e.StopRoutine(waitRoutine_);
    // self is a parameter and not a capture: a coroutine copies its parameters into its frame,
    // while captures live in the lambda object, which is gone after this statement.
    waitRoutine_ = e.StartRoutine(this, [](SecretShopManager* self) -> Routine {
        for (;;) {
            co_await NextFrame();
            if (!self->isOpen) self->WaitStep(Engine::Get().deltaTime());
        }
    }(this));
}

void SecretShopManager::OpendShopCount() {
    Engine& e = Engine::Get();
    e.StopRoutine(openRoutine_);
    openRoutine_ = e.StartRoutine(this, [](SecretShopManager* self) -> Routine {
        for (;;) {
            co_await NextFrame();
            if (self->isOpen) self->OpenStep(Engine::Get().deltaTime());
        }
    }(this));
}

void SecretShopManager::WaitStep(float dt) {
    shopCnt -= dt;
    if (shopCnt <= 0) {
        isBtnActive = true;
        shopCnt = openStdTime;
        if (shopCntText) shopCntText->text = "OPEN";
        isOpen = true;
        openShopCnt = kOpenSeconds;
        if (doorImg) doorImg->sprite = "assets/art/shop/secret_open.svg";
        if (shopCntText) shopCntText->color = Color::Hex(0x5a3a1e);
        return;
    }
    // Whole seconds within the hour: 599.9 s gives 599, so min is 9 and sec 59. The seconds are
    // not padded, so 63 s reads 1:3.
    const int s = int(shopCnt) % 3600;
    min = s / 60;
    sec = s % 60;
    if (shopCntText) {
        shopCntText->text = std::to_string(min) + ":" + std::to_string(sec);
        shopCntText->color = Color::Hex(0xfffaf0);
    }
    if (doorImg) doorImg->sprite = "assets/art/shop/secret_closed.svg";
    // Repeated on each waiting frame, so the panel cannot stay up while the shop is shut. Clearing
    // isCreateItem makes the next opening roll new offers.
    isBtnActive = false;
    isCreateItem = false;
    Show(secretShopUI, false);
}

void SecretShopManager::OpenStep(float dt) {
    openShopCnt -= dt;
    if (openShopCnt <= 0) {
        // Read before the panel is hidden, because Close lets the camera go only if the panel was
        // up.
        const bool panelShown = Shown(secretShopUI);
        for (ShopSlot* row : itemList)
            if (row) links::PushToPool("ShopSlot", row->gameObject);
        itemList.clear();
        Close(panelShown);
        isBtnActive = false;
        isOpen = false;
        return;
    }
    if (openShopCntText && Shown(openShopCntText->gameObject))
        openShopCntText->text = std::to_string(int(openShopCnt)) + "s";
    if (fill) {
        // The bar is drawn on a five-minute scale: a full period starts it at 0.4, and it is
        // empty when the shop closes.
        const float target = openShopCnt / kBarSeconds;
        // With a second or more left the factor is 1 and the bar sits on its target: 60 s gives
        // 0.2. In the last second the factor falls below 1 and the bar eases towards it.
        fill->fillAmount += (target - fill->fillAmount) * std::clamp(openShopCnt, 0.f, 1.f);
    }
}

void SecretShopManager::OpenShopBtn() {
    if (!isBtnActive) return;
    Show(secretShopUI, true);
    links::SetDragging(false);
    if (!isCreateItem) {
        CreateItemList();
        isCreateItem = true;
    }
}

void SecretShopManager::CloseShopBtn() {
    Close(true);
}

void SecretShopManager::Close(bool panelShown) {
    // The end of the open period closes the panel; the camera is let go only if the panel was
    // what held it.
    if (panelShown) links::SetDragging(true);
    Show(secretShopUI, false);
}

void SecretShopManager::CreateItemList() {
    itemList.clear();
    // A family with no entry of the rolled grade gives null and is left out, so the list can be
    // shorter than Families().
    for (const std::string& key : Families())
        if (ShopSlot* row = CreateItem(key)) itemList.push_back(row);
}

void SecretShopManager::BuyOffer(int index) {
    if (index < 0 || index >= int(itemList.size())) return;
    ShopSlot* row = itemList[size_t(index)];
    // Passing the row's own currency gets it through the check in Buy. A sale takes the row out of
    // the list, so the offers behind it move down one index.
    row->Buy(!row->isDollar);  // may hand the row back to the pool
}

ShopSlot* SecretShopManager::CreateItem(const std::string& key) {
    Random& rng = Engine::Get().random();
    const int r = rng.Range(0, 100);
    // Below 5 is grade 3, 5 to 19 is grade 2 and the rest is grade 1.
    const int grade = r < 5 ? 3 : r < 20 ? 2 : 1;
    const CatalogueEntry* found = nullptr;
    bool dollar = false;
    for (const CatalogueEntry* e : CatalogueList()) {
        // Rolled for each entry passed, though only the roll at the matching entry counts. Moving
        // it below the test would change how many numbers are drawn from the generator.
        const bool currencyDollar = rng.Range(0, 10) == 0;
        if (e->inSecretShop && e->engName == key && e->grade == grade) {
            found = e;
            dollar = currencyDollar;
            break;
        }
    }
    if (!found) return nullptr;
    GameObject* o = links::PopFromPool("ShopSlot");
    auto* row = o ? o->GetComponent<ShopSlot>() : nullptr;
    if (!row) return nullptr;
    o->SetParent(slotList ? slotList : Engine::Get().FindWithTag("ShopSlots"));
    o->transform.localPosition = {0, 0};
    o->transform.localScale = {1, 1};
    row->itemName = found->name;
    const bool kr = IsKorean();
    if (row->itemNameText)
        row->itemNameText->text = OneLineName(kr ? found->machineName : found->engName, found, kr);
    if (row->itemInfoText)
        row->itemInfoText->text = FitSentences(kr ? found->info : found->engInfo, *row->itemInfoText);
    row->grade = grade;
    if (row->itemImg) {
        row->itemImg->sprite = found->sprite;
        row->itemImg->size = found->isRail ? Vec2{84, 21} : Vec2{86, 86};
    }
    row->isDollar = dollar;
    // Named by family, so the console can tap a row's button.
    if (row->goldObj) row->goldObj->name = "SecretGold_" + key;
    if (row->dollarObj) row->dollarObj->name = "SecretDollar_" + key;
    o->SetActive(true);
    // Needed for a new row, whose OnEnable returns early because Start has not run yet.
    row->ObjDollarCheck(row->isDollar, row->grade);
    row->SetGrade(row->grade);
    return row;
}

void SecretShopManager::Remove(ShopSlot* row) {
    auto it = std::find(itemList.begin(), itemList.end(), row);
    // The row leaves the list before it goes to the pool, so OpenStep does not push it again when
    // the period ends.
    if (it != itemList.end()) itemList.erase(it);
    if (row) links::PushToPool("ShopSlot", row->gameObject);
}

BW_REFLECT(StoreManager) {
    r.field("shopUI", &StoreManager::shopUI);
    r.field("offers", &StoreManager::offers, false);
    r.op("OpenShopBtn", &StoreManager::OpenShopBtn);
    r.op("CloseShopBtn", &StoreManager::CloseShopBtn);
    r.op("BuyItem", &StoreManager::BuyItem);
    r.op("CreateItem", &StoreManager::CreateItem);
}

BW_REFLECT(SecretShopManager) {
    r.field("secretShopUI", &SecretShopManager::secretShopUI);
    r.field("openStdTime", &SecretShopManager::openStdTime);
    r.field("openShopCnt", &SecretShopManager::openShopCnt);
    r.field("shopCnt", &SecretShopManager::shopCnt);
    r.field("isBtnActive", &SecretShopManager::isBtnActive);
    r.field("isOpen", &SecretShopManager::isOpen);
    r.field("isCreateItem", &SecretShopManager::isCreateItem);
    r.field("shopCntText", &SecretShopManager::shopCntText);
    r.field("openShopCntText", &SecretShopManager::openShopCntText);
    r.field("fill", &SecretShopManager::fill);
    // Rows are given by item name in list order, so a name's position is the index BuyOffer takes.
    r.getter("itemList", [](SecretShopManager& m) {
        std::vector<std::string> names;
        for (ShopSlot* row : m.itemList) names.push_back(row->itemName);
        return names;
    });
    r.field("min", &SecretShopManager::min);
    r.field("sec", &SecretShopManager::sec);
    r.op("OpenShopBtn", &SecretShopManager::OpenShopBtn);
    r.op("CloseShopBtn", &SecretShopManager::CloseShopBtn);
    r.op("CreateItemList", &SecretShopManager::CreateItemList);
    r.op("BuyOffer", &SecretShopManager::BuyOffer);
    r.op("OpenShopCount", &SecretShopManager::OpenShopCount);
    r.op("OpendShopCount", &SecretShopManager::OpendShopCount);
}

BW_REFLECT(ShopSlot) {
    r.op("BuyGoldItem", &ShopSlot::BuyGoldItem);
    r.op("BuyDollarItem", &ShopSlot::BuyDollarItem);
}
