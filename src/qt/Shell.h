// What the Linux program does for all its windows at once: the run's timer, the boxes, the
// clipboard and the end, as the controller asks through its program port.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

#include "core/Controller.h"

class QMessageBox;

class TProgramShell : public QObject, public zur::ProgramPort {
    Q_OBJECT

public:
    // Sets itself as the controller's program port; the controller outlives it.
    explicit TProgramShell(zur::TController& controller);
    ~TProgramShell() override;

    const QTimer& Timer() const { return timer_; }

    void SetTimerEnabled(bool enabled) override;
    void ShowBox(const zur::BoxDescription& box) override;
    void SetClipboardText(const std::string& text) override;
    void EndProgram() override;
    int BoxTextWidth(std::string_view text) const override;
    zur::BoxRoom BoxRoomOnScreen() const override;

private:
    zur::TController& controller_;
    QTimer timer_;
    std::vector<QPointer<QMessageBox>> boxes_;  // open, the newest last
};
