list(APPEND BAKEWORKS_SOURCES
  src/machines/ProductionScene.cpp
)
