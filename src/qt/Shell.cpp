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
    // An open menu closes first: what it offered no longer holds, and its keys would not reach it.
    while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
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

void TProgramShell::CloseBox() {
    boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), nullptr), boxes_.end());
    if (!boxes_.empty()) boxes_.back()->button(QMessageBox::Ok)->click();
}

void TProgramShell::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TProgramShell::EndProgram() { QCoreApplication::exit(0); }

std::size_t TProgramShell::FittingPrefix(std::string_view word) const {
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() / 2 : 640;
    // Where each character of the word ends: before the next byte that does not continue one.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= word.size(); ++i)
        if (i == word.size() || (static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) ends.push_back(i);
    const auto fits = [&](std::size_t end) {
        return metrics.horizontalAdvance(QString::fromUtf8(word.data(), qsizetype(end))) <= room;
    };
    if (ends.empty() || fits(ends.back())) return word.size();
    // The longest prefix that fits, found by halves: the first character's at least.
    std::size_t shorter = 0, longer = ends.size() - 1;
    while (longer - shorter > 1) {
        const std::size_t middle = (shorter + longer) / 2;
        (fits(ends[middle]) ? shorter : longer) = middle;
    }
    return ends[shorter];
}
