# Installing: the game runs from a temporary prefix and its desktop entry validates.
add_test(NAME install.InstalledGameFindsItsDataAndItsEntryValidates
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.InstalledGameFindsItsDataAndItsEntryValidates PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
  TIMEOUT 120)

# The Debian package: made, checked by Debian's tools, unpacked into a temporary root and started.
add_test(NAME install.DebianPackagePassesDebiansChecksAndStartsFromATemporaryRoot
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/deb_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(install.DebianPackagePassesDebiansChecksAndStartsFromATemporaryRoot PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
  TIMEOUT 300)
