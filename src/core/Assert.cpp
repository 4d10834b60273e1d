// Reports a broken invariant and stops the program before it can show a wrong result.
#include "core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace zur {

void AssertionFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

}  // namespace zur
