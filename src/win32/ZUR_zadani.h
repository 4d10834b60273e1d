// The task entry window, the program's main window: it states the task, keeps the roster of
// persons and starts normal and fast runs in the solution window.
#pragma once

#include "win32/Form.h"

class TFormMain final : public TForm {
public:
    // The controller outlives the window.
    explicit TFormMain(zur::TController& controller) : TForm(zur::FormMainForm, controller) {}
};
