// The program's state, which outlives its windows: the task that the user enters and the run that
// plays it. The controller (Controller.h) connects them to the windows.
#pragma once

#include "core/Forms.h"
#include "core/Run.h"
#include "core/TaskEntry.h"

namespace zur {

class TProgram {
public:
    TTaskEntry Task;
    TRun Run;

    // The entry list that a list box of any window shows, by ListBoxes.
    EntryList& ListOf(ControlId list);

    // Starts over from the current roster.
    void StartRun(bool fast) { Run.StartRun(Task.Roster.RosterHead(), fast); }
};

// Each list box of the windows and the entry list that it shows: the one map between them.
struct ListBoxOfList {
    ControlId Box;
    EntryList& (*List)(TProgram& program);
};
inline constexpr ListBoxOfList ListBoxes[] = {
    {ControlId::ListBox, [](TProgram& p) -> EntryList& { return p.Task.Entries; }},
    {ControlId::ListBox1, [](TProgram& p) -> EntryList& { return p.Run.List(RunListId::Before); }},
    {ControlId::ListBox2, [](TProgram& p) -> EntryList& { return p.Run.List(RunListId::Behind); }},
    {ControlId::ListBoxSkupina, [](TProgram& p) -> EntryList& { return p.Run.List(RunListId::Group); }},
    {ControlId::ListBoxPrubeh, [](TProgram& p) -> EntryList& { return p.Run.LogList(); }},
};

}  // namespace zur
