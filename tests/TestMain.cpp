// The main of the test programs that need nothing of their own before their cases run: GoogleTest's
// options, then --list-slow-tests, which prints the cases marked slow for ctest's labels.
#include <cstring>

#include "TestRun.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--list-slow-tests") == 0) {
        zur::test::PrintSlowTests();
        return 0;
    }
    return zur::test::RunSelectedTests();
}
