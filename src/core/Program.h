// The program's state, which outlives its windows (the task that the user enters and the run that
// plays it), and the rules of its windows, which each front end's windows follow through their ports.
#pragma once

#include <memory>
#include <string_view>

#include "core/LogForm.h"
#include "core/WindowPort.h"
#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"

namespace zur {

// The program's windows: the task entry window, the solution window and the log window.
inline constexpr const FormDescription* Forms[] = {&FormMainForm, &FormReseniForm, &FormPrubehForm};

// The window that holds the control of that name; names are unique across the windows, and the
// name must be one of theirs.
const FormDescription& FormOfControl(std::string_view control);

class TProgram {
public:
    TTaskEntry Task;
    TRun Run;

    TProgram();
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // The port of one of the windows (Forms): the program drives that
    // window through it from now on, starting with what the window shows beyond its description.
    // nullptr detaches it. A port outlives its attachment.
    void Attach(const FormDescription& form, WindowPort* port);

    // The entry list that a list box of any window shows, by the list box's name.
    EntryList& ListOf(std::string_view control);

    // What a control's event asks (its description's OnEvent); reads the fields it needs through
    // the main window's port. A failure is thrown for the front end's error display.
    void Handle(Handler handler);

    // Starts over from the current roster; the solution window stays where it is.
    void StartRun(bool fast) { Run.StartRun(Task.Roster.RosterHead(), fast); }

private:
    class TaskEntryPort;
    class RunPort;

    WindowPort* main_ = nullptr;
    WindowPort* solution_ = nullptr;
    WindowPort* log_ = nullptr;
    std::unique_ptr<TaskEntryPort> taskEntry_;
    std::unique_ptr<RunPort> run_;
};

}  // namespace zur
