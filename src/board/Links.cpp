/*
 * Forwards calls to the managers and components of other areas, with two layers of checks. At
 * compile time a body is built only if the other area's header is found; at run time the singleton
 * or component is looked up on each call and may be null. When either check fails, the getters
 * fall back to 0 or false and the setters leave things as they are.
 */
#include "board/Links.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "ui/Localization.h"

#if __has_include("core/PlayerManager.h")
#include "core/PlayerManager.h"
// The header test runs at compile time, so a target that lacks this header still builds. The macro
// then switches on the bodies further down that need the type.
#define BW_HAVE_PLAYER 1
#endif
#if __has_include("ui/InfoMessageManager.h")
#include "ui/InfoMessageManager.h"
#define BW_HAVE_INFO 1
#endif
#if __has_include("ui/CameraHandler.h")
#include "ui/CameraHandler.h"
#define BW_HAVE_CAMERA 1
#endif
#if __has_include("core/LoadingManager.h")
#include "core/LoadingManager.h"
#define BW_HAVE_LOADING 1
#endif
#if __has_include("ui/SoundManager.h")
#include "ui/SoundManager.h"
#define BW_HAVE_SOUND 1
#endif
#if __has_include("flow/Rails.h")
#include "flow/Rails.h"
#define BW_HAVE_RAILS 1
#endif
#if __has_include("flow/CookingIngredientsController.h")
#include "flow/CookingIngredientsController.h"
#define BW_HAVE_ITEMS 1
#endif
#if __has_include("machines/RecipePanels.h")
#include "machines/RecipePanels.h"
#define BW_HAVE_RECIPES 1
#endif
#if __has_include("machines/MachineState.h")
#include "machines/MachineState.h"
#define BW_HAVE_COUNTERS 1
#endif
#include "ui/UIManager.h"

namespace links {

double Dollar() {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) return p->dollar;
#endif
    // Reached when the player header is absent or no player exists yet, so a caller cannot tell a
    // missing player from a balance of 0.
    return 0;
}

double Gold() {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) return p->gold;
#endif
    return 0;
}

float Level() {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) return p->level;
#endif
    return 0;
}

double CurrentExp() {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) return p->currentExp;
#endif
    return 0;
}

// With the macro off the body is empty and the parameter has no use; the attribute keeps that
// build free of a warning.
void SetDollar([[maybe_unused]] int amount) {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->SetDollar(amount);
#endif
}

void SetGold([[maybe_unused]] int amount) {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->SetGold(amount);
#endif
}

void SetNextExp([[maybe_unused]] int exp) {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->SetNextExp(exp);
#endif
}

void AddTempDollar([[maybe_unused]] float amount) {
#ifdef BW_HAVE_PLAYER
    // Only tempDollar grows here; the dollar balance and its label stay as they are.
    if (auto* p = PlayerManager::instance) p->tempDollar += amount;
#endif
}

// The balance is not compared with the price: 50 dollars less a price of 80 leaves -30. The caller
// has to check that the player can pay before calling.
void SpendDollar([[maybe_unused]] double price) {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) {
        p->dollar -= price;
        if (auto* ui = UIManager::instance) ui->SetDollarText();
    }
#endif
}

void SpendGold([[maybe_unused]] double price) {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) {
        p->gold -= price;
        if (auto* ui = UIManager::instance) ui->SetGoldText();
    }
#endif
}

void SavePlayer() {
#ifdef BW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->Save();
#endif
}

void Info([[maybe_unused]] const std::string& text) {
#ifdef BW_HAVE_INFO
    if (auto* m = InfoMessageManager::instance) m->OpenInfoMessageUI(text);
#endif
}

void Info(const std::string& korean, const std::string& english) { Info(Tr(korean, english)); }

void SetDragging([[maybe_unused]] bool allowed) {
#ifdef BW_HAVE_CAMERA
    if (auto* c = CameraHandler::instance) c->bDragging = allowed;
#endif
}

void SetCameraMaxDis([[maybe_unused]] float worldUnits) {
#ifdef BW_HAVE_CAMERA
    if (auto* c = CameraHandler::instance) c->maxDis = worldUnits;
#endif
}

bool LoadingDone() {
#ifdef BW_HAVE_LOADING
    if (auto* l = LoadingManager::instance) return l->isDone;
#endif
    // A scene without a loading manager reads as still loading, so a caller that waits for true
    // keeps waiting.
    return false;
}

void SoundPlay([[maybe_unused]] int index) {
#ifdef BW_HAVE_SOUND
    if (auto* s = SoundManager::instance) s->SoundPlay(index);
#endif
}

bool RailLeftCheck([[maybe_unused]] GameObject* rail) {
#ifdef BW_HAVE_RAILS
    // A null rail and an object without a RailController both give false, the same answer as a
    // rail whose leftCheck is off.
    if (rail)
        if (auto* r = rail->GetComponent<RailController>()) return r->leftCheck;
#endif
    return false;
}

void SetRailLeftCheck([[maybe_unused]] GameObject* rail, [[maybe_unused]] bool left) {
#ifdef BW_HAVE_RAILS
    // The direction is stored on the rail's controller; without one the value is dropped and
    // RailLeftCheck goes on giving false.
    if (rail)
        if (auto* r = rail->GetComponent<RailController>()) r->leftCheck = left;
#endif
}

bool IsCritical([[maybe_unused]] GameObject* item) {
#ifdef BW_HAVE_ITEMS
    if (item)
        if (auto* c = item->GetComponent<CookingIngredientsController>()) return c->isCrt;
#endif
    return false;
}

// This function has the same name as the global one it calls, so the leading :: in the body is
// needed to reach that one.
void OpenRecipeChoiceFor([[maybe_unused]] GameObject* machine) {
#ifdef BW_HAVE_RECIPES
    // The kneader's dough choice or the oven's bread choice, by the machine's kind word.
    ::OpenRecipeChoiceFor(machine);
#endif
}

// With the counters header absent, out comes back just as the caller passed it.
void DescribeMachineCounters([[maybe_unused]] GameObject* machine, [[maybe_unused]] nlohmann::json& out) {
#ifdef BW_HAVE_COUNTERS
    ::DescribeMachineCounters(machine, out);
#endif
}

void RefreshSalesSpace() {}

}  // namespace links
