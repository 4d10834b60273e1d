// A list box that shows one of the core's entry lists and hands the user's selection back to it.
#pragma once

#include <QListView>
#include <QPersistentModelIndex>

#include "core/EntryList.h"
#include "core/Forms.h"

class EntryListModel;

// The core list holds the truth: captions, persons and selected flags. The box follows each of
// its changes, reads the captions of the rows that it paints from it, and passes every selection
// change the user makes back to it.
class EntryListBox : public QListView, private zur::EntryListView {
    Q_OBJECT

public:
    // The box as its description has it: the rows' height, whether appended rows come into view,
    // and whether a row wider than the box scrolls sideways or is cut at the edge.
    EntryListBox(zur::EntryList& entries, const zur::ControlDescription& description, QWidget* parent);
    ~EntryListBox() override;

signals:
    // The user changed the selection, by mouse or keyboard.
    void UserSelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;

private:
    void EntryAppended(int index) override;
    void EntriesAppended(int first, int last) override;
    void EntryDeleted(int index) override;
    void EntriesExchanged(int i, int j) override;
    void EntriesCleared() override;
    void EntriesChanged(int first, int last) override;
    void SelectionsChanged(int first, int last) override;
    void SelectionChanged(int index) override;

    void TakeUserSelection();
    void MakeCurrent(const QModelIndex& row);
    void FollowWidestRow(int widestBefore);

    zur::EntryList& entries_;
    EntryListModel* model_;
    int rowHeight_;
    bool showsNewest_;
    bool scrollsSideways_;
    bool syncing_ = false;  // set while the box mirrors the core, so the change is not sent back
    // Only the control with the keyboard focus has a current row, since that is what assistive
    // technology announces as focused: the row is kept here while the focus is elsewhere.
    QPersistentModelIndex unfocusedCurrent_;
    // A single-select list whose current entry was removed has none, but the keyboard stays where
    // the entry stood: the first movement key makes the entry now there current, not the first.
    QPersistentModelIndex removedPlace_;
};
