// A list box that shows one of the core's entry lists: its rows and selected flags as the list has
// them, the keyboard row that it is told, and the row that it is told to put at the top.
#pragma once

#include <QListView>

#include "core/EntryList.h"
#include "core/Forms.h"

class EntryListModel;

// The core list holds the truth: captions, persons and selected flags. The box follows each of
// its changes and reads the captions of the rows that it paints from it. A press on a row, or
// beside the rows, is reported as RowPressed; the box never changes its selection or its current
// row by itself: the keys that move them reach the controller through the window.
class EntryListBox : public QListView, public zur::EntryListView {
    Q_OBJECT

public:
    // The box as its description has it: the rows' height, and whether a row wider than the box
    // scrolls sideways or is cut at the edge.
    EntryListBox(const zur::EntryList& entries, const zur::ControlDescription& description, QWidget* parent);

    // The row that the keyboard stands on, -1 for none; the row as much as comes into view.
    void SetKeyboardRow(int row);
    int KeyboardRow() const { return current_; }
    // Scrolls so that the row is the first in view.
    void SetTopRow(int row);

signals:
    // A press of the left button on a row; a row of Count() or beyond stands for one beside them.
    void RowPressed(int row, Qt::KeyboardModifiers modifiers);
    // The row first in view whole and the rows that the list shows whole, after it scrolled or
    // was sized.
    void Scrolled(int top, int rowsInView);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void EntryAppended(int index) override;
    void EntriesAppended(int first, int last) override;
    void EntryDeleted(int index) override;
    void EntriesExchanged(int i, int j) override;
    void EntriesCleared() override;
    void EntriesChanged(int first, int last) override;
    void SelectionsChanged(int first, int last) override;
    void SelectionChanged(int index) override;

    void MirrorFlags(int first, int last);
    void ShowCurrent();
    void ReportView();

    const zur::EntryList& entries_;
    EntryListModel* model_;
    int rowHeight_;
    bool scrollsSideways_;
    int current_ = -1;
    bool mirroring_ = false;  // set while the box takes the list's flags, which are then its own
};
