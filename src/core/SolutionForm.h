// The solution window as data, which each front end builds its window from.
#pragma once

#include "core/Forms.h"

namespace zur {

// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar.
inline constexpr ControlDescription FormReseniControls[] = {
    {.Kind = ControlKind::Image, .Id = ControlId::Image1, .Parent = {}, .Bounds = {0, 0, 590, 280},
     .AccessibleName = "Tunel ve skále"},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelPredTunelem, .Parent = {},
     .Bounds = {16, 8, 63, 13}, .Text = "Před tunelem", .AutoSize = true},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelZaTunelem, .Parent = {},
     .Bounds = {424, 8, 53, 13}, .Text = "Za tunelem", .AutoSize = true},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelTunel, .Parent = {},
     .Bounds = {208, 8, 27, 13}, .Text = "Tunel", .AutoSize = true},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelTime, .Parent = {},
     .Bounds = {228, 48, 95, 37}, .Text = "0 min.", .FontHeight = 32, .LineHeight = 37, .Bold = true,
     .Colour = clMaroon, .TextColour = clWhite, .AutoSize = true},
    {.Kind = ControlKind::ListBox, .Id = ControlId::ListBox1, .Parent = {},
     .Bounds = {16, 24, 153, 105}, .TabOrder = 0, .MultiSelect = true, .RowHeight = 13,
     .LabelledBy = "LabelPredTunelem"},
    {.Kind = ControlKind::ListBox, .Id = ControlId::ListBox2, .Parent = {},
     .Bounds = {424, 24, 153, 105}, .TabOrder = 1, .MultiSelect = true, .RowHeight = 13,
     .LabelledBy = "LabelZaTunelem"},
    {.Kind = ControlKind::GroupBox, .Id = ControlId::GroupBoxSkupina, .Parent = {},
     .Bounds = {8, 144, 169, 113}, .Text = " Skupina + Baterka ", .TabOrder = 2},
    {.Kind = ControlKind::ListBox, .Id = ControlId::ListBoxSkupina,
     .Parent = "GroupBoxSkupina", .Bounds = {8, 16, 153, 89}, .TabOrder = 0, .RowHeight = 13,
     .LabelledBy = "GroupBoxSkupina"},
    {.Kind = ControlKind::StatusBar, .Id = ControlId::StatusBar1, .Parent = {},
     .Bounds = {0, 280, 590, 19}, .AccessibleName = "Stavový řádek"},
};

// The indicator shows no text, so it has a name of its own; the other two are named by their texts.
inline constexpr StatusPanelDescription FormReseniPanels[] = {{0, true, "Ukazatel činnosti"}, {20}, {90}};

inline constexpr FormDescription FormReseniForm = {
    .Id = FormId::Reseni,
    .Name = "TFormReseni",
    .Caption = "ZUR Morvalo - řešení",
    .Left = 211,
    .Top = 114,
    .ClientWidth = 590,
    .ClientHeight = 299,
    .FontHeight = 11,
    .LineHeight = 13,
    // The classic button face, fixed so that the labels and the frame meet the backdrop's fields.
    .Colour = clSilver,
    .Controls = FormReseniControls,
    .StatusPanels = FormReseniPanels,
    .StartFocus = "ListBox1",
    .OnClose = Closing::Hide,
    .OnMinimise = Minimising::Alone,
    .RunMenu = true,
};

// The length of the group frame's journey: ListBox2's Left minus ListBox1's Left.
inline constexpr int SideDistance =
    Control(FormReseniForm, "ListBox2").Bounds.Left - Control(FormReseniForm, "ListBox1").Bounds.Left;

}  // namespace zur
