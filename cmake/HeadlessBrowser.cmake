# Headless Chromium driven by Debian's Selenium, for the tests that open a
# page or a picture in a browser. Sets VALDREK_BROWSER_FOUND, and
# VALDREK_CHROMIUM, VALDREK_CHROMEDRIVER and VALDREK_SYSTEM_PYTHON for them.
find_program(VALDREK_CHROMIUM NAMES chromium chromium-browser)
find_program(VALDREK_CHROMEDRIVER NAMES chromedriver)
# Debian's Selenium belongs to Debian's Python, whichever python3 comes first.
find_program(VALDREK_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(VALDREK_BROWSER_FOUND OFF)
if(VALDREK_CHROMIUM AND VALDREK_CHROMEDRIVER AND VALDREK_SYSTEM_PYTHON)
    execute_process(COMMAND ${VALDREK_SYSTEM_PYTHON} -c "import selenium" RESULT_VARIABLE selenium_missing
        OUTPUT_QUIET ERROR_QUIET)
    if(NOT selenium_missing)
        set(VALDREK_BROWSER_FOUND ON)
    endif()
endif()
