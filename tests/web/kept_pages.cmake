# Fails when the page kept in dist/ is not, byte for byte, the page this
# tree builds: authors download the kept one.
#   cmake -DBUILT=build/web/valdrek.html -DKEPT_DIR=dist -P kept_pages.cmake
get_filename_component(name ${BUILT} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${KEPT_DIR}/${name} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "dist/${name} is not the page this tree builds: "
        "run `cmake --build build --target update_dist` and commit dist/.")
endif()
