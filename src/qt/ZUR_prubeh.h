// The log window: the run's log line by line, beside the solution window, with the run's menu. It
// is a window of its own, with no owner, like the solution window, and the one that can be resized.
#pragma once

#include "qt/Form.h"

class EntryListBox;

class TFormPrubeh : public Form {
    Q_OBJECT

public:
    // The program outlives the window; the window shows the program's run's log from now on.
    explicit TFormPrubeh(zur::TProgram& program);

    EntryListBox* ListBoxPrubeh;
};
