#include "core/Game.h"

#include <memory>
#include <optional>

#include "core/GameSettings.h"
#include "core/LevelUpUI.h"
#include "core/Links.h"
#include "core/LoadingManager.h"
#include "core/PlayClock.h"
#include "core/PlayerManager.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Physics.h"
#include "save/Prefs.h"
#include "save/SaveBook.h"
#include "save/SaveFormat.h"
#include "save/SaveUnit.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

namespace {
using ui::Shown;

// The shell's parts of `state`:
//   "player": {level, currentExp, nextExp, dollar, gold, tempDollar} (absent outside the play scene)
//   "panels": {settingUI, levelUpUI, infoMessageUI, loadingUI: bool, ...} (other areas add theirs)
//   "info":   {text, shown}
void AddShellSections() {
    AddStateSection("player", [](nlohmann::json& s) {
        auto* p = PlayerManager::instance;
        if (!p) return;
        s["player"] = {{"level", p->level},     {"currentExp", p->currentExp},
                       {"nextExp", p->nextExp}, {"dollar", p->dollar},
                       {"gold", p->gold},       {"tempDollar", p->tempDollar}};
    });
    AddStateSection("shell.panels", [](nlohmann::json& s) {
        nlohmann::json& panels = s["panels"];
        if (!panels.is_object()) panels = nlohmann::json::object();
        if (const auto shown = links::SettingsShown()) panels["settingUI"] = *shown;
        if (auto* l = LevelUpUI::instance) panels["levelUpUI"] = Shown(l->panel());
        if (const auto shown = links::InfoShown()) panels["infoMessageUI"] = *shown;
        if (auto* lm = LoadingManager::instance) panels["loadingUI"] = Shown(lm->loadingObj);
    });
    // "playTime": {played, away}: seconds played (counted so far) and away, in all.
    AddStateSection("playTime", [](nlohmann::json& s) {
        const std::int64_t played =
            PlayClock::instance ? PlayClock::instance->PlaySeconds() : Prefs().GetInt(kPlayTimeKey, 0);
        s["playTime"] = {{"played", played}, {"away", Prefs().GetInt(kTimeAwayKey, 0)}};
    });
    AddStateSection("info", [](nlohmann::json& s) {
        s["info"] = {{"text", links::InfoText()}, {"shown", links::InfoShown().value_or(false)}};
    });
}
}  // namespace

void BuildStartScene(Engine& e);
void BuildLoadingScene(Engine& e);
void BuildTutorialScene(Engine& e);
void BuildInGameScene(Engine& e);

void BuildInGameScene(Engine& e) {
    BuildCameraAndCanvases(e);
    BuildBoard(e);
    BuildProduction(e);
    BuildHud(e);
    BuildBonuses(e);
    BuildShops(e);
    BuildSalesStand(e);
    BuildGoals(e);
    BuildHints(e);
    e.CreateObject("PlayClock")->AddComponent<PlayClock>();
}

void SetupGame(Engine& engine, Console& console, const RunOptions& options) {
    // Saves are atomic at once and synced to the disk in batches (see platform/Files.h).
    SetSyncPolicy(SyncPolicy::Batched);
    // What a step's contacts change (sales at the arrival points, a level-up, a gold coin) is one
    // save: the player file is written once a step, however many breads arrive.
    auto contactsUnit = std::make_shared<std::optional<SaveUnit>>();
    engine.physics().beforeEvents = [contactsUnit] { contactsUnit->emplace(); };
    engine.physics().afterEvents = [contactsUnit] { contactsUnit->reset(); };
    LocalizationManager::requestedLanguage = options.lang;
    GameSettings::hintsThisRun = options.hints;
    InfoMessageManager::ClearPending();
    engine.RegisterScene("Start", BuildStartScene);
    engine.RegisterScene("Loading", BuildLoadingScene);
    engine.RegisterScene("Tutorial", BuildTutorialScene);
    engine.RegisterScene("InGame", BuildInGameScene);
    AddShellSections();
    console.stateProvider = [] { return GameState(); };
    InstallFlowConsole(console);
    InstallBoardConsole(console);
    InstallShopsConsole(console);
    InstallTutorialConsole(console);
    saves::InstallConsole(console);
    engine.LoadSceneNow("Start");
}
