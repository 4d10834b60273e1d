// Drives a running ZUR_P.exe from another process the way a user would: it finds the program's
// windows and controls, types into fields, clicks buttons and list rows, reads lists, the status
// bar and the message boxes, and closes them.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/FormTable.h"

namespace driver {

// The program under test, started afresh; closed (or, if it hangs, ended) when the object goes.
class Program {
public:
    // arguments: the rest of its command line, as written after the program's quoted name.
    explicit Program(const std::wstring& executable, const std::wstring& arguments = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND Main() const { return main_; }
    HWND Reseni() const { return reseni_; }
    HWND Prubeh() const { return prubeh_; }
    HWND Osa() const { return osa_; }
    // The window built from that description.
    HWND Form(const zur::FormDescription& form) const;
    HWND Application() const { return application_; }
    DWORD ProcessId() const { return process_.dwProcessId; }
    DWORD ThreadId() const { return process_.dwThreadId; }

    // A control of whichever window holds it: it carries 100 plus its identifier's number.
    HWND Control(zur::ControlId control) const;

    // Waits until the program has handled every message that Deliver sent it so far (or has opened
    // a modal box while handling one).
    void Sync() const;
    // Sends a message without waiting for it, so that a box it opens does not hold the driver,
    // then waits for it to be handled as Sync does.
    void Deliver(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The exit code once the process has ended within the time; -1 if it is still running.
    long WaitForExit(DWORD milliseconds);
    // Whether the process has ended within the time.
    bool Exited(DWORD milliseconds);
    // Holds the program's thread for that long, so that it takes no message meanwhile, as when a
    // handler of its own kept it busy.
    void Hold(DWORD milliseconds) const;
    // The newest visible message box of the program, or nullptr.
    HWND MessageBoxWindow() const;
    // Every visible message box of the program, the oldest first.
    std::vector<HWND> MessageBoxWindows() const;

private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr, reseni_ = nullptr, prubeh_ = nullptr, osa_ = nullptr, application_ = nullptr;
    mutable std::array<HWND, zur::ControlCount> controls_{};  // as found
    bool ended_ = false;
};

std::wstring Text(HWND window);
void SetText(HWND window, const std::wstring& text);
// Clicks a button, delivered as Program::Deliver does.
void Click(const Program& program, HWND button);
// A left click on row (0 for the first) of a list box, with MK_CONTROL or MK_SHIFT as modifiers.
void ClickRow(const Program& program, HWND list, int row, WPARAM modifiers = 0);
std::vector<std::wstring> Rows(HWND list);
std::vector<int> SelectedRows(HWND list);
// Whether every row's text can be scrolled into view whole: as the list draws it, no text runs on
// past the width through which its horizontal scroll bar (if it has one) takes the user. Brings
// the list's window to the front for a moment, to see what the list draws there.
bool RowsShownWhole(const Program& program, HWND list);

// The name that the control's accessible object gives assistive technology (through the system's
// accessibility layer, from the other process), or an empty one.
std::wstring AccessibleName(HWND control);

// A status bar panel's text and whether its bevel is raised, read from the other process.
std::wstring PanelText(const Program& program, HWND bar, int panel);
bool PanelRaised(HWND bar, int panel);
std::vector<int> PanelRights(const Program& program, HWND bar);

// A control's rectangle in its parent's client area, and a window's client size.
RECT RectInParent(HWND control);
SIZE ClientSize(HWND window);

// What a message box showed, once it has been closed with its OK button.
struct SeenBox {
    std::wstring title, text;
    int buttons = 0;
    bool ownerDisabled = false;  // the program's main window was disabled while it was open
    RECT frame{};                // where it stood on the screen, frame and all
};
// Waits up to the time for the program's message box, reads it and closes it, by its OK button or,
// given a virtual key, by that key from the keyboard; empty title if none came.
SeenBox CloseBox(const Program& program, DWORD milliseconds, WORD key = 0);
// The text of a message box, as it shows it.
std::wstring BoxText(HWND box);
// The box's text control, which shows its message.
HWND BoxTextControl(HWND box);

// Keys from the keyboard, through the system's input queue to the foreground window: each key is
// pressed with the modifier keys held (VK_SHIFT, VK_CONTROL, VK_MENU), then released.
void PressKeys(const Program& program, std::initializer_list<WORD> modifiers, WORD key);
// A click of the mouse's left button at a point of the screen, through the system's input queue.
void ClickScreen(const Program& program, POINT at);

// The program's file from the tests' argument: a path of this machine's file system is reached
// through wine's drive Z:.
std::wstring ExecutableFromArgument(const char* argument);

// The main of a test program that drives the program: GoogleTest's options, then ZUR_P.exe, whose
// file it puts into executable before it runs the tests the options select.
int RunTestsOf(int argc, char** argv, std::wstring& executable);

// Polls until condition holds or the time has passed; returns whether it held.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds);

}  // namespace driver
