// Start-up of the Linux program: the program's state, its three windows and its event loop.
#pragma once

#include <memory>

#include "core/Program.h"

class TFormMain;
class TFormPrubeh;
class TFormReseni;

// The program's state and its windows. The windows are destroyed first, then the state they
// refer to.
struct TForms {
    std::unique_ptr<zur::TProgram> Program;
    std::unique_ptr<TFormMain> FormMain;
    std::unique_ptr<TFormReseni> FormReseni;
    std::unique_ptr<TFormPrubeh> FormPrubeh;

    TForms();
    TForms(TForms&&) noexcept;
    ~TForms();
};

// Makes the program's state, then the task entry window, then the solution window and the log
// window, both hidden.
TForms CreateForms();

// Runs the program until its main window is closed; returns the exit code.
int RunProgram(int argc, char** argv);
