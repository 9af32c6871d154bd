/*
 * Shows a random machine tip and carries the game through two timed scene changes. Loading draws
 * its tip in Start and asks for the "Loading" scene after showSeconds; there NextScene waits
 * delaySeconds and goes on to the tutorial or the play scene. The tip list has to be filled before
 * Start runs, since that is when it is read.
 */
#include "core/Loading.h"

#include "content/Content.h"
#include "core/Links.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

std::vector<CatalogueEntry> TipItems() {
    std::vector<CatalogueEntry> out;
    // Machines only: rails have little to tell on a tip card.
    for (const CatalogueEntry& k : content::Kinds().kinds)
        if (!k.isRail) out.push_back(k);
    return out;
}

void Loading::Awake() {
    instance = this;
}

// Clears the pointer only if it is still this object's, so a successor that has already run Awake
// stays registered.
void Loading::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Loading::Start() {
    SetItemTip();
    // Set even when there was no tip to show, so an empty list does not stop the game here.
    Engine::Get().Invoke(this, showSeconds, [] { Engine::Get().LoadScene("Loading"); });
}

// May run again: it picks anew, perhaps the same machine, and leaves the scene timer alone.
void Loading::SetItemTip() {
    if (items.empty()) return;
    // The index relies on Range leaving out its upper bound: 12 items give 0 to 11.
    const int pick = Engine::Get().random().Range(0, int(items.size()));
    const CatalogueEntry& m = items[size_t(pick)];
    SetGrade(m.grade, grades);
    if (itemImg) itemImg->sprite = m.sprite;
    const bool kr = IsKorean();
    if (itemNameTxt) itemNameTxt->text = kr ? m.machineName : m.engName;
    if (itemInfoTxt) itemInfoTxt->text = kr ? m.info : m.engInfo;
    if (itemAbilInfoTxt) itemAbilInfoTxt->text = kr ? m.abilInfo : m.engAbilInfo;
}

void Loading::SetGrade(int num, const std::vector<GameObject*>& temps) {
    ui::ShowGrade(temps, num);
}

void NextScene::Awake() {
    instance = this;
}

void NextScene::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void NextScene::Start() {
    if (loadingText) loadingText->text = Tr("빵 정보를 가져오고 있습니다.", "Getting Bread information.");
    // The tutorial flag is read when the delay ends, not in Start, so a change during the wait
    // still counts.
    Engine::Get().Invoke(this, delaySeconds,
                         [] { Engine::Get().LoadScene(links::TutorialSeen() ? "InGame" : "Tutorial"); });
}

// The tip and the chooser are single objects of their scenes, reached through `instance`.
BW_REFLECT(Loading) {
    r.field("itemImg", &Loading::itemImg);
    r.field("itemNameTxt", &Loading::itemNameTxt);
    r.field("itemInfoTxt", &Loading::itemInfoTxt);
    r.field("itemAbilInfoTxt", &Loading::itemAbilInfoTxt);
    r.field("grades", &Loading::grades, false);
    r.getter("itemCount", [](Loading& l) { return int(l.items.size()); });
    r.getter("itemSprite", [](Loading& l) { return l.itemImg ? l.itemImg->sprite : std::string(); });
    r.op("SetItemTip", &Loading::SetItemTip);
}

BW_REFLECT(NextScene) {
    r.field("loadingText", &NextScene::loadingText);
}
