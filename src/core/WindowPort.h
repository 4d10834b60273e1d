// The ports through which the controller drives the windows of a front end: one for each window,
// addressing its controls by their identifiers, and one for what belongs to the whole program.
// A front end carries each command out with its toolkit's calls and decides nothing of its own.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/BoxText.h"
#include "core/Boxes.h"
#include "core/Forms.h"
#include "core/Run.h"

namespace zur {

// How a window is to stand on screen. Where the program has no window manager (WindowKeys::Own),
// these commands are its window manager: the stacking and the active look follow them alone.
enum class WindowCommand : std::uint8_t {
    // Shown where it last stood (first at its designed place), in front, and active; a window
    // already shown comes in front and takes the activation where it stands.
    Show,
    ShowInactive,   // shown again where it stood, without taking the activation from another window
    // Shown minimised and raised in the stack, not activated: a window that the user minimised by
    // itself comes back so with the program, and stays so when a run button asks for it; where
    // there is no window manager, the user's minimise button puts a window so that minimises alone.
    ShowMinimised,
    Hide,
    // The window that minimises the whole program goes to its one task-bar entry, which keeps the
    // keyboard while every window of the program is out of sight.
    Minimise,
};

// A front end implements it once for every window it builds from a description. Texts are UTF-8
// and their lines end in "\n" both ways; a front end whose platform ends lines otherwise converts
// at the port (CrLfLines, LfLines). Positions are pixels of the design, in the parent's client area.
class WindowPort {
public:
    // A label's caption (a self-sizing label takes the size of its text, its left edge kept), a
    // field's content, a button's caption or a frame's caption.
    virtual void SetText(ControlId control, const std::string& text) = 0;
    virtual std::string Text(ControlId control) const = 0;
    // The controller has handed the focus on before it disables a control that has it.
    virtual void SetEnabled(ControlId control, bool enabled) = 0;
    virtual void SetBounds(ControlId control, Rect bounds) = 0;
    // A status bar's panel, counted from 0 at the left; the panel shows the text at once, and
    // assistive technology hears of it when the controller announces the bar.
    virtual void SetPanelText(ControlId control, int panel, const std::string& text) = 0;
    virtual void SetPanelBevel(ControlId control, int panel, PanelBevel bevel) = 0;
    // Tells assistive technology of the status bar's panels as they now stand, which it reads the
    // panels by.
    virtual void Announce(ControlId bar) = 0;

    // A list's rows follow its entry list through the view that the front end gave the controller
    // (TController::SetListView). The keyboard row is the one that the keyboard stands on and
    // assistive technology announces; -1 for none (the list itself shows the focus then).
    virtual void SetKeyboardRow(ControlId list, int row) = 0;
    // Scrolls the list so that the row is the first in view, a row that the list can scroll to by
    // the rows in view that it last reported. The list reports its view (TController::Scrolled)
    // when the user scrolls it and when the rows that it shows whole change.
    virtual void SetTopRow(ControlId list, int row) = 0;

    // The control gets the keyboard focus; it is in this window, and the window is active or
    // becomes so by a Show that follows.
    virtual void SetFocus(ControlId control) = 0;
    virtual void SetWindow(WindowCommand command) = 0;
    // Opens the run's menu at a point of the window's client area; the user's choice comes back as
    // TController::MenuChosen, a menu closed without one as nothing.
    virtual void OpenMenu(Point at, std::span<const RunMenuItem> items) = 0;
    // What a picture shows has changed, and it is height pixels high now: the control scrolls up and
    // down where it is lower, and draws what it shows again by TController::DrawPicture.
    virtual void PictureChanged(ControlId picture, int height) = 0;
    // Closes the run's menu if it is still open, without a choice.
    virtual void CloseMenu() = 0;

protected:
    ~WindowPort() = default;
};

// What the front end does for the whole program; it measures the boxes' text as well.
class ProgramPort : public BoxMeasure {
public:
    // The timer, which the front end reports through TController::TimerFired every TimerInterval
    // milliseconds while it is on. Ticks are never stored up: a tick that falls due while the
    // program is busy is lost, and at most one is pending.
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Shows a box over every window, modal for the whole program while the event loop keeps turning
    // (a run goes on meanwhile, and another box may come over it). The newest box takes the input:
    // its one OK button closes it, and so do Enter and Esc wherever its focus is. It may return at
    // once or when the box is closed; the front end reports the closing through
    // TController::BoxClosed.
    virtual void ShowBox(const BoxDescription& box) = 0;
    // Plain text for the clipboard; lines end in "\n".
    virtual void SetClipboardText(const std::string& text) = 0;
    // The program ends with code 0.
    virtual void EndProgram() = 0;

protected:
    ~ProgramPort() = default;
};

// The text with every "\n" (and every "\r\n") as "\r\n", for a platform whose lines end so.
std::string CrLfLines(std::string_view text);
// The text with every "\r\n" as "\n".
std::string LfLines(std::string_view text);

}  // namespace zur
