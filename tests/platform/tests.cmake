bakeworks_test(platform
  platform/lifecycle_test.cpp
  platform/routines_test.cpp
  platform/physics_test.cpp
  platform/animation_test.cpp
  platform/random_clock_test.cpp
  platform/console_test.cpp
  platform/screenshot_test.cpp
  platform/soft_blend_test.cpp
  platform/pacing_test.cpp
  platform/picture_cache_test.cpp
  platform/options_test.cpp
  platform/text_layout_test.cpp
  platform/window_place_test.cpp
  platform/window_console_test.cpp
)

# The built game binary: a script with a bad line exits non-zero.
add_test(NAME platform.HeadlessScriptWithABadLineFails
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/platform/headless_script_test.sh $<TARGET_FILE:bakeworks>)
set_tests_properties(platform.HeadlessScriptWithABadLineFails PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software"
  TIMEOUT 120)
