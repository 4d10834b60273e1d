// The task entry window as data, which each front end builds its window from.
#pragma once

#include "core/Forms.h"

namespace zur {

// The task entry window, the program's main window.
inline constexpr ControlDescription FormMainControls[] = {
    {.Kind = ControlKind::GroupBox, .Id = ControlId::GroupBoxZadani, .Parent = {},
     .Bounds = {8, 8, 329, 105}, .Text = " Zadání ", .TabOrder = 0},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelZadani, .Parent = "GroupBoxZadani",
     .Bounds = {11, 24, 246, 13}, .Text = "Zadaný počet lidí má projít tunelem v nejkratší čase.", .AutoSize = true},
    {.Kind = ControlKind::GroupBox, .Id = ControlId::GroupBox1, .Parent = {},
     .Bounds = {8, 120, 329, 233}, .Text = " Seznam osob ", .TabOrder = 1},
    {.Kind = ControlKind::ListBox, .Id = ControlId::ListBox, .Parent = "GroupBox1",
     .Bounds = {24, 96, 169, 121}, .TabOrder = 0, .RowHeight = 13, .LabelledBy = "LabelSeznam",
     .OnEvent = Handler::ShowCurrentPerson},
    {.Kind = ControlKind::Edit, .Id = ControlId::Edit, .Parent = "GroupBox1",
     .Bounds = {176, 48, 121, 21}, .Text = "10", .TabOrder = 1, .LabelledBy = "LabelOsobaCas"},
    {.Kind = ControlKind::Button, .Id = ControlId::ButtonAdd, .Parent = "GroupBox1",
     .Bounds = {224, 96, 75, 25}, .Text = "Přidat", .TabOrder = 2, .OnEvent = Handler::AddTypedPerson},
    {.Kind = ControlKind::Button, .Id = ControlId::ButtonRemove, .Parent = "GroupBox1",
     .Bounds = {224, 136, 75, 25}, .Text = "Odebrat", .TabOrder = 3, .Enabled = false,
     .OnEvent = Handler::RemoveCurrentPerson},
    {.Kind = ControlKind::Button, .Id = ControlId::ButtonGo, .Parent = {},
     .Bounds = {40, 360, 121, 25}, .Text = "Vyřešit úlohu...", .TabOrder = 2, .OnEvent = Handler::StartNormalRun},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelOsobaCas, .Parent = "GroupBox1",
     .Bounds = {16, 48, 140, 13}, .Text = "Čas průchodu osoby tunelem:", .AutoSize = true},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelSeznam, .Parent = "GroupBox1",
     .Bounds = {16, 72, 67, 13}, .Text = "Seznam osob:", .AutoSize = true},
    {.Kind = ControlKind::Label, .Id = ControlId::LabelOsobaBarva, .Parent = "GroupBox1",
     .Bounds = {16, 24, 123, 13}, .Text = "Identifikační jméno osoby:", .AutoSize = true},
    {.Kind = ControlKind::Edit, .Id = ControlId::EditOsobaJmeno, .Parent = "GroupBox1",
     .Bounds = {176, 24, 121, 21}, .Text = "osoba1", .TabOrder = 4, .LabelledBy = "LabelOsobaBarva"},
    {.Kind = ControlKind::Button, .Id = ControlId::ButtonGoFast, .Parent = {},
     .Bounds = {184, 360, 123, 25}, .Text = "Vyřešit úlohu rychle...", .TabOrder = 3,
     .OnEvent = Handler::StartFastRun},
};

inline constexpr FormDescription FormMainForm = {
    .Id = FormId::Main,
    .Name = "TFormMain",
    .Caption = "ZUR Morvalo (autorský tým)",
    .Left = 668,
    .Top = 37,
    .ClientWidth = 346,
    .ClientHeight = 391,
    .FontHeight = 11,
    .LineHeight = 13,
    .Colour = std::nullopt,
    .Controls = FormMainControls,
    .StatusPanels = {},
    .StartFocus = "ListBox",
    .OnClose = Closing::EndProgram,
    .OnMinimise = Minimising::WholeProgram,
};

}  // namespace zur
