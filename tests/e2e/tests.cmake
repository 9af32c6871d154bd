bakeworks_test(e2e e2e/new_game_test.cpp)
