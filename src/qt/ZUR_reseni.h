// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar, all driven by the core's run.
#pragma once

#include <QWidget>

#include <memory>

#include "core/ZUR_reseni.h"

class EntryListBox;
class QGroupBox;
class QLabel;
class QTimer;
class StatusBar;

class TFormReseni : public QWidget, private zur::TRunWindow {
    Q_OBJECT

public:
    explicit TFormReseni(QWidget* owner = nullptr);
    ~TFormReseni() override;

    // Starts over from the roster whose newest person is list; then the window may be shown.
    void StartRun(const std::shared_ptr<zur::TOsoba>& list, bool fast);
    // Shows the window where it last stood (first at its designed place) and brings it to the front.
    void ShowInFront();

    // Runs once the window and its controls exist: it takes away the maximise button.
    void FormCreate();
    // One tick of Timer1.
    void MoveWithGroup();

    zur::TRun& Run() { return run_; }

    QLabel* LabelPredTunelem;
    QLabel* LabelZaTunelem;
    QLabel* LabelTunel;
    QLabel* LabelTime;
    QWidget* Image1;
    EntryListBox* ListBox1;
    EntryListBox* ListBox2;
    QGroupBox* GroupBoxSkupina;
    EntryListBox* ListBoxSkupina;
    StatusBar* StatusBar1;
    QTimer* Timer1;

private:
    void SetIndicatorBevel(zur::PanelBevel bevel) override;
    void SetTimeText(const std::string& text) override;
    void SetStatusText(const std::string& text) override;
    void SetLabelTime(const std::string& text) override;
    int SideDistance() const override;
    void SetGroupLeft(int left) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowCompletion(const std::string& text) override;

    zur::TRun run_{*this};
};
