// The fuzz targets' one entry: arbitrary bytes through one check of the plain reference, which
// compares the core with it; a difference stops the fuzzer with the input that shows it. Each
// target is this file built with ZUR_FUZZ_CHECK naming its check.
#include <cstdio>
#include <cstdlib>

#include "../tests/reference/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::string difference = zur::reference::ZUR_FUZZ_CHECK(data, size); !difference.empty()) {
        std::fprintf(stderr, "mismatch: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
