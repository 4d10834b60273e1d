// The application shell of the Linux program: its title, its icon, its boxes, and the catch for a
// failure that the toolkit's own code throws, outside every event of the controller's.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QString>

#include "core/Boxes.h"

class QMessageBox;

// The title derived from the executable's file name.
QString ApplicationTitle();

// A window of fixed size with the system menu, minimise and close buttons, and no maximise button.
inline constexpr Qt::WindowFlags FixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                     Qt::WindowCloseButtonHint;

// The burning torch of the title bars.
QIcon ApplicationIcon();

// Where a box's outer frame stands centred on the screen's available area, the frame being the
// box's own size plus the margins that the window manager adds around it.
QPoint CentredFrameTopLeft(QSize box, QMargins frame, QRect available);

// One of the program's boxes as a message box, owned by the active window (so that it takes no
// task-bar entry of its own), modal for the whole program, with one OK button that Enter and Esc
// press too. Shown, it stands centred on the screen.
QMessageBox* MakeBox(const zur::BoxDescription& description);
void ShowCentred(QMessageBox& box);
// Shows the box and returns when the user has closed it: for the reports that stop the program,
// or that no event of the controller's carries.
void ExecBox(const zur::BoxDescription& description);

// Hands the toolkit the program's name alone: no argument changes what the program shows, reads or
// loads. It catches a failure that escapes the toolkit's own handling of an event (its allocations
// throw), since the event loop passes through C code that no exception may cross; the controller
// has caught every failure of the program's own.
class TApplication : public QApplication {
public:
    TApplication(int argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
