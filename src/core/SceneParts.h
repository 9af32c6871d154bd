#pragma once
// The pieces the scene builders put together. Each area builds its own part.
#include "platform/Engine.h"

class Console;

// Objects that live across scenes, made once in the start scene: the tutorial flag holder,
// localization and sound (ui, core) and the object pool (flow).
void CreateShellPersistents(Engine& e);     // core/ui
void CreateTutorialPersistents(Engine& e);  // tutorial: the flag's holder (made by the shell's)
void CreatePool(Engine& e);                 // flow
void CreateAdvertPersistents(Engine& e);    // ads: the first advert provider's controller, the advert card

// The play scene ("InGame"), built in this order.
void BuildCameraAndCanvases(Engine& e);  // ui: main camera with CameraHandler, touch effect, canvases
void BuildBoard(Engine& e);              // board/shops/selling: building, storeys, slots, arrival points,
                                         // SlotManager, CreateSlotItemManager, RailDirection,
                                         // InventoryManager, GachaManager, BuildingManager, panels
void BuildProduction(Engine& e);         // machines: DoughManager, BreadManager, panels
void BuildHud(Engine& e);                // ui/core: UIManager HUD, PlayerManager, LevelUpUI,
                                         // InfoMessageManager, GameManager with its panels,
                                         // LoadingManager overlay
void BuildBonuses(Engine& e);            // ads: ADBonusManager with the bonus buttons, VideoAdController
void BuildShops(Engine& e);              // shops: StoreManager, SecretShopManager, UIAnimation, the
                                         // gacha, store, secret shop and theme panels, the snow
void BuildSalesStand(Engine& e);         // selling: SalesStandManager, the stock drawer, BottomMenu
void BuildGoals(Engine& e);              // goals: GoalManager, the book's button, card and panel
void BuildHints(Engine& e);              // hints: HintManager and its card
// The shops' panels the board's panels open, made among them (shops): the inventory's expansion,
// the new floor; then the expansion raised over every panel that opens it.
void BuildInventoryExpansionPanel(GameObject* canvas);
void BuildFloorPanel(GameObject* canvas);
void RaiseExpansionPanel();

// Console hooks of each area (spawn, tap slot, extra commands).
void InstallFlowConsole(Console& c);      // flow: spawn
void InstallBoardConsole(Console& c);     // board: tap slot N
void InstallShopsConsole(Console& c);     // shops: the gacha, shops and panels sections of `state`
void InstallTutorialConsole(Console& c);  // tutorial: the tutorial section of `state`
