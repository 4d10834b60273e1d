// The timeline window as data: the run drawn as a chart of its crossings, beside the log window.
#pragma once

#include "core/Forms.h"

namespace zur {

// One picture that fills the window; it scrolls up and down where the roster makes it taller.
inline constexpr ControlDescription FormOsaControls[] = {
    {.Kind = ControlKind::PaintBox, .Id = ControlId::PaintBoxOsa, .Parent = {},
     .Bounds = {0, 0, 440, 280}, .TabOrder = 0, .AccessibleName = "Časová osa běhu"},
};

inline constexpr FormDescription FormOsaForm = {
    .Id = FormId::Osa,
    .Name = "TFormOsa",
    .Caption = "Časová osa",
    // Beside the log window, below the solution window and the task entry window: clear of all
    // three on a screen of 1,280 by 1,024.
    .Left = 587,
    .Top = 467,
    .ClientWidth = 440,  // on a screen 1280 wide, beside the log window
    .ClientHeight = 280,
    .FontHeight = 11,
    .LineHeight = 13,
    .Colour = std::nullopt,
    .Controls = FormOsaControls,
    .StatusPanels = {},
    .StartFocus = "PaintBoxOsa",
    .OnClose = Closing::Hide,
    .OnMinimise = Minimising::Alone,
    .RunMenu = true,
    .CopiesLog = false,
    .Resizable = true,
};

}  // namespace zur
