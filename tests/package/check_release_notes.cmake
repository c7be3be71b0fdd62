# The changelog's newest entry and the metainfo's newest release must name the
# project version, or the package and the software centre tell another story.
# Usage: cmake -D VERSION=<project version> -D CHANGELOG=<file> -D METAINFO=<file> -P check_release_notes.cmake
cmake_minimum_required(VERSION 3.25)

# The pattern's first group is the version; the first match is the newest.
function(expect_project_version what text pattern)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${what} is missing")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        message(FATAL_ERROR "${what} is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
    endif()
endfunction()

file(STRINGS ${CHANGELOG} first_line LIMIT_COUNT 1)
expect_project_version("the changelog's newest entry" "${first_line}" "^valdrek \\(([^)]+)\\) ")
file(READ ${METAINFO} metainfo)
expect_project_version("the metainfo's newest release" "${metainfo}" "<release version=\"([^\"]+)\"")
