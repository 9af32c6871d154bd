// Managers that save before they have read their file must leave the saved game alone: during the
// loading routine the HUD, the console or a stray call may ask for a save before step 1-4 ran.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "board/SlotManager.h"
#include "core/PlayerManager.h"
#include "platform/Files.h"
#include "save/SaveFiles.h"
#include "shops/BuildingManager.h"
#include "shops/InventoryManager.h"

namespace {

class SaveGuard : public GameTest {};

TEST_F(SaveGuard, SavesBeforeTheLoadingStepsTouchNoFile) {
    ASSERT_TRUE(WritePlayerData({PlayerData(7.f, 5.0, 1234.0, 9.0, 30)}, dir / "Player.xml").ok);
    ASSERT_TRUE(
        WriteInventoryData({InventoryData(0, std::string("2_Rail"), 0, false, 999)}, dir / "Inventory.xml")
            .ok);
    ASSERT_TRUE(WriteBuildingData({BuildingData(3, 0, false, false)}, dir / "Building.xml").ok);
    ASSERT_TRUE(WriteSlotData({SlotData(0, std::string("2_Rail"), std::nullopt, true, 0, std::nullopt)},
                              dir / "Slot.xml")
                    .ok);
    auto bytes = [&](const char* name) { return ReadWholeFile(dir / name).bytes; };
    const std::string player = bytes("Player.xml"), inventory = bytes("Inventory.xml"),
                      building = bytes("Building.xml"), slot = bytes("Slot.xml");

    TestGame game(dir.path());
    ASSERT_TRUE(game.RunUntilScene("InGame"));
    // The play scene is up, its loading routine has not run a step yet.
    ASSERT_NE(PlayerManager::instance, nullptr);
    PlayerManager::instance->Save();
    InventoryManager::instance->Save();
    BuildingManager::instance->Save();
    SlotManager::instance->Save();
    EXPECT_EQ(bytes("Player.xml"), player);
    EXPECT_EQ(bytes("Inventory.xml"), inventory);
    EXPECT_EQ(bytes("Building.xml"), building);
    EXPECT_EQ(bytes("Slot.xml"), slot);

    // After the routine the saved game is back in play and saving works again.
    game.Run(2.5);
    EXPECT_EQ(PlayerManager::instance->level, 7.f);
    EXPECT_EQ(PlayerManager::instance->dollar, 1234.0);
    PlayerManager::instance->SetDollar(1);
    EXPECT_EQ(ReadPlayerData(dir / "Player.xml").records.at(0).dollar, 1235.0);
}

}  // namespace
