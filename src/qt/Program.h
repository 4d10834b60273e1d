// Start-up of the Linux program: its two windows and its event loop.
#pragma once

#include <memory>

class TFormMain;

// Creates the task entry window, then the solution window, hidden and owned by it.
std::unique_ptr<TFormMain> CreateForms();

// Runs the program until its main window is closed; returns the exit code.
int RunProgram(int argc, char** argv);
