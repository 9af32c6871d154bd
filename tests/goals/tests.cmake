bakeworks_test(goals
  goals/goals_test.cpp
)
