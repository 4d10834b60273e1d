# Runs a test's command when the files it needs from outside the build are there; without them it
# names what is missing and the commands that provide it, at once, and the test counts as skipped
# (its SKIP_REGULAR_EXPRESSION is "^skipped: "); the reason also goes into the run's log of skipped
# tests, where ctest's last lines show it (cmake/SkippedTests.cmake). The files are looked for as the
# test runs, not as the build is configured, so that a page built later is found. It is a CMake
# script, for ctest's own cmake runs it anywhere, and a script ends with no code of its choosing
# before CMake 3.29 (Debian 12 has 3.25): hence the regular expression, not SKIP_RETURN_CODE.
# Usage: cmake -DNAME=TEST "-DNEEDS=FILE|FILE..." "-DHINTS=WHAT MAKES THE FIRST|..." -P RunWhenPresent.cmake -- COMMAND [ARG...]
string(REPLACE "|" ";" needs "${NEEDS}")
string(REPLACE "|" ";" hints "${HINTS}")
set(missing "")
foreach(need hint IN ZIP_LISTS needs hints)
    if(NOT EXISTS "${need}")
        string(APPEND missing "\n  ${need}: ${hint}")
    endif()
endforeach()
if(missing)
    message("skipped: it needs what is not there:${missing}")
    if(DEFINED ENV{ZUR_SKIPPED_LOG} AND IS_DIRECTORY "$ENV{ZUR_SKIPPED_LOG}")
        file(WRITE "$ENV{ZUR_SKIPPED_LOG}/${NAME}" "${NAME}: it needs what is not there:${missing}\n")
    endif()
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ScriptArguments.cmake)
zur_script_arguments(command)
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${command}: ${result}")
endif()
