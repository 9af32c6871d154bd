list(APPEND BAKEWORKS_SOURCES
  src/hints/HintManager.cpp
  src/hints/HintScene.cpp
)
