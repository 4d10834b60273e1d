// Helpers for tests that drive the real windows: their controls by identifier, reading list boxes,
// reading and closing the boxes.
#pragma once

#include "../Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include "core/FormTable.h"
#include "qt/Form.h"
#include "qt/Startup.h"

namespace zur::test {

// A control of the program's windows, as the kind it was made as.
template <typename T = QWidget>
T* ControlOf(const TForms& forms, ControlId control) {
    return static_cast<T*>(forms.Window(FormOf(control)).Control(control));
}

// Where the window opens first on this test's screen.
inline QPoint FirstPlace(const FormDescription& form) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Point place = PlaceOnScreen(form, {screen.x(), screen.y(), screen.width(), screen.height()});
    return {place.X, place.Y};
}

inline QStringList Rows(const QListView* box) {
    QStringList rows;
    for (int i = 0; i < box->model()->rowCount(); ++i) rows << box->model()->index(i, 0).data().toString();
    return rows;
}

inline QList<int> SelectedRows(const QListView* box) {
    QList<int> rows;
    for (int i = 0; i < box->model()->rowCount(); ++i)
        if (box->selectionModel()->isSelected(box->model()->index(i, 0))) rows << i;
    return rows;
}

// What a modal message box showed, once the test has closed it.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool applicationModal = false;
    bool closedByInput = false;  // the key or the click closed it
};

// Reads the box and closes it with key (Enter, Escape), or by clicking its button when key is 0.
inline void CloseBox(QMessageBox* box, SeenBox& seen, int key) {
    seen = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
            box->windowModality() == Qt::ApplicationModal};
    if (key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    } else {
        box->buttons().first()->click();
    }
    seen.closedByInput = !box->isVisible();
    if (box->isVisible()) box->done(-1);
}

// The newest box on screen, read and closed; an empty title when none is open.
inline SeenBox TakeOpenBox(int key = 0) {
    SeenBox seen;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) CloseBox(box, seen, key);
    return seen;
}

// Closes the next box that runs a loop of its own as soon as it is open, and records what it showed.
inline void CloseNextBox(SeenBox& seen, int key = 0) {
    QTimer::singleShot(0, [&seen, key] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) CloseBox(box, seen, key);
    });
}

}  // namespace zur::test
