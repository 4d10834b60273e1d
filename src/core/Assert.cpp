// Reports a broken invariant and stops the program before it can show a wrong result.
#include "core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zur {

namespace {
AssertionReporter reporter = nullptr;
bool reporting = false;  // a report's box may deliver further events; a second breach just stops
}  // namespace

void SetAssertionReporter(AssertionReporter r) { reporter = r; }

namespace {
#ifdef NDEBUG
bool fullChecks = false;
#else
bool fullChecks = true;
#endif
}  // namespace

void SetFullChecks(bool on) { fullChecks = on; }
bool FullChecks() { return fullChecks; }

void AssertionFailed(const char* condition, const char* file, int line) {
    const std::string report =
        std::string("Internal error, the program has to stop: ") + condition + " (" + file + ":" + std::to_string(line) + ")";
    std::fputs((report + "\n").c_str(), stderr);  // no formatting code, which the page would carry
    if (reporter && !reporting) {
        reporting = true;
        reporter(report.c_str());
    }
    std::abort();
}

}  // namespace zur
