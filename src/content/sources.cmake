list(APPEND BAKEWORKS_SOURCES
  src/content/Reader.cpp
  src/content/Items.cpp
  src/content/Catalogue.cpp
  src/content/NewGame.cpp
  src/content/Texts.cpp
  src/content/Floors.cpp
  src/content/Stand.cpp
  src/content/Pools.cpp
  src/content/Shops.cpp
  src/content/Goals.cpp
  src/content/Merges.cpp
  src/content/TutorialSteps.cpp
  src/content/Content.cpp
)
