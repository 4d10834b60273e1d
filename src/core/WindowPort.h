// The one port through which the program drives a window of any front end, addressing each
// control by its name in the window's description.
#pragma once

#include <string>
#include <string_view>

#include "core/Boxes.h"
#include "core/Forms.h"

namespace zur {

// A front end implements it once for every window it builds from a description. Texts are UTF-8
// and their lines end in "\n" both ways; a front end whose platform ends lines otherwise converts
// at the port (CrLfLines, LfLines). Positions are pixels of the design.
class WindowPort {
public:
    // A label's caption (a self-sizing label takes the size of its text, its left edge kept), a
    // field's content or a button's caption.
    virtual void SetText(std::string_view control, const std::string& text) = 0;
    virtual std::string Text(std::string_view control) const = 0;
    // A disabled control that had the focus hands it on, as Tab would.
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    virtual void SetLeft(std::string_view control, int left) = 0;
    // A status bar's panel, counted from 0 at the left; a changed text is announced to assistive
    // technology, which reads the panel by it.
    virtual void SetPanelText(std::string_view control, int panel, const std::string& text) = 0;
    virtual void SetPanelBevel(std::string_view control, int panel, PanelBevel bevel) = 0;
    // The window's timer, which calls TRun::MoveWithGroup every TimerInterval milliseconds while on.
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Modal for the whole program; returns when the user has closed it. It may run a nested event loop.
    virtual void ShowBox(const BoxDescription& box) = 0;
    // Plain text for the clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;
    // Shows the window where it last stood (first at its designed place) and brings it to the front,
    // or, when the program is minimised, shows it with the rest when the program comes back.
    virtual void ShowInFront() = 0;

protected:
    ~WindowPort() = default;
};

// The text with every "\n" (and every "\r\n") as "\r\n", for a platform whose lines end so.
std::string CrLfLines(std::string_view text);
// The text with every "\r\n" as "\n".
std::string LfLines(std::string_view text);

}  // namespace zur
