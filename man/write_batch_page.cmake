# Writes valdrek-batch.1 from its template: the version, and the column lists
# from the form's field table.
# cmake -DCOLUMN_LIST=TOOL -DPROJECT_VERSION=VERSION -DTEMPLATE=IN -DPAGE=OUT -P write_batch_page.cmake
foreach(kind text box)
    execute_process(COMMAND ${COLUMN_LIST} ${kind}
        OUTPUT_VARIABLE columns OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(TOUPPER ${kind} name)
    set(${name}_COLUMNS "${columns}")
endforeach()
configure_file(${TEMPLATE} ${PAGE} @ONLY)
