list(APPEND BAKEWORKS_SOURCES
  src/core/Game.cpp
)
