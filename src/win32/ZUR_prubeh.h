// The log window: the run's log line by line, beside the solution window, with the run's menu; the
// one window that the user can resize.
#pragma once

#include "win32/Form.h"

class TFormPrubeh final : public TForm {
public:
    // The controller outlives the window.
    explicit TFormPrubeh(zur::TController& controller) : TForm(zur::FormPrubehForm, controller) {}
};
