// The program's hidden window, its boxes and its event loop.
#include "win32/Application.h"

#include <vector>

#include "core/Shell.h"
#include "win32/Text.h"

namespace app {

namespace {

HINSTANCE instance = nullptr;
HWND handle = nullptr;
HWND mainWindow = nullptr;
std::wstring title;
std::vector<HWND> hiddenByMinimize;

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Restoring the task-bar entry brings back what minimising took away.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE) {
        ShowWindow(window, SW_RESTORE);
        for (HWND form : hiddenByMinimize)
            if (IsWindow(form)) ShowWindow(form, SW_SHOW);
        if (!hiddenByMinimize.empty() && IsWindow(hiddenByMinimize.front())) SetForegroundWindow(hiddenByMinimize.front());
        hiddenByMinimize.clear();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window) && window != handle)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectVisibleForm(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == handle)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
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

}  // namespace

void Initialize(HINSTANCE programInstance) {
    instance = programInstance;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    title = Wide(zur::ApplicationTitle(Utf8({path, length})));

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
}

HINSTANCE Instance() { return instance; }
void SetMainWindow(HWND window) { mainWindow = window; }
HWND MainWindow() { return mainWindow; }
HWND Handle() { return handle; }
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
    MessageBoxW(handle, text.c_str(), boxTitle.c_str(), MB_OK | icon);
    if (centringHook) UnhookWindowsHookEx(centringHook), centringHook = nullptr;
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    // The window that was active before becomes active again.
    if (active && IsWindow(active) && IsWindowVisible(active)) SetActiveWindow(active);
}

void ShowApplicationError(const std::string& message) {
    ShowProgramBox(Wide(zur::ErrorDisplayText(message)), title, MB_ICONERROR);
}

void Minimize() {
    hiddenByMinimize.clear();
    EnumThreadWindows(GetCurrentThreadId(), CollectVisibleForm, LPARAM(&hiddenByMinimize));
    for (HWND form : hiddenByMinimize) ShowWindow(form, SW_HIDE);
    ShowWindow(handle, SW_MINIMIZE);
}

int Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the arrows move through the active window's controls.
        const HWND active = GetActiveWindow();
        if (active && active != handle && GetWindow(active, GW_OWNER) == handle && IsDialogMessageW(active, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

}  // namespace app
