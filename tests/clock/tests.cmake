bakeworks_test(clock clock/clock_test.cpp)
