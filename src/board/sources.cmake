list(APPEND BAKEWORKS_SOURCES
  src/board/CatalogueData.cpp
  src/board/BoardScene.cpp
)
