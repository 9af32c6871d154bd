#pragma once
// The calls the production line makes into the managers of other areas (player, sound, HUD,
// board, camera, floating texts). Each one goes through the manager's instance and does
// nothing when that manager is not there (a test fixture, the tutorial scene).
#include <string>

class GameObject;

namespace flowlinks {
void AddExp(int exp);              // PlayerManager.SetNextExp
void AddDollar(int dollar);        // PlayerManager.SetDollar
void AddTempDollar(float dollar);  // PlayerManager.tempDollar
float PlayerLevel();               // PlayerManager.level; 1 without a player
void PlaySound(int index);         // SoundManager.SoundPlay
// FloatingTextController.CreateDollarFloatingText
void DollarFloatingText(const std::string& dollar, const std::string& exp, GameObject* location);
void RefreshRepairText();              // UIManager.SetRepairText
GameObject* SelectedMachine();         // CreateSlotItemManager.slot.machine
void SaveBoard();                      // SlotManager.Save
void SetCameraDragging(bool allowed);  // CameraHandler.bDragging

// The machine the recipe panels act on when the board has no selected slot (fixtures, and the
// moment before the board's managers exist).
void SetFallbackMachine(GameObject* machine);
}  // namespace flowlinks
