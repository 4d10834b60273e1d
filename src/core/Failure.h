// The one place where a failure that the core throws in answer to an event is caught: the
// controller runs every event through it and shows the failure in the error box.
#pragma once

namespace zur {

// Runs run(context); a std::exception that it throws is handed to failed with its message. The
// program in a browser builds this file alone with exceptions caught, since code built to pass them
// on everywhere would be a tenth of its module.
void CatchFailure(void (*run)(void* context), void* context, void (*failed)(void* context, const char* message));

}  // namespace zur
