#pragma once
// The calls the board, the shops and the selling make into the managers of other areas (player,
// info message, camera, loading, sound, rails, moving items, recipe panels). Each call does
// nothing when that manager is not in the scene, so the board also works in a bare fixture.
#include <nlohmann/json_fwd.hpp>
#include <string>

class GameObject;

namespace links {
// Player (balances are doubles; amounts are added as integers).
double Dollar();
double Gold();
float Level();
double CurrentExp();
void SetDollar(int amount);
void SetGold(int amount);
void SetNextExp(int exp);
void AddTempDollar(float amount);
// Spending: subtract the price directly and refresh the label (the caller saves the player).
void SpendDollar(double price);
void SpendGold(double price);
void SavePlayer();

// The one-line info message, already in the player's language.
void Info(const std::string& text);
// Korean when the language is "kr", else English.
void Info(const std::string& korean, const std::string& english);

void SetDragging(bool allowed);          // CameraHandler.bDragging
void SetCameraMaxDis(float worldUnits);  // CameraHandler.maxDis
bool LoadingDone();                      // LoadingManager.isDone
void SoundPlay(int index);

// Rails and moving items.
bool RailLeftCheck(GameObject* rail);
void SetRailLeftCheck(GameObject* rail, bool left);
bool IsCritical(GameObject* item);

// Machines.
void OpenRecipeChoiceFor(GameObject* machine);
void DescribeMachineCounters(GameObject* machine, nlohmann::json& out);
void RefreshSalesSpace();  // SalesStandManager.RefreshSpace
}  // namespace links
