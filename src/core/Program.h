// The program's state, which outlives its windows: the task that the user enters and the run that
// plays it. Each front end makes one before its windows, which refer to it.
#pragma once

#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"

namespace zur {

class TProgram {
public:
    TTaskEntry Task;
    TRun Run;

    // A run button: starts over from the current roster.
    void StartRun(bool fast) { Run.StartRun(Task.Roster.RosterHead(), fast); }
};

}  // namespace zur
