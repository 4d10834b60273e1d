// The program port of the Linux program, with the toolkit's timer, message boxes and clipboard.
#include "qt/Shell.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include "qt/Application.h"

TProgramShell::TProgramShell(zur::TController& controller) : controller_(controller) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(zur::TimerInterval);
    // A timer that falls behind fires once when the program is free again: no tick is stored up.
    connect(&timer_, &QTimer::timeout, this, [this] { controller_.TimerFired(); });
    controller_.SetProgramPort(this);
}

TProgramShell::~TProgramShell() {
    controller_.SetProgramPort(nullptr);
    for (const QPointer<QMessageBox>& box : boxes_)
        if (box) {
            box->disconnect(this);
            delete box.data();
        }
}

void TProgramShell::SetTimerEnabled(bool enabled) {
    if (!enabled)
        timer_.stop();
    else if (!timer_.isActive())  // starting an active QTimer would restart its interval
        timer_.start();
}

void TProgramShell::ShowBox(const zur::BoxDescription& description) {
    // Shown without a loop of its own: the program's events go on while it is open.
    QMessageBox* box = MakeBox(description);
    box->setAttribute(Qt::WA_DeleteOnClose);
    boxes_.push_back(box);
    connect(box, &QDialog::finished, this, [this, box] {
        boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end());
        controller_.BoxClosed();
    });
    ShowCentred(*box);
}

void TProgramShell::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TProgramShell::EndProgram() { QCoreApplication::exit(0); }

int TProgramShell::BoxTextWidth(std::string_view text) const {
    return QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

zur::BoxRoom TProgramShell::BoxRoomOnScreen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // Qt's message box wraps its text at half the screen, and at no more than 500 pixels.
    return {area.width(), area.height(), QFontMetrics(QApplication::font("QMessageBox")).lineSpacing(),
            std::min(area.width() / 2, 500)};
}
