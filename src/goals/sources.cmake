list(APPEND BAKEWORKS_SOURCES
  src/goals/GoalManager.cpp
  src/goals/GoalScene.cpp
)
