// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar, all driven by the core's run. It is a window of its own,
// with no owner, so that either window can be raised above the other.
#pragma once

#include "qt/Form.h"

class EntryListBox;
class QGroupBox;
class QLabel;
class StatusBar;

class TFormReseni : public Form {
    Q_OBJECT

public:
    // The program outlives the window; the window shows the program's run from now on.
    explicit TFormReseni(zur::TProgram& program);

    // One tick of Timer1.
    void MoveWithGroup() { program_.Run.MoveWithGroup(); }

    QWidget* Image1;
    QLabel* LabelPredTunelem;
    QLabel* LabelZaTunelem;
    QLabel* LabelTunel;
    QLabel* LabelTime;
    EntryListBox* ListBox1;
    EntryListBox* ListBox2;
    QGroupBox* GroupBoxSkupina;
    EntryListBox* ListBoxSkupina;
    StatusBar* StatusBar1;
    QTimer* Timer1;
};
