// The task entry window, the program's main window: it states the task, keeps the roster of
// persons and starts normal and fast runs in the solution window.
#pragma once

#include "qt/Form.h"

class EntryListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormMain : public Form {
    Q_OBJECT

public:
    // The program outlives the window.
    explicit TFormMain(zur::TProgram& program);

    QGroupBox* GroupBoxZadani;
    QLabel* LabelZadani;
    QGroupBox* GroupBox1;
    EntryListBox* ListBox;
    QLineEdit* Edit;
    QPushButton* ButtonAdd;
    QPushButton* ButtonRemove;
    QPushButton* ButtonGo;
    QLabel* LabelOsobaCas;
    QLabel* LabelSeznam;
    QLabel* LabelOsobaBarva;
    QLineEdit* EditOsobaJmeno;
    QPushButton* ButtonGoFast;
};
