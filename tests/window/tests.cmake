# The window build under Xvfb: full screen and the window's place across restarts.
add_test(NAME window.FullscreenTogglesAndARestartRestoresThePlace
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/window/window_test.sh $<TARGET_FILE:bakeworks>)
set_tests_properties(window.FullscreenTogglesAndARestartRestoresThePlace PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
  SKIP_RETURN_CODE 77
  TIMEOUT 120)

# Without a GPU the window draws in software straight into its framebuffer.
add_test(NAME window.WithoutAGpuTheWindowDrawsInSoftwareIntoItsFramebuffer
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/window/drawing_test.sh $<TARGET_FILE:bakeworks>)
set_tests_properties(window.WithoutAGpuTheWindowDrawsInSoftwareIntoItsFramebuffer PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
  SKIP_RETURN_CODE 77
  TIMEOUT 120)
