# Whole games of minutes to hours of play: seconds each here, more under the sanitizers.
bakeworks_test(e2e TIMEOUT 600 e2e/new_game_test.cpp e2e/frame_rate_test.cpp e2e/picture_cache_game_test.cpp
  e2e/new_player_test.cpp e2e/long_play_test.cpp e2e/shops_test.cpp e2e/stand_game_test.cpp)
# Content added by a fixture: a program of its own, since the content is read once per process.
bakeworks_test(addedbread TIMEOUT 600 e2e/added_bread_test.cpp)
add_test(NAME OfflineConsole.APlayerComesBackToTheOfferAndCollectsItOnce
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/offline_console_test.sh $<TARGET_FILE:bakeworks>)
set_tests_properties(OfflineConsole.APlayerComesBackToTheOfferAndCollectsItOnce PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
