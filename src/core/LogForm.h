// The log window as data: the run's log, line by line, below the solution window.
#pragma once

#include "core/Forms.h"

namespace zur {

// One read-only list of the log's lines, which fills the window less its margin.
inline constexpr ControlDescription FormPrubehControls[] = {
    {.Kind = ControlKind::ListBox, .Id = ControlId::ListBoxPrubeh, .Parent = {},
     .Bounds = {8, 8, 344, 283}, .TabOrder = 0, .RowHeight = 13, .AccessibleName = "Průběh řešení",
     .ShowsNewest = true, .ScrollsSideways = true},  // a ratings line of a large roster runs far wider than the window
};

inline constexpr FormDescription FormPrubehForm = {
    .Id = FormId::Prubeh,
    .Name = "TFormPrubeh",
    .Caption = "Průběh řešení",
    // Below the solution window, covering neither it nor the task entry window on a screen of
    // 1,280 by 1,024; PlaceOnScreen moves it up over the solution window's lower part on a smaller one.
    .Left = 211,
    .Top = 452,
    .ClientWidth = 360,
    .ClientHeight = 299,
    .FontHeight = 11,
    .LineHeight = 13,
    .Colour = std::nullopt,
    .Controls = FormPrubehControls,
    .StatusPanels = {},
    .StartFocus = "ListBoxPrubeh",
    .OnClose = Closing::Hide,
    .OnMinimise = Minimising::Alone,
    .RunMenu = true,
    .CopiesLog = true,
    .Resizable = true,
    .MinClientWidth = 120,  // a few rows of the log stay in view
    .MinClientHeight = 60,
    .Maximisable = true,
};

}  // namespace zur
