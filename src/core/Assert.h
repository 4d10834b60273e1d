// An assertion that stays on in release builds, for invariants whose breach would corrupt a run.
#pragma once

namespace zur {

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

// Shows the report of a broken invariant where the user sees it; the program stops afterwards
// whatever the handler does. Without one, the report goes to the error stream.
using AssertionReporter = void (*)(const char* report);
void SetAssertionReporter(AssertionReporter reporter);

// The checks that walk a whole roster after every step: on in debug builds and wherever a test
// turns them on, off in the program as users run it, where they would cost a tick its speed.
void SetFullChecks(bool on);
bool FullChecks();

}  // namespace zur

#define ZUR_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::zur::AssertionFailed(#condition, __FILE__, __LINE__))
