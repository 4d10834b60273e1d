// Fuzz target: arbitrary bytes through CheckEntryList, which compares the core with its plain reference;
// a difference stops the fuzzer with the input that shows it.
#include <cstdio>
#include <cstdlib>

#include "../tests/reference/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::string difference = zur::reference::CheckEntryList(data, size); !difference.empty()) {
        std::fprintf(stderr, "mismatch: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
