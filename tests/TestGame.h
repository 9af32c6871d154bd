#pragma once
// The whole game, headless, in a save folder of the test's: what `bakeworks --headless` runs, driven
// frame by frame from the test. The wall clock stands still at kStart unless the test moves it.
// See tests/README.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestConsole.h"
#include "TestFolder.h"
#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/RailDirection.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Game.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "flow/ObjectPool.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/Runner.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"
#include "shops/InventoryManager.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

// Saves the tutorial as done, so that the next start goes straight to the play scene.
inline void SeeTutorial(const std::filesystem::path& saveDir) {
    ASSERT_TRUE(WriteTutorialData({TutorialData(true)}, saveDir / "Tutorial.xml").ok);
}

class TestGame {
  public:
    static constexpr float kFrame = 0.02f;
    static constexpr int64_t kStart = 63900000000;  // 2025-12-..: any fixed local time will do

    struct Options {
        std::string lang = "en";
        uint64_t seed = 1;
        // Saves the tutorial as done first; false starts on the folder as it is (no tutorial file:
        // a first launch).
        bool tutorialSeen = true;
        // First-time hints show (hints/HintManager.h); left out unless a test is about them, since
        // a card over a panel would take the taps meant for it.
        bool hints = false;
    };

    explicit TestGame(const std::filesystem::path& saveDir) : TestGame(saveDir, Options()) {}
    TestGame(const std::filesystem::path& saveDir, const Options& options)
        : engine(EngineConfig{true, options.seed, kFrame}), console(engine, out), folder(saveDir) {
        Paths::SetSaveFolder(saveDir.string());
        ClosePrefs();  // a start of the game reads the key-value store afresh
        auto c = std::make_unique<ManualClock>(kStart);
        clock = c.get();
        engine.SetClock(std::move(c));
        if (options.tutorialSeen) SeeTutorial(saveDir);
        RunOptions run;
        run.headless = true;
        run.saveDir = saveDir.string();
        run.lang = options.lang;
        run.seed = options.seed;
        run.seedGiven = true;
        run.hints = options.hints;
        SetupGame(engine, console, run);
    }

    // ---- time ----

    // One frame, the console pumped first, as the headless runner does.
    void Frame() {
        console.Pump();
        engine.Tick(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Game seconds of frames; stops early when the game quits.
    void Run(double seconds) {
        const double until = engine.time() + seconds;
        while (engine.time() + 1e-9 < until && !engine.quitRequested()) Frame();
    }
    // Runs until the scene is `name`; false when it does not come within `maxSeconds`.
    bool RunUntilScene(const std::string& name, double maxSeconds = 10) {
        const double until = engine.time() + maxSeconds;
        while (engine.currentScene() != name && engine.time() < until) Frame();
        return engine.currentScene() == name;
    }
    // Into the play scene; true once the board is up. With `untilDone`, also past the loading
    // routine's end (the auto-save runs from then on).
    bool Start(bool untilDone = true) {
        if (!RunUntilScene("InGame", 20)) return false;
        for (int i = 0;
             i < 1000 && untilDone && !(LoadingManager::instance && LoadingManager::instance->isDone); ++i)
            Frame();
        return !untilDone || (LoadingManager::instance && LoadingManager::instance->isDone);
    }
    // Runs until the board has been restored (the frame its slots first hold something, or the
    // loading routine ends).
    void UntilRestored() {
        for (int i = 0; i < 1000; ++i) {
            if (LoadingManager::instance && LoadingManager::instance->isDone) return;
            if (auto* b = SlotManager::instance)
                for (Slot* s : b->slots)
                    if (s->rail) return;
            Frame();
        }
    }

    // ---- the console ----

    // Runs console lines until they are done; what they answered.
    std::vector<json> Do(const std::string& lines) {
        std::vector<std::string> each;
        std::istringstream in(lines);
        for (std::string l; std::getline(in, l);) each.push_back(l);
        return RunConsoleLines(engine, console, out, each);
    }
    // Presses `o` where the player sees it, as `tap NAME` does, for objects that share a name (the
    // inventory's rows).
    void Tap(GameObject* o) {
        const Vec2 at = o->screenSpace ? Input::CanvasToScreen(o->WorldPosition())
                                       : engine.input().WorldToScreen(o->WorldPosition());
        engine.input().PointerDown(at);
        engine.input().PointerUp(at);
        Frames(2);
    }

    // ---- what the player is told ----

    // The info pop-up's text while it is shown, else "".
    static std::string Info() {
        auto* m = InfoMessageManager::instance;
        return m && m->infoMessageUI && m->infoMessageUI->activeInHierarchy() && m->infoText
                   ? m->infoText->text
                   : "";
    }
    static void CloseInfo() {
        if (auto* m = InfoMessageManager::instance) m->CloseInfoMessageUI();
    }
    // Every message waiting in the pop-up, in the order shown; each is closed to see the next.
    static std::vector<std::string> Told() {
        std::vector<std::string> told;
        for (int i = 0; i < 20 && !Info().empty(); ++i) {
            told.push_back(Info());
            CloseInfo();
        }
        return told;
    }

    // ---- the board and the managers ----

    static Slot* S(int n) { return SlotManager::instance->SlotAt(n); }
    static MachineStatus* Rec(GameObject* o) { return o ? o->GetComponent<MachineStatus>() : nullptr; }
    static InventoryManager& Inv() { return *InventoryManager::instance; }
    static PlayerManager& Player() { return *PlayerManager::instance; }
    static UIManager& Ui() { return *UIManager::instance; }
    static CreateSlotItemManager& Build() { return *CreateSlotItemManager::instance; }

    // A stored item of catalogue kind `name`, as a gacha delivers one.
    static GameObject* AddStored(const std::string& name) {
        GameObject* o = ObjectPool::instance->PopFromPool(name);
        if (!o) return nullptr;
        auto* m = Rec(o);
        m->isEquip = false;
        m->equipSlotNumber = MachineStatus::kNotPlaced;
        m->currentDurability = m->maxDurability;
        Inv().items.push_back(o);
        return o;
    }
    // Chooses a stored item for placing, as the detail panel's install button does.
    static void ChooseForInstall(GameObject* item) {
        Build().buildObj = item;
        Ui().CreateSelectItem();
    }
    // Gives the player a level and dollars, as if earned.
    static void Grant(float level, double dollars) {
        Player().level = level;
        Player().SetNextExpAmount();
        Player().dollar = dollars;
    }

    std::filesystem::path File(const std::string& name) const { return folder / name; }

    Engine engine;
    std::ostringstream out;
    Console console;
    ManualClock* clock = nullptr;
    std::filesystem::path folder;
};

// A test with a save folder of its own.
class GameTest : public ::testing::Test {
  protected:
    TestFolder dir;
};
