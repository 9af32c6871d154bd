list(APPEND BAKEWORKS_SOURCES
  src/tutorial/Tutorial.cpp
  src/tutorial/TutorialMachines.cpp
  src/tutorial/TutorialManager.cpp
  src/tutorial/TutorialScene.cpp
  src/tutorial/TypingText.cpp
)
