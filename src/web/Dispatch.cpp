// The one place of the program in a browser where an exception of the core is caught.
#include "web/Dispatch.h"

#include <exception>

namespace zur::web {

void Dispatch(void (*run)(void*), void* context, void (*failed)(const char* message)) {
    try {
        run(context);
    } catch (const std::exception& failure) {
        failed(failure.what());
    }
}

}  // namespace zur::web
