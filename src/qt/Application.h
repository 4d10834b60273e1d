// The application shell of the Linux program: its title, its icon, and the error display that
// catches a failure escaping an event handler so that the program goes on with the next event.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QString>

#include <exception>
#include <utility>

#include "core/Boxes.h"

// The title derived from the executable's file name.
QString ApplicationTitle();

// A window of fixed size with the system menu, minimise and close buttons, and no maximise button.
inline constexpr Qt::WindowFlags FixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                     Qt::WindowCloseButtonHint;

// The burning torch of the title bars.
QIcon ApplicationIcon();

class QMessageBox;

// Where a box's outer frame stands centred on the screen's available area, the frame being the
// box's own size plus the margins that the window manager adds around it.
QPoint CentredFrameTopLeft(QSize box, QMargins frame, QRect available);

// Runs a message box the way the program's boxes run: owned by the active window, modal for the
// whole program, centred on the screen, with one OK button that Enter and Esc press too.
// Returns when the user has closed it.
void ExecProgramModal(QMessageBox& box);
// Shows one of the program's boxes, as ExecProgramModal does.
void ShowBox(const zur::BoxDescription& description);

// Shows a failure's message in the modal error box, titled with the application title.
void ShowApplicationError(const QString& message);

// Wraps an event handler: a failure that escapes it stops the handler where it failed and is
// shown by the error display; whatever the handler changed before stays changed.
template <typename Handler>
auto Dispatched(Handler handler) {
    return [handler = std::move(handler)](auto&&...) {
        try {
            handler();
        } catch (const std::exception& failure) {
            ShowApplicationError(QString::fromUtf8(failure.what()));
        }
    };
}

// Catches what escapes the handlers of events that no Dispatched wrapper sees. It hands the toolkit
// the program's name alone: no argument changes what the program shows, reads or loads.
class TApplication : public QApplication {
public:
    TApplication(int argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
