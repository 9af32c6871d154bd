// Writes a save folder for screenshots: the new game's board and inventory, a player at a chosen
// level with money to spare, the tutorial seen, and extra catalogue kinds stored in the inventory.
// With --storeys N (1-3) the building has N storeys, each the same line baking its own bread
// (baguettes, sticks, macaroons). The first-time hints are marked told, as a seasoned player's are:
// they would sit over the walks' panels.
//   seed_save [--storeys N] DIR LEVEL KIND...
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "hints/HintManager.h"
#include "platform/Paths.h"
#include "save/Prefs.h"
#include "save/SaveFiles.h"

int main(int argc, char** argv) {
    int storeys = 1;
    if (argc > 2 && std::string(argv[1]) == "--storeys") {
        storeys = std::clamp(std::atoi(argv[2]), 1, 3);
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::cerr << "usage: seed_save [--storeys N] DIR LEVEL KIND...\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const float level = float(std::atof(argv[2]));
    const struct {
        const char* machine;
        const char* product;
    } line[] = {{"1_MilkCow", "Milk1"},
                {"1_Chicken", "Egg1"},
                {"1_Grinder_Black", "Flour1"},
                {"1_Kneader_White", "Dough1"},
                {"1_Oven_Black", "Baguette"}};
    const char* const doughs[] = {"Dough1", "Dough1", "Dough2"};
    const char* const breads[] = {"Baguette", "Stick", "Macaroon"};
    std::vector<SlotData> board;
    std::vector<InventoryData> items;
    for (int f = 0; f < storeys; ++f)
        for (int s = 0; s < 5; ++s) {
            const int n = f * 5 + s;
            const std::string product = s == 3 ? doughs[f] : s == 4 ? breads[f] : line[s].product;
            board.emplace_back(n, "1_Rail", line[s].machine, false, 500, product);
            items.emplace_back(0, line[s].machine, 500, true, n);
        }
    for (int n = 0; n < 5 * storeys; ++n) items.emplace_back(0, "1_Rail", 500, true, n);
    for (int i = 3; i < argc; ++i) {
        // Somewhat worn, but within the kind's durability: the start-up check mends anything above
        // it and its notice would cover the screens.
        const CatalogueEntry* kind = content::Kinds().Find(argv[i]);
        if (!kind) {
            std::cerr << "seed_save: no catalogue kind " << argv[i] << "\n";
            return 2;
        }
        items.emplace_back(0, argv[i], std::min(400, kind->maxDurability), false, 999);
    }
    bool ok = WritePlayerData({PlayerData(level, 0, 25000, 40, 30)}, dir / "Player.xml").ok;
    ok = WriteSlotData(board, dir / "Slot.xml").ok && ok;
    ok = WriteInventoryData(items, dir / "Inventory.xml").ok && ok;
    ok = WriteTutorialData({TutorialData(true)}, dir / "Tutorial.xml").ok && ok;
    if (storeys > 1)  // the building's first bought storey is its second
        ok = WriteBuildingData({BuildingData(storeys + 1, 0, false, false)}, dir / "Building.xml").ok && ok;
    Paths::SetSaveFolder(dir.string());
    HintManager::MarkAllSeen();
    ClosePrefs();
    if (!ok) std::cerr << "seed_save: could not write " << dir << "\n";
    return ok ? 0 : 1;
}
