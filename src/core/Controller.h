// The one controller of the program's windows: it owns every rule of how they behave (the lists'
// selection, the focus, the keys, closing and minimising, the boxes, the error display and the
// clock) and connects the task entry and the run to them. A front end builds its windows from
// their descriptions, passes on what the user does through the events below, and carries out
// what the controller asks through the ports (WindowPort.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DrawingPort.h"
#include "core/Program.h"
#include "core/Timeline.h"
#include "core/WindowPort.h"
#include "core/FormTable.h"

namespace zur {

// The keys that the controller has rules for; a front end passes every other key to its toolkit.
// C is the letter, for Ctrl+C; Menu is the keyboard's context-menu key.
enum class Key : std::uint8_t {
    Tab, Enter, Escape, Space, Down, Up, PageDown, PageUp, Home, End, F4, F6, F10, Menu, C,
};

// The modifiers held with a key or a click.
struct Modifiers {
    bool Shift = false, Control = false, Alt = false;
    friend constexpr bool operator==(const Modifiers&, const Modifiers&) = default;
};
inline constexpr Modifiers NoModifiers{};
inline constexpr Modifiers ShiftHeld{.Shift = true};
inline constexpr Modifiers ControlHeld{.Control = true};

// How a window stands, as the controller has it.
enum class WindowState : std::uint8_t { Hidden, Shown, Minimised };

// The ways of the keyboard that a desktop leaves to its window manager, and that the page has
// none for: Ctrl+Shift+F4, or Esc in a window that only hides, closes a window as its close button
// does. F6 and Shift+F6 go to the next and the previous shown window (to the control that last had
// the focus there; a window minimised by itself comes back on the way) on every program.
enum class WindowKeys : std::uint8_t { WindowManager, Own };

class TListInput;

// The group frame's left edge when the run's group stands at that place (TRunWindow::SetGroupPlace):
// at rest where the solution window is designed, on a crossing as far along the way from the list
// before the tunnel to the one behind it as the group has walked of the crossing's ticks.
constexpr int GroupFrameLeft(int walked) {
    if (walked == GroupAtRest) return Control(ControlId::GroupBoxSkupina).Bounds.Left;
    return static_cast<int>(std::int64_t{SideDistance} * walked / TicksPerPhase);
}

class TController {
public:
    // The title of the error boxes; the ports come by Attach and SetProgramPort.
    explicit TController(std::string applicationTitle, WindowKeys windowKeys = WindowKeys::WindowManager);
    ~TController();
    TController(const TController&) = delete;
    TController& operator=(const TController&) = delete;

    // The program's state: the task the user enters and the run that plays it.
    TProgram Program;

    // The port of a window: the controller drives it from now on, starting with what the window
    // shows beyond its description. nullptr detaches it; a port outlives its attachment.
    void Attach(FormId form, WindowPort* port);
    void SetProgramPort(ProgramPort* port);
    // The view that shows a list's rows on screen: it hears of every change of the list's entries
    // and flags (a new view first of all that the list holds), and the controller adds its rules.
    // nullptr detaches it.
    void SetListView(ControlId list, EntryListView* view);
    EntryList& ListOf(ControlId list) { return Program.ListOf(list); }

    // Shows the main window, its start control focused. The front end has attached its windows.
    void Start();
    // Adds the persons of a task that came from outside the windows (the page's address, a desktop
    // program's arguments), each as Add adds it from the fields: a refused time shows its error box,
    // and the others are still added. Each of failures (an argument that gave no task) shows its
    // error box too, read before those of the persons.
    void AddPersons(const std::vector<std::pair<std::string, std::string>>& persons,
                    const std::vector<std::string>& failures = {});
    // The page's address that "Kopírovat odkaz na úlohu" begins the link with; empty: the bare
    // fragment "#osoby=...".
    void SetPageAddress(std::string address) { pageAddress_ = std::move(address); }

    // ----- events: what the user did, as the front end reports it -----
    // Each runs through the error display: a failure stops the event where it failed and is shown
    // in the error box, and the program goes on with the next event.
    // A click on a button, or Enter or Space on one where the toolkit presses it itself.
    void ButtonPressed(ControlId button);
    // A click on a label.
    void LabelClicked(ControlId label);
    // A click on a row of a list; a row outside the rows (below them) is a click beside them.
    void RowClicked(ControlId list, int row, Modifiers modifiers);
    // A key pressed in the window, where its focused control did not take it as text; true when the
    // controller took it, and the toolkit is not to handle it as well.
    bool KeyDown(FormId form, Key key, Modifiers modifiers);
    // A list whose toolkit selects by itself (the native Windows list box): its flags, one per row,
    // and the row that the keyboard stands on, after the user changed them.
    void UserSelection(ControlId list, const std::vector<bool>& flags, int keyboardRow);
    // The list's view changed: the user scrolled it (its scroll bar, the wheel), or it shows another
    // number of rows (it was sized, its horizontal scroll bar came or went). The row first in view
    // now, and how many rows it shows whole.
    void Scrolled(ControlId list, int topRow, int rowsInView);
    // The keyboard focus went to the control, by the user or by the toolkit; its window is the
    // active one from now on.
    void FocusChanged(ControlId control);
    // The window became the active one; where there is no window manager, the user clicked into it
    // and the controller makes it so.
    void Activated(FormId form);
    // The window's close button, or the system's command to close it.
    void CloseAsked(FormId form);
    // The user minimised the window, or restored it (for the window that minimises the whole
    // program, the program's task-bar entry). Where there is no window manager, the user asked for
    // it (the window's minimise button, its entry in the bar of minimised windows), and the
    // controller minimises and restores the window by its commands.
    void Minimised(FormId form);
    void Restored(FormId form);
    // The user sized the window's client area, in pixels of the design.
    void Resized(FormId form, int clientWidth, int clientHeight);
    // A right-click in the window, at a point of its client area.
    void ContextMenuAt(FormId form, Point at);
    // The run's menu's entry that the user chose.
    void MenuChosen(RunCommand command);
    // The timer that the program port was told to run fired.
    void TimerFired();
    // The newest box was closed.
    void BoxClosed();

    // ----- what a picture shows -----
    // Draws the part of the picture from row top, height rows down, in a picture that wide, through
    // the front end's drawing port; the calls' coordinates are the whole picture's.
    void DrawPicture(ControlId picture, DrawingPort& port, int width, int top, int height);
    int PictureHeight(ControlId picture) const;
    // What the picture shows, in words, for assistive technology: a line for each thing it shows.
    std::string PictureText(ControlId picture) const;

    // ----- what the controller holds, for the front ends and their tests -----
    WindowState State(FormId form) const { return windows_[std::size_t(form)].state; }
    // The control that has the focus in the active window, if any has.
    std::optional<ControlId> Focus() const;
    std::optional<FormId> ActiveForm() const { return active_; }
    // The row that the keyboard stands on in the list, or -1.
    int KeyboardRow(ControlId list) const;
    // The row from which a Shift range runs in the list, or -1.
    int AnchorRow(ControlId list) const;
    // The row that is first in view in the list, as the controller last set it or heard of it.
    int TopRow(ControlId list) const;
    bool Enabled(ControlId control) const { return enabled_[std::size_t(control)]; }
    // Where the control stands now in its parent, in pixels of the design.
    Rect Bounds(ControlId control) const { return bounds_[std::size_t(control)]; }
    int BoxesOpen() const { return int(boxFocus_.size()); }
    bool TimerEnabled() const { return timerEnabled_; }

private:
    friend class TListInput;
    class TaskEntryPort;
    class RunPort;
    struct Window {
        WindowPort* port = nullptr;
        WindowState state = WindowState::Hidden;
        std::optional<ControlId> focus;  // the control that last had the focus in it
        int clientWidth = 0, clientHeight = 0;
        // While the program is minimised: how the window stood when it went, to come back so.
        std::optional<WindowState> comesBack;
    };

    Window& WindowOf(FormId form) { return windows_[std::size_t(form)]; }
    WindowPort* PortOf(ControlId control) { return WindowOf(FormOf(control)).port; }
    template <typename Handler>
    void Guarded(Handler&& handler);
    // The error display of a failure that a Guarded call caught.
    static void ShowFailure(void* call, const char* message);
    void Handle(Handler handler);

    void SetFocusTo(ControlId control);
    // Where Tab (back: Shift+Tab) takes the focus from the control: the next enabled control of the
    // window's focus chain, round its end; from none of the chain's, its first enabled one.
    std::optional<ControlId> NextInChain(FormId form, std::optional<ControlId> from, bool back) const;
    // The control that last had the focus in the window, or its start control.
    ControlId LastFocus(FormId form) const;
    void SetEnabled(ControlId control, bool enabled);
    void SetBounds(ControlId control, Rect bounds);
    void ShowInFront(FormId form);
    void Activate(FormId form);
    // The window is the active one from now on, which a window manager has made it already; where
    // there is none, it comes in front with the active look.
    void BecomeActive(FormId form);
    // The program stands minimised as its window that minimises it does, every other out of sight.
    bool ProgramMinimised() const;
    void TakeOverFrom(FormId form);
    void ShowBox(const BoxDescription& box);
    void SetTimerEnabled(bool enabled);
    // The run changed the status bar's texts; AnnounceStatus tells assistive technology of them
    // as an event ends, when it is time to.
    void StatusChanged();
    void AnnounceStatus();
    bool TakeKey(FormId form, Key key, Modifiers modifiers);
    Rect ClientBoundsOf(ControlId control) const;
    // The run's timeline has changed: its window draws it again.
    void TimelineChanged();

    std::string title_;
    std::string pageAddress_;
    WindowKeys windowKeys_;
    ProgramPort* program_ = nullptr;
    std::array<Window, FormCount> windows_;
    std::optional<FormId> active_;
    std::array<bool, ControlCount> enabled_{};
    std::array<Rect, ControlCount> bounds_{};
    std::vector<std::optional<ControlId>> boxFocus_;  // for each open box, the focus before it
    std::vector<RunMenuItem> menu_;                   // the menu last opened
    std::optional<FormId> menuForm_;                  // its window, until a choice or a box
    bool timerEnabled_ = false;
    // The status bar is announced at most once in this many ticks: a second.
    static constexpr int AnnouncePeriod = 1000 / TimerInterval;
    int ticksSinceAnnounced_ = AnnouncePeriod;
    bool announcePending_ = false;
    std::unique_ptr<TaskEntryPort> taskEntry_;
    std::unique_ptr<RunPort> run_;
    std::unique_ptr<TListInput> lists_;  // the lists' input, after the program whose lists it relays
    TTimeline timeline_{Program.Run};
};

}  // namespace zur
