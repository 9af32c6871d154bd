#pragma once
// The one facade between subsystems: the calls an area makes into a manager of another area
// that may be absent (a test fixture with only the board, the tutorial scene, the moment before
// the HUD exists). Each goes through the manager's `instance` and does nothing (or returns the
// stated default) when that manager is not in the scene. Calls that need no such guard (a
// component of an object in hand, a function with no manager behind it) are made directly.
//
// Adding an entry: one declaration here with the manager's documented name in its comment, one
// definition in core/Links.cpp. Nothing here includes another area's header.
#include <string>

namespace links {
// ---- PlayerManager (balances are doubles; amounts are added as 32-bit integers) ----
double Dollar();                   // 0 without a player
double Gold();                     // 0 without a player
float Level();                     // 1 without a player (a new player's level)
double CurrentExp();               // 0 without a player
void SetDollar(int amount);        // PlayerManager.SetDollar: adds, saves, refreshes the label
void SetGold(int amount);          // PlayerManager.SetGold
void SetNextExp(int exp);          // PlayerManager.SetNextExp: may level up
void AddTempDollar(float amount);  // PlayerManager.tempDollar += amount
// Spending: subtract the price directly and refresh the label (the caller saves the player).
void SpendDollar(double price);
void SpendGold(double price);
void SavePlayer();  // PlayerManager.Save

// ---- InfoMessageManager ----
// The one-line info message, already in the player's language.
void Info(const std::string& text);
// Korean when the language is "kr", else English.
void Info(const std::string& korean, const std::string& english);

// ---- Camera, loading, sound, HUD, board ----
void SetDragging(bool allowed);          // CameraHandler.bDragging
void SetCameraMaxDis(float worldUnits);  // CameraHandler.maxDis
bool LoadingDone();                      // LoadingManager.isDone; false without one
void SoundPlay(int index);               // SoundManager.SoundPlay
void RefreshRepairText();                // UIManager.SetRepairText
void SaveBoard();                        // SlotManager.Save
void RefreshSalesSpace();                // SalesStandManager.RefreshSpace (nothing yet: no stand manager)
}  // namespace links
