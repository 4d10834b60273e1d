// A list box that shows one of the core's entry lists and hands the user's selection back to it.
#pragma once

#include <QListView>
#include <QPersistentModelIndex>

#include "core/EntryList.h"

class EntryListModel;

// The core list holds the truth: captions, persons and selected flags. The box follows each of
// its changes row by row and passes every selection change the user makes back to it.
class EntryListBox : public QListView, private zur::EntryListView {
    Q_OBJECT

public:
    EntryListBox(zur::EntryList& entries, int rowHeight, QWidget* parent);
    ~EntryListBox() override;

signals:
    // The user changed the selection, by mouse or keyboard.
    void UserSelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    void EntryAppended(int index) override;
    void EntriesAppended(int first, int last) override;
    void EntryDeleted(int index) override;
    void EntriesExchanged(int i, int j) override;
    void EntriesCleared() override;
    void EntriesChanged(std::span<const int> rows) override;
    void SelectionsChanged(int first, int last) override;
    void SelectionChanged(int index) override;

    void TakeUserSelection();
    void MakeCurrent(const QModelIndex& row);

    zur::EntryList& entries_;
    EntryListModel* model_;
    int rowHeight_;
    bool syncing_ = false;  // set while the box mirrors the core, so the change is not sent back
    // Only the control with the keyboard focus has a current row, since that is what assistive
    // technology announces as focused: the row is kept here while the focus is elsewhere.
    QPersistentModelIndex unfocusedCurrent_;
};
