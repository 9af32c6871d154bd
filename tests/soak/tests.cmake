bakeworks_test(soak soak/soak_test.cpp)
