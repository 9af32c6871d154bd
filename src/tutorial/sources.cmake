list(APPEND BAKEWORKS_SOURCES
  src/tutorial/Tutorial.cpp
  src/tutorial/TutorialScene.cpp
)
