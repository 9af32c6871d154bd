# Project tools (generators). Each adds its own target.

# Sound and music synthesiser; run by hand, its WAV output is committed under assets/.
add_executable(synth_sounds ${CMAKE_CURRENT_LIST_DIR}/synth/synth_sounds.cpp)
target_link_libraries(synth_sounds PRIVATE bakeworks_warnings)
