// How every GoogleTest program of the project runs its cases: a filter that selects none fails
// instead of passing with nothing run, a skipped case tells ctest's summary why, and a case that
// takes ten seconds or more says so where it is defined, for ctest's label slow.
#pragma once

#include <gtest/gtest.h>

namespace zur::test {

// RUN_ALL_TESTS, failing where the command line's filter selects no case (GoogleTest 1.12, Debian
// 12's, has no --gtest_fail_if_no_test_selected), and leaving the reason of each skipped case where
// ctest's summary finds it (ZUR_SKIPPED_LOG, which the build's CTestCustom.cmake sets).
int RunSelectedTests();

// Marks the cases whose full names match PATTERN (GoogleTest's filter form, * and ?) as slow; the
// program's --list-slow-tests (TestMain.cpp) prints them. Returns true, for a static initialiser.
bool MarkSlow(const char* pattern);

// Prints the full names of the cases marked slow, one a line.
void PrintSlowTests();

}  // namespace zur::test

// TEST and TEST_P for a case that takes ten seconds or more in the sanitizer build.
#define ZUR_SLOW_TEST(suite, name)                                                                           \
    [[maybe_unused]] static const bool zur_slow_##suite##_##name = ::zur::test::MarkSlow(#suite "." #name); \
    TEST(suite, name)
#define ZUR_SLOW_TEST_P(suite, name)                                                                \
    [[maybe_unused]] static const bool zur_slow_##suite##_##name =                                  \
        ::zur::test::MarkSlow("*/" #suite "." #name "/*");                                          \
    TEST_P(suite, name)
