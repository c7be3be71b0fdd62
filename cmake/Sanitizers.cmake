# Instrumentation for the sanitizer build and the fuzzing build. Both stop at
# the first report so a test or a fuzz run fails on it.
set(sanitizers address,undefined)
if(VALDREK_FUZZ)
    # The fuzz target links libFuzzer itself; everything else only records coverage.
    add_compile_options(-fsanitize=fuzzer-no-link,${sanitizers})
elseif(VALDREK_SANITIZE)
    add_compile_options(-fsanitize=${sanitizers})
endif()
if(VALDREK_FUZZ OR VALDREK_SANITIZE)
    add_compile_options(-fno-sanitize-recover=all -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${sanitizers})
endif()
unset(sanitizers)
