# Says at the end of a ctest run which tests skipped themselves and why, which ctest alone shows
# only with -V; run by ctest before the tests (CLEAR, which empties the log of the run before) and
# after them (CTestCustom.cmake). A skipped test writes its reason into a file of the folder LOG.
# Usage: cmake -DLOG=FOLDER [-DCLEAR=ON] -P SkippedTests.cmake
if(CLEAR)
    file(REMOVE_RECURSE "${LOG}")
    file(MAKE_DIRECTORY "${LOG}")
    return()
endif()
file(GLOB reasons LIST_DIRECTORIES false "${LOG}/*")
if(NOT reasons)
    return()
endif()
list(SORT reasons)
set(text "Skipped tests, and why:\n")
foreach(reason IN LISTS reasons)
    file(READ "${reason}" lines)
    string(REGEX REPLACE "\n$" "" lines "${lines}")
    string(REPLACE "\n" "\n  " lines "${lines}")
    string(APPEND text "  ${lines}\n")
endforeach()
# On standard output, where ctest shows it; message() would go to standard error.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${text}")
