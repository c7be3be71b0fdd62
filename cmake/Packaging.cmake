# `cpack -G DEB` in the build folder makes valdrek_<version>_<arch>.deb from
# the install rules; the Qt runtime dependencies are read off the binaries.
set(CPACK_PACKAGE_NAME valdrek)
set(CPACK_PACKAGE_VENDOR "The Valdrek developers")
set(CPACK_PACKAGE_CONTACT "The Valdrek developers <valdrek@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ship script writer for space-combat mission authors")
set(CPACK_PACKAGE_DESCRIPTION [[
Valdrek describes one ship in a single window - its type, allegiance,
names, position, angles, options and an order - and writes, live, the
regload text and the ship text to paste into a mission script.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No library names the platform plugins, yet without them no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/valdrek RENAME copyright)

include(CPack)
