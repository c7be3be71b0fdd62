# The changelog's newest entry and the metainfo's newest release must name the
# project version, or the package and the software centre tell another story.
# Usage: cmake -D VERSION=<project version> -D CHANGELOG=<file> -D METAINFO=<file> -P check_release_notes.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CHANGELOG} first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^valdrek \\(([^)]+)\\) ")
    message(FATAL_ERROR "the changelog does not start with an entry: ${first_line}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's newest entry is ${CMAKE_MATCH_1}, the project ${VERSION}")
endif()

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
    message(FATAL_ERROR "the metainfo names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the project ${VERSION}")
endif()
