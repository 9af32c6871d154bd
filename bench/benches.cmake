# One executable per benchmark; each links the game library whole, like the tests.
add_executable(engine_bench engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings
                      benchmark::benchmark)

add_executable(factory_bench factory_bench.cpp)
target_link_libraries(factory_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings)
