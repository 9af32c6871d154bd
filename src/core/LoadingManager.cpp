#include "core/LoadingManager.h"

#include <exception>
#include <iostream>

#include "core/GameManager.h"
#include "core/Links.h"
#include "core/PlayerManager.h"
#include "platform/Reflect.h"
#include "save/SaveRecovery.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

void LoadingManager::Awake() {
    instance = this;
    if (loadingObj) loadingObj->SetActive(true);
    // What the loading steps have to tell comes together at the end, most important first.
    InfoMessageManager::HoldNotices();
}

void LoadingManager::Start() {
    Engine::Get().StartRoutine(this, Load());
}

void LoadingManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (!isDone) InfoMessageManager::ShowNotices();  // left before the end: nothing stays held
}

void LoadingManager::Step(int n, const char* korean, const char* english) {
    if (loadingText) loadingText->text = Tr(korean, english);
    if (progressFill) progressFill->fillAmount = float(n) / 5.f;
}

namespace {
// One step's work; a part that fails to load must not leave the overlay up for ever. The player
// hears which part by the name its save file goes by ("플레이어 정보를 불러오지 못했습니다.").
template <class F>
void Guarded(const char* file, Notice rank, F work) {
    try {
        work();
    } catch (const std::exception& e) {
        std::cerr << "bakeworks: loading " << file << ": " << e.what() << "\n";
        std::string kr;
        const std::string en = ContentsOf(file, &kr);
        InfoMessageManager::Tell(Tr(kr + " 불러오지 못했습니다.", en + " could not be loaded."), rank);
    }
}
}  // namespace

Routine LoadingManager::Load() {
    isDone = false;
    links::UseMainCameraMusic();

    Step(1, "플레이어 정보를 가져오고 있습니다.", "Getting Player information.");
    Guarded("Player.xml", Notice::PlayerProgress, [] {
        if (PlayerManager::instance) PlayerManager::instance->Load();
    });
    // Time away is paid by the player's level: measured only once the level has loaded.
    if (GameManager::instance) GameManager::instance->OfflineRevenue();
    co_await WaitForSeconds(0.5);

    // The building adds its floors' slots before the board refers to them by number, and the
    // inventory holds the items before the board looks them up.
    Step(2, "공장 정보를 가져오고 있습니다.", "Getting Factory information.");
    Guarded("Building.xml", Notice::Building, [] { links::LoadBuilding(); });
    co_await WaitForSeconds(0.5);

    Step(3, "창고 정보를 가져오고 있습니다.", "Getting Inventory information.");
    Guarded("Inventory.xml", Notice::Inventory, [] { links::LoadInventory(); });
    co_await WaitForSeconds(0.5);

    Step(4, "아이템 정보를 가져오고 있습니다.", "Getting Item information.");
    Guarded("Slot.xml", Notice::Board, [] { links::LoadBoard(); });
    co_await WaitForSeconds(0.5);

    Step(5, "로딩이 완료되었습니다.", "Loading completed.");
    if (loadingObj) loadingObj->SetActive(false);
    isDone = true;
    InfoMessageManager::ShowNotices();
}

LoadingManager* BuildLoadingOverlay(GameObject* canvas) {
    GameObject* holder = ui::Node(canvas, "LoadingManager");
    auto* m = holder->AddComponent<LoadingManager>();
    GameObject* overlay = ui::Node(canvas, "LoadingUI");
    GameObject* card = BuildLoadingBackdrop(overlay, true);
    ui::Picture(card, "Basket", {0, 140}, {240, 240}, "assets/art/building/arrival.svg");
    ui::KeyedText(card, "LoadingTitle", {0, -40}, "Loading...", 44, palette::kText, TextAlign::Center,
                  FontFace::Title);
    m->loadingText = ui::Text(card, "LoadingText", {0, -120}, "", 30, palette::kText);
    m->loadingText->maxWidth = 560;
    m->progressFill = ui::Bar(card, "LoadingBar", {0, -210}, {500, 36}, palette::kAccent);
    ui::SetSortingOrder(overlay, ui::layer::kLoading);
    m->loadingObj = overlay;
    return m;
}

BW_REFLECT(LoadingManager) {
    r.field("loadingObj", &LoadingManager::loadingObj);
    r.field("loadingText", &LoadingManager::loadingText);
    r.field("isDone", &LoadingManager::isDone);
}
