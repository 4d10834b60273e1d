// The model that answers from an entry list, and the selection kept in step both ways.
#include "qt/EntryListBox.h"

#include <algorithm>
#include <vector>

#include <QAbstractListModel>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

// Answers from the entry list itself: a caption is converted when the view asks for it, which it
// does for the rows that it paints, so that a sort that changes thousands of rows costs only the
// rows in view. The model keeps the count of rows as the view has been told it, and, for a list
// that scrolls sideways, each caption's width in the view's font.
class EntryListModel : public QAbstractListModel {
public:
    EntryListModel(const zur::EntryList& entries, const QWidget* measuredBy, QObject* parent)
        : QAbstractListModel(parent), entries_(entries), measuredBy_(measuredBy) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        // Between a change of the list and its notice the view may still ask of a row that went.
        const int row = index.row();
        if (row < 0 || row >= rows_ || row >= entries_.Count()) return {};
        return Caption(row);
    }

    // The rows first to last, which the list has just appended.
    void Append(int first, int last) {
        beginInsertRows({}, first, last);
        rows_ = last + 1;
        if (measuredBy_) {
            for (int row = first; row <= last; ++row) widths_.push_back(Measure(row));
            widest_ = std::max(widest_, *std::max_element(widths_.begin() + first, widths_.end()));
        }
        endInsertRows();
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        --rows_;
        if (measuredBy_) {
            const int width = widths_[std::size_t(row)];
            widths_.erase(widths_.begin() + row);
            if (width == widest_) FindWidest();
        }
        endRemoveRows();
    }
    void Swap(int i, int j) {
        if (measuredBy_) std::swap(widths_[std::size_t(i)], widths_[std::size_t(j)]);
        emit dataChanged(index(i), index(i), {Qt::DisplayRole});
        emit dataChanged(index(j), index(j), {Qt::DisplayRole});
    }
    // The rows first to last hold other entries: one change, which repaints what is in view.
    void Refresh(int first, int last) {
        if (measuredBy_) {
            for (int row = first; row <= last; ++row) widths_[std::size_t(row)] = Measure(row);
            FindWidest();
        }
        emit dataChanged(index(first), index(last), {Qt::DisplayRole});
    }
    void Clear() {
        beginResetModel();
        rows_ = 0;
        widths_.clear();
        widest_ = 0;
        endResetModel();
    }
    // The widest caption's width in pixels; 0 for a list that does not measure them.
    int Widest() const { return widest_; }
    // The view's font changed: every caption is measured again.
    void Remeasure() {
        if (!measuredBy_) return;
        for (int row = 0; row < rows_; ++row) widths_[std::size_t(row)] = Measure(row);
        FindWidest();
    }

private:
    QString Caption(int row) const { return QString::fromStdString(entries_.CaptionAt(row)); }
    int Measure(int row) const { return measuredBy_->fontMetrics().horizontalAdvance(Caption(row)); }
    void FindWidest() { widest_ = widths_.empty() ? 0 : *std::max_element(widths_.begin(), widths_.end()); }

    const zur::EntryList& entries_;
    int rows_ = 0;
    const QWidget* measuredBy_;  // none: the captions are not measured
    std::vector<int> widths_;
    int widest_ = 0;
};

namespace {

// Every row has the list's designed height, whatever the font. In a list that scrolls sideways
// every row is as wide as the widest caption, so that the view's contents, and with them its
// horizontal scroll bar, reach to the end of the widest row.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(int rowHeight, const EntryListModel* sideways, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight), sideways_(sideways) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!sideways_) return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
        // The margins that the style puts either side of an item's text.
        const QWidget* view = option.widget;
        const int margin = view ? view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 : 0;
        return {sideways_->Widest() + 2 * margin, rowHeight_};
    }

private:
    int rowHeight_;
    const EntryListModel* sideways_;  // none: the list cuts its rows at its edge
};

}  // namespace

EntryListBox::EntryListBox(zur::EntryList& entries, const zur::ControlDescription& description, QWidget* parent)
    : QListView(parent), entries_(entries),
      model_(new EntryListModel(entries, description.ScrollsSideways ? this : nullptr, this)),
      rowHeight_(description.RowHeight), showsNewest_(description.ShowsNewest),
      scrollsSideways_(description.ScrollsSideways) {
    setModel(model_);
    setItemDelegate(new RowDelegate(rowHeight_, scrollsSideways_ ? model_ : nullptr, this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    if (scrollsSideways_) {
        setTextElideMode(Qt::ElideNone);
        setHorizontalScrollMode(ScrollPerPixel);
    }
    setHorizontalScrollBarPolicy(scrollsSideways_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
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
    // After Remove the frame stands where the removed entry stood, where the keyboard goes on.
    focus.rect = removedPlace_.isValid() ? visualRect(removedPlace_) : QRect(0, 0, viewport()->width(), rowHeight_);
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

QModelIndex EntryListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // As in the native Windows list box, every movement key makes the entry there current, be it
    // an arrow, Home or End; Qt's own choice would be the first entry.
    if (!currentIndex().isValid() && removedPlace_.isValid()) return removedPlace_;
    return QListView::moveCursor(action, modifiers);
}

void EntryListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.isValid()) removedPlace_ = QPersistentModelIndex();
    QListView::currentChanged(current, previous);
}

void EntryListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        model_->Remeasure();
        scheduleDelayedItemsLayout();
    }
    QListView::changeEvent(event);
}

// A sort can change the widest caption without changing the rows, after which the view lays out
// its rows afresh to their new width; rows appended or removed lay them out anyway.
void EntryListBox::FollowWidestRow(int widestBefore) {
    if (model_->Widest() != widestBefore) scheduleDelayedItemsLayout();
}

void EntryListBox::EntryAppended(int index) { EntriesAppended(index, index); }

void EntryListBox::EntriesAppended(int first, int last) {
    model_->Append(first, last);
    if (showsNewest_) scrollToBottom();
}

void EntryListBox::EntryDeleted(int index) {
    const QScopedValueRollback mirroring(syncing_, true);
    model_->Remove(index);
    // A single-selection view makes a neighbour of a removed current row current, and selects it;
    // the list has no current entry then, and neither has the view. The keyboard stays at the
    // removed entry's place (the last row, when it was the last), where the first movement key
    // makes the entry now there current.
    if (entries_.SelectionKind() == zur::EntryList::Selection::Single && entries_.CurrentIndex() < 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        unfocusedCurrent_ = QPersistentModelIndex();
        const int rows = model_->rowCount({});
        removedPlace_ = rows > 0 ? QPersistentModelIndex(model_->index(std::min(index, rows - 1))) : QPersistentModelIndex();
    }
}

void EntryListBox::EntriesExchanged(int i, int j) { model_->Swap(i, j); }

void EntryListBox::EntriesChanged(int first, int last) {
    const int widest = model_->Widest();
    model_->Refresh(first, last);
    FollowWidestRow(widest);
}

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
