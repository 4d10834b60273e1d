// The drawing port over GDI, at the screen's scale, and the child window that scrolls the picture,
// painted through a bitmap of its own so that a step's new drawing never flickers.
#include "win32/TimelineView.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "core/Timeline.h"
#include "win32/Application.h"
#include "win32/Text.h"

namespace {

// Paints a picture laid out in design pixels, 96 to the inch, into a child window at any dpi, and
// scrolls it. Messages reach Handle through Proc, which finds the view in the window's user data.
// Painting and the bar count both go through Draw, which hands the drawing callback a GdiPort over
// an off-screen bitmap. height_ and top_ stay in design pixels; the port scales them to the
// device. A new height, dpi or window size goes through SetRange, which brings top_ back within
// the picture, before the repaint.
COLORREF ColourOf(zur::ChartColour colour) {
    const zur::Rgb rgb = zur::RgbOf(colour);
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

// The drawing port over a device context that shows the picture from row top, at dpi.
class GdiPort final : public zur::DrawingPort {
public:
    // The font must be in the device context before the port is made, since the line height is
    // read from it here.
    GdiPort(HDC dc, int dpi, int top) : dc_(dc), dpi_(dpi), top_(top) {
        SetBkMode(dc_, TRANSPARENT);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        lineHeight_ = metrics.tmHeight;
    }
    // Goes up with each fill in one of the two crossing colours, so a bar has to be filled in one
    // call to count once.
    int bars = 0;

    void FillRect(zur::Rect r, zur::ChartColour colour) override {
        bars += colour == zur::ChartColour::Forward || colour == zur::ChartColour::Return;
        // The edges are scaled, not the width, so neighbours stay joined: at 120 dpi the edges 1,
        // 2 and 3 fall on 1, 3 and 4, with no gap or overlap.
        const RECT area{X(r.Left), Y(r.Top), X(r.Right()), Y(r.Bottom())};
        SetDCBrushColor(dc_, ColourOf(colour));
        ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    void Line(zur::Point from, zur::Point to, zur::ChartColour colour) override {
        SetDCPenColor(dc_, ColourOf(colour));
        const HGDIOBJ old = SelectObject(dc_, GetStockObject(DC_PEN));
        MoveToEx(dc_, X(from.X), Y(from.Y), nullptr);
        LineTo(dc_, X(to.X), Y(to.Y));
        SetPixelV(dc_, X(to.X), Y(to.Y), ColourOf(colour));  // GDI leaves a line's last pixel out
        SelectObject(dc_, old);
    }
    void Text(zur::Point at, zur::TextAlign align, std::string_view text, zur::ChartColour colour) override {
        const std::wstring wide = Wide(text);
        // The port places text by a point, but DrawTextW wants a rectangle: this much room on one
        // or both sides makes one that starts at, ends at or is centred on x.
        constexpr int room = 1 << 20;
        const int x = X(at.X), y = Y(at.Y);
        RECT area{x, y, x + room, y + Scaled(LineHeight())};
        // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in
        // a text from becoming an underline.
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
        if (align == zur::TextAlign::Centre) {
            area = {x - room, y, x + room, area.bottom};
            format |= DT_CENTER;
        } else if (align == zur::TextAlign::Right) {
            area = {x - room, y, x, area.bottom};
            format |= DT_RIGHT;
        }
        SetTextColor(dc_, ColourOf(colour));
        DrawTextW(dc_, wide.c_str(), int(wide.size()), &area, format);
    }
    int TextWidth(std::string_view text) const override {
        const std::wstring wide = Wide(text);
        SIZE size{};
        GetTextExtentPoint32W(dc_, wide.c_str(), int(wide.size()), &size);
        // At 120 dpi, 11 device pixels are 8.8 in the design and return as 9, which scales to 11
        // again; 8 would give only 10.
        return (size.cx * 96 + dpi_ - 1) / dpi_;  // rounded up: a text measured fits where it is placed
    }

private:
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }
    int X(int x) const { return Scaled(x); }
    int Y(int y) const { return Scaled(y - top_); }
    // The design's line of text, in whose middle the text stands.
    int LineHeight() const { return (lineHeight_ * 96 + dpi_ / 2) / dpi_; }

    HDC dc_;
    int dpi_, top_;
    // In device pixels, as the font reports it; LineHeight turns it into design pixels.
    int lineHeight_ = 0;
};

}  // namespace

void TimelineView::Register() {
    WNDCLASSEXW existing{sizeof existing};
    // A class name can be registered only once in a module, so later calls stop here.
    if (GetClassInfoExW(app::Instance(), ClassName, &existing)) return;
    WNDCLASSEXW windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = DefWindowProcW;  // until a view takes the window over
    windowClass.hInstance = app::Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
}

// The pointer is stored before Proc is installed, so the first message that Proc gets finds its
// view. The window keeps this address, so the view must not move.
TimelineView::TimelineView(HWND window, int dpi, Drawing drawing, std::function<void()> focused)
    : window_(window), dpi_(dpi), drawing_(std::move(drawing)), focused_(std::move(focused)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, LONG_PTR(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(&Proc));
    SetRange();
}

// The window, destroyed with its parent, may outlive the view by a few messages: the system answers them.
TimelineView::~TimelineView() { SetWindowLongPtrW(window_, GWLP_USERDATA, 0); }

void TimelineView::PictureChanged(int height) {
    height_ = height;
    SetRange();
    InvalidateRect(window_, nullptr, FALSE);
}

// dpi_ is set first because SetRange measures the view with it. top_ needs no conversion, so the
// same row stays at the top unless the new range ends before it.
void TimelineView::SetDpi(int dpi) {
    dpi_ = dpi;
    SetRange();
    InvalidateRect(window_, nullptr, FALSE);
}

int TimelineView::ViewHeight() const {
    RECT client;
    GetClientRect(window_, &client);
    return MulDiv(client.bottom, 96, dpi_);
}

void TimelineView::SetRange() {
    // With a picture of 1000 rows and a view of 480, top_ can reach 520; a picture shorter than
    // the view stays at 0.
    top_ = std::clamp(top_, 0, std::max(0, height_ - ViewHeight()));
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    info.nMin = 0;
    // The range includes its last value, hence the 1 less: for 1000 rows and a page of 480 the bar
    // stops at 999 - 480 + 1 = 520, the same limit as top_ has.
    info.nMax = std::max(0, height_ - 1);
    info.nPage = UINT(ViewHeight());
    info.nPos = top_;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

// Callers may pass a row beyond either end, as SB_BOTTOM does with height_; the clamp finds the
// last valid one.
void TimelineView::ScrollTo(int top) {
    top = std::clamp(top, 0, std::max(0, height_ - ViewHeight()));
    if (top == top_) return;
    top_ = top;
    SetScrollPos(window_, SB_VERT, top_, TRUE);
    InvalidateRect(window_, nullptr, FALSE);
}

int TimelineView::Draw(HDC dc, SIZE size) {
    // Everything is drawn into a bitmap first, then shown at once.
    const HDC memory = CreateCompatibleDC(dc);
    // Made from the window's context, as a new memory context is monochrome and so would be a
    // bitmap made to match it.
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1L, size.cx), std::max(1L, size.cy));
    const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const HGDIOBJ oldFont = SelectObject(memory, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    GdiPort port(memory, dpi_, top_);
    // 603 device pixels at 120 dpi are 482.4 rows, rounded to 482; the extra row covers the part
    // left at the bottom. The bitmap is not cleared first, so the background is the callback's to
    // paint.
    if (drawing_) drawing_(port, MulDiv(size.cx, 96, dpi_), top_, MulDiv(size.cy, 96, dpi_) + 1);
    if (GetFocus() == window_) {
        // DrawFocusRect inverts pixels, so a second call would wipe the frame out; here it meets a
        // new picture each time.
        RECT area{0, 0, size.cx, size.cy};
        DrawFocusRect(memory, &area);
    }
    BitBlt(dc, 0, 0, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    // The old objects go back first, because GDI does not delete a bitmap that is still selected.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return port.bars;
}

LRESULT CALLBACK TimelineView::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* view = reinterpret_cast<TimelineView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return view ? view->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TimelineView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // The number is known only at run time, so it cannot be a case label below.
    static const UINT barsDrawn = RegisterWindowMessageW(BarsDrawnMessageName);
    if (message == barsDrawn) {
        RECT client;
        GetClientRect(window_, &client);
        const HDC dc = GetDC(window_);
        const int bars = Draw(dc, {client.right, client.bottom});
        ReleaseDC(window_, dc);
        return bars;
    }
    switch (message) {
    case WM_SETFONT:
        // The view only borrows the font: whoever sent it keeps it alive and deletes it.
        font_ = reinterpret_cast<HFONT>(wParam);
        if (lParam) InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETFONT: return LRESULT(font_);
    // Claims the background as erased, since Draw covers the whole client area.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window_, &paint);
        RECT client;
        GetClientRect(window_, &client);
        Draw(dc, {client.right, client.bottom});
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_SIZE:
        SetRange();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_VSCROLL: {
        // nTrackPos has 32 bits, while the position in wParam has only 16.
        SCROLLINFO info{sizeof info, SIF_ALL};
        GetScrollInfo(window_, SB_VERT, &info);
        // A page leaves one row of the old view in sight, and moves by at least a row in a very
        // low window.
        const int row = zur::timeline::RowHeight, page = std::max(row, ViewHeight() - row);
        switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(top_ - row); break;
        case SB_LINEDOWN: ScrollTo(top_ + row); break;
        case SB_PAGEUP: ScrollTo(top_ - page); break;
        case SB_PAGEDOWN: ScrollTo(top_ + page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(info.nTrackPos); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(height_); break;
        default: break;
        }
        return 0;
    }
    case WM_MOUSEWHEEL:
        // One notch, 120, moves three rows; multiplying first lets a finer wheel's 40 move one.
        ScrollTo(top_ - GET_WHEEL_DELTA_WPARAM(wParam) * 3 * zur::timeline::RowHeight / WHEEL_DELTA);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;  // the arrows scroll the picture
    case WM_KEYDOWN: {
        const int row = zur::timeline::RowHeight, page = std::max(row, ViewHeight() - row);
        switch (wParam) {
        case VK_UP: ScrollTo(top_ - row); return 0;
        case VK_DOWN: ScrollTo(top_ + row); return 0;
        case VK_PRIOR: ScrollTo(top_ - page); return 0;
        case VK_NEXT: ScrollTo(top_ + page); return 0;
        case VK_HOME: ScrollTo(0); return 0;
        case VK_END: ScrollTo(height_); return 0;
        default: break;
        }
        break;
    }
    case WM_LBUTTONDOWN: SetFocus(window_); return 0;
    case WM_SETFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        if (focused_) focused_();
        return 0;
    case WM_KILLFOCUS: InvalidateRect(window_, nullptr, FALSE); return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
