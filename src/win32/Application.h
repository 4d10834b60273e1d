// The application shell of the Windows program: the window of no size that stands for the program
// on the task bar and owns its main window, its title and icon, the program port (the timer, the
// modal boxes, the clipboard, the end, the boxes' font) and the event loop that passes the user's
// keys on to the controller.
#pragma once

#include <windows.h>

#include <string>

#include "core/Controller.h"

class TForm;

namespace app {

// Makes the program's hidden windows; its title is the application title.
void Initialize(HINSTANCE instance);
HINSTANCE Instance();
HWND Handle();     // the task-bar window, owner of the main window
HWND SoloOwner();  // a window never shown, owner of the windows that minimise by themselves
const std::wstring& Title();

// The controller that the timer, the boxes and the task-bar entry report to, made its program port;
// nullptr detaches it, which also stops the timer.
void Connect(zur::TController* controller);

// The program's windows, whose keys the event loop passes on; a window is added once it is built
// and removed before it goes.
void AddForm(TForm& form);
void RemoveForm(TForm& form);

// The torch at the size the system uses for big (title bar, task bar) or small icons.
HICON Icon(bool big);

// Shows a modal box with one OK button, centred on the screen, owned by the program: all of its
// windows are disabled while it is open. Returns when the user has closed it.
void ShowProgramBox(const std::wstring& text, const std::wstring& title, UINT icon);

// The task-bar entry goes to its minimised state and comes back from it, as the main window that
// it stands for is minimised (hidden meanwhile) and shown again; a box open comes back in front.
void MinimiseEntry();
void RestoreEntry();

// Under wine, the window that the program has just made its active one, after the window that was
// active before, becomes the X window manager's active window too, which wine does not tell it.
void ActivateForWindowManager(HWND before);

// Runs the event loop until the program ends; returns the exit code.
int Run();

}  // namespace app
