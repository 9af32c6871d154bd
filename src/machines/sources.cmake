list(APPEND BAKEWORKS_SOURCES
  src/machines/ProductionScene.cpp
  src/machines/CatalogueObjects.cpp
  src/machines/FountainController.cpp
  src/machines/KindParts.cpp
  src/machines/KneaderController.cpp
  src/machines/MachineBehaviours.cpp
  src/machines/MachineCommon.cpp
  src/machines/MachineState.cpp
  src/machines/OvenController.cpp
  src/machines/Producers.cpp
  src/machines/RecipePanels.cpp
  src/machines/Shortage.cpp
  src/machines/UIManagerRecipes.cpp
  src/machines/WindController.cpp
)
