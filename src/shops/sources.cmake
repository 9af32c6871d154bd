list(APPEND BAKEWORKS_SOURCES
  src/shops/BuildingManager.cpp
  src/shops/FloorTable.cpp
  src/shops/GachaLayout.cpp
  src/shops/GachaManager.cpp
  src/shops/GachaPanels.cpp
  src/shops/GachaOdds.cpp
  src/shops/InventoryManager.cpp
  src/shops/InventorySlot.cpp
  src/shops/Purchase.cpp
  src/shops/SecretShopPanels.cpp
  src/shops/ShopScene.cpp
  src/shops/ShopsState.cpp
  src/shops/StoreManager.cpp
  src/shops/StorePanel.cpp
  src/shops/ThemePanel.cpp
  src/shops/UIManagerShops.cpp
)
