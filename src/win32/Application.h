// The application shell of the Windows program: the window of no size that stands for the program
// on the task bar and owns its main window, its title and icon, the program's modal boxes, and the error
// display that catches a failure escaping an event handler.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "core/Boxes.h"

namespace app {

// Makes the program's hidden window; its title is the application title.
void Initialize(HINSTANCE instance);
HINSTANCE Instance();
HWND Handle();     // the task-bar window, owner of the main window
HWND SoloOwner();  // a window never shown, owner of the solution window, which minimises by itself
// The program's windows, which minimising takes along and whose keys the event loop routes: first
// to the window's accelerators (none for a window without), then to its controls.
void AddForm(HWND window, HACCEL accelerators = nullptr);
void RemoveForm(HWND window);
const std::wstring& Title();
// The task entry window, which start-up creates first.
void SetMainWindow(HWND window);
HWND MainWindow();

// The torch at the size the system uses for big (title bar, task bar) or small icons.
HICON Icon(bool big);

// Shows a modal box with one OK button, centred on the screen, owned by the program: all of its
// windows are disabled while it is open. Returns when the user has closed it.
void ShowProgramBox(const std::wstring& text, const std::wstring& title, UINT icon);

// Shows one of the program's boxes, as ShowProgramBox does.
void ShowBox(const zur::BoxDescription& description);

// The error display: the failure's message, titled with the application title, with the error icon.
void ShowApplicationError(const std::string& message);

// Minimises the whole program to its task-bar entry, once however many ways ask for it; restoring
// the entry brings back the windows that were visible.
void Minimize();

// Runs the event loop until the main window ends it; returns the exit code.
int Run();

// Runs handler; a failure that escapes it stops it where it failed and is shown by the error display.
template <typename Handler>
void Dispatched(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowApplicationError(failure.what());
    }
}

}  // namespace app
