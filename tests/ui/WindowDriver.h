// What the window tables need of a front end: a small driver that gives the program a user's input
// and reads back what its windows show. Each front end implements it once; the tables, written
// once, then run through every front end. Controls go by their identifiers; texts are UTF-8, lines
// ending in "\n".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controller.h"
#include "core/Forms.h"

namespace zur {
// A control as a failed check names it.
inline void PrintTo(ControlId control, std::ostream* os) { *os << NameOf(control); }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << "}";
}
inline void PrintTo(WindowState state, std::ostream* os) {
    *os << (state == WindowState::Shown ? "shown" : state == WindowState::Hidden ? "hidden" : "minimised");
}
}  // namespace zur

namespace zur::test {

// C is the letter, for Ctrl+C; F6 goes between the program's windows.
enum class Key { Tab, BackTab, Enter, Escape, Space, Down, Up, PageDown, PageUp, Home, End, C, F6 };
enum class Modifier { None, Control, Shift };
// How the user opens the run's context menu: by a right-click on a control, or from the keyboard,
// at the control that has the focus.
enum class MenuOpening { RightClick, MenuKey, ShiftF10 };

// What a modal box showed, once the driver has closed it.
struct ShownBox {
    std::string Title;  // empty: no box came
    std::string Text;
    int Buttons = 0;
    bool Modal = false;  // the program's windows took no input while it was open
};

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // Whether the windows are a toolkit's on a screen; the headless driver's are the controller's
    // records, which give back the descriptions, so a row that asks what only a toolkit does (the
    // laid-out controls, whole lines, real time, a click inside a box, the names assistive
    // technology reads) is skipped there.
    virtual bool RealWindows() const { return true; }

    // The application title, which front ends derive from the program's file name.
    virtual std::string ApplicationTitle() = 0;

    // Replaces a field's text, as a user selecting it all and typing would.
    virtual void Type(ControlId field, const std::string& text) = 0;
    virtual void Click(ControlId control) = 0;
    // A click on a row of a list; a row past the last is a click on the list below its rows.
    virtual void ClickRow(ControlId list, int row, Modifier modifier = Modifier::None) = 0;
    // The user drags the list's scroll bar until the row is first in view, or as far as it goes.
    virtual void ScrollTo(ControlId list, int row) = 0;
    // A key to the control that has the focus.
    virtual void Press(Key key, Modifier modifier = Modifier::None) = 0;
    // Opens the run's menu (at control, for a right-click; otherwise at the focused control, which
    // must be control) and chooses the entry of accessKey by that key.
    virtual void ChooseFromMenu(ControlId control, MenuOpening opening, char accessKey) = 0;
    // The window's close button.
    virtual void Close(const FormDescription& window) = 0;
    // The keyboard's way to the program's next window, from the window that has the focus: F6 in
    // the page; on a desktop its window manager's, which the driver does as the manager does it,
    // activating the next of the program's shown windows.
    virtual void KeyToNextWindow() = 0;
    // The keyboard's way to close the window that has the focus, as its close button does:
    // Ctrl+Shift+F4 in the page, Alt+F4 on a desktop.
    virtual void KeyToCloseWindow() = 0;
    // The window's minimise button; and the program's task-bar entry (for the window that
    // minimises the program) or the window's own (for one that minimises alone), which restores it.
    virtual void Minimise(const FormDescription& window) = 0;
    virtual void Restore(const FormDescription& window) = 0;
    // The user sizes the window's client area to that many pixels of the design.
    virtual void ResizeClient(const FormDescription& window, int width, int height) = 0;
    // Keeps the program's thread busy for that long, as a long handler would.
    virtual void Busy(int milliseconds) = 0;
    // A click on the text of the newest box, which stays open.
    virtual void ClickBoxText() = 0;

    virtual std::string Text(ControlId control) = 0;
    virtual std::vector<std::string> Rows(ControlId list) = 0;
    virtual std::vector<int> Selection(ControlId list) = 0;  // the selected rows, or the current one
    // The row that the keyboard stands on, where a list with more than one selected row draws its
    // focus frame; -1 when none is.
    virtual int KeyboardRow(ControlId list) = 0;
    // The first row that the list shows whole at its top, and how many rows it shows whole.
    virtual int FirstRowInView(ControlId list) = 0;
    virtual int RowsInView(ControlId list) = 0;
    // Whether the user can bring every row's text into view whole, scrolling the list sideways
    // where a row is wider than the list: no row cut at the list's edge, nor shortened.
    virtual bool RowsShownWhole(ControlId list) = 0;
    virtual bool Enabled(ControlId control) = 0;
    virtual std::string PanelText(ControlId bar, int panel) = 0;
    virtual bool PanelRaised(ControlId bar, int panel) = 0;
    virtual bool Visible(const FormDescription& window) = 0;  // shown and not minimised
    virtual WindowState State(const FormDescription& window) = 0;
    // Where the control stands in its parent, in pixels of the design.
    virtual Rect Bounds(ControlId control) = 0;
    // The program has ended, its main window closed.
    virtual bool Ended() = 0;
    // The texts of the boxes on screen, the oldest first; the newest takes the input.
    virtual std::vector<std::string> OpenBoxes() = 0;
    // The control that has the keyboard focus, if one of the program's has.
    virtual std::optional<ControlId> Focus() = 0;
    // The name by which assistive technology announces the control.
    virtual std::string AccessibleName(ControlId control) = 0;
    // The bars of crossings that the picture shows now, as its drawing port drew them: the
    // rectangles filled in the colours of the two ways.
    virtual int BarsDrawn(ControlId picture) = 0;
    virtual std::string Clipboard() = 0;

    // The key that closes the boxes from now on: Enter, or Escape.
    virtual void CloseBoxesWith(Key key) = 0;
    // The newest box on screen; when none is, the next one: one that the last input opened, or the
    // one that a run going on opens at its end, waiting for it (its ticks delivered) as long as the
    // run takes. Read, then closed with the key.
    virtual ShownBox TakeBox() = 0;
    // Lets the run's timer tick until done holds, and says whether it did. A driver that delivers
    // the ticks itself delivers at most ticks of them, asking done before the first and after each.
    // Where the program ticks by its own timer, done is asked as often as the driver can, for as
    // long as that many ticks take and well beyond: a loaded machine makes ticks later, never sooner.
    virtual bool TickUntil(const std::function<bool()>& done, int ticks) = 0;
};

// Starts the program afresh, its main window shown; the program ends with the driver.
std::unique_ptr<WindowDriver> StartProgram();

}  // namespace zur::test
