// The task entry window, the program's main window: it states the task, keeps the roster of
// persons and starts normal and fast runs in the solution window.
#pragma once

#include <QWidget>

#include "core/Program.h"

class EntryListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormReseni;

class TFormMain : public QWidget, private zur::TaskEntryView {
    Q_OBJECT

public:
    // The program outlives the window.
    explicit TFormMain(zur::TProgram& program);
    ~TFormMain() override;

    // The window that the run buttons start and show.
    void SetSolutionWindow(TFormReseni* reseni) { reseni_ = reseni; }
    TFormReseni* Reseni() const { return reseni_; }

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
    void ShowPerson(const std::string& name, const std::string& time) override;
    void SetRemoveEnabled(bool enabled) override;
    void StartRun(bool fast);

    zur::TProgram& program_;
    TFormReseni* reseni_ = nullptr;
    bool reseniHiddenByMinimize_ = false;
};
