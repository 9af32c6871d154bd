# A tutorial test takes seconds; one that waits on a step that never comes is stopped.
bakeworks_test(tutorial TIMEOUT 120
  tutorial/tutorial_machines_test.cpp tutorial/typing_text_test.cpp tutorial/tutorial_flow_test.cpp
  tutorial/tutorial_bubbles_test.cpp)
