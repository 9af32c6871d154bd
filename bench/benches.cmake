# One executable per benchmark; each links the game library whole, like the tests.
add_executable(engine_bench engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings
                      benchmark::benchmark)

add_executable(factory_bench factory_bench.cpp)
target_link_libraries(factory_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings)

add_executable(soak_bench soak_bench.cpp)
target_link_libraries(soak_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings)

# Start-up: the real game's window runner to its first drawn frame, beside a bare SDL window.
add_executable(empty_window empty_window.cpp)
target_link_libraries(empty_window PRIVATE SDL2::SDL2 bakeworks_warnings)
add_executable(startup_bench startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE bakeworks_warnings)
target_compile_definitions(startup_bench PRIVATE BAKEWORKS_BINARY="$<TARGET_FILE:bakeworks>"
                                                 EMPTY_WINDOW_BINARY="$<TARGET_FILE:empty_window>"
                                                 SEED_SAVE_BINARY="$<TARGET_FILE:seed_save>")
add_dependencies(startup_bench bakeworks empty_window seed_save)

# Start-up on hostile save files (reuses the tests' XML and folder helpers).
add_executable(hostile_saves_bench hostile_saves_bench.cpp)
target_link_libraries(hostile_saves_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings)
target_include_directories(hostile_saves_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The window's running cost: the game in each pacing mode beside a bare window (needs a display).
add_executable(bare_window bare_window.cpp)
target_link_libraries(bare_window PRIVATE SDL2::SDL2 bakeworks_warnings)
add_executable(window_bench window_bench.cpp)
target_link_libraries(window_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings)
target_compile_definitions(window_bench PRIVATE BAKEWORKS_BINARY="$<TARGET_FILE:bakeworks>"
                                                BARE_WINDOW_BINARY="$<TARGET_FILE:bare_window>")
add_dependencies(window_bench bakeworks bare_window)

# The backups ring: one snapshot of the largest factory, and the ring's size on the disk.
add_executable(saves_bench saves_bench.cpp)
target_link_libraries(saves_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings)

add_executable(stats_bench stats_bench.cpp)
target_link_libraries(stats_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings
                      benchmark::benchmark SDL2::SDL2)
