// The task entry window, the program's main window: it states the task, keeps the roster of
// persons and starts normal and fast runs in the solution window.
#pragma once

#include <QWidget>

#include "core/ZUR_zadani.h"

class EntryListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormReseni;

class TFormMain : public QWidget {
    Q_OBJECT

public:
    TFormMain();
    ~TFormMain() override;

    // The window that the run buttons start and show; the main window owns it from here on.
    void SetSolutionWindow(TFormReseni* reseni);
    TFormReseni* Reseni() const { return reseni_; }

    zur::TTaskEntry& Task() { return task_; }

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

    void SetDefaults();
    void ButtonAddClick();
    void ButtonRemoveClick();
    void ListBoxClick();
    void ButtonGoClick() { StartRun(false); }
    void ButtonGoFastClick() { StartRun(true); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StartRun(bool fast);

    zur::TTaskEntry task_;
    TFormReseni* reseni_ = nullptr;
    bool reseniHiddenByMinimize_ = false;
};
