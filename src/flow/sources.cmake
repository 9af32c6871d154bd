list(APPEND BAKEWORKS_SOURCES
  src/flow/FlowScene.cpp
)
