// Title, icon and error display of the Linux program.
#include "qt/Application.h"

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include "core/Pixels.h"
#include "core/Shell.h"

QString ApplicationTitle() {
    static const QString title = QString::fromStdString(
        zur::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    return title;
}

QIcon ApplicationIcon() {
    const zur::IndexedImage& icon = zur::IconImage();
    QImage image(icon.Width, icon.Height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width; ++x) {
            const zur::Rgb c = icon.ColourAt(x, y);
            image.setPixel(x, y, icon.TransparentAt(x, y) ? qRgba(0, 0, 0, 0) : qRgb(c.Red, c.Green, c.Blue));
        }
    return QIcon(QPixmap::fromImage(image));
}

void ExecProgramModal(QMessageBox& box) {
    // Owned by the program's active window, so that it takes no task-bar entry of its own.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        box.setParent(active, box.windowFlags());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon({});
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(ok);
    box.show();  // lays the box out, so that its size is known
    if (const QScreen* screen = box.screen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
}

void ShowApplicationError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    QString::fromStdString(zur::ErrorDisplayText(message.toStdString())), QMessageBox::Ok);
    ExecProgramModal(box);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowApplicationError(QString::fromUtf8(failure.what()));
        return false;
    }
}
