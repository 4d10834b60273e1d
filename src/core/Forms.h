// Window descriptions as data: every control of a window with its kind, place, texts, font,
// colours and tab order, from which each front end builds the window with one helper.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Rgb.h"

namespace zur {

// Pixels of the 96 dots-per-inch design.
struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    constexpr int Right() const { return Left + Width; }    // one past the last column
    constexpr int Bottom() const { return Top + Height; }  // one past the last row
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class ControlKind : std::uint8_t {
    Label,      // one-line or multi-line caption on a filled rectangle
    Edit,       // one-line text field
    Button,     // push button
    ListBox,    // list of entries, single or extended selection
    GroupBox,   // framed container with its caption set into the frame line
    Image,      // the backdrop picture, drawn at its own size from the top-left corner
    StatusBar,  // panels at fixed extents, with a size grip
    PaintBox,   // a picture that the core draws through a drawing port, scrolled up and down where it is taller
};

inline constexpr int NoTabStop = -1;

// The program's windows and every control of them, by window. The program, the controller and the
// front ends address them by these identifiers; a control's name, where a toolkit or the page needs
// one (an object name, an element's id), is its identifier's, made from the one list below.
enum class FormId : std::uint8_t { Main, Reseni, Prubeh, Osa };
inline constexpr int FormCount = 4;

#define ZUR_CONTROLS(X)                                                                                    \
    /* the task entry window */                                                                            \
    X(GroupBoxZadani) X(LabelZadani) X(GroupBox1) X(ListBox) X(Edit) X(ButtonAdd) X(ButtonRemove) X(ButtonGo) \
    X(LabelOsobaCas) X(LabelSeznam) X(LabelOsobaBarva) X(EditOsobaJmeno) X(ButtonGoFast)                   \
    /* the solution window */                                                                              \
    X(Image1) X(LabelPredTunelem) X(LabelZaTunelem) X(LabelTunel) X(LabelTime) X(ListBox1) X(ListBox2)     \
    X(GroupBoxSkupina) X(ListBoxSkupina) X(StatusBar1)                                                     \
    /* the log window */                                                                                   \
    X(ListBoxPrubeh)                                                                                       \
    /* the timeline window */                                                                              \
    X(PaintBoxOsa)

enum class ControlId : std::uint8_t {
#define ZUR_CONTROL_ID(name) name,
    ZUR_CONTROLS(ZUR_CONTROL_ID)
#undef ZUR_CONTROL_ID
};
inline constexpr std::string_view ControlNames[] = {
#define ZUR_CONTROL_NAME(name) #name,
    ZUR_CONTROLS(ZUR_CONTROL_NAME)
#undef ZUR_CONTROL_NAME
};
#undef ZUR_CONTROLS
inline constexpr int ControlCount = int(std::size(ControlNames));
constexpr std::string_view NameOf(ControlId control) { return ControlNames[std::size_t(control)]; }

// What a control's event asks of the program: a button's click, or a change of the user's
// selection in a list. The controller carries it out (TController::Handle) and reads what it needs
// from the window, the typed name and time for instance.
enum class Handler : std::uint8_t {
    None,
    AddTypedPerson,       // the task entry takes the name and time fields' texts
    RemoveCurrentPerson,
    ShowCurrentPerson,    // the fields show the person of the entry the user made current
    StartNormalRun,       // a run starts, and the solution window comes to the front
    StartFastRun,
};

enum class PanelBevel : std::uint8_t { Lowered, Raised };

// What the window's close button does.
enum class Closing : std::uint8_t {
    EndProgram,  // the program ends with code 0, also in the middle of a run
    Hide,        // the window goes out of sight; a run in it goes on
};

// What minimising the window does.
enum class Minimising : std::uint8_t {
    WholeProgram,  // every window of the program goes to the program's one task-bar entry, and comes back with it
    Alone,         // the window alone; it has no task-bar entry of its own
};

struct ControlDescription {
    ControlKind Kind;
    ControlId Id;
    std::string_view Parent;  // empty: the window itself
    Rect Bounds;              // in the parent's client area; a self-sizing label's size is its size at design
    std::string_view Text = {};  // caption or initial text
    int TabOrder = NoTabStop;    // within the parent
    int FontHeight = 0;          // character height in pixels; 0 takes the window's font
    int LineHeight = 0;          // pixels from one line of its text to the next, with that font
    bool Bold = false;
    std::optional<Rgb> Colour = std::nullopt;      // the fill; none takes the window's or the platform's
    std::optional<Rgb> TextColour = std::nullopt;  // none takes the system's window text
    bool Enabled = true;
    bool AutoSize = false;     // labels: the rectangle follows the text, the left edge kept
    bool MultiSelect = false;  // list boxes: a selected flag per entry, extended selection
    int RowHeight = 0;         // list boxes: pixels per entry
    std::string_view LabelledBy = {};      // the label (or frame) whose caption names the control
    std::string_view AccessibleName = {};  // the name for a control that nothing on screen names
    Handler OnEvent = Handler::None;       // what its click or the user's selection change asks
    bool ShowsNewest = false;  // list boxes: rows appended come into view, the view scrolled to the last row
    // List boxes: a row wider than the list is shown whole, a horizontal scroll bar coming as
    // the widest row needs it; otherwise a row is cut at the list's right edge.
    bool ScrollsSideways = false;

    constexpr std::string_view Name() const { return NameOf(Id); }
};

struct StatusPanelDescription {
    int Left;  // the panel runs to the next panel's left, the last one to the bar's right end
    bool Centred = false;
    std::string_view AccessibleName = {};  // none: the panel is named by its text
};

struct FormDescription {
    FormId Id;
    std::string_view Name;
    std::string_view Caption;
    int Left, Top;                  // the outer top-left corner on the screen when first shown
    int ClientWidth, ClientHeight;  // at design; fixed unless Resizable
    int FontHeight;                 // "MS Sans Serif" at this character height, regular
    int LineHeight;                 // pixels from one line of text to the next in that font
    std::optional<Rgb> Colour;      // none: the system's button face
    std::span<const ControlDescription> Controls;  // in creation order, parents before their children
    std::span<const StatusPanelDescription> StatusPanels;
    std::string_view StartFocus;  // the control that has the focus when the window first becomes active
    Closing OnClose;
    Minimising OnMinimise;         // the window that minimises the whole program is its task-bar entry
    bool RunMenu = false;          // a right-click, the menu key or Shift+F10 opens the run's context menu
    bool CopiesLog = false;        // Ctrl+C copies the run's log, as the menu's RunCommand::CopyLog does
    // The user may resize the window; its single control then fills the client area less the
    // margin that it has at design on every side.
    bool Resizable = false;
    int MinClientWidth = 0, MinClientHeight = 0;  // a window the user sizes keeps its client area at least this large
    bool Maximisable = false;  // a maximise button on its frame; only for a window that the user sizes
};

// The faces the layouts fit, in order of preference: the design's own, then the others in the
// order in which their widths come close to it. DejaVu Sans is on every Debian desktop; its
// regular cut runs too wide, so only its condensed cut fits.
struct DesignFace {
    std::string_view Family;
    std::string_view Cut = {};  // a narrower cut of the family, empty for its regular one
    int Stretch = 100;          // the cut's width in per cent of the regular one
};
inline constexpr DesignFace DesignFaces[] = {
    {"MS Sans Serif"}, {"Microsoft Sans Serif"}, {"Tahoma"}, {"Liberation Sans"}, {"Arial"},
    {"DejaVu Sans", "Condensed", 87}, {"Nimbus Sans"},
};
// The face to ask for where none of them is known to be installed.
inline constexpr const DesignFace& CommonDesignFace = DesignFaces[5];

// Where a status bar's panel runs across a bar of that width: from its left to the next panel's
// left, the last one to the bar's right end. Right is one past its last column.
struct PanelSpan {
    int Left, Right;
};
constexpr PanelSpan PanelSpanOf(std::span<const StatusPanelDescription> panels, std::size_t panel, int barWidth) {
    return {panels[panel].Left, panel + 1 < panels.size() ? panels[panel + 1].Left : barWidth};
}

// The rows that a list of that height holds whole inside its frame: at least one.
constexpr int RowsInFrame(const ControlDescription& list, int height) {
    constexpr int frame = 4;  // two pixels of sunken border above and below
    return std::max(1, (height - frame) / list.RowHeight);
}

// The line height of the control's font at the design's size.
constexpr int LineHeightOf(const FormDescription& form, const ControlDescription& control) {
    return control.FontHeight ? control.LineHeight : form.LineHeight;
}

// The control of that name; the name must be one of the window's.
constexpr const ControlDescription& Control(const FormDescription& form, std::string_view name) {
    for (const ControlDescription& control : form.Controls)
        if (control.Name() == name) return control;
    throw "no control of that name";  // a compile-time error wherever it is used in a constant
}

// Where a control stands in a client area of that size: as designed, but in a resizable window a
// control of the window itself keeps its margins on every side, and grows and shrinks with it.
constexpr Rect BoundsIn(const FormDescription& form, const ControlDescription& control, int clientWidth,
                        int clientHeight) {
    Rect bounds = control.Bounds;
    if (form.Resizable && control.Parent.empty()) {
        bounds.Width = std::max(0, bounds.Width + clientWidth - form.ClientWidth);
        bounds.Height = std::max(0, bounds.Height + clientHeight - form.ClientHeight);
    }
    return bounds;
}

// The name by which assistive technology announces the control: the caption of the label or frame
// that names it, without its surrounding blanks and closing colon, or its own accessible name.
std::string_view AccessibleNameOf(const FormDescription& form, const ControlDescription& control);

// The controls that take the focus, in the order in which Tab moves through them: by tab order
// within each parent, a container's children in its place.
std::vector<const ControlDescription*> FocusChain(const FormDescription& form);

// Every control in the order in which assistive technology reads the window: the focus chain, each
// control right after the label that names it and each frame before its controls; what takes no
// focus where it stands (top, then left) among the rest, never between a label and its control; the
// backdrop last. Where a screen reader names a control by what stands before it, it reads the right
// label.
std::vector<const ControlDescription*> ReadingOrder(const FormDescription& form);

// Every control from the lowest to the highest on screen: the backdrop, then the labels over it,
// then the rest (lists, fields, buttons, frames, the status bar) over both, each layer in the
// description's order; so a label grown wide runs under a list and never covers its rows.
std::vector<const ControlDescription*> StackingOrder(const FormDescription& form);

struct Point {
    int X = 0, Y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// What a window's frame adds to its client area, at design: the borders and the title bar.
inline constexpr int FrameWidth = 8, FrameHeight = 31;

// Where the window's outer top-left corner goes when it is first shown on a screen whose work area
// is that, in pixels of the design: at its designed place, moved up and to the left as far as it
// takes to keep the whole window on the screen, but never past the work area's top-left corner.
Point PlaceOnScreen(const FormDescription& form, Rect workArea);

// Where a context menu opened from the keyboard stands: at the centre of the control that has the
// focus (or of the window, when no control of it has).
constexpr Point KeyboardMenuPoint(Rect focused) {
    return {focused.Left + focused.Width / 2, focused.Top + focused.Height / 2};
}

}  // namespace zur
