// Start-up of the Linux program: the controller, its program port, its three windows and the
// event loop.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Controller.h"

class Form;
class TProgramShell;

// The controller with the program's state, and the windows and the shell that are its ports. The
// windows are destroyed first, then the shell, then the controller that they report to.
struct TForms {
    std::unique_ptr<zur::TController> Controller;
    std::unique_ptr<TProgramShell> Shell;
    std::array<std::unique_ptr<Form>, zur::FormCount> Windows;

    Form& Window(zur::FormId form) const { return *Windows[std::size_t(form)]; }

    TForms();
    TForms(TForms&&) noexcept;
    ~TForms();
};

// Makes the controller, then the shell, the task entry window, the solution window and the log
// window, each attached to the controller; none is shown before the controller starts.
TForms CreateForms();

// Adds the persons of the tasks given on the command line (zur::ReadCommandLine), as the page adds
// those of its address: a file named there is read as text, a refused entry shows its error box.
void OpenTasks(zur::TController& controller, const std::vector<std::string>& tasks);

// Runs the program until its main window is closed; returns the exit code. --help prints how to
// give the program a task and ends with code 0, an option it does not know ends it with code 2.
int RunProgram(int argc, char** argv);
