# Installs the desktop component into an empty staging root and checks that each file lands
# where desktop environments look for it, under the names that tie the three together.
# Usage: cmake -D BUILD_DIR=<build tree> -D STAGE_DIR=<scratch dir> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${STAGE_DIR})
set(ENV{DESTDIR} ${STAGE_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop --prefix /usr
    RESULT_VARIABLE install_result
)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${install_result}")
endif()

set(expected
    usr/share/applications/io.github.valdrek.Valdrek.desktop
    usr/share/icons/hicolor/16x16/apps/io.github.valdrek.Valdrek.png
    usr/share/icons/hicolor/32x32/apps/io.github.valdrek.Valdrek.png
    usr/share/icons/hicolor/48x48/apps/io.github.valdrek.Valdrek.png
    usr/share/icons/hicolor/scalable/apps/io.github.valdrek.Valdrek.svg
    usr/share/metainfo/io.github.valdrek.Valdrek.metainfo.xml
)
file(GLOB_RECURSE installed RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    message(FATAL_ERROR "installed files differ from the expected layout:\n  ${installed_lines}")
endif()

# A bitmap in the wrong size folder is silently scaled or skipped by icon themes.
# Width and height as the PNG header stores them, big-endian, in hex.
set(header_16 0000001000000010)
set(header_32 0000002000000020)
set(header_48 0000003000000030)
foreach(size 16 32 48)
    set(png ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/io.github.valdrek.Valdrek.png)
    file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
    if(NOT dimensions STREQUAL header_${size})
        message(FATAL_ERROR "${png} is not ${size} x ${size} (header ${dimensions})")
    endif()
endforeach()

file(STRINGS ${STAGE_DIR}/usr/share/applications/io.github.valdrek.Valdrek.desktop entry)
# StartupWMClass ties the window to the entry on X11, where Qt names the window
# class after the program.
foreach(line "Exec=valdrek" "Icon=io.github.valdrek.Valdrek" "StartupWMClass=valdrek")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()

file(READ ${STAGE_DIR}/usr/share/metainfo/io.github.valdrek.Valdrek.metainfo.xml metainfo)
foreach(tag "<launchable type=\"desktop-id\">io.github.valdrek.Valdrek.desktop</launchable>"
            "<binary>valdrek</binary>")
    string(FIND "${metainfo}" "${tag}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "the metainfo lacks ${tag}")
    endif()
endforeach()
