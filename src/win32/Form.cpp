// Makes each kind of control from its description, lays the window out at the screen's scale, hands
// the controls' events to the program and carries out what the program asks through the port.
#include "win32/Form.h"

#include <commctrl.h>
#include <mmsystem.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "core/Pixels.h"
#include "win32/Accessible.h"
#include "win32/Application.h"
#include "win32/ListBoxView.h"
#include "win32/Text.h"

namespace {

using zur::ControlKind;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Only a window that the user can resize can be maximised too.
constexpr DWORD ResizableStyle = WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr int FirstControlId = 100;
constexpr UINT_PTR Timer1Id = 1;

COLORREF ToColorRef(zur::Rgb c) { return RGB(c.Red, c.Green, c.Blue); }

int ScreenDpi() {
    // Windows 10 names each screen's own; older ones have one for all.
    using GetDpiForSystemFunction = UINT(WINAPI*)();
    if (const auto getDpi = reinterpret_cast<GetDpiForSystemFunction>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem"))))
        return int(getDpi());
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM seen) {
    *reinterpret_cast<bool*>(seen) = true;
    return 0;
}

bool Installed(const wchar_t* face) {
    const HDC screen = GetDC(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool exists = false;
    EnumFontFamiliesExW(screen, &wanted, NoteFace, LPARAM(&exists), 0);
    ReleaseDC(nullptr, screen);
    return exists;
}

HFONT CreateFace(const wchar_t* face, int height, bool bold) {
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}

int LineHeightOf(HFONT font) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return int(metrics.tmHeight);
}

// The design's faces that are installed, by the names GDI knows them by (a narrower cut's name
// ends in its cut). Where one is missing, GDI would silently draw another face under its name.
const std::vector<std::wstring>& InstalledDesignFaces() {
    static const std::vector<std::wstring> faces = [] {
        std::vector<std::wstring> installed;
        for (const zur::DesignFace& face : zur::DesignFaces) {
            std::wstring name = Wide(face.Family);
            if (!face.Cut.empty()) name += L" " + Wide(face.Cut);
            if (Installed(name.c_str())) installed.push_back(name);
        }
        return installed;
    }();
    return faces;
}

// The first installed face of the design whose lines are the designed distance apart, asked for
// at the character height or, where its rounding gives other lines, at the line height itself.
// Where none is, the first installed face at the character height.
HFONT DesignFont(int height, int lineHeight, bool bold) {
    const std::vector<std::wstring>& faces = InstalledDesignFaces();
    for (const std::wstring& face : faces)
        for (const int asked : {-height, lineHeight}) {
            const HFONT font = CreateFace(face.c_str(), asked, bold);
            if (LineHeightOf(font) == lineHeight) return font;
            DeleteObject(font);
        }
    return CreateFace(faces.empty() ? L"MS Shell Dlg" : faces.front().c_str(), -height, bold);
}

HWND Root(HWND window) { return GetAncestor(window, GA_ROOT); }

// A framed container: it draws the etched frame with its caption set into the line, 8 pixels in,
// and passes its controls' events on to the window.
LRESULT CALLBACK GroupBoxProc(HWND group, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return SendMessageW(Root(group), message, wParam, lParam);
    case WM_SETFONT:
        SetWindowLongPtrW(group, GWLP_USERDATA, LONG_PTR(wParam));
        if (lParam) InvalidateRect(group, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return GetWindowLongPtrW(group, GWLP_USERDATA);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(group, &paint);
        const auto fill = reinterpret_cast<HBRUSH>(SendMessageW(Root(group), WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(group)));
        RECT area;
        GetClientRect(group, &area);
        FillRect(dc, &area, fill);
        const HGDIOBJ oldFont = SelectObject(dc, HFONT(GetWindowLongPtrW(group, GWLP_USERDATA)));
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        RECT frame = area;
        frame.top = metrics.tmHeight / 2;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        wchar_t caption[256];
        const int length = GetWindowTextW(group, caption, 256);
        SIZE size;
        GetTextExtentPoint32W(dc, caption, length, &size);
        RECT text{MulDiv(8, GetDeviceCaps(dc, LOGPIXELSX), 96), 0, 0, metrics.tmHeight};
        text.right = text.left + size.cx;
        FillRect(dc, &text, fill);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(IsWindowEnabled(group) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        DrawTextW(dc, caption, length, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, oldFont);
        EndPaint(group, &paint);
        return 0;
    }
    default: return DefWindowProcW(group, message, wParam, lParam);
    }
}

// The backdrop, drawn at its own size (times the screen's scale) from the top-left corner.
LRESULT CALLBACK BackdropProc(HWND backdrop, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return DefWindowProcW(backdrop, message, wParam, lParam);
    const zur::IndexedImage& picture = zur::BackdropImage();
    static const std::vector<std::uint32_t> bits = zur::ArgbPixels(picture);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, 32, BI_RGB};  // top-down
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(backdrop, &paint);
    RECT area;
    GetClientRect(backdrop, &area);
    StretchDIBits(dc, 0, 0, area.right, area.bottom, 0, 0, picture.Width, picture.Height, bits.data(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
    EndPaint(backdrop, &paint);
    return 0;
}

void RegisterClassOnce(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr) {
    WNDCLASSEXW existing{sizeof existing};
    if (GetClassInfoExW(app::Instance(), name, &existing)) return;
    WNDCLASSEXW windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = app::Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon ? app::Icon(false) : nullptr;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace

TForm::TForm(const zur::FormDescription& form, zur::TProgram& program)
    : program_(program), form_(form), dpi_(ScreenDpi()) {
    const bool taskBarEntry = form.OnMinimise == zur::Minimising::WholeProgram;
    const HWND owner = taskBarEntry ? app::Handle() : app::SoloOwner();
    const std::wstring className = Wide(form.Name);
    RegisterClassOnce(className.c_str(), WindowProc, app::Icon(true));
    RegisterClassOnce(L"ZurGroupBox", GroupBoxProc);
    RegisterClassOnce(L"ZurBackdrop", BackdropProc);
    background_ = form.Colour ? CreateSolidBrush(ToColorRef(*form.Colour)) : GetSysColorBrush(COLOR_BTNFACE);

    const DWORD style = FormStyle | (form.Resizable ? ResizableStyle : 0);
    RECT outer{0, 0, Scaled(form.ClientWidth), Scaled(form.ClientHeight)};
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_CONTROLPARENT);
    CreateWindowExW(WS_EX_CONTROLPARENT, className.c_str(), Wide(form.Caption).c_str(), style, Scaled(form.Left),
                    Scaled(form.Top), outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                    app::Instance(), this);
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(app::Icon(true)));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(app::Icon(false)));
    if (form.CopiesLog) {
        // Ctrl+C, whichever control has the focus, as the menu's command.
        ACCEL copy{FVIRTKEY | FCONTROL, 'C', WORD(FirstRunCommand + UINT(zur::RunCommand::CopyLog))};
        accelerators_ = CreateAcceleratorTableW(&copy, 1);
    }
    app::AddForm(window_, accelerators_);
    CreateControls();
    Layout();
    focus_ = Control(form.StartFocus);
    if (taskBarEntry) app::SetMainWindow(window_);
    program_.Attach(form, this);
}

TForm::~TForm() {
    program_.Attach(form_, nullptr);
    SetTimerEnabled(false);
    lists_.clear();  // the views let go of their entry lists first
    if (window_) {
        app::RemoveForm(window_);
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (auto& [control, brush] : brushes_) DeleteObject(brush);
    if (form_.Colour) DeleteObject(background_);
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

void TForm::CreateControls() {
    int id = FirstControlId;
    for (const zur::ControlDescription& c : form_.Controls) {
        const HWND parent = c.Parent.empty() ? window_ : Control(c.Parent);
        const std::wstring text = Wide(c.Text);
        const DWORD tabStop = c.TabOrder != zur::NoTabStop && c.Kind != ControlKind::GroupBox ? WS_TABSTOP : 0;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | tabStop;
        DWORD exStyle = 0;
        const wchar_t* windowClass = L"STATIC";
        switch (c.Kind) {
        case ControlKind::Label: style |= SS_LEFT | SS_NOPREFIX; break;
        case ControlKind::Edit:
            windowClass = L"EDIT";
            style |= ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Button:
            windowClass = L"BUTTON";
            style |= BS_PUSHBUTTON;
            break;
        case ControlKind::ListBox:
            windowClass = L"LISTBOX";
            style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | (c.MultiSelect ? LBS_EXTENDEDSEL : 0) |
                     (c.ScrollsSideways ? WS_HSCROLL : 0);
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::GroupBox:
            windowClass = L"ZurGroupBox";
            style |= WS_CLIPCHILDREN;
            exStyle = WS_EX_CONTROLPARENT;
            break;
        case ControlKind::Image: windowClass = L"ZurBackdrop"; break;
        case ControlKind::StatusBar:
            windowClass = STATUSCLASSNAMEW;
            style |= SBARS_SIZEGRIP | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
            break;
        }
        const HWND control = CreateWindowExW(exStyle, windowClass, text.c_str(), style, 0, 0, 0, 0, parent,
                                             reinterpret_cast<HMENU>(INT_PTR(id++)), app::Instance(), nullptr);
        if (!c.Enabled) EnableWindow(control, FALSE);
        if (c.Colour) brushes_[control] = CreateSolidBrush(ToColorRef(*c.Colour));
        controls_[c.Name] = control;
        descriptions_[control] = &c;
        if (c.Kind == ControlKind::ListBox) {
            lists_.push_back(std::make_unique<ListBoxView>(control, program_.ListOf(c.Name), c));
            listOf_[control] = lists_.back().get();
        }
        if (!c.AccessibleName.empty()) NameForAssistiveTechnology(control, Wide(c.AccessibleName));
    }
    // Tab and Shift+Tab follow the stacking order of each parent's controls, and screen readers,
    // which name a control by the label before it, read it: so the stack is the reading order.
    for (const zur::ControlDescription* c : zur::ReadingOrder(form_))
        SetWindowPos(Control(c->Name), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HFONT TForm::FontFor(const zur::ControlDescription& control) {
    const int height = control.FontHeight ? control.FontHeight : form_.FontHeight;
    HFONT& font = fonts_[{height, control.Bold}];
    if (!font) font = DesignFont(Scaled(height), Scaled(zur::LineHeightOf(form_, control)), control.Bold);
    return font;
}

void TForm::Layout() {
    for (const zur::ControlDescription& c : form_.Controls) {
        const HWND control = Control(c.Name);
        SendMessageW(control, WM_SETFONT, WPARAM(FontFor(c)), FALSE);
        Place(c);
        if (c.Kind == ControlKind::ListBox) {
            SendMessageW(control, LB_SETITEMHEIGHT, 0, Scaled(c.RowHeight));
            listOf_.at(control)->FontChanged();
        }
        if (c.Kind == ControlKind::StatusBar) {
            std::vector<int> rights;
            for (std::size_t i = 0; i < form_.StatusPanels.size(); ++i)
                rights.push_back(Scaled(zur::PanelSpanOf(form_.StatusPanels, i, c.Bounds.Width).Right));
            rights.back() = -1;  // the last panel runs to the right end, whatever the bar's width
            SendMessageW(control, SB_SETPARTS, WPARAM(rights.size()), LPARAM(rights.data()));
        }
        if (c.AutoSize) SetWideText(c.Name, WideText(c.Name));
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm::Place(const zur::ControlDescription& c) {
    RECT client;
    GetClientRect(window_, &client);
    int width = Scaled(c.Bounds.Width), height = Scaled(c.Bounds.Height);
    if (form_.Resizable && c.Parent.empty()) {
        // Its margins stay as designed, so the control grows and shrinks with the window.
        width = std::max(0, width + int(client.right) - Scaled(form_.ClientWidth));
        height = std::max(0, height + int(client.bottom) - Scaled(form_.ClientHeight));
    }
    SetWindowPos(Control(c.Name), nullptr, Scaled(c.Bounds.Left), Scaled(c.Bounds.Top), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring TForm::WideText(std::string_view name) const {
    const HWND control = Control(name);
    std::wstring text(std::size_t(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()))));
    return text;
}

void TForm::SetWideText(std::string_view name, const std::wstring& text) {
    const HWND control = Control(name);
    SetWindowTextW(control, text.c_str());
    if (!descriptions_.at(control)->AutoSize) return;
    // The label takes the size of its text, its left edge kept.
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT size{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &size, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    SetWindowPos(control, nullptr, 0, 0, size.right, size.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(control, nullptr, TRUE);
}

const zur::ControlDescription* TForm::DescriptionOf(HWND control) const {
    const auto found = descriptions_.find(control);
    return found == descriptions_.end() ? nullptr : found->second;
}

LRESULT TForm::ControlColour(HDC dc, HWND control) {
    const zur::ControlDescription* c = DescriptionOf(control);
    if (c && c->Kind == ControlKind::ListBox) return DefWindowProcW(window_, WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(control));
    if (c && c->Kind == ControlKind::Edit) return DefWindowProcW(window_, WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(control));
    SetTextColor(dc, c && c->TextColour ? ToColorRef(*c->TextColour) : GetSysColor(COLOR_WINDOWTEXT));
    if (c && c->Colour) {
        SetBkColor(dc, ToColorRef(*c->Colour));
        return LRESULT(brushes_.at(control));
    }
    SetBkColor(dc, form_.Colour ? ToColorRef(*form_.Colour) : GetSysColor(COLOR_BTNFACE));
    return LRESULT(background_);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(form));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    app::Dispatched([&] { result = form->Dispatch(message, wParam, lParam); });
    return result;
}

LRESULT TForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const zur::ControlDescription* c = DescriptionOf(control);
        // The run's menu commands, which come from the menu, from another program as from the menu,
        // or from the window's keys (Ctrl+C copying the log).
        if (const UINT id = LOWORD(wParam);
            !control && id >= FirstRunCommand && id <= FirstRunCommand + UINT(zur::RunCommand::ShowLog)) {
            const auto command = zur::RunCommand(id - FirstRunCommand);
            if (form_.RunMenu || (form_.CopiesLog && command == zur::RunCommand::CopyLog)) program_.Run.Execute(command);
            return 0;
        }
        if (!c) break;
        const bool listChanged = c->Kind == ControlKind::ListBox && HIWORD(wParam) == LBN_SELCHANGE;
        if (listChanged) listOf_.at(control)->TakeUserSelection();
        if (listChanged || (c->Kind == ControlKind::Button && HIWORD(wParam) == BN_CLICKED)) program_.Handle(c->OnEvent);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT: return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND: {
        RECT area;
        GetClientRect(window_, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, background_);
        return 1;
    }
    case WM_ACTIVATE:
        // The focus comes back to where the user left it; first to the start control.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(window_, focus)) focus_ = focus;
        } else if (focus_ && IsWindow(focus_)) {
            SetFocus(focus_);
        }
        return 0;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        for (auto& [key, font] : fonts_) DeleteObject(font);
        fonts_.clear();
        const RECT* suggested = reinterpret_cast<RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        return 0;
    }
    case WM_TIMER:
        if (wParam == Timer1Id) program_.Run.MoveWithGroup();
        return 0;
    case WM_SIZE:
        // The controls exist once the window has been created; a minimised window keeps its layout.
        if (form_.Resizable && !controls_.empty() && wParam != SIZE_MINIMIZED)
            for (const zur::ControlDescription& c : form_.Controls) Place(c);
        break;
    case WM_CONTEXTMENU: {
        if (!form_.RunMenu) break;
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == -1) {
            // From the keyboard (the menu key, Shift+F10): at the control that has the focus.
            RECT focus{};
            GetWindowRect(GetFocus() && IsChild(window_, GetFocus()) ? GetFocus() : window_, &focus);
            const zur::Point centre =
                zur::KeyboardMenuPoint({focus.left, focus.top, focus.right - focus.left, focus.bottom - focus.top});
            at = {centre.X, centre.Y};
        }
        OpenRunMenu(at);
        return 0;
    }
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && form_.OnMinimise == zur::Minimising::WholeProgram) {
            app::Minimize();
            return 0;
        }
        break;
    case WM_CLOSE:
        if (form_.OnClose == zur::Closing::EndProgram) {
            PostQuitMessage(0);
        } else {
            const bool wasActive = GetActiveWindow() == window_;
            ShowWindow(window_, SW_HIDE);
            if (wasActive && app::MainWindow()) SetActiveWindow(app::MainWindow());
        }
        return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm::SetText(std::string_view control, const std::string& text) { SetWideText(control, Wide(zur::CrLfLines(text))); }

std::string TForm::Text(std::string_view control) const { return zur::LfLines(ToUtf8(WideText(control))); }

void TForm::SetEnabled(std::string_view control, bool enabled) {
    const HWND handle = Control(control);
    // A disabled control cannot keep the focus: it moves on to the next control in the tab order,
    // as Tab would move it, so that the keyboard goes on working.
    if (!enabled && GetFocus() == handle)
        if (const HWND next = GetNextDlgTabItem(window_, handle, FALSE); next && next != handle) SetFocus(next);
    EnableWindow(handle, enabled);
}

void TForm::SetLeft(std::string_view control, int left) {
    const zur::Rect bounds = zur::Control(form_, control).Bounds;
    SetWindowPos(Control(control), nullptr, Scaled(left), Scaled(bounds.Top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetPanel(std::string_view control, int panel) {
    const HWND bar = Control(control);
    const auto& [text, bevel] = panels_[panel];
    SendMessageW(bar, SB_SETTEXTW, WPARAM(panel) | (bevel == zur::PanelBevel::Raised ? SBT_POPOUT : 0),
                 LPARAM(text.c_str()));
}

void TForm::SetPanelText(std::string_view control, int panel, const std::string& text) {
    panels_[panel].first = Wide(text);
    SetPanel(control, panel);
    // Announced to assistive technology, which reads the panel (a child of the bar) by its text.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Control(control), OBJID_CLIENT, panel + 1);
}

void TForm::SetPanelBevel(std::string_view control, int panel, zur::PanelBevel bevel) {
    panels_[panel].second = bevel;
    SetPanel(control, panel);
}

void TForm::SetTimerEnabled(bool enabled) {
    if (enabled == timerEnabled_) return;
    timerEnabled_ = enabled;
    if (enabled) {
        // Ticks of 10 ms as closely as the system allows: its default clock runs at 15.6 ms.
        timeBeginPeriod(1);
        SetTimer(window_, Timer1Id, zur::TimerInterval, nullptr);
    } else {
        KillTimer(window_, Timer1Id);
        timeEndPeriod(1);
    }
}

void TForm::ShowBox(const zur::BoxDescription& box) { app::ShowBox(box); }

void TForm::SetClipboardText(const std::string& text) {
    const std::wstring wide = Wide(zur::CrLfLines(text));  // the clipboard's lines end in CR LF
    if (!OpenClipboard(window_)) return;
    EmptyClipboard();
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

void TForm::ShowInFront() {
    const bool minimised = IsIconic(window_);
    ShowWindow(window_, minimised ? SW_SHOWNA : SW_SHOW);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | (minimised ? SWP_NOACTIVATE : 0));
    if (!minimised) SetForegroundWindow(window_);
}

void TForm::OpenRunMenu(POINT screen) {
    const HMENU menu = CreatePopupMenu();
    for (const zur::RunMenuItem& item : program_.Run.MenuItems())
        AppendMenuW(menu, MF_STRING | (item.Enabled ? MF_ENABLED : MF_GRAYED), FirstRunCommand + UINT(item.Command),
                    Wide(item.Caption).c_str());
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0,
                                            window_, nullptr));
    DestroyMenu(menu);
    if (chosen >= FirstRunCommand) program_.Run.Execute(zur::RunCommand(chosen - FirstRunCommand));
}
