// The floor of the Windows solution window's tick: the same core run, through the same controller,
// into a window of the same kinds of system controls made with the plainest calls (no fonts of
// the design, no batching, no measuring, no drawing of its own), timed as zur_win32_window_bench
// times the program's window. Prints the same figures.
// Usage: zur_win32_bare_bench [persons [ticks [random|different]]] (10,000 persons, the first
//        2,000 ticks, times from 1 to 1,000; "different": all times different)
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../Figures.h"
#include "Messages.h"
#include "core/Controller.h"
#include "core/Pixels.h"
#include "win32/Text.h"

namespace {

using bench::ProcessMessages;

// A list box that takes each change of its list as the list tells it, one message a row, and a
// change of many rows drawn once, as any list box is filled.
class BareList final : public zur::EntryListView {
public:
    // Keeps a reference to the list, not a copy, because the notifications bring only row numbers
    // and the captions and selection are read back from the list. The list must therefore outlive
    // this view.
    BareList(HWND box, const zur::EntryList& list) : box_(box), list_(list) {}

    void EntryAppended(int index) override { Insert(index); }
    // Takes both ends inclusive: first 3 and last 5 insert rows 3, 4 and 5. The rows go in
    // ascending order because LB_INSERTSTRING accepts an index no greater than the current count,
    // so each row makes room for the next.
    void EntriesAppended(int first, int last) override {
        SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
        for (int row = first; row <= last; ++row) Insert(row);
        SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
        // WM_SETREDRAW only turns drawing back on and paints nothing of what changed meanwhile, so
        // the whole box is marked for repainting here.
        InvalidateRect(box_, nullptr, TRUE);
    }
    void EntryDeleted(int index) override { SendMessageW(box_, LB_DELETESTRING, WPARAM(index), 0); }
    // Relies on the list having swapped the entries already, since Insert reads the new captions
    // from it. With A, B, C shown and rows 0 and 2 swapped, the first pass gives C, B, C and the
    // second C, B, A. Each pass deletes and inserts one row, so the count is restored before the
    // other index is used.
    void EntriesExchanged(int i, int j) override {
        for (int row : {i, j}) {
            SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
            Insert(row);
        }
    }
    void EntriesCleared() override { SendMessageW(box_, LB_RESETCONTENT, 0, 0); }
    // The two kinds of list box need different messages: LB_SETSEL works only on a
    // multiple-selection box and sets the one row given, while LB_SETCURSEL works only on a
    // single-selection box and moves its one selection. In the second case index is ignored and
    // the list's current index is sent.
    void SelectionChanged(int index) override {
        if (list_.SelectionKind() == zur::EntryList::Selection::Multi)
            SendMessageW(box_, LB_SETSEL, list_.IsSelected(index), index);
        else
            SendMessageW(box_, LB_SETCURSEL, WPARAM(list_.CurrentIndex()), 0);
    }
    void EntriesChanged(int first, int last) override {
        SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
        for (int row = first; row <= last; ++row) {
            SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
            Insert(row);
            // Deleting a row drops its selection in the box, and the inserted one starts
            // unselected, so a row that the list still holds as selected is selected again.
            if (list_.IsSelected(row)) SelectionChanged(row);
        }
        SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(box_, nullptr, TRUE);
    }

private:
    // The box copies the string while SendMessageW runs, so the temporary wide text needs to live
    // only until the end of this statement.
    void Insert(int row) {
        SendMessageW(box_, LB_INSERTSTRING, WPARAM(row), LPARAM(Wide(list_.CaptionAt(row)).c_str()));
    }

    HWND box_;
    const zur::EntryList& list_;
};

// The solution window's controls at their design places, and the controller's commands as the
// plainest calls for them.
class BareWindow final : public zur::WindowPort {
public:
    // Builds the window hidden, then its controls, and attaches to the controller last. The form
    // is held by reference and is read again by SetBounds and the destructor, so it must outlive
    // the window.
    BareWindow(const zur::FormDescription& form, zur::TController& controller) : form_(form) {
        WNDCLASSEXW windowClass{sizeof windowClass};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = L"BareWindow";
        RegisterClassExW(&windowClass);
        RECT outer{0, 0, form.ClientWidth, form.ClientHeight};
        // Grows the client area to the outer size that CreateWindowExW expects. Left and top
        // become negative, hence the subtractions below: a client width of 400 with borders of 8
        // gives -8 to 408, a width of 416.
        AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
        window_ = CreateWindowExW(0, L"BareWindow", Wide(form.Caption).c_str(), WS_OVERLAPPEDWINDOW, form.Left,
                                  form.Top, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
        const zur::IndexedImage& picture = zur::BackdropImage();
        const std::vector<std::uint32_t> pixels = zur::ArgbPixels(picture);
        for (const zur::ControlDescription& c : form.Controls) {
            const wchar_t* kind = L"STATIC";
            DWORD style = WS_CHILD | WS_VISIBLE;
            switch (c.Kind) {
            case zur::ControlKind::ListBox:
                kind = L"LISTBOX";
                // The selection style has to agree with the list's SelectionKind, by which
                // BareList picks its message. LBS_NOINTEGRALHEIGHT keeps the design height, which
                // the box would otherwise cut to whole rows.
                style |= WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | (c.MultiSelect ? LBS_EXTENDEDSEL : 0);
                break;
            case zur::ControlKind::GroupBox:
                kind = L"BUTTON";
                style |= BS_GROUPBOX;
                break;
            case zur::ControlKind::StatusBar:
                kind = STATUSCLASSNAMEW;
                // Without these styles a status bar places and sizes itself along the parent's
                // edge and ignores the bounds given to it.
                style |= CCS_NORESIZE | CCS_NOPARENTALIGN;
                break;
            case zur::ControlKind::Image: style |= SS_BITMAP; break;
            default: break;
            }
            // Every control in the window itself: the frame's list stands over the frame.
            zur::Rect at = c.Bounds;
            // Bounds of a control in a frame count from the frame's corner, so the frame's place
            // is added: a list at 8, 16 in a frame at 200, 100 is created at 208, 116. The offset
            // is kept for SetBounds; for other controls it stays 0, 0.
            if (!c.Parent.empty()) {
                const zur::Rect parent = zur::Control(zur::IdOf(form, c.Parent)).Bounds;
                at.Left += parent.Left;
                at.Top += parent.Top;
                offsets_[std::size_t(c.Id)] = {parent.Left, parent.Top};
            }
            const HWND control = CreateWindowExW(0, kind, Wide(c.Text).c_str(), style, at.Left, at.Top, at.Width,
                                                 at.Height, window_, nullptr, windowClass.hInstance, nullptr);
            controls_[std::size_t(c.Id)] = control;
            if (c.Kind == zur::ControlKind::ListBox) {
                // The controller gets a plain pointer while lists_ owns the view. Through
                // unique_ptr the view keeps its address when the vector grows.
                lists_.push_back(std::make_unique<BareList>(control, controller.ListOf(c.Id)));
                controller.SetListView(c.Id, lists_.back().get());
            }
            if (c.Kind == zur::ControlKind::StatusBar) {
                // SB_SETPARTS takes the right edge of each part, not its width: parts 100, 50 and
                // 80 wide would be 100, 150 and 230.
                std::vector<int> rights;
                for (std::size_t i = 0; i < form.StatusPanels.size(); ++i)
                    rights.push_back(zur::PanelSpanOf(form.StatusPanels, i, c.Bounds.Width).Right);
                SendMessageW(control, SB_SETPARTS, WPARAM(rights.size()), LPARAM(rights.data()));
            }
            if (c.Kind == zur::ControlKind::Image) {
                HDC screen = GetDC(nullptr);
                // Made compatible with the screen's device context, the bitmap has the display's
                // color format, into which SetDIBits converts the 32-bit pixels.
                const HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.Width, picture.Height);
                BITMAPINFO info{};
                // The negative height says that the first row of pixels is the top one; a positive
                // height would show the picture upside down.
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
        // SetPanelText and SetPanelBevel index this vector unchecked, so it gets its full size
        // before the controller can send commands.
        panels_.resize(form.StatusPanels.size());
        controller.Attach(form.Id, this);
        controller_ = &controller;
    }
    // The controller is told to let go of the window and the views first, because it outlives
    // both. The views are freed after this body, with lists_, and DestroyWindow takes the child
    // controls along.
    ~BareWindow() {
        controller_->Attach(form_.Id, nullptr);
        for (const zur::ControlDescription& c : form_.Controls)
            if (c.Kind == zur::ControlKind::ListBox) controller_->SetListView(c.Id, nullptr);
        DestroyWindow(window_);
    }

    void SetText(zur::ControlId control, const std::string& text) override {
        SetWindowTextW(Child(control), Wide(text).c_str());
    }
    // Returns at most 255 characters, as the buffer also holds the terminating null; a longer text
    // is cut. An empty text gives length 0 and so an empty string.
    std::string Text(zur::ControlId control) const override {
        wchar_t text[256];
        return ToUtf8({text, std::size_t(GetWindowTextW(Child(control), text, 256))});
    }
    void SetEnabled(zur::ControlId control, bool enabled) override { EnableWindow(Child(control), enabled); }
    // Takes bounds in the form's own terms, relative to the frame for a control inside one, and
    // adds the offset noted at creation.
    void SetBounds(zur::ControlId control, zur::Rect b) override {
        const POINT offset = offsets_[std::size_t(control)];
        MoveWindow(Child(control), b.Left + offset.x, b.Top + offset.y, b.Width, b.Height, TRUE);
        // The frame's list goes with it.
        for (const zur::ControlDescription& c : form_.Controls)
            if (!c.Parent.empty() && zur::IdOf(form_, c.Parent) == control)
                MoveWindow(Child(c.Id), b.Left + c.Bounds.Left, b.Top + c.Bounds.Top, c.Bounds.Width, c.Bounds.Height,
                           TRUE);
    }
    // The text and the bevel arrive in separate commands but travel in one message, so each is
    // stored and the pair is sent again.
    void SetPanelText(zur::ControlId control, int panel, const std::string& text) override {
        panels_[std::size_t(panel)].first = Wide(text);
        SetPanel(control, panel);
    }
    void SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) override {
        panels_[std::size_t(panel)].second = bevel == zur::PanelBevel::Raised;
        SetPanel(control, panel);
    }
    void SetKeyboardRow(zur::ControlId list, int row) override {
        // A negative row means no keyboard row and leaves the caret where it is. FALSE scrolls the
        // row fully into view, not just partly.
        if (row >= 0) SendMessageW(Child(list), LB_SETCARETINDEX, WPARAM(row), FALSE);
    }
    void SetTopRow(zur::ControlId list, int row) override { SendMessageW(Child(list), LB_SETTOPINDEX, WPARAM(row), 0); }
    // The leading colons are needed: inside the class the plain name means this method, which
    // hides the system's function.
    void SetFocus(zur::ControlId control) override { ::SetFocus(Child(control)); }
    void SetWindow(zur::WindowCommand command) override {
        ShowWindow(window_, command == zur::WindowCommand::Hide ? SW_HIDE : SW_SHOW);
    }
    void OpenMenu(zur::Point, std::span<const zur::RunMenuItem>) override {}
    void Announce(zur::ControlId) override {}
    void PictureChanged(zur::ControlId, int) override {}
    void CloseMenu() override {}

private:
    HWND Child(zur::ControlId control) const { return controls_[std::size_t(control)]; }
    void SetPanel(zur::ControlId control, int panel) {
        const auto& [text, raised] = panels_[std::size_t(panel)];
        // The low byte of the first parameter is the panel's number and the bits above it the
        // drawing style, so the two are simply combined.
        SendMessageW(Child(control), SB_SETTEXTW, WPARAM(panel) | (raised ? SBT_POPOUT : 0), LPARAM(text.c_str()));
    }

    const zur::FormDescription& form_;
    zur::TController* controller_ = nullptr;
    HWND window_ = nullptr;
    std::array<HWND, zur::ControlCount> controls_{};
    std::array<POINT, zur::ControlCount> offsets_{};  // of a control in a frame: the frame's place
    std::vector<std::unique_ptr<BareList>> lists_;
    std::vector<std::pair<std::wstring, bool>> panels_;
};

}  // namespace

int main(int argc, char** argv) {
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::size_t most = argc > 2 ? std::size_t(std::atol(argv[2])) : 2000;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    // Registers the status bar's class, which must exist before the window creates its controls.
    InitCommonControlsEx(&controls);
    zur::TController controller("bare");
    zur::TProgram& program = controller.Program;
    bench::FillRoster(program.Task.Roster, bench::RosterTimes(persons, argc > 3 ? argv[3] : nullptr));
    bench::RunFigures figures;
    {
        // The inner block ends the window while the controller still lives, as its destructor
        // calls the controller; the figures are declared outside to survive it.
        BareWindow window(zur::FormReseniForm, controller);
        bench::ShowSolutionWindow(controller);
        ProcessMessages();
        // No program port: no timer and no completion box; the ticks come from here.
        figures = bench::TimeFastRun(program, ProcessMessages, [] {}, most);
    }
    bench::PrintFigures(persons, figures);
    return 0;
}
