// The catch of the error display.
#include "core/Failure.h"

#include <exception>

namespace zur {

void CatchFailure(void (*run)(void* context), void* context, void (*failed)(void* context, const char* message)) {
    try {
        run(context);
    } catch (const std::exception& failure) {
        failed(context, failure.what());
    }
}

}  // namespace zur
