#pragma once
// The whole game, headless, in its own save folder, started straight into the play scene (the
// tutorial flag is saved first), driven frame by frame from the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
#include "platform/Paths.h"
#include "platform/Runner.h"
#include "save/SaveFiles.h"
#include "shops/InventoryManager.h"
#include "ui/InfoMessageManager.h"
#include "ui/UIManager.h"

class BoardGame {
  public:
    static constexpr float kFrame = 0.02f;

    explicit BoardGame(const std::filesystem::path& saveDir, const std::string& lang = "en",
                       uint64_t seed = 1)
        : engine(EngineConfig{true, seed, 0.02f}), console(engine, out), folder(saveDir) {
        Paths::SetSaveFolder(saveDir.string());
        engine.SetClock(std::make_unique<ManualClock>(63900000000));
        WriteTutorialData({TutorialData(true)}, saveDir / "Tutorial.xml");
        RunOptions options;
        options.headless = true;
        options.saveDir = saveDir.string();
        options.lang = lang;
        options.seed = seed;
        options.seedGiven = true;
        SetupGame(engine, console, options);
    }

    void Frame() {
        console.Pump();
        engine.Tick(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Run(double seconds) {
        const double until = engine.time() + seconds;
        while (engine.time() + 1e-9 < until) Frame();
    }
    // Runs console lines until they are done.
    void Do(const std::string& lines) {
        std::istringstream in(lines);
        for (std::string l; std::getline(in, l);) console.Enqueue(l);
        for (int guard = 0; guard < 100000 && !console.idle(); ++guard) Frame();
        Frame();
    }
    // Into the play scene; true once the board is up. With `untilDone`, also past the loading
    // routine's end (the auto-save runs from then on).
    bool Start(bool untilDone = true) {
        for (int i = 0; i < 1000 && engine.currentScene() != "InGame"; ++i) Frame();
        if (engine.currentScene() != "InGame") return false;
        for (int i = 0;
             i < 1000 && untilDone && !(LoadingManager::instance && LoadingManager::instance->isDone); ++i)
            Frame();
        return !untilDone || (LoadingManager::instance && LoadingManager::instance->isDone);
    }
    // Runs until the board has been restored (the frame its slots first hold something, or
    // the loading routine ends).
    void UntilRestored() {
        for (int i = 0; i < 1000; ++i) {
            if (LoadingManager::instance && LoadingManager::instance->isDone) return;
            if (auto* b = SlotManager::instance)
                for (Slot* s : b->slots)
                    if (s->rail) return;
            Frame();
        }
    }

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
        m->equipSlotNumber = 999;
        m->currentDurability = m->maxDurability;
        Inv().items.push_back(o);
        return o;
    }
    // Chooses a stored item for placing, as the detail panel's install button does.
    static void ChooseForInstall(GameObject* item) {
        Build().buildObj = item;
        Ui().CreateSelectItem();
    }
    static std::string Info() {
        auto* m = InfoMessageManager::instance;
        return m && m->infoMessageUI && m->infoMessageUI->activeInHierarchy() && m->infoText
                   ? m->infoText->text
                   : "";
    }
    static void CloseInfo() {
        if (auto* m = InfoMessageManager::instance) m->CloseInfoMessageUI();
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
    std::filesystem::path folder;
};

class BoardTest : public ::testing::Test {
  protected:
    TestFolder dir;
};
