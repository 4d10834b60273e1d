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

    // The entry list that a list box of any window shows.
    EntryList& ListOf(ControlId list);

    // Starts over from the current roster.
    void StartRun(bool fast) { Run.StartRun(Task.Roster.RosterHead(), fast); }
};

}  // namespace zur
