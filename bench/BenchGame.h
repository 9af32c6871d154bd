#pragma once
// What the game benchmarks share: save files of a factory, and the real game started headless
// in-process on them.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/LoadingManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Paths.h"
#include "save/SaveFiles.h"

namespace bench {

// Save files of a factory of `storeys` storeys, each the starting line (milk cow, chicken,
// grinder, kneader, oven on right-running rails), with machines of `durability`.
inline void WriteFactory(const std::filesystem::path& dir, int storeys, const PlayerData& player,
                         int durability) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteTutorialData({TutorialData(true)}, dir / "Tutorial.xml");
    WritePlayerData({player}, dir / "Player.xml");
    if (storeys > 1) WriteBuildingData({BuildingData(storeys + 1, 0, false, false)}, dir / "Building.xml");
    const char* machines[5] = {"1_MilkCow", "1_Chicken", "1_Grinder_Black", "1_Kneader_White",
                               "1_Oven_Black"};
    const char* products[5] = {"Milk1", "Egg1", "Flour1", "Dough1", "Baguette"};
    std::vector<InventoryData> inv;
    std::vector<SlotData> slots;
    for (int s = 0; s < storeys; ++s)
        for (int i = 0; i < 5; ++i) {
            int n = s * 5 + i;
            inv.push_back(InventoryData(0, std::string(machines[i]), durability, true, n));
            inv.push_back(InventoryData(0, std::string("1_Rail"), 0, true, n));
            slots.push_back(SlotData(n, std::string("1_Rail"), std::string(machines[i]), false, durability,
                                     std::string(products[i])));
        }
    WriteInventoryData(inv, dir / "Inventory.xml");
    WriteSlotData(slots, dir / "Slot.xml");
}

// The real game on `dir`, headless, run until its play scene has loaded.
class Game {
  public:
    explicit Game(const std::filesystem::path& dir, std::unique_ptr<WallClock> clock = nullptr)
        : engine(Config()), console(engine, sink) {
        Paths::SetSaveFolder(dir.string());
        if (clock) engine.SetClock(std::move(clock));
        RunOptions opts;
        opts.headless = true;
        opts.lang = "en";
        opts.saveDir = dir.string();
        SetupGame(engine, console, opts);
        for (int i = 0; i < 20000 && !loaded(); ++i) engine.Tick(0.02f);
    }
    bool loaded() const { return LoadingManager::instance && LoadingManager::instance->isDone; }

    Engine engine;
    std::ostringstream sink;
    Console console;

  private:
    static EngineConfig Config() {
        EngineConfig cfg;
        cfg.seed = 7;
        return cfg;
    }
};

}  // namespace bench
