# The Debian package (`cpack -G DEB` in the build folder, or scripts/package.sh): the binary, its
# content and art, the desktop entry, the icon at the usual sizes, the AppStream entry, the manual
# page and the package's copyright and changelog. It depends on Debian's library packages.

set(BAKEWORKS_WEB_URL "https://bakeworks.example.org" CACHE STRING
    "The game's web page: the AppStream entry's homepage, with docs/screenshots/ published under /screenshots")
set(BAKEWORKS_MAINTAINER "The Bakeworks developers <bakeworks@example.org>" CACHE STRING
    "The Debian package's maintainer")
set(BAKEWORKS_RELEASE_DATE "2027-01-04")  # of this version, for the AppStream entry


foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES assets/icons/bakeworks-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bakeworks.png)
endforeach()

configure_file(desktop/org.example.bakeworks.metainfo.xml.in ${CMAKE_BINARY_DIR}/org.example.bakeworks.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.example.bakeworks.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the manual page and the changelog compressed, reproducibly (no name, no time stamp).
find_program(BAKEWORKS_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bakeworks.6.gz ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${BAKEWORKS_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/desktop/bakeworks.6 > ${CMAKE_BINARY_DIR}/bakeworks.6.gz
  COMMAND ${BAKEWORKS_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/desktop/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS desktop/bakeworks.6 desktop/changelog VERBATIM)
add_custom_target(bakeworks_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/bakeworks.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/bakeworks.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES desktop/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bakeworks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm idle factory game in a bakery tower")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Chickens, milk cows and flour grinders put their goods on conveyor rails;
kneaders make dough, ovens bake bread, and every bread sold at the end of a
storey's line earns dollars and experience. New machines come from a gacha,
a shop and a secret shop; the factory keeps earning while the game is closed.
Texts in Korean and English.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BAKEWORKS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BAKEWORKS_WEB_URL}")
# The libraries the binary links come from dpkg-shlibdeps; these it opens itself when it needs them
# (sound, pictures not yet cached, the save cipher) and the fonts it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libssl3, fonts-nanum")
include(CPack)
