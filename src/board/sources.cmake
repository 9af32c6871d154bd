list(APPEND BAKEWORKS_SOURCES
  src/board/BoardScene.cpp
)
