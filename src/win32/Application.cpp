// The program's hidden window, its boxes and its event loop.
#include "win32/Application.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/TitleAndError.h"
#include "win32/Text.h"

namespace app {

namespace {

HINSTANCE instance = nullptr;
HWND handle = nullptr;
HWND soloOwner = nullptr;
HWND mainWindow = nullptr;
std::wstring title;
std::vector<HWND> forms;             // the program's windows, in the order they were made
std::map<HWND, HACCEL> accelerators;  // of the windows that have any
std::vector<HWND> hiddenByMinimize;  // those that minimising took away, until the entry is restored
bool minimized = false;

bool IsForm(HWND window) { return std::find(forms.begin(), forms.end(), window) != forms.end(); }

// Brings back what minimising took away, each window in the state it had: a solution window that
// was minimised by itself comes back minimised. The front one becomes active.
void Restore() {
    if (!minimized) return;
    minimized = false;
    if (IsIconic(handle)) ShowWindow(handle, SW_RESTORE);
    HWND front = nullptr;
    for (HWND form : hiddenByMinimize) {
        if (!IsWindow(form)) continue;
        ShowWindow(form, IsIconic(form) ? SW_SHOWNA : SW_SHOW);
        if (!front && !IsIconic(form)) front = form;
    }
    hiddenByMinimize.clear();
    if (front) SetForegroundWindow(front);
}

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        // A window manager may minimise the task-bar entry itself, together with the main window
        // that belongs to it, and restore it without a word to either window: the entry's own
        // commands minimise and restore the whole program, whichever window they reach first.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) return Minimize(), 0;
        if ((wParam & 0xFFF0) == SC_RESTORE) return Restore(), 0;
        break;
    case WM_SIZE:
        // Restored by a path that sent no command.
        if (wParam == SIZE_RESTORED && minimized) Restore();
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window) && window != handle)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The program's visible windows from the top of the stack down.
BOOL CALLBACK CollectVisibleForm(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsForm(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

HHOOK centringHook = nullptr;

// Centres the box on its screen's work area as it is about to be shown, frame and all.
LRESULT CALLBACK CentreBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        RECT frame;
        GetWindowRect(box, &frame);
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& area = monitor.rcWork;
        const int left = area.left + (area.right - area.left - (frame.right - frame.left)) / 2;
        const int top = area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2;
        SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
        return 0;
    }
    return CallNextHookEx(centringHook, code, wParam, lParam);
}

// The text with a line break put into every stretch without blanks that is wider than width in
// the boxes' font. The box wraps a line at its blanks by itself, but widens to fit a longer word;
// so no word reaches beyond the screen, and the text still reads whole, character by character.
std::wstring BreakLongWords(const std::wstring& text, int width) {
    NONCLIENTMETRICSW metrics{sizeof metrics};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    std::wstring broken;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(L" \n", start), text.size());
        // One word: as many characters on each line as fit.
        for (std::size_t at = start; at < end;) {
            int fit = 0;
            SIZE size;
            GetTextExtentExPointW(dc, text.c_str() + at, int(end - at), width, &fit, nullptr, &size);
            const std::size_t count = std::max<std::size_t>(1, std::size_t(fit));
            broken.append(text, at, count);
            at += count;
            if (at < end) broken += L'\n';
        }
        if (end < text.size()) broken += text[end];
        start = end + 1;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return broken;
}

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
    // Never shown: it owns the solution window, which so has no task-bar entry either, but is no
    // part of the entry's family. A window manager that minimises a window together with what it
    // is transient for would otherwise take the main window and the entry along.
    soloOwner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

HINSTANCE Instance() { return instance; }
void SetMainWindow(HWND window) { mainWindow = window; }
HWND MainWindow() { return mainWindow; }
HWND Handle() { return handle; }
HWND SoloOwner() { return soloOwner; }
void AddForm(HWND window, HACCEL windowAccelerators) {
    forms.push_back(window);
    if (windowAccelerators) accelerators[window] = windowAccelerators;
}
void RemoveForm(HWND window) {
    forms.erase(std::remove(forms.begin(), forms.end(), window), forms.end());
    accelerators.erase(window);
}
const std::wstring& Title() { return title; }

HICON Icon(bool big) {
    const int size = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_SHARED));
}

void ShowProgramBox(const std::wstring& text, const std::wstring& boxTitle, UINT icon) {
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, LPARAM(&disabled));
    const HWND active = GetActiveWindow();
    for (HWND window : disabled) EnableWindow(window, FALSE);
    centringHook = SetWindowsHookExW(WH_CBT, CentreBox, nullptr, GetCurrentThreadId());
    // Half the screen's work area leaves room for the icon, the margins and the frame.
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(mainWindow ? mainWindow : handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const std::wstring shown = BreakLongWords(text, (monitor.rcWork.right - monitor.rcWork.left) / 2);
    MessageBoxW(handle, shown.c_str(), boxTitle.c_str(), MB_OK | icon);
    if (centringHook) UnhookWindowsHookEx(centringHook), centringHook = nullptr;
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    // The window that was active before becomes active again.
    if (active && IsWindow(active) && IsWindowVisible(active)) SetActiveWindow(active);
}

void ShowBox(const zur::BoxDescription& description) {
    ShowProgramBox(Wide(description.Text), Wide(description.Title),
                   description.Icon == zur::BoxIcon::Error ? MB_ICONERROR : MB_ICONINFORMATION);
}

void ShowApplicationError(const std::string& message) { ShowBox(zur::ErrorBox(ToUtf8(title), message)); }

void Minimize() {
    if (minimized) return;
    minimized = true;
    hiddenByMinimize.clear();
    EnumThreadWindows(GetCurrentThreadId(), CollectVisibleForm, LPARAM(&hiddenByMinimize));
    for (HWND form : hiddenByMinimize) ShowWindow(form, SW_HIDE);
    ShowWindow(handle, SW_MINIMIZE);
}

int Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The active window's keys that stand for menu commands first; then Tab, Shift+Tab and the
        // arrows move through its controls.
        const HWND active = GetActiveWindow();
        if (active && IsForm(active)) {
            if (const auto keys = accelerators.find(active);
                keys != accelerators.end() && TranslateAcceleratorW(active, keys->second, &message))
                continue;
            if (IsDialogMessageW(active, &message)) continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

}  // namespace app
