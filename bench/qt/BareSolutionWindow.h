// The floor of the solution window's tick on Qt: a window of the same kinds of controls that
// shows the same core run with the plainest calls of the toolkit, and nothing else (no controller,
// no focus, current row, measuring or assistive technology).
#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "core/Run.h"

class QGroupBox;
class QLabel;
class BareListModel;

class BareSolutionWindow : public QWidget, public zur::TRunWindow {
public:
    // Shows the run from now on; the run outlives the window.
    explicit BareSolutionWindow(zur::TRun& run);
    ~BareSolutionWindow() override;

    bool TimerEnabled() const { return timerEnabled_; }

    void SetIndicatorRaised(bool raised) override;
    void SetTimeText(const std::string& text) override;
    void SetStatusText(const std::string& text) override;
    void SetLabelTime(const std::string& text) override;
    void SetGroupPlace(int walked) override;
    void SetTimerEnabled(bool enabled) override { timerEnabled_ = enabled; }
    void ShowCompletion(const std::string&) override {}
    void SetClipboardText(const std::string&) override {}
    void ShowLog() override {}
    void ShowTimeline() override {}

private:
    zur::TRun& run_;
    std::array<std::unique_ptr<BareListModel>, 3> lists_;
    QLabel* labelTime_;
    QGroupBox* group_;
    std::array<QLabel*, 3> panels_;
    bool timerEnabled_ = false;
};
