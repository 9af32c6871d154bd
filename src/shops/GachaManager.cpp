/*
 * Runs the paid random draws and hands what they give to the inventory. The three-box draw spans
 * several calls: OpenGachaBG_UI fills tempObjs and takes the price, SelectBtn delivers one box
 * free, AdBtn or GoldBarBtn may deliver a second, and CloseGachaBG_UI empties tempObjs. Which
 * buttons are switched on is the record of how far a draw has come, because Offers reads it before
 * a box is opened; changing a button's visibility therefore changes what is allowed. SingleDraw
 * picks, checks and delivers in one call. Both kinds of draw end in Deliver, which fills the
 * result panel and makes the purchase.
 */
#include "shops/GachaManager.h"

#include "board/BoardActions.h"
#include "board/StarRow.h"
#include "content/Content.h"
#include "core/Links.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "save/SaveUnit.h"
#include "save/TextForms.h"
#include "shops/GachaOdds.h"
#include "shops/InventoryManager.h"
#include "shops/Purchase.h"
#include "ui/Localization.h"
#include "ui/UIAnimation.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

// Built on the first call and kept for the rest of the run. The pointers lead into the vector that
// content::Kinds() holds, so that vector must be loaded before the first call and must not grow or
// move afterwards.
const std::vector<const CatalogueEntry*>& CatalogueList() {
    static const std::vector<const CatalogueEntry*> list = [] {
        std::vector<const CatalogueEntry*> l;
        for (const CatalogueEntry& k : content::Kinds().kinds) l.push_back(&k);
        return l;
    }();
    return list;
}

// Filtered once, on the first call, so a later change to an entry's inGacha has no effect on this
// list.
const std::vector<const CatalogueEntry*>& GachaList() {
    static const std::vector<const CatalogueEntry*> list = [] {
        std::vector<const CatalogueEntry*> l;
        for (const CatalogueEntry* k : CatalogueList())
            if (k->inGacha) l.push_back(k);
        return l;
    }();
    return list;
}

namespace {
using ui::Show;
// Must equal the size of the button, image and marker arrays in the class, since the loops here
// index those arrays up to it.
constexpr int kBoxes = 3;
constexpr Vec2 kBoxSize{180, 180};

Random& Rng() {
    return Engine::Get().random();
}

// Without an InventoryManager this answers false, so a missing inventory does not by itself stop a
// draw here.
bool InventoryFull() {
    auto* inv = InventoryManager::instance;
    return inv && inv->currentSpace >= inv->maxSpace;
}

void TellFull() {
    links::Info("창고가 가득찼습니다.", "Inventory is full.");
    if (auto* inv = InventoryManager::instance) inv->OpenInvenExpansionUI();
}

void RefreshCount() {
    if (auto* inv = InventoryManager::instance) inv->ItemNumRefresh();
}
}  // namespace

void GachaManager::Awake() {
    instance = this;
    // Copies the pointers, not the entries: gachaObjs can be changed without touching the shared
    // list, but its entries are still the catalogue's own.
    gachaObjs = GachaList();
}

void GachaManager::OnDestroy() {
    // The comparison keeps a manager that is destroyed late from clearing the instance of one that
    // has awoken since.
    if (instance == this) instance = nullptr;
}

// Searches only what the gacha can draw, so the name of a catalogue entry kept out of the gacha
// also gives nullptr.
const CatalogueEntry* GachaManager::Find(const std::string& name) const {
    for (const CatalogueEntry* k : gachaObjs)
        if (k->name == name) return k;
    return nullptr;
}

// The range tests come first because the last test indexes the array with b. The openers then read
// tempObjs[b] without a check of their own, so the comparison with its size must stay.
bool GachaManager::Offers(const std::array<GameObject*, 3>& buttons, int b) const {
    return b >= 0 && b < kBoxes && b < int(tempObjs.size()) && ui::SwitchedOn(gachaUI2) &&
           ui::SwitchedOn(buttons[size_t(b)]);
}

void GachaManager::SetHint(const std::string& korean, const std::string& english) {
    if (boxHintText) boxHintText->text = Tr(korean, english);
}

// ---- the three-box draw ----

void GachaManager::OpenGachaBG_UI(int kind) {
    if (InventoryFull()) {
        TellFull();
        return;
    }
    if (kind < 0 || kind > 3) return;
    // One draw at a time: a second payment would discard the boxes of the first.
    if (ui::SwitchedOn(gachaUI2)) return;
    // The kind packs two choices: odd kinds are paid in gold, and kinds from 2 up draw rails. Kind
    // 3 gives gold and rail, kind 2 only rail, kind 0 neither.
    const bool gold = kind == 1 || kind == 3;
    const bool rail = kind >= 2;
    // The gold price is fixed at 25, while the dollar price follows the level: at level 4 it is 4
    // x 35 = 140.
    const double price = gold ? gacha::kGoldDrawPrice : gacha::BoxPrice(links::Level());
    if ((gold ? links::Gold() : links::Dollar()) < price) {
        links::Info("금액이 부족합니다.", "The amount is not enough.");
        return;
    }
    // The boxes are filled before anything is paid, so a draw that cannot fill them costs nothing.
    tempObjs.clear();
    // Each box rolls its own grade and picks on its own, so two boxes can hold the same entry.
    for (int b = 0; b < kBoxes; ++b) {
        const int grade = gacha::RollBoxGrade(Rng(), gold);
        if (rail)
            GetGradeRail(grade);
        else
            GetGradeMachine(grade);
    }
    // GetGrade adds nothing when a grade has no entry, so a short list means that a box stayed
    // empty. It would also shift the boxes after it, because the position in tempObjs is the box
    // number.
    if (int(tempObjs.size()) != kBoxes) {
        tempObjs.clear();
        links::Info("지금은 뽑을 수 없습니다.", "This draw is not available right now.");
        return;
    }

    ui::Animate("GachaUI2_Open");
    // Paid now, written with the first box's item: a game ended before a box is opened keeps
    // the money.
    links::SpendHeld(price, gold);
    links::SavePlayer();
    // Counted once for the whole draw, here where it is paid; opening the boxes does not count it
    // again.
    links::NoteGachaDraw();

    Show(gachaUI2, true);
    // While this button is off CloseGachaBG_UI refuses to close, which holds the player on the
    // panel until the free box is open.
    Show(closeBtn, false);
    Show(doneBtn, false);
    for (int b = 0; b < kBoxes; ++b) {
        Show(selectBtns[size_t(b)], true);
        Show(adBtns[size_t(b)], false);
        Show(goldBarBtns[size_t(b)], false);
        ShowBox(b, false);  // closed, its caption hidden
    }
    if (openParticle) openParticle->gameObject->SetActive(false);
    SetHint("첫 번째 상자는 무료입니다.", "The first box is free.");
}

// Appends to tempObjs, so the order of the calls decides which box gets the entry. A grade outside
// 1..3, or one without entries, leaves the list as it was.
void GachaManager::GetGrade(bool rail, int grade) {
    if (grade < 1 || grade > 3) return;
    if (const CatalogueEntry* e = gacha::Pick(gacha::BoxCandidates(gachaObjs, rail, grade), Rng()))
        tempObjs.push_back(e);
}

void GachaManager::GetGradeMachine(int grade) {
    GetGrade(false, grade);
}

void GachaManager::GetGradeRail(int grade) {
    GetGrade(true, grade);
}

// Draws box b wholly from `opened`, so calling it with false also undoes the fading that
// SecondBoxOpened left on a box. It indexes the arrays directly: b must be 0, 1 or 2.
void GachaManager::ShowBox(int b, bool opened) {
    const size_t i = size_t(b);
    if (Image* box = boxImgs[i]) {
        box->sprite = opened ? openBox : closeBox;
        box->size = kBoxSize;
        box->color = Color::White();
    }
    Show(getTexts[i], opened);
    Show(bursts[i], opened);
    if (Image* prize = prizeImgs[i]) {
        // A closed box gets no prize picture at all, so its content does not show before it is
        // opened.
        const CatalogueEntry* e = opened && b < int(tempObjs.size()) ? tempObjs[i] : nullptr;
        prize->gameObject->SetActive(e != nullptr);
        if (e) {
            prize->sprite = e->sprite;
            prize->size = e->isRail ? Vec2{104, 26} : Vec2{92, 92};
        }
    }
    if (opened && openParticle && boxImgs[i]) {
        // The three boxes share one effect, moved to the box being opened. Local positions are
        // copied, which is right only while the effect and the boxes have the same parent, as
        // BuildBoxPanel makes them.
        GameObject* fx = openParticle->gameObject;
        fx->transform.localPosition = boxImgs[i]->gameObject->transform.localPosition;
        fx->SetActive(true);
        openParticle->Play();
    }
}

// Reached from the free button and from a tap on the box itself. The first success hides the three
// free buttons, so Offers turns away a second tap from either.
void GachaManager::SelectBtn(int b) {
    if (!Offers(selectBtns, b)) return;
    if (!SavingPossible()) return;
    // Already paid (held out of the player file) and checked for space when the boxes were filled:
    // the free box's item and the draw's price reach the files together.
    SaveUnit unit;
    // When refused, the method leaves before CommitHeld and unit.Commit, and the free buttons stay
    // on, so the player can try again.
    if (!Deliver(tempObjs[size_t(b)], 0, false, false)) return;
    links::CommitHeld();
    unit.Commit();
    for (GameObject* s : selectBtns) Show(s, false);
    // The opened box shows its prize, and the other two swap their free button for the advert and
    // gold buttons. After box 1 is picked, boxes 0 and 2 are on offer.
    for (int i = 0; i < kBoxes; ++i) {
        const bool picked = i == b;
        Show(adBtns[size_t(i)], !picked);
        Show(goldBarBtns[size_t(i)], !picked);
        if (picked) ShowBox(i, true);
    }
    Show(closeBtn, true);
    SetHint("광고를 보거나 5골드를 내면 하나 더 열 수 있습니다.",
            "Open one more: watch an ad or pay 5 gold.");
}

void GachaManager::RequestAdvert(int b) {
    if (!Offers(adBtns, b)) return;
    // Asked before the advert, so no advert is watched for a box that cannot be taken.
    if (InventoryFull()) {
        TellFull();
        return;
    }
    // The reward type carries the box number: boxes 0, 1 and 2 ask for types 3, 4 and 5. Nothing
    // is opened here; the box opens when AdBtn is called with its number.
    links::RequestRewardedAdvert(3 + b);
}

void GachaManager::AdBtn(int b) {
    // A late or repeated reward finds the box no longer on offer.
    if (!Offers(adBtns, b)) return;
    // Space is asked for again, since the inventory may have filled up after RequestAdvert looked.
    if (!Deliver(tempObjs[size_t(b)], 0, false, true)) return;
    SecondBoxOpened(b);
}

void GachaManager::GoldBarBtn(int b) {
    if (!Offers(goldBarBtns, b)) return;
    if (!Deliver(tempObjs[size_t(b)], gacha::kSecondBoxGold, true, true)) return;
    SecondBoxOpened(b);
}

// Hides the advert and gold buttons of all three boxes, which is what makes Offers refuse a third
// item. If box 0 was free and box 2 is opened now, box 2 shows its prize, box 0 keeps its look
// because its marker is on, and box 1 fades to 45 percent.
void GachaManager::SecondBoxOpened(int b) {
    for (int i = 0; i < kBoxes; ++i) {
        Show(adBtns[size_t(i)], false);
        Show(goldBarBtns[size_t(i)], false);
        if (i == b) ShowBox(i, true);
        // The box left over stays shut: a three-box draw gives two items at most.
        else if (boxImgs[size_t(i)] && !ui::SwitchedOn(getTexts[size_t(i)]))
            boxImgs[size_t(i)]->color = Color{1, 1, 1, 0.45f};
    }
    Show(doneBtn, true);
    SetHint("이번 뽑기는 끝났습니다.", "That's all for this draw.");
}

void GachaManager::OpenResultGachaUI(int b) {
    if (b < 0 || b >= int(tempObjs.size())) return;
    // This delivers the item as well as showing it, and leaves the boxes and their buttons as they
    // are.
    Deliver(tempObjs[size_t(b)], 0, false, false);
}

bool GachaManager::Deliver(const CatalogueEntry* entry, double price, bool gold, bool needsSpace) {
    shops::Purchase plan =
        shops::PlanPurchase(entry ? entry->name : std::string(), {price, gold}, needsSpace);
    plan.countsAs = "draws";
    // A refused plan still goes through Buy, so refusals are dealt with in one place. Returning
    // here leaves the result panel's old content untouched.
    if (!plan.allowed) {
        shops::Buy(plan);
        return false;
    }
    // Each widget is tested on its own, so a missing part of the panel does not stop the delivery
    // below.
    if (UIManager* ui = UIManager::instance) {
        if (ui->gachaItemImg) {
            ui->gachaItemImg->sprite = entry->sprite;
            ui->gachaItemImg->size = entry->isRail ? Vec2{200, 50} : Vec2{190, 190};
        }
        if (ui->gachaItemName)
            ui->gachaItemName->text =
                OneLineName(IsKorean() ? entry->machineName : entry->engName, entry, IsKorean());
        if (ui->gachaItemInfo) {
            const bool kr = IsKorean();
            ui->gachaItemInfo->text = (kr ? entry->info : entry->engInfo) + "\n<color=#ff7f00>" +
                                      (kr ? entry->abilInfo : entry->engAbilInfo) + "</color>";
        }
        if (ui->gachaSpeedText) ui->gachaSpeedText->text = FloatToText(entry->defaultSpeed) + "/s";
        // Rails never wear.
        if (ui->gachaDurabilityText)
            ui->gachaDurabilityText->text = entry->isRail ? "-" : std::to_string(entry->maxDurability);
    }
    SetGrade(entry->grade);
    // Buy can still fail after the plan was allowed. The panel is filled by then but not yet
    // opened, so the player sees a result only for an item that was delivered.
    if (!shops::Buy(plan)) return false;  // recounts and saves the inventory
    links::OpenGachaResult();
    return true;
}

void GachaManager::SetGrade(int grade) {
    if (UIManager* ui = UIManager::instance) ShowStarsCentred(ui->grades, grade);
}

void GachaManager::CloseGachaBG_UI() {
    // Only once the free box is open: closing sooner would throw away a paid draw.
    if (!ui::SwitchedOn(closeBtn)) return;
    links::SetDragging(false);  // the gacha panel beneath stays open
    ui::Animate("GachaUI2_Close");
    // With animations on, hiding the panel here would cut the closing motion short.
    if (!ui::Animates()) Show(gachaUI2, false);
    Show(closeBtn, false);
    Show(doneBtn, false);
    for (int b = 0; b < kBoxes; ++b)
        for (GameObject* button : {selectBtns[size_t(b)], adBtns[size_t(b)], goldBarBtns[size_t(b)]})
            Show(button, false);
    // Offers compares b with the size of this list, so an advert reward that arrives after closing
    // finds nothing to open.
    tempObjs.clear();
    if (openParticle) openParticle->gameObject->SetActive(false);
}

// Writes the dollar prices for the current level, so it has to run again when the level changes.
// Machines and rails cost the same, and the gold prices do not depend on the level.
void GachaManager::SetGachaAmount() {
    const gacha::DollarPriceTexts prices = gacha::DollarPrices(links::Level());
    for (Label* l : {machineAmountText, railAmountText})
        if (l) l->text = prices.box;
    for (Label* l : {machineSingleAmountText, railSingleAmountText})
        if (l) l->text = prices.single;
}

// ---- the single draw ----

void GachaManager::SingleDraw(bool rail, bool gold) {
    const double price = gold ? gacha::kGoldDrawPrice : gacha::SinglePrice(links::Level());
    // The same odds for every entry the draw accepts; with none, nothing is paid.
    const CatalogueEntry* e = gacha::Pick(gacha::SingleCandidates(gachaObjs, rail, gold), Rng());
    // The order decides which message is shown: a full inventory comes before missing money, and
    // that before an empty candidate list.
    if (InventoryFull()) {
        TellFull();
    } else if ((gold ? links::Gold() : links::Dollar()) < price) {
        links::Info("금액이 부족합니다.", "The amount is not enough.");
    } else if (!e) {
        links::Info("지금은 뽑을 수 없습니다.", "This draw is not available right now.");
    } else if (Deliver(e, price, gold, true)) {
        // Noted only after a successful delivery, since price and item change hands in the same
        // step here.
        links::NoteGachaDraw();
        return;  // the delivery recounted and saved
    }
    RefreshCount();  // a refused draw recounts too
}

void GachaManager::NormalMachineGachaBtn() {
    SingleDraw(false, false);
}

void GachaManager::NormalRailGachaBtn() {
    SingleDraw(true, false);
}

void GachaManager::GoldMachineGachaBtn() {
    SingleDraw(false, true);
}

void GachaManager::GoldRailGachaBtn() {
    SingleDraw(true, true);
}

void GachaManager::Test() {
    auto* inv = InventoryManager::instance;
    if (!inv) return;
    // One pass for each free space: with 47 of 50 used, i runs over 47, 48 and 49. The items cost
    // nothing, and the first failed pick or purchase ends the loop.
    for (int i = inv->currentSpace; i < inv->maxSpace; ++i) {
        const CatalogueEntry* e = gacha::Pick(gachaObjs, Rng());
        if (!e || !shops::Buy(shops::PlanPurchase(e->name, {}, false))) break;
    }
}

// The names are plain strings, so renaming a member does not rename it here. The box panel's
// buttons refer to three of the operations by name, such as GachaManager.SelectBtn.
BW_REFLECT(GachaManager) {
    // Gives names instead of pointers, so a reader can compare entries without access to the
    // catalogue.
    r.getter("gachaObjs", [](GachaManager& g) {
        std::vector<std::string> names;
        for (auto* k : g.gachaObjs) names.push_back(k->name);
        return names;
    });
    r.getter("tempObjs", [](GachaManager& g) {
        std::vector<std::string> names;
        for (auto* k : g.tempObjs) names.push_back(k->name);
        return names;
    });
    r.field("gachaUI2", &GachaManager::gachaUI2);
    r.field("closeBtn", &GachaManager::closeBtn);
    r.getter("selectBtns", [](GachaManager& g) { return g.selectBtns; });
    r.getter("adBtns", [](GachaManager& g) { return g.adBtns; });
    r.getter("goldBarBtns", [](GachaManager& g) { return g.goldBarBtns; });
    r.getter("getTexts", [](GachaManager& g) { return g.getTexts; });
    r.field("machineAmountText", &GachaManager::machineAmountText);
    r.field("railAmountText", &GachaManager::railAmountText);
    r.field("machineSingleAmountText", &GachaManager::machineSingleAmountText);
    r.field("railSingleAmountText", &GachaManager::railSingleAmountText);
    r.field("closeBox", &GachaManager::closeBox);
    r.field("openBox", &GachaManager::openBox);
    r.field("openParticle", &GachaManager::openParticle);
    r.field("boxHintText", &GachaManager::boxHintText);
    r.field("oddsUI", &GachaManager::oddsUI);
    r.op("OpenGachaBG_UI", &GachaManager::OpenGachaBG_UI);
    r.op("SelectBtn", &GachaManager::SelectBtn);
    r.op("AdBtn", &GachaManager::AdBtn);
    r.op("GoldBarBtn", &GachaManager::GoldBarBtn);
    r.op("RequestAdvert", &GachaManager::RequestAdvert);
    r.op("OpenResultGachaUI", &GachaManager::OpenResultGachaUI);
    r.op("GetGradeMachine", &GachaManager::GetGradeMachine);
    r.op("GetGradeRail", &GachaManager::GetGradeRail);
    r.op("SetGrade", &GachaManager::SetGrade);
    r.op("CloseGachaBG_UI", &GachaManager::CloseGachaBG_UI);
    r.op("SetGachaAmount", &GachaManager::SetGachaAmount);
    r.op("NormalMachineGachaBtn", &GachaManager::NormalMachineGachaBtn);
    r.op("NormalRailGachaBtn", &GachaManager::NormalRailGachaBtn);
    r.op("GoldMachineGachaBtn", &GachaManager::GoldMachineGachaBtn);
    r.op("GoldRailGachaBtn", &GachaManager::GoldRailGachaBtn);
    r.op("Test", &GachaManager::Test);
}
