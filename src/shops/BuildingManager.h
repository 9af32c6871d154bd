#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Render.h"

struct BuildingData;
struct FloorRow;

// Repaints its storey's floor picture for the theme.
class FloorController : public Component {
  public:
    SpriteRenderer* floorImg = nullptr;
    void ChangeFloorImage(int n);
};

// The building that grows upward: floors bought for dollars and the theme.
class BuildingManager : public Component {
  public:
    BW_INSTANCE(BuildingManager);
    // False until Load has read the save file: a Save before that would replace the saved
    // game with empty or new-game values, so it writes nothing.
    bool saveFileRead = false;
    GameObject* extensionBuildingUI = nullptr;
    Label* amountText = nullptr;
    GameObject* roof = nullptr;
    std::vector<GameObject*> floors;
    int currentFloor = 2;
    int maxFloor = 11;
    int themeNum = 0;
    SpriteRenderer* buildingEntSprite = nullptr;
    SpriteRenderer* buildingGround = nullptr;
    std::array<SpriteRenderer*, 4> buildingImages{};  // 0 sky, 2 roof; 1 and 3 unused
    std::array<std::string, 7> defaultSprites, winterNightSprites, winterDaySprites;
    bool hasSnowCityNight = false;
    bool hasSnowCityDay = false;
    GameObject* snowNightBuyBtn = nullptr;
    GameObject* snowDayBuyBtn = nullptr;
    ParticleEffect* snow = nullptr;
    std::string path;

    void Awake() override;
    void OnDestroy() override;

    void Load();
    void Save();
    void OpenExtensionBuildingUI();
    void AmountSet(int floor, float level);
    void CreateFloor();
    void CloseExtensionBuildingUI();
    void CheckTheme();
    void BuySnowCityNight();
    void BuySnowCityDay();
    void ApplyTheme(int n);

    const std::array<std::string, 7>* SpritesFor(int n) const;
    // Theme n is the player's: the default always, a winter one once bought.
    bool Owns(int n) const;
    // Steps 4-7 of a purchase, without payment or save: camera range, storey, slots, roof.
    GameObject* AddStorey(const FloorRow& row);
    int saveCount = 0;

  private:
    void ApplyThemePictures(int n);
};

// The pool template of a storey ("Floor"): picture, first child "Slots" with the board slots,
// and an arrival point at the right end of its line.
GameObject* MakeFloor(Engine& e);

// Pieces of the building's look, shared by the play scene and the tutorial's copy of a storey.
// The ground under the first storey with plain soil below it; returns the ground's picture.
SpriteRenderer* MakeGround(Engine& e, GameObject* building);
// The roof over the first storey; returns its picture.
SpriteRenderer* MakeRoof(Engine& e, GameObject* building);
// The picture of an empty cell, on a slot object; returns the cell.
GameObject* MakeCellPicture(Engine& e, GameObject* slotObject);
// The basket at the right end of a storey's line with its trigger area; the caller adds what
// it does with the breads that arrive.
GameObject* MakeArrivalBasket(Engine& e, GameObject* storey, const std::string& name);
