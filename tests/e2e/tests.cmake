bakeworks_test(e2e e2e/new_game_test.cpp e2e/frame_rate_test.cpp e2e/picture_cache_game_test.cpp)
