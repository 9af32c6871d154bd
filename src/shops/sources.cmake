list(APPEND BAKEWORKS_SOURCES
  src/shops/BuildingManager.cpp
  src/shops/FloorTable.cpp
  src/shops/GachaManager.cpp
  src/shops/InventoryManager.cpp
  src/shops/InventorySlot.cpp
)
