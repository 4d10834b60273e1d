// The one place of the program in a browser where an exception of the core is caught: the module
// is built to catch exceptions in Dispatch.cpp alone, since code built to pass them on everywhere
// would be a tenth of the module.
#pragma once

namespace zur::web {

// Runs run(context); a std::exception that it throws is handed to failed with its message.
void Dispatch(void (*run)(void*), void* context, void (*failed)(const char* message));

}  // namespace zur::web
