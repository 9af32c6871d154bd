bakeworks_test(tutorial tutorial/tutorial_machines_test.cpp tutorial/typing_text_test.cpp
  tutorial/tutorial_flow_test.cpp tutorial/tutorial_bubbles_test.cpp)
