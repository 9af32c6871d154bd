list(APPEND BAKEWORKS_SOURCES
  src/machines/ItemData.cpp
  src/machines/ProductionScene.cpp
)
