list(APPEND BAKEWORKS_SOURCES
  src/flow/FlowLinks.cpp
  src/flow/FlowScene.cpp
  src/flow/Items.cpp
  src/flow/ObjectPool.cpp
  src/flow/Prefabs.cpp
  src/flow/RailBehaviours.cpp
  src/flow/Rails.cpp
)
