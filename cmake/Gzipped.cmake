# Debian wants manual pages and the changelog compressed with gzip -9, and
# without the file name and time stamp so that the package is reproducible.
find_program(GZIP gzip REQUIRED)

# Installs SOURCE as <its name>.gz into DESTINATION.
function(valdrek_install_gzipped source destination)
    cmake_path(GET source FILENAME name)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${GZIP} -9 -n -c ${source} > ${compressed}
        DEPENDS ${source}
        VERBATIM
    )
    add_custom_target(gzip_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()
