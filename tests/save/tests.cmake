bakeworks_test(save
  save/cipher_test.cpp
  save/text_forms_test.cpp
  save/save_files_test.cpp
  save/files_test.cpp
  save/recovery_test.cpp
  save/kv_store_test.cpp
  save/save_faults_test.cpp
  save/save_unit_test.cpp
  save/rules_test.cpp
  save/disk_sync_test.cpp
  save/earlier_build_test.cpp
  save/save_archive_test.cpp
  save/save_book_test.cpp
)

# Writes the save-folder fixture of tests/save/fixtures/midgame-v1 by playing the game (its
# README.md); run by hand, not by ctest.
add_executable(make_save_fixture ${CMAKE_CURRENT_SOURCE_DIR}/save/make_save_fixture.cpp)
target_link_libraries(make_save_fixture PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,bakeworks_game>" bakeworks_warnings
  GTest::gtest GTest::gmock OpenSSL::Crypto SDL2_image::SDL2_image)
target_include_directories(make_save_fixture PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The archive tests make files by hand in the one-file form, compressed as the game compresses.
target_link_libraries(test_save PRIVATE PkgConfig::ZSTD)
