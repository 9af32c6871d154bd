list(APPEND BAKEWORKS_SOURCES
  src/core/Game.cpp
  src/core/StartScenes.cpp
)
