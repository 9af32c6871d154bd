#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Plain records of the six save files. Readers start from an empty record and fill the
// fields they find. A text that was never set is absent (std::nullopt), which is not the
// same as an empty text: a board record without a rail name places no rail.

struct PlayerData {
    float level = 0;
    double currentExp = 0;
    double dollar = 0;
    double gold = 0;
    std::int32_t maxSpace = 0;

    PlayerData() = default;
    PlayerData(float _level, double _currentExp, double _dollar, double _gold, std::int32_t _maxSpace)
        : level(_level), currentExp(_currentExp), dollar(_dollar), gold(_gold), maxSpace(_maxSpace) {}
    bool operator==(const PlayerData&) const = default;
};

struct SlotData {
    std::int32_t slotNumber = 0;
    std::optional<std::string> railName;     // present when the slot holds a rail
    std::optional<std::string> machineName;  // present when the slot holds a machine
    bool leftCheck = false;
    std::int32_t currentDurability = 0;
    std::optional<std::string> productionItemName;

    SlotData() = default;
    SlotData(std::int32_t _slotNumber, std::optional<std::string> _railName,
             std::optional<std::string> _machineName, bool _leftCheck, std::int32_t _currentDurability,
             std::optional<std::string> _productionItemName)
        : slotNumber(_slotNumber),
          railName(std::move(_railName)),
          machineName(std::move(_machineName)),
          leftCheck(_leftCheck),
          currentDurability(_currentDurability),
          productionItemName(std::move(_productionItemName)) {}
    bool operator==(const SlotData&) const = default;
};

struct InventoryData {
    std::int32_t slotNumber = 0;  // position in the inventory list; written, never read back
    std::optional<std::string> itemName;
    std::int32_t currentDurability = 0;
    bool isEquip = false;
    std::int32_t equipSlotNumber = 0;  // 999 when not placed

    InventoryData() = default;
    InventoryData(std::int32_t _slotNumber, std::optional<std::string> _itemName,
                  std::int32_t _currentDurability, bool _isEquip, std::int32_t _equipSlotNumber)
        : slotNumber(_slotNumber),
          itemName(std::move(_itemName)),
          currentDurability(_currentDurability),
          isEquip(_isEquip),
          equipSlotNumber(_equipSlotNumber) {}
    bool operator==(const InventoryData&) const = default;
};

struct BuildingData {
    std::int32_t currentFloor = 0;
    std::int32_t themeNum = 0;
    bool hasSnowCityNight = false;
    bool hasSnowCityDay = false;

    BuildingData() = default;
    BuildingData(std::int32_t _currentFloor, std::int32_t _themeNum, bool _hasSnowCityNight,
                 bool _hasSnowCityDay)
        : currentFloor(_currentFloor),
          themeNum(_themeNum),
          hasSnowCityNight(_hasSnowCityNight),
          hasSnowCityDay(_hasSnowCityDay) {}
    bool operator==(const BuildingData&) const = default;
};

struct SoundData {
    std::int32_t envSound = 0;
    std::int32_t bgmSound = 0;

    SoundData() = default;
    SoundData(std::int32_t _envSound, std::int32_t _bgmSound) : envSound(_envSound), bgmSound(_bgmSound) {}
    bool operator==(const SoundData&) const = default;
};

struct TutorialData {
    bool isCheck = false;

    TutorialData() = default;
    explicit TutorialData(bool _isCheck) : isCheck(_isCheck) {}
    bool operator==(const TutorialData&) const = default;
};
