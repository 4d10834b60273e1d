// An assertion that stays on in release builds, for invariants whose breach would corrupt a run.
#pragma once

namespace zur {
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);
}

#define ZUR_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::zur::AssertionFailed(#condition, __FILE__, __LINE__))
