// The model that mirrors an entry list's captions, and the selection kept in step both ways.
#include "qt/EntryListBox.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Every row has the list's designed height, whatever the font.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
    }

private:
    int rowHeight_;
};

}  // namespace

// Keeps the captions converted once, when an entry arrives, rather than on every paint.
class EntryListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(captions_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return captions_.value(index.row());
        return {};
    }

    // The rows first to last, which the list has just appended.
    void Append(int first, int last, const zur::EntryList& entries) {
        beginInsertRows({}, first, last);
        for (int row = first; row <= last; ++row) captions_.append(QString::fromStdString(entries.CaptionAt(row)));
        endInsertRows();
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        captions_.removeAt(row);
        endRemoveRows();
    }
    void Swap(int i, int j) {
        captions_.swapItemsAt(i, j);
        emit dataChanged(index(i), index(i), {Qt::DisplayRole});
        emit dataChanged(index(j), index(j), {Qt::DisplayRole});
    }
    // Each run of neighbouring rows is one change, so that a row between them is not repainted.
    void Refresh(std::span<const int> rows, const zur::EntryList& entries) {
        for (std::size_t k = 0; k < rows.size();) {
            const int first = rows[k];
            int last = first;
            while (++k < rows.size() && rows[k] == last + 1) ++last;
            for (int row = first; row <= last; ++row) captions_[row] = QString::fromStdString(entries.CaptionAt(row));
            emit dataChanged(index(first), index(last), {Qt::DisplayRole});
        }
    }
    void Clear() {
        beginResetModel();
        captions_.clear();
        endResetModel();
    }

private:
    QStringList captions_;
};

EntryListBox::EntryListBox(zur::EntryList& entries, int rowHeight, QWidget* parent)
    : QListView(parent), entries_(entries), model_(new EntryListModel(this)), rowHeight_(rowHeight) {
    setModel(model_);
    setItemDelegate(new RowDelegate(rowHeight, this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(entries.SelectionKind() == zur::EntryList::Selection::Multi ? ExtendedSelection
                                                                                 : SingleSelection);
    entries_.SetView(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &EntryListBox::TakeUserSelection);
}

EntryListBox::~EntryListBox() { entries_.SetView(nullptr); }

void EntryListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // The focus shows on a list that has no current row too (an empty one among them): as a
    // frame round the place of the first row.
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.state |= QStyle::State_KeyboardFocusChange;  // the style shows it, however the focus came
    focus.rect = QRect(0, 0, viewport()->width(), rowHeight_);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void EntryListBox::focusInEvent(QFocusEvent* event) {
    if (unfocusedCurrent_.isValid()) {
        // The row comes back where it was, without scrolling the list to it.
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(unfocusedCurrent_, QItemSelectionModel::NoUpdate);
        setAutoScroll(scrolls);
        unfocusedCurrent_ = QPersistentModelIndex();
    } else if (!currentIndex().isValid()) {
        // Qt would make the first row current, unseen, on a keyboard focus, and the first arrow
        // key would then skip it: the view is told that having no current row is meant.
        setCurrentIndex(QModelIndex());
    }
    QListView::focusInEvent(event);
}

void EntryListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    if (!currentIndex().isValid()) return;
    unfocusedCurrent_ = currentIndex();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void EntryListBox::MakeCurrent(const QModelIndex& row) {
    if (hasFocus())
        selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    else
        unfocusedCurrent_ = row;
}

QItemSelectionModel::SelectionFlags EntryListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // A single-select list has a current entry that the user moves but cannot clear: a click
    // beside the entries, Ctrl with a click or with Space leave it where it is.
    if (!index.isValid() && !event) return QItemSelectionModel::NoUpdate;  // the view clears its current row
    if (entries_.SelectionKind() == zur::EntryList::Selection::Single)
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void EntryListBox::EntryAppended(int index) { model_->Append(index, index, entries_); }

void EntryListBox::EntriesAppended(int first, int last) { model_->Append(first, last, entries_); }

void EntryListBox::EntryDeleted(int index) {
    const QScopedValueRollback mirroring(syncing_, true);
    model_->Remove(index);
    // A single-selection view makes a neighbour of a removed current row current, and selects it;
    // the list has no current entry then, and neither has the view, so that the first arrow key
    // makes one current from the top, as the user sees it.
    if (entries_.SelectionKind() == zur::EntryList::Selection::Single && entries_.CurrentIndex() < 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        unfocusedCurrent_ = QPersistentModelIndex();
    }
}

void EntryListBox::EntriesExchanged(int i, int j) { model_->Swap(i, j); }

void EntryListBox::EntriesChanged(std::span<const int> rows) { model_->Refresh(rows, entries_); }

void EntryListBox::SelectionsChanged(int first, int last) {
    if (syncing_) return;
    const QScopedValueRollback mirroring(syncing_, true);
    QItemSelection selected, deselected;
    int firstSelected = -1, lastSelected = -1;
    for (int i = first; i <= last; ++i) {
        const bool flag = entries_.IsSelected(i);
        (flag ? selected : deselected).select(model_->index(i), model_->index(i));
        if (flag) lastSelected = i, firstSelected = firstSelected < 0 ? i : firstSelected;
    }
    selectionModel()->select(deselected, QItemSelectionModel::Deselect);
    selectionModel()->select(selected, QItemSelectionModel::Select);
    if (firstSelected < 0) return;
    // The first of the selected rows becomes current, and all of them come into view as far as
    // they fit, the first one at least.
    MakeCurrent(model_->index(firstSelected));
    scrollTo(model_->index(lastSelected));
    scrollTo(model_->index(firstSelected));
}

void EntryListBox::EntriesCleared() {
    const QScopedValueRollback mirroring(syncing_, true);
    model_->Clear();
}

void EntryListBox::SelectionChanged(int index) {
    if (syncing_) return;  // the change came from this box
    const QModelIndex row = model_->index(index);
    const bool selected = entries_.IsSelected(index);
    const QScopedValueRollback mirroring(syncing_, true);
    selectionModel()->select(row, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    if (selected) {
        MakeCurrent(row);
        scrollTo(row);
    }
}

void EntryListBox::TakeUserSelection() {
    if (syncing_) return;
    {
        const QScopedValueRollback mirroring(syncing_, true);
        std::vector<bool> flags(std::size_t(entries_.Count()));
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) flags[std::size_t(index.row())] = true;
        entries_.ApplySelection(flags);
    }
    emit UserSelectionChanged();
}
