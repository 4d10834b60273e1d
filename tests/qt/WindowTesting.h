// Helpers for tests that drive the real windows: reading list boxes, closing modal boxes.
#pragma once

#include "../Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace zur::test {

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

// Closes the next modal message box as soon as it is open, with key (Enter, Escape) or by clicking
// its button when key is 0, and records what it showed.
inline void CloseNextBox(SeenBox& seen, int key = 0) {
    QTimer::singleShot(0, [&seen, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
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
    });
}

}  // namespace zur::test
