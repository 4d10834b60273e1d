# Read by ctest after the discovery of a GoogleTest program's cases: gives the cases that the program
# marks slow (ZUR_SLOW_TEST, tests/TestRun.h; its --list-slow-tests prints them) the labels
# zur_slow_labels, where the discovery gave every case the same.
# Set before: zur_slow_program, zur_slow_labels.
execute_process(COMMAND "${zur_slow_program}" --list-slow-tests OUTPUT_VARIABLE zur_slow_tests
                RESULT_VARIABLE zur_slow_result ERROR_VARIABLE zur_slow_error)
if(NOT zur_slow_result EQUAL 0)
    message(WARNING "${zur_slow_program} --list-slow-tests: ${zur_slow_result} ${zur_slow_error}")
    return()
endif()
string(REGEX REPLACE "\n$" "" zur_slow_tests "${zur_slow_tests}")
string(REPLACE "\n" ";" zur_slow_tests "${zur_slow_tests}")
foreach(zur_slow_test IN LISTS zur_slow_tests)
    set_tests_properties("${zur_slow_test}" PROPERTIES LABELS "${zur_slow_labels}")
endforeach()
