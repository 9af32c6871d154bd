list(APPEND BAKEWORKS_SOURCES
  src/ui/CameraHandler.cpp
  src/ui/HudPanels.cpp
  src/ui/HudScene.cpp
  src/ui/InfoMessageManager.cpp
  src/ui/KeyBindings.cpp
  src/ui/KeysCard.cpp
  src/ui/Localization.cpp
  src/ui/MachineBadges.cpp
  src/ui/MenuController.cpp
  src/ui/Pages.cpp
  src/ui/Panels.cpp
  src/ui/SoundManager.cpp
  src/ui/UIAnimation.cpp
  src/ui/Toast.cpp
  src/ui/UIManager.cpp
  src/ui/Widgets.cpp
)
