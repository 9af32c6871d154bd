bakeworks_test(ui
  ui/hud_test.cpp
  ui/sound_test.cpp
  ui/settings_test.cpp
  ui/info_message_test.cpp
  ui/camera_test.cpp
  ui/localization_test.cpp
)
