# Project tools (generators). Each adds its own target.

# Sound and music synthesiser; run by hand, its WAV output is committed under assets/.
add_executable(synth_sounds ${CMAKE_CURRENT_LIST_DIR}/synth/synth_sounds.cpp)
target_link_libraries(synth_sounds PRIVATE bakeworks_warnings)

# Contact sheets of SVG pictures rasterised by SDL_image as the game draws them (tools/art/README.md).
add_executable(art_sheet ${CMAKE_CURRENT_LIST_DIR}/art/art_sheet.cpp)
target_link_libraries(art_sheet PRIVATE SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf bakeworks_warnings)

# Save folders for the screenshot scripts (tools/shots/texts.sh).
add_executable(seed_save ${CMAKE_CURRENT_LIST_DIR}/shots/seed_save.cpp)
target_link_libraries(seed_save PRIVATE bakeworks_game bakeworks_warnings)

# The icon's PNG from its SVG (tools/art/icon_gen.py writes the SVG); run by hand, output committed.
add_executable(icon_png ${CMAKE_CURRENT_LIST_DIR}/icon/icon_png.cpp)
target_link_libraries(icon_png PRIVATE SDL2::SDL2 SDL2_image::SDL2_image bakeworks_warnings)
