// Finding, reading and driving the windows of another process through messages.
#include "Driver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "../TestRun.h"
#include "win32/Text.h"

namespace driver {

namespace {

struct Found {
    DWORD process;
    const wchar_t* className;
    HWND window = nullptr;
    bool visibleOnly = false;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    if (process == found->process && wcscmp(name, found->className) == 0 &&
        (!found->visibleOnly || IsWindowVisible(window))) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

HWND TopLevel(DWORD process, const wchar_t* className, bool visibleOnly = false) {
    Found found{process, className, nullptr, visibleOnly};
    EnumWindows(FindTopLevel, LPARAM(&found));
    return found.window;
}

struct ById {
    int id;
    HWND window = nullptr;
};

BOOL CALLBACK FindById(HWND window, LPARAM data) {
    auto* found = reinterpret_cast<ById*>(data);
    if (GetDlgCtrlID(window) != found->id) return TRUE;
    found->window = window;
    return FALSE;
}

// A control carries 100 plus its identifier's number.
HWND ControlOf(HWND form, zur::ControlId control) {
    ById found{100 + int(control)};
    EnumChildWindows(form, FindById, LPARAM(&found));
    return found.window;
}

// A buffer in the other process, for the messages of the common controls, which the system does
// not carry across processes.
class RemoteBuffer {
public:
    RemoteBuffer(HANDLE process, std::size_t size) : process_(process), size_(size) {
        address_ = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteBuffer() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
    LPARAM Address() const { return LPARAM(address_); }
    template <typename T>
    std::vector<T> Read(std::size_t count) const {
        std::vector<T> values(count);
        ReadProcessMemory(process_, address_, values.data(), count * sizeof(T), nullptr);
        return values;
    }

private:
    HANDLE process_;
    std::size_t size_;
    void* address_;
};

// Waits for the handle (or just for the time, without one) while handling this thread's messages:
// the program under test sends some to every thread with windows, and waits for their answer.
bool WaitPumping(HANDLE handle, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return handle && WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
        const DWORD result = MsgWaitForMultipleObjects(handle ? 1 : 0, &handle, FALSE, milliseconds - elapsed, QS_ALLINPUT);
        if (handle && result == WAIT_OBJECT_0) return true;
        if (!handle && result == WAIT_TIMEOUT) return false;
    }
}

HANDLE OpenForMemory(const Program& program) {
    return OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, program.ProcessId());
}

}  // namespace

Program::Program(const std::wstring& executable, const std::wstring& arguments) {
    STARTUPINFOW startup{sizeof startup};
    std::wstring commandLine = L"\"" + executable + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        throw std::runtime_error("the program did not start");
    // The first start in a new wine prefix may take a while: wine sets up its desktop then.
    WaitForInputIdle(process_.hProcess, 30000);
    WaitFor([&] {
        main_ = TopLevel(process_.dwProcessId, L"TFormMain", true);
        reseni_ = TopLevel(process_.dwProcessId, L"TFormReseni");
        prubeh_ = TopLevel(process_.dwProcessId, L"TFormPrubeh");
        osa_ = TopLevel(process_.dwProcessId, L"TFormOsa");
        application_ = TopLevel(process_.dwProcessId, L"TApplication");
        return main_ && reseni_ && prubeh_ && osa_ && application_;
    }, 30000);
    if (!main_ || !reseni_ || !prubeh_ || !osa_ || !application_) {
        // No destructor ends a program whose start failed, and one left running would hold the
        // test's output open.
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        throw std::runtime_error("the program's windows did not appear");
    }
}

Program::~Program() {
    if (!ended_ && IsWindow(main_)) {
        while (HWND box = MessageBoxWindow()) {
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            WaitFor([&] { return !IsWindow(box); }, 2000);
        }
        PostMessageW(main_, WM_CLOSE, 0, 0);
    }
    if (!WaitPumping(process_.hProcess, 5000)) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND Program::Form(const zur::FormDescription& form) const {
    switch (form.Id) {
    case zur::FormId::Main: return main_;
    case zur::FormId::Reseni: return reseni_;
    case zur::FormId::Prubeh: return prubeh_;
    case zur::FormId::Osa: return osa_;
    }
    return nullptr;
}

HWND Program::Control(zur::ControlId control) const {
    HWND& found = controls_[std::size_t(control)];
    if (!found || !IsWindow(found)) found = ControlOf(Form(zur::Form(zur::FormOf(control))), control);
    return found;
}

void Program::Sync() const {
    // Messages sent from one thread are handled in the order sent, ahead of posted ones.
    DWORD_PTR result;
    SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void Program::Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
    SendNotifyMessageW(window, message, wParam, lParam);
    Sync();
}

long Program::WaitForExit(DWORD milliseconds) {
    if (!Exited(milliseconds)) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return long(code);
}

bool Program::Exited(DWORD milliseconds) {
    if (!ended_ && WaitPumping(process_.hProcess, milliseconds)) ended_ = true;
    return ended_;
}

void Program::Hold(DWORD milliseconds) const {
    // A thread held by the system takes no message, as one busy in a long handler takes none; the
    // system keeps at most one tick of its timer for it meanwhile.
    SuspendThread(process_.hThread);
    WaitPumping(nullptr, milliseconds);
    ResumeThread(process_.hThread);
    Sync();
}

HWND Program::MessageBoxWindow() const { return TopLevel(process_.dwProcessId, L"#32770", true); }

namespace {

struct Boxes {
    DWORD process;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM data) {
    auto* boxes = reinterpret_cast<Boxes*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16];
    GetClassNameW(window, name, 16);
    if (process == boxes->process && wcscmp(name, L"#32770") == 0 && IsWindowVisible(window))
        boxes->windows.push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> Program::MessageBoxWindows() const {
    // The windows come from the top down: the newest box stands over the older ones.
    Boxes boxes{process_.dwProcessId, {}};
    EnumWindows(CollectBox, LPARAM(&boxes));
    std::reverse(boxes.windows.begin(), boxes.windows.end());
    return boxes.windows;
}

std::wstring Text(HWND window) {
    std::wstring text(std::size_t(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(std::size_t(SendMessageW(window, WM_GETTEXT, text.size(), LPARAM(text.data()))));
    return text;
}

void SetText(HWND window, const std::wstring& text) { SendMessageW(window, WM_SETTEXT, 0, LPARAM(text.c_str())); }

void Click(const Program& program, HWND button) { program.Deliver(button, BM_CLICK); }

void ClickRow(const Program& program, HWND list, int row, WPARAM modifiers) {
    const int height = int(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const int top = int(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const LPARAM point = MAKELPARAM(10, (row - top) * height + height / 2);
    program.Deliver(list, WM_LBUTTONDOWN, MK_LBUTTON | modifiers, point);
    program.Deliver(list, WM_LBUTTONUP, modifiers, point);
}

std::vector<std::wstring> Rows(HWND list) {
    std::vector<std::wstring> rows;
    const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring row(std::size_t(SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
        row.resize(std::size_t(SendMessageW(list, LB_GETTEXT, WPARAM(i), LPARAM(row.data()))));
        rows.push_back(row);
    }
    return rows;
}

bool RowsShownWhole(const Program& program, HWND list) {
    RECT client;
    GetClientRect(list, &client);
    const int width = client.right, height = client.bottom;
    const bool scrolls = GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL;
    const int extent = int(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0));
    const int reach = scrolls ? std::max(extent, width) : width;
    SCROLLINFO scroll{sizeof scroll, SIF_POS};
    if (!scrolls || !GetScrollInfo(list, SB_HORZ, &scroll)) scroll.nPos = 0;
    // The list is given room past its reach for a moment and scrolled so that its reach stands in
    // the middle of its view: any text drawn right of the middle is out of the user's reach.
    SendMessageW(list, LB_SETHORIZONTALEXTENT, WPARAM(reach + width), 0);
    SendMessageW(list, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, reach - width / 2), 0);
    const HWND before = GetForegroundWindow(), window = GetAncestor(list, GA_ROOT);
    SetForegroundWindow(window);
    WaitFor([&] { return GetForegroundWindow() == window; }, 3000);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    program.Sync();

    // What the list shows, read off the screen, where another process can read a window, as 32-bit
    // pixels top down.
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    POINT origin{0, 0};
    ClientToScreen(list, &origin);
    const HDC dc = GetDC(nullptr), copy = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, dc, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    bool whole = true;
    const int rows = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < rows && whole; ++row) {
        RECT item;
        if (SendMessageW(list, LB_GETITEMRECT, WPARAM(row), LPARAM(&item)) == LB_ERR || item.top >= height) break;
        // Past the middle a row shows its background alone, whatever its colour (a selected row's
        // too); looked at inside the frame that marks the focused row, which spans the view.
        const int top = std::max(0, int(item.top) + 1), bottom = std::min(height, int(item.bottom) - 1);
        const std::uint32_t background = pixels[top * width + width / 2];
        for (int y = top; y < bottom; ++y)
            for (int x = width / 2; x < width - 1; ++x) whole = whole && pixels[y * width + x] == background;
    }
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, dc);

    SendMessageW(list, LB_SETHORIZONTALEXTENT, WPARAM(extent), 0);
    SendMessageW(list, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, scroll.nPos), 0);
    if (before) SetForegroundWindow(before);
    program.Sync();
    return whole;
}

std::vector<int> SelectedRows(HWND list) {
    std::vector<int> rows;
    const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
    const bool multi = GetWindowLongW(list, GWL_STYLE) & LBS_EXTENDEDSEL;
    for (int i = 0; i < count; ++i)
        if (multi ? SendMessageW(list, LB_GETSEL, WPARAM(i), 0) > 0 : SendMessageW(list, LB_GETCURSEL, 0, 0) == i)
            rows.push_back(i);
    return rows;
}

std::wstring AccessibleName(HWND control) {
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object))) ||
        !object)
        return {};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result;
    if (object->get_accName(self, &name) == S_OK && name) result.assign(name, SysStringLen(name));
    SysFreeString(name);
    object->Release();
    return result;
}

std::wstring PanelText(const Program& program, HWND bar, int panel) {
    const HANDLE process = OpenForMemory(program);
    std::wstring text;
    {
        RemoteBuffer buffer(process, 1024 * sizeof(wchar_t));
        const LRESULT length = LOWORD(SendMessageW(bar, SB_GETTEXTW, WPARAM(panel), buffer.Address()));
        const std::vector<wchar_t> chars = buffer.Read<wchar_t>(std::size_t(length));
        text.assign(chars.begin(), chars.end());
    }
    CloseHandle(process);
    return text;
}

bool PanelRaised(HWND bar, int panel) {
    // The high word holds the panel's drawing type.
    return HIWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, WPARAM(panel), 0)) & SBT_POPOUT;
}

std::vector<int> PanelRights(const Program& program, HWND bar) {
    const HANDLE process = OpenForMemory(program);
    std::vector<int> rights;
    {
        RemoteBuffer buffer(process, 16 * sizeof(int));
        const int parts = int(SendMessageW(bar, SB_GETPARTS, 16, buffer.Address()));
        rights = buffer.Read<int>(std::size_t(parts));
    }
    CloseHandle(process);
    return rights;
}

RECT RectInParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

namespace {

struct BoxParts {
    std::wstring text;
    HWND textControl = nullptr;
    int buttons = 0;
    HWND ok = nullptr;
};

BOOL CALLBACK ReadBoxPart(HWND child, LPARAM data) {
    auto* parts = reinterpret_cast<BoxParts*>(data);
    wchar_t name[64];
    GetClassNameW(child, name, 64);
    if (_wcsicmp(name, L"Static") == 0) {
        if (std::wstring text = Text(child); !text.empty()) parts->text = text, parts->textControl = child;
    } else if (_wcsicmp(name, L"Button") == 0 && IsWindowVisible(child)) {
        ++parts->buttons;
        parts->ok = child;
    }
    return TRUE;
}

BoxParts PartsOf(HWND box) {
    BoxParts parts;
    EnumChildWindows(box, ReadBoxPart, LPARAM(&parts));
    return parts;
}

}  // namespace

std::wstring BoxText(HWND box) { return PartsOf(box).text; }
HWND BoxTextControl(HWND box) { return PartsOf(box).textControl; }

SeenBox CloseBox(const Program& program, DWORD milliseconds, WORD key) {
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = program.MessageBoxWindow()) != nullptr; }, milliseconds)) return {};
    BoxParts parts;
    WaitFor([&] {
        parts = PartsOf(box);
        return !parts.text.empty();
    }, 2000);
    SeenBox seen{Text(box), parts.text, parts.buttons, !IsWindowEnabled(program.Main()), {}};
    GetWindowRect(box, &seen.frame);
    if (key) {
        SetForegroundWindow(box);
        WaitFor([&] { return GetForegroundWindow() == box; }, 2000);
        PressKeys(program, {}, key);
    } else {
        SendNotifyMessageW(parts.ok ? parts.ok : box, parts.ok ? BM_CLICK : WM_CLOSE, 0, 0);
    }
    WaitFor([&] { return !IsWindow(box); }, 5000);
    program.Sync();
    return seen;
}

void PressKeys(const Program& program, std::initializer_list<WORD> modifiers, WORD key) {
    std::vector<INPUT> input;
    auto add = [&](WORD k, bool up) {
        INPUT i{INPUT_KEYBOARD};
        i.ki.wVk = k;
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        input.push_back(i);
    };
    for (WORD modifier : modifiers) add(modifier, false);
    add(key, false);
    add(key, true);
    for (WORD modifier : modifiers) add(modifier, true);
    SendInput(UINT(input.size()), input.data(), sizeof(INPUT));
    WaitFor([] { return false; }, 100);  // the input queue reaches the program's thread
    program.Sync();
}

void ClickScreen(const Program& program, POINT at) {
    INPUT input[3] = {{INPUT_MOUSE}, {INPUT_MOUSE}, {INPUT_MOUSE}};
    // Absolute positions run from 0 to 65535 across the primary screen.
    input[0].mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input[0].mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof(INPUT));
    WaitFor([] { return false; }, 100);  // the input queue reaches the program's thread
    program.Sync();
}

std::wstring ExecutableFromArgument(const char* argument) {
    std::string path = argument;
    if (!path.empty() && path.front() == '/') {
        for (char& c : path)
            if (c == '/') c = '\\';
        path = "Z:" + path;
    }
    return Wide(path);
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds) return false;
        WaitPumping(nullptr, 5);
    }
    return true;
}

int RunTestsOf(int argc, char** argv, std::wstring& executable) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ZUR_P.exe\n", argv[0]);
        return 2;
    }
    executable = ExecutableFromArgument(argv[1]);
    return zur::test::RunSelectedTests();
}

}  // namespace driver
