// The measure for the program's start-up: a bare Qt 6 Widgets window of the main window's size,
// built and styled as the program is, that does nothing else; with --label, it shows one line of
// text, which is what any window that shows text pays for its fonts.
#include <QApplication>
#include <QWidget>
#include <QLabel>

#include "core/MainForm.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QWidget window;
    window.setWindowTitle("ZUR Morvalo");
    window.resize(zur::FormMainForm.ClientWidth, zur::FormMainForm.ClientHeight);
    if (argc > 1 && QByteArray(argv[1]) == "--label") new QLabel("Seznam osob", &window);
    window.show();
    return QApplication::exec();
}
