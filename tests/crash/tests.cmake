bakeworks_test(crash crash/crash_harness.cpp crash/money_paths_test.cpp)
target_compile_definitions(test_crash PRIVATE BAKEWORKS_BINARY="$<TARGET_FILE:bakeworks>")
add_dependencies(test_crash bakeworks)
