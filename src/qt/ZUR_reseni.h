// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar, all driven by the core's run.
#pragma once

#include <QWidget>

#include "core/Program.h"

class EntryListBox;
class QMenu;
class QGroupBox;
class QLabel;
class QTimer;
class StatusBar;

class TFormReseni : public QWidget, public zur::TRunWindow {
    Q_OBJECT

public:
    // The program outlives the window; the window shows the program's run from now on. It is a
    // window of its own, with no owner, so that either window can be raised above the other.
    explicit TFormReseni(zur::TProgram& program);
    ~TFormReseni() override;

    // Shows the window where it last stood (first at its designed place) and brings it to the front.
    void ShowInFront();

    // Runs once the window and its controls exist: it takes away the maximise button.
    void FormCreate();
    // One tick of Timer1.
    void MoveWithGroup();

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

    // The run's port.
    void SetIndicatorBevel(zur::PanelBevel bevel) override;
    void SetTimeText(const std::string& text) override;
    void SetStatusText(const std::string& text) override;
    void SetLabelTime(const std::string& text) override;
    void SetGroupLeft(int left) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowCompletion(const std::string& text) override;
    void SetClipboardText(const std::string& text) override;

    // The context menu: pause and resume, a step forward or back, and the run's log to copy.
    void FillRunMenu(QMenu& menu);
    void OpenRunMenu(QPoint globalPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    zur::TProgram& program_;
};
