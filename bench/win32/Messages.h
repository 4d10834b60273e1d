// What the Windows benchmarks share: the messages that wait, handled until none is left.
#pragma once

#include <windows.h>

namespace bench {

inline void ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace bench
