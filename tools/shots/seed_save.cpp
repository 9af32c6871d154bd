// Writes a save folder for screenshots: the new game's board and inventory, a player at a chosen
// level with money to spare, the tutorial seen, and extra catalogue kinds stored in the inventory.
//   seed_save DIR LEVEL KIND...
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "save/SaveFiles.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: seed_save DIR LEVEL KIND...\n";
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
    std::vector<SlotData> board;
    std::vector<InventoryData> items;
    for (int s = 0; s < 5; ++s) {
        board.emplace_back(s, "1_Rail", line[s].machine, false, 500, line[s].product);
        items.emplace_back(0, line[s].machine, 500, true, s);
    }
    for (int s = 0; s < 5; ++s) items.emplace_back(0, "1_Rail", 500, true, s);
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
    if (!ok) std::cerr << "seed_save: could not write " << dir << "\n";
    return ok ? 0 : 1;
}
