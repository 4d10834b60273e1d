// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar, all driven by the core's run.
#pragma once

#include "win32/Form.h"

class TFormReseni final : public TForm {
public:
    // The program outlives the window; the window shows the program's run from now on.
    explicit TFormReseni(zur::TProgram& program) : TForm(zur::FormReseniForm, program) {}
};
