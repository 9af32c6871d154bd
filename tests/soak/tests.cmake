bakeworks_test(soak soak/soak_test.cpp soak/history_soak_test.cpp)
