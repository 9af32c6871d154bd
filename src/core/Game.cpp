#include "core/Game.h"

#include <map>

#include "core/SceneParts.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "ui/Localization.h"

namespace {
std::map<std::string, StateSection>& Sections() {
    static std::map<std::string, StateSection> s;
    return s;
}
}  // namespace

void AddStateSection(const std::string& name, StateSection section) { Sections()[name] = std::move(section); }

nlohmann::json GameState() {
    nlohmann::json s = nlohmann::json::object();
    for (auto& [name, fn] : Sections()) fn(s);
    return s;
}

void BuildStartScene(Engine& e);
void BuildLoadingScene(Engine& e);
void BuildTutorialScene(Engine& e);
void BuildInGameScene(Engine& e);

void BuildInGameScene(Engine& e) {
    BuildCameraAndCanvases(e);
    BuildBoard(e);
    BuildProduction(e);
    BuildHud(e);
}

void SetupGame(Engine& engine, Console& console, const RunOptions& options) {
    LocalizationManager::requestedLanguage = options.lang;
    engine.RegisterScene("Start", BuildStartScene);
    engine.RegisterScene("Loading", BuildLoadingScene);
    engine.RegisterScene("Tutorial", BuildTutorialScene);
    engine.RegisterScene("InGame", BuildInGameScene);
    console.stateProvider = [] { return GameState(); };
    InstallFlowConsole(console);
    InstallBoardConsole(console);
    engine.LoadSceneNow("Start");
}
