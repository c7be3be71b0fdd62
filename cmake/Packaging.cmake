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
# CPack's plain strip keeps the compiler's version note (.comment), which
# Debian's own tools take out; so do it here, after the programs are installed.
foreach(program IN ITEMS valdrek valdrek-batch)
    if(TARGET ${program})
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endif()
endforeach()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Authors write mission scripts with it; it is not a game itself.
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No library names the platform plugins, yet without them no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/valdrek RENAME copyright)
valdrek_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DATADIR}/doc/valdrek)

include(CPack)
