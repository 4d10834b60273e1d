// The bare solution window: each change of a list as one list-box message a row, each command of
// the controller as the one call that carries it out.
#include "BareSolutionWindow.h"

#include <commctrl.h>

#include "core/Pixels.h"
#include "win32/Text.h"

// A list box that takes each change of its list as the list tells it, one message a row, and a
// change of many rows drawn once, as any list box is filled.
class BareList final : public zur::EntryListView {
public:
    // The box handle is borrowed: the solution window creates the box and destroys it, and this
    // view only sends messages to it.
    BareList(HWND box, const zur::EntryList& list) : box_(box), list_(list) {}

    void EntryAppended(int index) override { Insert(index); }
    // Row by row in rising order, so that each index equals the box's count when its row is
    // inserted. Drawing is off meanwhile, and the box is invalidated afterwards because turning it
    // on again does not repaint it.
    void EntriesAppended(int first, int last) override {
        SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
        for (int row = first; row <= last; ++row) Insert(row);
        SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(box_, nullptr, TRUE);
    }
    // The box moves the rows below up by one itself, so they need no messages of their own.
    void EntryDeleted(int index) override { SendMessageW(box_, LB_DELETESTRING, WPARAM(index), 0); }
    void EntriesExchanged(int i, int j) override {
        // Each pass replaces one row in place, with the caption the list already has there after
        // the exchange. The count is the same after each pass, so the second index still fits
        // whichever of the two is larger.
        for (int row : {i, j}) {
            SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
            Insert(row);
        }
    }
    void EntriesCleared() override { SendMessageW(box_, LB_RESETCONTENT, 0, 0); }
    // A multiple-selection box is told about the one row that changed, selected or not; a
    // single-selection box is told the list's current index, whatever index was passed.
    void SelectionChanged(int index) override {
        if (list_.SelectionKind() == zur::EntryList::Selection::Multi)
            SendMessageW(box_, LB_SETSEL, list_.IsSelected(index), index);
        else
            SendMessageW(box_, LB_SETCURSEL, WPARAM(list_.CurrentIndex()), 0);
    }
    // The box has no message to change a row's text, so each row from first to last, both
    // included, is deleted and inserted again at the same index.
    void EntriesChanged(int first, int last) override {
        SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
        for (int row = first; row <= last; ++row) {
            SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
            Insert(row);
            // The new row comes in unselected, so the selection is carried over from the list,
            // which still has it.
            if (list_.IsSelected(row)) SelectionChanged(row);
        }
        SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(box_, nullptr, TRUE);
    }

private:
    void Insert(int row) {
        SendMessageW(box_, LB_INSERTSTRING, WPARAM(row), LPARAM(Wide(list_.CaptionAt(row)).c_str()));
    }

    HWND box_;
    const zur::EntryList& list_;
};

// The place is given in screen coordinates and replaces the form's own Left and Top. The form and
// the controller are kept by reference and must outlive the window, whose destructor uses both.
BareSolutionWindow::BareSolutionWindow(const zur::FormDescription& form, zur::TController& controller, POINT topLeft)
    : form_(form), controller_(controller) {
    WNDCLASSEXW windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    RECT outer{0, 0, form.ClientWidth, form.ClientHeight};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    // Created without WS_VISIBLE, the window stays hidden until SetWindow shows it; its children
    // are visible from the start and appear with it.
    window_ = CreateWindowExW(0, L"BareWindow", Wide(form.Caption).c_str(), WS_OVERLAPPEDWINDOW, topLeft.x, topLeft.y,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    const zur::IndexedImage& picture = zur::BackdropImage();
    const std::vector<std::uint32_t> pixels = zur::ArgbPixels(picture);
    for (const zur::ControlDescription& c : form.Controls) {
        const wchar_t* kind = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        switch (c.Kind) {
        case zur::ControlKind::ListBox:
            kind = L"LISTBOX";
            // LBS_EXTENDEDSEL makes the box accept LB_SETSEL; without it the box takes
            // LB_SETCURSEL. BareList chooses between them by the list's SelectionKind, so both
            // must agree.
            style |= WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | (c.MultiSelect ? LBS_EXTENDEDSEL : 0);
            break;
        case zur::ControlKind::GroupBox:
            kind = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case zur::ControlKind::StatusBar:
            kind = STATUSCLASSNAMEW;
            // Keeps the bar at its design bounds, where it would otherwise align itself to the
            // parent.
            style |= CCS_NORESIZE | CCS_NOPARENTALIGN;
            break;
        case zur::ControlKind::Image: style |= SS_BITMAP; break;
        default: break;
        }
        // Every control in the window itself: the frame's list stands over the frame.
        zur::Rect at = c.Bounds;
        if (!c.Parent.empty()) {
            const zur::Rect parent = zur::Control(zur::IdOf(form, c.Parent)).Bounds;
            at.Left += parent.Left;
            at.Top += parent.Top;
            // SetBounds needs this offset later, since the controller goes on giving places
            // relative to the frame.
            offsets_[std::size_t(c.Id)] = {parent.Left, parent.Top};
        }
        const HWND control = CreateWindowExW(0, kind, Wide(c.Text).c_str(), style, at.Left, at.Top, at.Width, at.Height,
                                             window_, nullptr, windowClass.hInstance, nullptr);
        controls_[std::size_t(c.Id)] = control;
        if (c.Kind == zur::ControlKind::ListBox) {
            lists_.push_back(std::make_unique<BareList>(control, controller.ListOf(c.Id)));
            // The view is owned by lists_ and only lent to the controller, which is why the
            // destructor takes it back.
            controller.SetListView(c.Id, lists_.back().get());
        }
        if (c.Kind == zur::ControlKind::StatusBar) {
            std::vector<int> rights;
            for (std::size_t i = 0; i < form.StatusPanels.size(); ++i)
                rights.push_back(zur::PanelSpanOf(form.StatusPanels, i, c.Bounds.Width).Right);
            // The message reads an array of ints, the right edge of each part, during the call, so
            // the local vector is enough.
            SendMessageW(control, SB_SETPARTS, WPARAM(rights.size()), LPARAM(rights.data()));
        }
        if (c.Kind == zur::ControlKind::Image) {
            HDC screen = GetDC(nullptr);
            const HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.Width, picture.Height);
            BITMAPINFO info{};
            // One plane of 32-bit pixels without compression; the minus sign marks the rows as
            // running from top to bottom.
            info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, 32, BI_RGB};
            SetDIBits(screen, bitmap, 0, UINT(picture.Height), pixels.data(), &info, DIB_RGB_COLORS);
            ReleaseDC(nullptr, screen);
            SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap));
        }
    }
    // The frame and its list over the backdrop, as the program stacks them.
    for (const zur::ControlDescription& c : form.Controls)
        if (c.Kind == zur::ControlKind::Image)
            SetWindowPos(controls_[std::size_t(c.Id)], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    panels_.resize(form.StatusPanels.size());
    // Attached last, when the handles, offsets and panel entries that the commands look up are all
    // in place.
    controller.Attach(form.Id, this);
}

// Detaches the window, then each list's view, before anything is destroyed, so that the controller
// keeps no pointer to either. The views themselves go after the body, with the members.
BareSolutionWindow::~BareSolutionWindow() {
    controller_.Attach(form_.Id, nullptr);
    for (const zur::ControlDescription& c : form_.Controls)
        if (c.Kind == zur::ControlKind::ListBox) controller_.SetListView(c.Id, nullptr);
    DestroyWindow(window_);
}

void BareSolutionWindow::SetText(zur::ControlId control, const std::string& text) {
    SetWindowTextW(Child(control), Wide(text).c_str());
}

std::string BareSolutionWindow::Text(zur::ControlId control) const {
    wchar_t text[256];
    // GetWindowTextW returns the length without the null, up to 255 here, so the text needs no
    // search for its end.
    return ToUtf8({text, std::size_t(GetWindowTextW(Child(control), text, 256))});
}

void BareSolutionWindow::SetEnabled(zur::ControlId control, bool enabled) { EnableWindow(Child(control), enabled); }

void BareSolutionWindow::SetBounds(zur::ControlId control, zur::Rect b) {
    const POINT offset = offsets_[std::size_t(control)];
    // For the frame itself the offset is 0, 0. Its list is then placed from the new bounds plus
    // its design place: a frame moved to 50, 60 puts a list designed at 8, 16 at 58, 76.
    MoveWindow(Child(control), b.Left + offset.x, b.Top + offset.y, b.Width, b.Height, TRUE);
    // The frame's list goes with it.
    for (const zur::ControlDescription& c : form_.Controls)
        if (!c.Parent.empty() && zur::IdOf(form_, c.Parent) == control)
            MoveWindow(Child(c.Id), b.Left + c.Bounds.Left, b.Top + c.Bounds.Top, c.Bounds.Width, c.Bounds.Height,
                       TRUE);
}

void BareSolutionWindow::SetPanelText(zur::ControlId control, int panel, const std::string& text) {
    panels_[std::size_t(panel)].first = Wide(text);
    // Sends the stored bevel along with the new text, as a message without it would draw the panel
    // in the default style.
    SetPanel(control, panel);
}

void BareSolutionWindow::SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) {
    panels_[std::size_t(panel)].second = bevel == zur::PanelBevel::Raised;
    SetPanel(control, panel);
}

void BareSolutionWindow::SetPanel(zur::ControlId control, int panel) {
    const auto& [text, raised] = panels_[std::size_t(panel)];
    // The status bar keeps its own copy of the text; panels_ holds one too, so that a change of
    // bevel alone can send the text again.
    SendMessageW(Child(control), SB_SETTEXTW, WPARAM(panel) | (raised ? SBT_POPOUT : 0), LPARAM(text.c_str()));
}

void BareSolutionWindow::SetKeyboardRow(zur::ControlId list, int row) {
    // With no keyboard row, given as a negative number, nothing is sent and the box keeps its
    // caret.
    if (row >= 0) SendMessageW(Child(list), LB_SETCARETINDEX, WPARAM(row), FALSE);
}

void BareSolutionWindow::SetTopRow(zur::ControlId list, int row) {
    SendMessageW(Child(list), LB_SETTOPINDEX, WPARAM(row), 0);
}

// It takes no focus and no activation from the program's window beside it.
void BareSolutionWindow::SetFocus(zur::ControlId) {}

void BareSolutionWindow::SetWindow(zur::WindowCommand command) {
    // SW_SHOWNA shows the window without activating it, where SW_SHOW would take the activation.
    // Any command other than Hide shows it.
    ShowWindow(window_, command == zur::WindowCommand::Hide ? SW_HIDE : SW_SHOWNA);
}
