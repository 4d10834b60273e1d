// Makes each kind of control from its description, lays the window out at the screen's scale and
// hands the controls' events to the window.
#include "win32/Form.h"

#include <commctrl.h>

#include <algorithm>

#include "core/Pixels.h"
#include "win32/Application.h"
#include "win32/ListBoxView.h"
#include "win32/Text.h"

namespace {

using zur::ControlKind;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int FirstControlId = 100;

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

// The layouts were drawn for "MS Sans Serif"; the others follow in the order in which their widths
// come close to it. Where one is missing, GDI would silently draw another face under its name.
const std::vector<const wchar_t*>& InstalledDesignFaces() {
    static const std::vector<const wchar_t*> faces = [] {
        std::vector<const wchar_t*> installed;
        for (const wchar_t* face : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma", L"Liberation Sans", L"Arial",
                                    L"DejaVu Sans Condensed", L"Nimbus Sans"})
            if (Installed(face)) installed.push_back(face);
        return installed;
    }();
    return faces;
}

// The first installed face of the design whose lines are the designed distance apart, asked for
// at the character height or, where its rounding gives other lines, at the line height itself.
// Where none is, the first installed face at the character height.
HFONT DesignFont(int height, int lineHeight, bool bold) {
    const std::vector<const wchar_t*>& faces = InstalledDesignFaces();
    for (const wchar_t* face : faces)
        for (const int asked : {-height, lineHeight}) {
            const HFONT font = CreateFace(face, asked, bold);
            if (LineHeightOf(font) == lineHeight) return font;
            DeleteObject(font);
        }
    return CreateFace(faces.empty() ? L"MS Shell Dlg" : faces.front(), -height, bold);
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

TForm::TForm(const zur::FormDescription& form, const ListBinding& lists, HWND owner) : form_(form), dpi_(ScreenDpi()) {
    const std::wstring className = Wide(form.Name);
    RegisterClassOnce(className.c_str(), WindowProc, app::Icon(true));
    RegisterClassOnce(L"ZurGroupBox", GroupBoxProc);
    RegisterClassOnce(L"ZurBackdrop", BackdropProc);
    background_ = form.Colour ? CreateSolidBrush(ToColorRef(*form.Colour)) : GetSysColorBrush(COLOR_BTNFACE);

    RECT outer{0, 0, Scaled(form.ClientWidth), Scaled(form.ClientHeight)};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, WS_EX_CONTROLPARENT);
    CreateWindowExW(WS_EX_CONTROLPARENT, className.c_str(), Wide(form.Caption).c_str(), FormStyle, Scaled(form.Left),
                    Scaled(form.Top), outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                    app::Instance(), this);
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(app::Icon(true)));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(app::Icon(false)));
    app::AddForm(window_);
    CreateControls(lists);
    Layout();
    focus_ = Control(form.StartFocus);
}

TForm::~TForm() {
    lists_.clear();  // the views let go of their entry lists first
    if (window_) {
        app::RemoveForm(window_);
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (auto& [control, brush] : brushes_) DeleteObject(brush);
    if (form_.Colour) DeleteObject(background_);
}

void TForm::CreateControls(const ListBinding& lists) {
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
            style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | (c.MultiSelect ? LBS_EXTENDEDSEL : 0);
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
            lists_.push_back(std::make_unique<ListBoxView>(control, lists(c.Name)));
            listOf_[control] = lists_.back().get();
        }
    }
    // Tab and Shift+Tab follow the stacking order of each parent's controls: the tab stops come first
    // in their order, each right after the label that names it (so that screen readers, which name
    // a control by the label before it, read the right one), the rest behind them, the backdrop lowest.
    std::vector<const zur::ControlDescription*> order;
    for (const zur::ControlDescription* c : zur::FocusChain(form_)) {
        if (!c->LabelledBy.empty() && zur::Control(form_, c->LabelledBy).Kind == ControlKind::Label)
            order.push_back(&zur::Control(form_, c->LabelledBy));
        order.push_back(c);
    }
    for (const zur::ControlDescription& c : form_.Controls)
        if (c.Kind == ControlKind::GroupBox)
            order.insert(std::find_if(order.begin(), order.end(), [&](auto* o) { return o->Parent == c.Name; }), &c);
    for (const zur::ControlDescription& c : form_.Controls)
        if (std::find(order.begin(), order.end(), &c) == order.end() && c.Kind != ControlKind::Image) order.push_back(&c);
    for (const zur::ControlDescription& c : form_.Controls)
        if (c.Kind == ControlKind::Image) order.push_back(&c);
    for (const zur::ControlDescription* c : order)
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
        SetWindowPos(control, nullptr, Scaled(c.Bounds.Left), Scaled(c.Bounds.Top), Scaled(c.Bounds.Width),
                     Scaled(c.Bounds.Height), SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.Kind == ControlKind::ListBox) SendMessageW(control, LB_SETITEMHEIGHT, 0, Scaled(c.RowHeight));
        if (c.Kind == ControlKind::StatusBar) {
            std::vector<int> rights;
            for (std::size_t i = 1; i < form_.StatusPanels.size(); ++i) rights.push_back(Scaled(form_.StatusPanels[i].Left));
            rights.push_back(-1);  // the last panel runs to the right end
            SendMessageW(control, SB_SETPARTS, WPARAM(rights.size()), LPARAM(rights.data()));
        }
        if (c.AutoSize) SetText(c.Name, TextOf(c.Name));
    }
    InvalidateRect(window_, nullptr, TRUE);
}

std::wstring TForm::TextOf(std::string_view name) const {
    const HWND control = Control(name);
    std::wstring text(std::size_t(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()))));
    return text;
}

void TForm::SetText(std::string_view name, const std::wstring& text) {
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
        if (!c) break;
        if (HIWORD(wParam) == LBN_SELCHANGE) listOf_.at(control)->TakeUserSelection();
        ControlEvent(c->Name, HIWORD(wParam));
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
    default: break;
    }
    return HandleMessage(message, wParam, lParam);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}
