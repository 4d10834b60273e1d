// The program's hidden windows, its program port and its event loop.
#include "win32/Application.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/TitleAndError.h"
#include "win32/Form.h"
#include "win32/Text.h"

namespace app {

namespace {

constexpr UINT_PTR TimerId = 1;
constexpr UINT BoxShown = WM_APP;  // posted as a box comes: it is on screen when the message is read
constexpr UINT RelayDone = WM_APP;
constexpr UINT_PTR RelayTimerId = 1;

HINSTANCE instance = nullptr;
HWND handle = nullptr;
HWND soloOwner = nullptr;
std::wstring title;
zur::TController* controller = nullptr;
std::vector<TForm*> forms;  // in the order they were built
std::vector<HWND> boxes;    // the boxes open, the oldest first
HHOOK centringHook = nullptr;
HWND relay = nullptr;
HWND activeBeforeBox = nullptr;  // the window that was active as the newest box came

// The window that the task-bar entry stands for: the one that minimises the whole program.
constexpr zur::FormId EntryForm() {
    for (const zur::FormDescription* form : zur::Forms)
        if (form->OnMinimise == zur::Minimising::WholeProgram) return form->Id;
    return zur::FormId::Main;
}

TForm* FormOf(HWND window) {
    for (TForm* form : forms)
        if (form->Handle() == window) return form;
    return nullptr;
}

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == BoxShown) return ActivateForWindowManager(activeBeforeBox), 0;
    if (controller) switch (message) {
        case WM_TIMER:
            if (wParam != TimerId) break;
            // Under wine, a list box draws its themed scroll bar anew at every change of its rows:
            // a tick's changes to a list are drawn once.
            for (TForm* form : forms) form->BeginListBatch();
            controller->TimerFired();
            for (TForm* form : forms) form->EndListBatch();
            return 0;
        case WM_SYSCOMMAND:
            // A window manager may minimise the task-bar entry itself, together with the main window
            // that belongs to it, and restore it without a word to either window: the entry's own
            // commands stand for the main window's.
            if ((wParam & 0xFFF0) == SC_MINIMIZE) return controller->Minimised(EntryForm()), 0;
            if ((wParam & 0xFFF0) == SC_RESTORE) return controller->Restored(EntryForm()), 0;
            break;
        case WM_SIZE:
            // Minimised or restored by a path that sent no command.
            if (wParam == SIZE_MINIMIZED) controller->Minimised(EntryForm());
            if (wParam == SIZE_RESTORED) controller->Restored(EntryForm());
            break;
        case WM_CLOSE:  // the task-bar entry's close command
            controller->CloseAsked(EntryForm());
            return 0;
        default: break;
        }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The relay of ActivateForWindowManager: it goes as soon as the window manager has given it the
// focus, or once the manager has shown that it will not.
LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_NCCALCSIZE: return 0;  // no frame, so that the window manager draws none around it either
    case WM_MOUSEACTIVATE:
        // Wine asks it so as the window manager gives it the focus; refused, wine passes the focus
        // on to the window that holds it.
        PostMessageW(window, RelayDone, 0, 0);
        return MA_NOACTIVATE;
    case RelayDone:
    case WM_TIMER:
        KillTimer(window, RelayTimerId);
        ShowWindow(window, SW_HIDE);
        // Owned by a box, the relay would go with it when it is closed.
        SetWindowLongPtrW(window, GWLP_HWNDPARENT, LONG_PTR(handle));
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) noexcept {
    if (IsWindowVisible(window) && IsWindowEnabled(window) && window != handle)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Centres the box on its screen's work area as it is about to be shown, frame and all.
LRESULT CALLBACK CentreBox(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        boxes.push_back(box);
        RECT frame;
        GetWindowRect(box, &frame);
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& area = monitor.rcWork;
        const int left = area.left + (area.right - area.left - (frame.right - frame.left)) / 2;
        const int top = area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2;
        SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The box disabled the task-bar window that owns it. That window takes no input of its own
        // (it has no size), but wine tells a disabled window nothing of the window manager
        // minimising or restoring it: enabled, it hears that the user minimised the program, box
        // and all, from the window manager, and restored it again.
        EnableWindow(handle, TRUE);
        // An X window manager activates a new box by itself only while a window of the box's
        // family, the main window, is active: over the solution window or the log, the box is
        // made the manager's active window as a window that the program shows is, once it is on
        // screen: the manager gives its focus only to a window that it has mapped.
        PostMessageW(handle, BoxShown, 0, 0);
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
        return 0;
    }
    return CallNextHookEx(centringHook, code, wParam, lParam);
}

// What the program does through the system for the controller.
class Port final : public zur::ProgramPort {
public:
    void SetTimerEnabled(bool enabled) override {
        if (enabled == timing_) return;
        timing_ = enabled;
        if (enabled) {
            // Ticks of 10 ms as closely as the system allows: its default clock runs at 15.6 ms.
            // The system never queues a second WM_TIMER, so no tick is stored up.
            timeBeginPeriod(1);
            SetTimer(handle, TimerId, zur::TimerInterval, nullptr);
        } else {
            KillTimer(handle, TimerId);
            timeEndPeriod(1);
        }
    }

    // MessageBox runs a modal loop of its own, in which the timer and the other windows' events
    // go on: it returns when the user has closed the box.
    void ShowBox(const zur::BoxDescription& box) override {
        ShowProgramBox(Wide(box.Text), Wide(box.Title),
                       box.Icon == zur::BoxIcon::Error ? MB_ICONERROR : MB_ICONINFORMATION);
        if (controller) controller->BoxClosed();
    }

    void SetClipboardText(const std::string& text) override {
        const std::wstring wide = Wide(zur::CrLfLines(text));  // the clipboard's lines end in CR LF
        if (!OpenClipboard(handle)) return;
        EmptyClipboard();
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
        }
        CloseClipboard();
    }

    void EndProgram() override { PostQuitMessage(0); }

    // In the boxes' font, against the work area of the screen where the boxes come.
    int BoxTextWidth(std::string_view text) const override {
        const std::wstring wide = Wide(text);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, BoxFont());
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return size.cx;
    }
    zur::BoxRoom BoxRoomOnScreen() const override {
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, BoxFont());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return {int(monitor.rcWork.right - monitor.rcWork.left), int(monitor.rcWork.bottom - monitor.rcWork.top),
                int(metrics.tmHeight + metrics.tmExternalLeading), 0};
    }
    HFONT BoxFont() const {
        if (!font_) {
            NONCLIENTMETRICSW metrics{sizeof metrics};
            SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
            font_ = CreateFontIndirectW(&metrics.lfMessageFont);
        }
        return font_;
    }

    void ReleaseFont() {
        if (font_) DeleteObject(font_);
        font_ = nullptr;
    }

private:
    bool timing_ = false;
    mutable HFONT font_ = nullptr;
};

Port port;

}  // namespace

void Initialize(HINSTANCE programInstance) {
    instance = programInstance;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    title = Wide(zur::ApplicationTitle(ToUtf8({path, length})));

    WNDCLASSEXW windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = ApplicationProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = Icon(true);
    windowClass.hIconSm = Icon(false);
    windowClass.lpszClassName = L"TApplication";
    RegisterClassExW(&windowClass);
    // Of no size, yet shown: it is the program's single entry on the task bar.
    handle = CreateWindowExW(0, L"TApplication", title.c_str(),
                             WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                             GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                             nullptr, instance, nullptr);
    SendMessageW(handle, WM_SETICON, ICON_BIG, LPARAM(Icon(true)));
    SendMessageW(handle, WM_SETICON, ICON_SMALL, LPARAM(Icon(false)));
    ShowWindow(handle, SW_SHOWNOACTIVATE);
    // Never shown: it owns the windows that minimise by themselves, which so have no task-bar
    // entry either, but are no part of the entry's family. A window manager that minimises a window
    // together with what it is transient for would otherwise take the main window and the entry along.
    soloOwner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    // Under wine, a window of no size that passes the window manager's activation on to the window
    // that the program has made active (ActivateForWindowManager); owned, it has no task-bar entry.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) {
        WNDCLASSEXW relayClass{sizeof relayClass};
        relayClass.lpfnWndProc = RelayProc;
        relayClass.hInstance = instance;
        relayClass.lpszClassName = L"ZurActivationRelay";
        RegisterClassExW(&relayClass);
        relay = CreateWindowExW(0, L"ZurActivationRelay", L"", WS_POPUP | WS_CAPTION, GetSystemMetrics(SM_CXSCREEN) / 2,
                                GetSystemMetrics(SM_CYSCREEN) / 2, 1, 1, handle, nullptr, instance, nullptr);
    }
}

HINSTANCE Instance() { return instance; }
HWND Handle() { return handle; }
HWND SoloOwner() { return soloOwner; }
const std::wstring& Title() { return title; }

void Connect(zur::TController* newController) {
    if (controller) {
        port.SetTimerEnabled(false);
        port.ReleaseFont();
        controller->SetProgramPort(nullptr);
    }
    controller = newController;
    if (controller) controller->SetProgramPort(&port);
}

void AddForm(TForm& form) { forms.push_back(&form); }
void RemoveForm(TForm& form) { forms.erase(std::remove(forms.begin(), forms.end(), &form), forms.end()); }

HICON Icon(bool big) {
    const int size = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_SHARED));
}

void ShowProgramBox(const std::wstring& text, const std::wstring& boxTitle, UINT icon) {
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, LPARAM(&disabled));
    for (HWND window : disabled) EnableWindow(window, FALSE);
    const std::size_t beneath = boxes.size();
    activeBeforeBox = GetForegroundWindow();
    centringHook = SetWindowsHookExW(WH_CBT, CentreBox, nullptr, GetCurrentThreadId());
    MessageBoxW(handle, text.c_str(), boxTitle.c_str(), MB_OK | icon);
    if (centringHook) UnhookWindowsHookEx(centringHook), centringHook = nullptr;
    boxes.resize(beneath);
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    // The box that this one came over is the newest again, and takes the input; the system would
    // activate the task-bar window, which owns both.
    if (!boxes.empty()) SetActiveWindow(boxes.back());
}

void MinimiseEntry() { ShowWindow(handle, SW_MINIMIZE); }

void RestoreEntry() {
    if (IsIconic(handle)) ShowWindow(handle, SW_RESTORE);
    // A box that went with the program came back with it, and takes the input again.
    if (!boxes.empty()) SetForegroundWindow(boxes.back());
}

// Wine activates a framed window for itself alone: it never asks an X window manager to activate
// one, and a manager such as openbox activates none of the program's framed windows as they are
// shown, for they keep no task-bar entry. It does activate a new window of a box's kind that the
// window it has active owns: so the relay, a pixel owned by the window that was active before,
// is shown. Wine asks the relay whether it takes the focus that the manager gives it, and as it
// does not, passes it on to the window that holds the focus, which the manager then takes for its
// active window. Only the relay rises in the manager's stack, for the moment it stays. On Windows,
// SetForegroundWindow has done it all.
void ActivateForWindowManager(HWND before) {
    if (!relay || !before || GetWindowThreadProcessId(before, nullptr) != GetCurrentThreadId()) return;
    if (IsWindowVisible(relay)) SendMessageW(relay, RelayDone, 0, 0);  // a new window to the manager
    SetWindowLongPtrW(relay, GWLP_HWNDPARENT, LONG_PTR(before));
    ShowWindow(relay, SW_SHOWNOACTIVATE);
    SetTimer(relay, RelayTimerId, 2000, nullptr);
}

int Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The active window's keys that the controller has rules for first; then Tab, Shift+Tab,
        // Enter and Space on a button, and the arrows, which the system's dialog manager and
        // controls handle as the controller's rules have them.
        const HWND active = GetActiveWindow();
        TForm* form = FormOf(active);
        if (!form || !(form->TakeKey(message) || IsDialogMessageW(active, &message))) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return int(message.wParam);
}

}  // namespace app
