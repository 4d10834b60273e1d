// Makes each kind of control from its description, lays the window out at the screen's scale, passes
// the window's and its controls' events on to the controller and carries out its commands.
#include "win32/Form.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "core/Pixels.h"
#include "win32/Accessible.h"
#include "win32/Application.h"
#include "win32/ListBoxView.h"
#include "win32/Text.h"
#include "win32/TimelineView.h"

namespace {

using zur::ControlKind;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD ResizableStyle = WS_THICKFRAME;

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

// The keys of a list that the controller has rules for, by their virtual keys.
std::optional<zur::Key> ListKeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_UP: return zur::Key::Up;
    case VK_DOWN: return zur::Key::Down;
    case VK_PRIOR: return zur::Key::PageUp;
    case VK_NEXT: return zur::Key::PageDown;
    case VK_HOME: return zur::Key::Home;
    case VK_END: return zur::Key::End;
    case VK_SPACE: return zur::Key::Space;
    default: return std::nullopt;
    }
}

// A framed container: it draws the etched frame with its caption set into the line, 8 pixels in,
// and passes its controls' events on to the window.
LRESULT CALLBACK GroupBoxProc(HWND group, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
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
LRESULT CALLBACK BackdropProc(HWND backdrop, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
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

TForm::TForm(const zur::FormDescription& form, zur::TController& controller)
    : form_(form), controller_(controller), dpi_(ScreenDpi()) {
    const HWND owner = form.OnMinimise == zur::Minimising::WholeProgram ? app::Handle() : app::SoloOwner();
    const std::wstring className = Wide(form.Name);
    RegisterClassOnce(className.c_str(), WindowProc, app::Icon(true));
    RegisterClassOnce(L"ZurGroupBox", GroupBoxProc);
    RegisterClassOnce(L"ZurBackdrop", BackdropProc);
    TimelineView::Register();
    background_ = form.Colour ? CreateSolidBrush(ToColorRef(*form.Colour)) : GetSysColorBrush(COLOR_BTNFACE);
    for (const zur::ControlDescription& c : form.Controls) bounds_[std::size_t(c.Id)] = c.Bounds;
    panels_.resize(form.StatusPanels.size());

    const DWORD style = FormStyle | (form.Resizable ? ResizableStyle : 0) | (form.Maximisable ? WS_MAXIMIZEBOX : 0);
    RECT outer{0, 0, Scaled(form.ClientWidth), Scaled(form.ClientHeight)};
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_CONTROLPARENT);
    RECT work{0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const zur::Point place = zur::PlaceOnScreen(
        form, {Unscaled(work.left), Unscaled(work.top), Unscaled(work.right - work.left), Unscaled(work.bottom - work.top)});
    CreateWindowExW(WS_EX_CONTROLPARENT, className.c_str(), Wide(form.Caption).c_str(), style, Scaled(place.X),
                    Scaled(place.Y), outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                    app::Instance(), this);
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(app::Icon(true)));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(app::Icon(false)));
    CreateControls();
    Layout();
    app::AddForm(*this);
    for (const zur::ControlDescription& c : form_.Controls)
        if (lists_[std::size_t(c.Id)]) controller_.SetListView(c.Id, lists_[std::size_t(c.Id)].get());
    controller_.Attach(form_.Id, this);
    attached_ = true;
}

TForm::~TForm() {
    attached_ = false;
    controller_.Attach(form_.Id, nullptr);
    for (const zur::ControlDescription& c : form_.Controls)
        if (lists_[std::size_t(c.Id)]) controller_.SetListView(c.Id, nullptr);
    app::RemoveForm(*this);
    for (auto& list : lists_) list.reset();
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (HBRUSH brush : brushes_)
        if (brush) DeleteObject(brush);
    if (form_.Colour) DeleteObject(background_);
}

void TForm::CreateControls() {
    for (const zur::ControlDescription& c : form_.Controls) {
        const HWND parent = c.Parent.empty() ? window_ : Child(zur::IdOf(form_, c.Parent));
        const std::wstring text = Wide(c.Text);
        const DWORD tabStop = c.TabOrder != zur::NoTabStop && c.Kind != ControlKind::GroupBox ? WS_TABSTOP : 0;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | tabStop;
        DWORD exStyle = 0;
        const wchar_t* windowClass = L"STATIC";
        switch (c.Kind) {
        case ControlKind::Label: style |= SS_LEFT | SS_NOPREFIX | SS_NOTIFY; break;  // its clicks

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
        case ControlKind::PaintBox:
            windowClass = TimelineView::ClassName;
            style |= WS_VSCROLL;
            break;
        }
        const HWND control =
            CreateWindowExW(exStyle, windowClass, text.c_str(), style, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(INT_PTR(FirstControlId + int(c.Id))), app::Instance(), nullptr);
        if (!c.Enabled) EnableWindow(control, FALSE);
        // A field takes text of any length: the system's edit control keeps 30,000 characters
        // unless told otherwise, and refuses the rest without a word.
        if (c.Kind == ControlKind::Edit) SendMessageW(control, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
        if (c.Colour) brushes_[std::size_t(c.Id)] = CreateSolidBrush(ToColorRef(*c.Colour));
        controls_[std::size_t(c.Id)] = control;
        if (c.Kind == ControlKind::ListBox)
            lists_[std::size_t(c.Id)] = std::make_unique<ListBoxView>(control, controller_.ListOf(c.Id), c);
        if (c.Kind == ControlKind::Edit || c.Kind == ControlKind::Button || c.Kind == ControlKind::ListBox) {
            // The controls that take the focus tell of it through a procedure of the window's own
            // in front of the system's, which takes every other message as before. A list's many
            // messages pass it without a look-up of the system's window properties.
            SetWindowLongPtrW(control, GWLP_USERDATA, LONG_PTR(this));
            procs_[std::size_t(c.Id)] =
                reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control, GWLP_WNDPROC, LONG_PTR(&ControlProc)));
        }
        if (c.Kind == ControlKind::PaintBox) {
            pictures_[std::size_t(c.Id)] = std::make_unique<TimelineView>(
                control, dpi_,
                [this, id = c.Id](zur::DrawingPort& port, int width, int top, int height) {
                    controller_.DrawPicture(id, port, width, top, height);
                },
                [this, id = c.Id] {
                    if (attached_) controller_.FocusChanged(id);
                });
            NamePictureForAssistiveTechnology(control, Wide(c.AccessibleName),
                                              [this, id = c.Id] { return Wide(controller_.PictureText(id)); });
        } else if (!c.AccessibleName.empty()) {
            NameForAssistiveTechnology(control, Wide(c.AccessibleName));
        }
    }
    // Tab and Shift+Tab follow the stacking order of each parent's controls, and screen readers,
    // which name a control by the label before it, read it: so the stack is the reading order.
    for (const zur::ControlDescription* c : zur::ReadingOrder(form_))
        SetWindowPos(Child(c->Id), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::optional<zur::ControlId> TForm::ControlOf(HWND child) const {
    if (!child) return std::nullopt;
    const int id = GetDlgCtrlID(child) - FirstControlId;
    if (id < 0 || id >= zur::ControlCount || controls_[std::size_t(id)] != child) return std::nullopt;
    return zur::ControlId(id);
}

HFONT TForm::FontFor(const zur::ControlDescription& control) {
    const int height = control.FontHeight ? control.FontHeight : form_.FontHeight;
    HFONT& font = fonts_[{height, control.Bold}];
    if (!font) font = DesignFont(Scaled(height), Scaled(zur::LineHeightOf(form_, control)), control.Bold);
    return font;
}

void TForm::Layout() {
    for (const zur::ControlDescription& c : form_.Controls) {
        const HWND control = Child(c.Id);
        SendMessageW(control, WM_SETFONT, WPARAM(FontFor(c)), FALSE);
        Place(c.Id);
        if (c.Kind == ControlKind::ListBox) {
            SendMessageW(control, LB_SETITEMHEIGHT, 0, Scaled(c.RowHeight));
            lists_[std::size_t(c.Id)]->FontChanged();
        }
        if (c.Kind == ControlKind::StatusBar) {
            std::vector<int> rights;
            for (std::size_t i = 0; i < form_.StatusPanels.size(); ++i)
                rights.push_back(Scaled(zur::PanelSpanOf(form_.StatusPanels, i, c.Bounds.Width).Right));
            rights.back() = -1;  // the last panel runs to the right end, whatever the bar's width
            SendMessageW(control, SB_SETPARTS, WPARAM(rights.size()), LPARAM(rights.data()));
        }
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm::Place(zur::ControlId control) {
    const zur::Rect& b = bounds_[std::size_t(control)];
    SetWindowPos(Child(control), nullptr, Scaled(b.Left), Scaled(b.Top), Scaled(b.Width), Scaled(b.Height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (zur::Control(control).AutoSize) SetWideText(control, WideText(control));
}

std::wstring TForm::WideText(zur::ControlId control) const {
    const HWND handle = Child(control);
    std::wstring text(std::size_t(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(handle, text.data(), int(text.size()))));
    return text;
}

void TForm::SetWideText(zur::ControlId control, const std::wstring& text) {
    const HWND handle = Child(control);
    SetWindowTextW(handle, text.c_str());
    if (!zur::Control(control).AutoSize) return;
    // The label takes the size of its text, its left edge kept.
    const HDC dc = GetDC(handle);
    const HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(handle, WM_GETFONT, 0, 0)));
    RECT size{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &size, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(handle, dc);
    // The label draws its new text itself; only a new size is worth a move, which under wine
    // goes out to the X server.
    RECT now;
    GetClientRect(handle, &now);
    if (now.right != size.right || now.bottom != size.bottom)
        SetWindowPos(handle, nullptr, 0, 0, size.right, size.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TForm::ControlColour(HDC dc, HWND child) {
    const std::optional<zur::ControlId> id = ControlOf(child);
    const zur::ControlDescription* c = id ? &zur::Control(*id) : nullptr;
    if (c && c->Kind == ControlKind::ListBox) return DefWindowProcW(window_, WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(child));
    if (c && c->Kind == ControlKind::Edit) return DefWindowProcW(window_, WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(child));
    SetTextColor(dc, c && c->TextColour ? ToColorRef(*c->TextColour) : GetSysColor(COLOR_WINDOWTEXT));
    if (c && c->Colour) {
        SetBkColor(dc, ToColorRef(*c->Colour));
        return LRESULT(brushes_[std::size_t(c->Id)]);
    }
    SetBkColor(dc, form_.Colour ? ToColorRef(*form_.Colour) : GetSysColor(COLOR_BTNFACE));
    return LRESULT(background_);
}

// Every event that reaches the program through a window comes here. The controller catches what
// the program's rules throw; what is left are the system's calls and the window's own conversions,
// which fail only when memory runs out: noexcept ends the program then, where the failure would
// otherwise unwind through the system's frames.
LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(form));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->Dispatch(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// A control tells the controller when it gets the keyboard focus, by the user's click or key or by
// the system, as the focus arrives.
LRESULT CALLBACK TForm::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto& form = *reinterpret_cast<TForm*>(GetWindowLongPtrW(control, GWLP_USERDATA));
    const std::optional<zur::ControlId> id = form.ControlOf(control);
    const LRESULT result = CallWindowProcW(form.procs_[std::size_t(*id)], control, message, wParam, lParam);
    if (message == WM_SETFOCUS && form.attached_) form.controller_.FocusChanged(*id);
    // A list tells where it stands after the user scrolled it (its scroll bar, the wheel, the keys
    // that the box takes itself) and after it was sized or its horizontal scroll bar came or went.
    if ((message == WM_VSCROLL || message == WM_MOUSEWHEEL || message == WM_KEYDOWN || message == WM_SIZE) &&
        form.attached_ && form.lists_[std::size_t(*id)])
        form.ReportView(*id);
    return result;
}

LRESULT TForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // While the window is built, out of sight, the system handles its messages alone.
    if (!attached_) return DefWindowProcW(window_, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND: {
        const auto child = reinterpret_cast<HWND>(lParam);
        if (!child) {
            // The run's menu commands, which another program may send as the menu would.
            if (const UINT id = LOWORD(wParam);
                form_.RunMenu && id >= FirstRunCommand && id <= FirstRunCommand + UINT(zur::LastRunCommand)) {
                controller_.MenuChosen(zur::RunCommand(id - FirstRunCommand));
                return 0;
            }
            break;
        }
        const std::optional<zur::ControlId> control = ControlOf(child);
        if (!control) break;
        const zur::ControlKind kind = zur::Control(*control).Kind;
        if (kind == ControlKind::ListBox && HIWORD(wParam) == LBN_SELCHANGE) {
            const ListBoxView& list = *lists_[std::size_t(*control)];
            ReportView(*control);  // the box brings its caret into view
            controller_.UserSelection(*control, list.UserFlags(), list.Caret());
        } else if (kind == ControlKind::Button && HIWORD(wParam) == BN_CLICKED) {
            controller_.ButtonPressed(*control);
        } else if (kind == ControlKind::Label && HIWORD(wParam) == STN_CLICKED) {
            controller_.LabelClicked(*control);
        }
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
        // The controller gives the focus to the control that had it last, in place of the system,
        // which would give it to the window itself.
        if (LOWORD(wParam) != WA_INACTIVE) controller_.Activated(form_.Id);
        return 0;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        for (auto& [key, font] : fonts_) DeleteObject(font);
        fonts_.clear();
        const RECT* suggested = reinterpret_cast<RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        for (const auto& picture : pictures_)
            if (picture) picture->SetDpi(dpi_);
        Layout();
        return 0;
    }
    case WM_SIZE: ReportSize(wParam); break;
    case WM_GETMINMAXINFO:
        if (form_.Resizable) {
            RECT outer{0, 0, Scaled(form_.MinClientWidth), Scaled(form_.MinClientHeight)};
            AdjustWindowRectEx(&outer, DWORD(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                               DWORD(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
            return 0;
        }
        break;
    case WM_APP: {
        WINDOWPLACEMENT placement{sizeof placement};
        GetWindowPlacement(window_, &placement);
        if (!IsIconic(window_) && !IsRectEmpty(&stood_) && !EqualRect(&placement.rcNormalPosition, &stood_)) {
            placement.rcNormalPosition = stood_;
            placement.showCmd = SW_SHOWNA;
            SetWindowPlacement(window_, &placement);
        }
        return 0;
    }
    case WM_CONTEXTMENU:
        if (GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1) {
            // The menu key, or Shift+F10, which the system turns into this message.
            controller_.KeyDown(form_.Id, zur::Key::Menu, zur::NoModifiers);
        } else {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(window_, &at);
            controller_.ContextMenuAt(form_.Id, {Unscaled(at.x), Unscaled(at.y)});
        }
        return 0;
    case WM_SYSCOMMAND:
        // The window that minimises the whole program does it through its task-bar window.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && form_.OnMinimise == zur::Minimising::WholeProgram) {
            controller_.Minimised(form_.Id);
            return 0;
        }
        break;
    case WM_CLOSE: controller_.CloseAsked(form_.Id); return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm::ReportSize(WPARAM kind) {
    if (kind == SIZE_MINIMIZED) {
        if (!iconic_) {
            iconic_ = true;
            WINDOWPLACEMENT placement{sizeof placement};
            GetWindowPlacement(window_, &placement);
            stood_ = placement.rcNormalPosition;
            controller_.Minimised(form_.Id);
        }
        return;
    }
    if (iconic_) {
        iconic_ = false;
        // A window hidden while minimised, with the program, is mapped anew when it is shown
        // minimised again, and an X window manager then places it where it finds room: once wine
        // has heard where that is, the window goes back where it stood.
        PostMessageW(window_, WM_APP, 0, 0);
        controller_.Restored(form_.Id);
        // Restored while active, the window hears of no activation that would bring its focus back.
        if (GetActiveWindow() == window_) controller_.Activated(form_.Id);
    }
    if (form_.Resizable) {
        RECT client;
        GetClientRect(window_, &client);
        controller_.Resized(form_.Id, Unscaled(client.right), Unscaled(client.bottom));
    }
}

bool TForm::TakeKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const zur::Modifiers held{.Shift = GetKeyState(VK_SHIFT) < 0, .Control = GetKeyState(VK_CONTROL) < 0,
                              .Alt = GetKeyState(VK_MENU) < 0};
    if (message.wParam == 'C') return held.Control && controller_.KeyDown(form_.Id, zur::Key::C, held);
    if (message.wParam == VK_F6) return controller_.KeyDown(form_.Id, zur::Key::F6, held);
    const std::optional<zur::ControlId> focus = ControlOf(GetFocus());
    if ((held.Control || message.wParam == VK_SPACE) && !held.Shift && !held.Alt && focus &&
        zur::Control(*focus).Kind == ControlKind::ListBox)
        if (const std::optional<zur::Key> key = ListKeyOf(message.wParam)) {
            // The system's box selects the row that Ctrl+arrow goes to, Ctrl+Space selects, and
            // Space selects that row alone; the controller moves only the keyboard, turns the
            // row's flag over, and adds the row. The box then runs a Shift range from where the
            // controller has its anchor.
            const bool taken = controller_.KeyDown(form_.Id, *key, held);
            if (const int anchor = controller_.AnchorRow(*focus); taken && anchor >= 0)
                SendMessageW(Child(*focus), LB_SETANCHORINDEX, WPARAM(anchor), 0);
            return taken;
        }
    // A button presses itself on Enter and Space alone, as the controller would; with Shift or
    // Ctrl held the controller's answer holds, where the system's button would take them too.
    if ((message.wParam == VK_SPACE || message.wParam == VK_RETURN) && (held.Shift || held.Control) && focus &&
        zur::Control(*focus).Kind == ControlKind::Button)
        return controller_.KeyDown(form_.Id, message.wParam == VK_SPACE ? zur::Key::Space : zur::Key::Enter, held);
    return false;
}

void TForm::BeginListBatch() {
    for (auto& list : lists_)
        if (list) list->BeginBatch();
}

void TForm::EndListBatch() {
    for (auto& list : lists_)
        if (list) list->EndBatch();
}

void TForm::SetText(zur::ControlId control, const std::string& text) { SetWideText(control, Wide(zur::CrLfLines(text))); }

std::string TForm::Text(zur::ControlId control) const { return zur::LfLines(ToUtf8(WideText(control))); }

void TForm::SetEnabled(zur::ControlId control, bool enabled) { EnableWindow(Child(control), enabled); }

void TForm::SetBounds(zur::ControlId control, zur::Rect bounds) {
    bounds_[std::size_t(control)] = bounds;
    Place(control);
}

void TForm::SetPanel(zur::ControlId control, int panel) {
    const auto& [text, bevel] = panels_[std::size_t(panel)];
    SendMessageW(Child(control), SB_SETTEXTW, WPARAM(panel) | (bevel == zur::PanelBevel::Raised ? SBT_POPOUT : 0),
                 LPARAM(text.c_str()));
}

void TForm::SetPanelText(zur::ControlId control, int panel, const std::string& text) {
    panels_[std::size_t(panel)].first = Wide(text);
    SetPanel(control, panel);
}

void TForm::Announce(zur::ControlId bar) {
    // Assistive technology reads each panel (a child of the bar) by its text.
    for (std::size_t panel = 0; panel < panels_.size(); ++panel)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Child(bar), OBJID_CLIENT, LONG(panel + 1));
}

void TForm::SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) {
    panels_[std::size_t(panel)].second = bevel;
    SetPanel(control, panel);
}

void TForm::SetKeyboardRow(zur::ControlId list, int row) { lists_[std::size_t(list)]->SetKeyboardRow(row); }

void TForm::SetTopRow(zur::ControlId list, int row) { lists_[std::size_t(list)]->SetTopRow(row); }

void TForm::ReportView(zur::ControlId list) {
    const ListBoxView& view = *lists_[std::size_t(list)];
    controller_.Scrolled(list, view.TopRow(), view.RowsInView());
}

void TForm::SetFocus(zur::ControlId control) {
    // A window out of sight, minimised or under a box takes no focus: it gets it from the
    // controller when it is shown, restored or active again.
    if (!IsWindowVisible(window_) || IsIconic(window_) || !IsWindowEnabled(window_)) return;
    ::SetFocus(Child(control));
}

void TForm::SetWindow(zur::WindowCommand command) {
    const bool entry = form_.OnMinimise == zur::Minimising::WholeProgram;
    switch (command) {
    case zur::WindowCommand::Show: {
        const HWND before = GetForegroundWindow();
        if (entry) app::RestoreEntry();
        ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
        SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(window_);
        app::ActivateForWindowManager(before);
        break;
    }
    case zur::WindowCommand::ShowInactive:
        if (entry) app::RestoreEntry();
        ShowWindow(window_, IsIconic(window_) ? SW_SHOWNOACTIVATE : SW_SHOWNA);
        break;
    case zur::WindowCommand::ShowMinimised:
        ShowWindow(window_, SW_SHOWMINNOACTIVE);
        SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        break;
    case zur::WindowCommand::Hide: ShowWindow(window_, SW_HIDE); break;
    case zur::WindowCommand::Minimise:
        // The window that stands for the program goes to its task-bar entry, out of sight meanwhile.
        if (entry) {
            ShowWindow(window_, SW_HIDE);
            app::MinimiseEntry();
        } else {
            ShowWindow(window_, SW_MINIMIZE);
        }
        break;
    }
}

void TForm::PictureChanged(zur::ControlId picture, int height) { pictures_[std::size_t(picture)]->PictureChanged(height); }

void TForm::OpenMenu(zur::Point at, std::span<const zur::RunMenuItem> items) {
    const HMENU menu = CreatePopupMenu();
    for (const zur::RunMenuItem& item : items)
        AppendMenuW(menu, MF_STRING | (item.Enabled ? MF_ENABLED : MF_GRAYED), FirstRunCommand + UINT(item.Command),
                    Wide(item.Caption).c_str());
    POINT screen{Scaled(at.X), Scaled(at.Y)};
    ClientToScreen(window_, &screen);
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0,
                                            window_, nullptr));
    DestroyMenu(menu);
    if (chosen >= FirstRunCommand) controller_.MenuChosen(zur::RunCommand(chosen - FirstRunCommand));
}

// The menu's own loop, in which a tick may come, returns without a choice once the box is closed.
void TForm::CloseMenu() { EndMenu(); }
