list(APPEND BAKEWORKS_SOURCES
  src/core/Game.cpp
  src/core/GameManager.cpp
  src/core/GameManagerPanels.cpp
  src/core/GameSettings.cpp
  src/core/GameWindow.cpp
  src/core/History.cpp
  src/core/LastTime.cpp
  src/core/LevelUpUI.cpp
  src/core/Links.cpp
  src/core/Loading.cpp
  src/core/LoadingManager.cpp
  src/core/PlayClock.cpp
  src/core/PlayerManager.cpp
  src/core/StartScenes.cpp
  src/core/StateSections.cpp
  src/core/StorePayment.cpp
)
