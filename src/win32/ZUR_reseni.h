// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar, all driven by the core's run.
#pragma once

#include "win32/Form.h"

class TFormReseni final : public TForm {
public:
    // The controller outlives the window.
    explicit TFormReseni(zur::TController& controller) : TForm(zur::FormReseniForm, controller) {}
};
