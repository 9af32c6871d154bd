#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "TestFolder.h"
#include "core/Game.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Paths.h"
#include "platform/Runner.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

// The whole game, headless, in a fresh save folder: what `bakeworks --headless` runs, driven frame
// by frame from the test. The wall clock stands still at kStart unless a test moves it.
class GameRun {
  public:
    static constexpr int64_t kStart = 63900000000;  // 2025-12-..: any fixed local time will do

    explicit GameRun(const std::filesystem::path& saveDir, const std::string& lang = "en")
        : console(engine, out) {
        Paths::SetSaveFolder(saveDir.string());
        auto c = std::make_unique<ManualClock>(kStart);
        clock = c.get();
        engine.SetClock(std::move(c));
        RunOptions options;
        options.headless = true;
        options.saveDir = saveDir.string();
        options.lang = lang;
        SetupGame(engine, console, options);
    }

    void Run(double seconds, float dt = 0.02f) {
        const double until = engine.time() + seconds;
        while (engine.time() + 1e-9 < until && !engine.quitRequested()) engine.Tick(dt);
    }
    // Runs until the scene is `name`; false when it does not come within `maxSeconds`.
    bool RunUntilScene(const std::string& name, double maxSeconds = 10) {
        const double until = engine.time() + maxSeconds;
        while (engine.currentScene() != name && engine.time() < until) engine.Tick(0.02f);
        return engine.currentScene() == name;
    }
    std::string InfoText() const {
        auto* m = InfoMessageManager::instance;
        return m && m->infoText && m->infoMessageUI && m->infoMessageUI->activeInHierarchy()
                   ? m->infoText->text
                   : "";
    }

    Engine engine;
    std::ostringstream out;
    Console console;
    ManualClock* clock = nullptr;
};

// A test with its own save folder.
class ShellTest : public ::testing::Test {
  protected:
    TestFolder dir;
};
