#pragma once
// The one facade between subsystems: the calls an area makes into a manager of another area
// that may be absent (a test fixture with only the board, the tutorial scene, the moment before
// the HUD exists). Each goes through the manager's `instance` and does nothing (or returns the
// stated default) when that manager is not in the scene. Calls that need no such guard (a
// component of an object in hand, a function with no manager behind it) are made directly.
//
// Adding an entry: one declaration here with the manager's documented name in its comment, one
// definition beside that manager: core/Links.cpp for the managers of core/ and ui/, the area's
// own <Area>Links.cpp (board/BoardLinks.cpp, shops/ShopsLinks.cpp, ...) for a game area's, so that
// core includes no game area. Nothing here includes another area's header.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameObject;

namespace links {
// ---- PlayerManager (balances are doubles; amounts are added as 32-bit integers) ----
double Dollar();                   // 0 without a player
double Gold();                     // 0 without a player
float Level();                     // 1 without a player (a new player's level)
double CurrentExp();               // 0 without a player
bool HasPlayer();                  // PlayerManager in the scene
bool PlayerFileRead();             // PlayerManager.saveFileRead; false without a player
void SetDollar(int amount);        // PlayerManager.SetDollar: adds, saves, refreshes the label
void SetGold(int amount);          // PlayerManager.SetGold
void SetNextExp(int exp);          // PlayerManager.SetNextExp: may level up
void AddTempDollar(float amount);  // PlayerManager.tempDollar += amount
float TempDollar();                // PlayerManager.tempDollar (the earnings meter's); 0 without a player
void ResetTempDollar();            // PlayerManager.tempDollar = 0
double NextExp();                  // PlayerManager.nextExp; 0 without a player
// Spending: subtract the price directly and refresh the label (the caller saves the player).
void SpendDollar(double price);
void SpendGold(double price);
void SavePlayer();  // PlayerManager.Save
// Spending held out of the player file (PlayerManager.heldDollar / heldGold) until CommitHeld
// writes it: a purchase whose item comes later keeps the money on disk until the item is there.
void SpendHeld(double price, bool gold);
void CommitHeld();  // the held spending into the player file (saves the player)

// ---- Settings (GameSettings) ----
// First-time hints may show: this run allows them and "Reduced hints" is off; false without settings.
bool HintsWanted();
void ToggleReducedHints();  // GameSettings.ToggleReducedHints
bool ReducedHints();        // GameSettings.reducedHints; false without settings

// ---- What the welcome back tells ----
int WornMachines();  // placed machines worn out (SlotManager.slots), 0 without a board
// SalesStandManager: with a stand installed, the bread families of the player's level band of
// which the stock holds none, by name in the player's language; empty without a stand.
std::vector<std::string> EmptyStandFamilies();
bool StandInstalled();  // SalesStandManager.maxSpace > 0: a stand stands on the board

// ---- HistoryManager (core/History.h) ----
// HistoryManager.NoteSale: a sale at the arrival point under `seller` (its storey), or a stand
// customer's order (`customer`, no storey).
void NoteSale(const std::string& bread, int quantity, int dollars, bool critical, const GameObject* seller,
              bool customer);
void NoteGachaDraw();  // HistoryManager.NoteGachaDraw: one draw paid

// ---- InfoMessageManager ----
// The one-line info message, already in the player's language.
void Info(const std::string& text);
// Korean when the language is "kr", else English.
void Info(const std::string& korean, const std::string& english);

// ---- ObjectPool (flow) ----
// ObjectPool.PopFromPool: an idle copy, hidden, under `parent` (the pool's holder when null);
// nullptr without a pool or a sub-pool of that name.
GameObject* PopFromPool(const std::string& name, GameObject* parent = nullptr);
// ObjectPool.PushToPool: back into the sub-pool of that name, hidden (under `parent` when given);
// false without a pool or a sub-pool of that name.
bool PushToPool(const std::string& name, GameObject* object, GameObject* parent = nullptr);
// ObjectPool.GetPoolItem: whether the pool holds a sub-pool of that name; false without a pool.
bool HasPool(const std::string& name);

// ---- Camera, loading, sound, HUD, board ----
void SetDragging(bool allowed);          // CameraHandler.bDragging
void SetCameraMaxDis(float worldUnits);  // CameraHandler.maxDis
// CameraHandler: the bottom of the view's range goes `worldUnits` lower and the view moves down
// with it (negative: back), so what the bottom of the screen showed stays in sight over a drawer.
void LiftView(float worldUnits);
// InventoryManager.items that stand on the board (MachineStatus.isEquip), in list order; empty
// without an inventory.
std::vector<GameObject*> PlacedItems();
// InventoryManager.items: every object the player owns, stored or placed; empty without one.
std::vector<GameObject*> OwnedItems();
bool Owns(const GameObject* object);  // the object is one of InventoryManager.items
// Where the object stands in InventoryManager.items (its size when it is not there); none without
// an inventory.
std::optional<std::size_t> OwnedIndex(const GameObject* object);
// InventoryManager.items gets the object at `index` (at the end when past it).
void InsertOwned(GameObject* object, std::size_t index);
void RemoveOwned(GameObject* object);             // InventoryManager.RemoveItem
bool InventoryFull();                             // InventoryManager.items fill maxSpace; false without one
void SaveInventory();                             // InventoryManager.Save
void RefreshItemCount();                          // InventoryManager.ItemNumRefresh
void RelistInventory();                           // InventoryManager.ListItems: the inventory panel's rows
void ClearInventoryList();                        // InventoryManager.RemoveListItems
void OpenInventoryExpansion();                    // InventoryManager.OpenInvenExpansionUI
int InventoryFilter();                            // InventoryManager.filterBy; -1 without an inventory
void SetInventoryFilter(int filter);              // InventoryManager.SetFilter
int InventorySort();                              // InventoryManager.sortBy; -1 without an inventory
void SetInventorySort(int sort);                  // InventoryManager.SetSort
void OpenThemes();                                // UIManager.OpenThemeUI (shops)
std::optional<std::string> InventoryCountText();  // InventoryManager.ItemNumText; none without one
// BuildingManager.currentFloor (the storeys built, counted as the building counts them); none
// without a building.
std::optional<int> CurrentFloor();
int ThemesOwned();              // BuildingManager: the winter looks bought (hasSnowCityNight, hasSnowCityDay)
std::optional<int> Storeys();   // BuildingManager.floors: the storeys standing; none without a building
bool LoadingDone();             // LoadingManager.isDone; false without one
void SoundPlay(int index);      // SoundManager.SoundPlay
void RefreshRepairText();       // UIManager.SetRepairText
void RefreshLevelText();        // UIManager.SetLevelText
void RefreshGoldText();         // UIManager.SetGoldText
void PulseDollarText();         // UIManager: the dollar label's "Hit" pulse and SetDollarText
void RefreshPlayerTexts();      // UIManager.SetLevelText, SetDollarText, SetGoldText
bool EndBuildMode();            // UIManager.DisabledCancelBtn; false without a HUD
void ShowCancelButton();        // UIManager.EnableCancelBtn
void CloseRepairPanel();        // UIManager.CloseRepairUI
void OpenGachaResult();         // UIManager.OpenGachaResultUI
void RelistInventoryIfShown();  // UIManager.OpenInventoryUI while the inventory is up
std::optional<bool> SettingsShown();  // UIManager.settingUI on screen; none without a HUD
std::optional<bool> InfoShown();      // InfoMessageManager.infoMessageUI on screen; none without it
std::string InfoText();               // InfoMessageManager.infoText; empty without one
void UseMainCameraMusic();            // SoundManager.bgmSource = the play scene's camera music
// The loading routine's steps (each file's own Load).
void OpenShop();        // StoreManager.OpenShopBtn (shops)
void OpenFloorPanel();  // BuildingManager.OpenExtensionBuildingUI (shops)
// BuildingManager.floors: the storey (0 the ground floor) the object stands on, -1 for none.
int FloorOf(const GameObject* object);
void LoadBuilding();                    // BuildingManager.Load (shops)
void LoadInventory();                   // InventoryManager.Load (shops)
void LoadBoard();                       // SlotManager.Load (board)
int InventoryCapacity();                // InventoryManager.maxSpace; -1 without an inventory
void SetInventoryCapacity(int places);  // InventoryManager.maxSpace
bool TutorialSeen();                    // Tutorial.isCheck; false without the flag's holder (tutorial)
void SaveBoard();                       // SlotManager.Save
// SlotManager.slots' machines and rails in slot order (empty slots left out); empty without a board.
std::vector<GameObject*> PlacedMachines();
// CreateSlotItemManager.slot's machine: the one whose slot panel is open; nullptr for none.
GameObject* OpenSlotMachine();
void ChooseToBuild(GameObject* item);  // CreateSlotItemManager.buildObj: what build mode places
// SlotManager.AddSlot: the slots of a new storey's first child (`storey`) join the board.
void AddStoreySlots(GameObject* storey);
void RefreshSalesSpace();  // SalesStandManager.RefreshSpace
void RepairAllMachines();  // SlotManager.AllRepairMachine
// PlayerManager.dollar += amount and the dollar label, without its pulse or the earnings meter; the
// caller saves the player.
void GrantDollar(double amount);

// ---- Advert bonuses and rewarded adverts (ads) ----
// RewardedAdController.OnBtnViewAdClicked(num): asks for an advert that pays reward type `num`, a
// row of the bonus table (core/Bonuses.h).
// Without a controller the player is told that no advert could be had.
void RequestRewardedAdvert(int rewardType);
int AdvertType();                    // RewardedAdController.adType; -1 without a controller
void SetAdvertType(int rewardType);  // RewardedAdController.adType
// ADBonusManager's timed bonuses running now (0 critical, 1 speed) with their seconds left.
struct RunningBonus {
    int type = 0;
    float secondsLeft = 0;
};
std::vector<RunningBonus> RunningBonuses();
bool TellIfBonusBusy(int bonusType);  // ADBonusManager.TellIfBusy: true (and told) while it runs
// ADBonusManager's buttons can give a bonus now: one of the two advert providers has an advert
// ready (RewardedAdController.rewardedAd loaded, or the second provider ready); false without them.
bool BonusOffered();
void GrantBonus(int bonusType);        // what the bonus table's row grants (core/Bonuses.h)
void OpenAdInfoCanvas(int bonusType);  // GameManager.OnClickOpenAdInfoCanvas
void CloseAdInfoCanvas();              // GameManager.OnClickCloseAdInfoCanvas
void CollectAdRevenue();               // GameManager.OnClickAdRevenue
void GachaAdBtn(int box);              // GachaManager.AdBtn
// The object that takes rewards of this type now (its id), 0 when there is none: a reward is paid
// only to the receiver that was there when the advert was asked for.
uint64_t AdvertReceiver(int rewardType);
uint64_t GachaAdvertReceiver();    // GachaManager's object: the receiver of the gacha boxes' rewards
uint64_t OfflineAdvertReceiver();  // GameManager's object: the receiver of the offline offer's reward
}  // namespace links
