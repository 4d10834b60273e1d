// The log window: the run's log line by line, beside the solution window, with the run's menu; the
// one window that the user can resize.
#pragma once

#include "win32/Form.h"

class TFormPrubeh final : public TForm {
public:
    // The program outlives the window; the window shows the program's run's log from now on.
    explicit TFormPrubeh(zur::TProgram& program) : TForm(zur::FormPrubehForm, program) {}
};
