// The model that answers from an entry list, and the box that mirrors the list's flags.
#include "qt/EntryListBox.h"

#include <algorithm>
#include <vector>

#include <QAbstractListModel>
#include <QEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

// Answers from the entry list itself: a caption is converted when the view asks for it, which it
// does for the rows that it paints, so that a sort that changes thousands of rows costs only the
// rows in view. The model keeps the count of rows as the view has been told it, and, for a list
// that scrolls sideways, each caption's width in the view's font, measured only when the view lays
// its rows out: a hidden list of a long log measures nothing while its lines come.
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

    // The rows first to last, which the list has just appended. From the first row on, they are
    // all that the list holds, as a view that has just been attached hears it: the model takes
    // them in one reset, whatever rows it had before.
    void Append(int first, int last) {
        if (first == 0) {
            beginResetModel();
            rows_ = last + 1;
            Unmeasure(0);
            endResetModel();
            return;
        }
        beginInsertRows({}, first, last);
        rows_ = last + 1;
        Unmeasure(first);
        endInsertRows();
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        --rows_;
        if (measuredBy_) {
            const int width = widths_[std::size_t(row)];
            widths_.erase(widths_.begin() + row);
            if (width == widest_) stale_ = true;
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
            std::fill(widths_.begin() + first, widths_.begin() + last + 1, Unmeasured);
            stale_ = true;
        }
        emit dataChanged(index(first), index(last), {Qt::DisplayRole});
    }
    void Clear() {
        beginResetModel();
        rows_ = 0;
        Unmeasure(0);
        endResetModel();
    }
    // The widest caption's width in pixels, measuring the captions not measured yet; 0 for a list
    // that does not measure them.
    int Widest() const {
        if (!stale_) return widest_;
        widest_ = 0;
        for (std::size_t row = 0; row < widths_.size(); ++row) {
            if (widths_[row] == Unmeasured) widths_[row] = Measure(int(row));
            widest_ = std::max(widest_, widths_[row]);
        }
        stale_ = false;
        return widest_;
    }
    // The view's font changed: every caption is measured again.
    void Remeasure() {
        if (!measuredBy_) return;
        std::fill(widths_.begin(), widths_.end(), Unmeasured);
        stale_ = true;
    }

private:
    static constexpr int Unmeasured = -1;

    // The rows from first on are new, to be measured when a width is asked for.
    void Unmeasure(int first) {
        if (!measuredBy_) return;
        widths_.resize(std::size_t(first));
        widths_.resize(std::size_t(rows_), Unmeasured);
        if (first == 0) widest_ = 0;
        stale_ = true;
    }
    QString Caption(int row) const { return QString::fromStdString(entries_.CaptionAt(row)); }
    int Measure(int row) const {
        return row < entries_.Count() ? measuredBy_->fontMetrics().horizontalAdvance(Caption(row)) : 0;
    }

    const zur::EntryList& entries_;
    int rows_ = 0;
    const QWidget* measuredBy_;  // none: the captions are not measured
    mutable std::vector<int> widths_;
    mutable int widest_ = 0;
    mutable bool stale_ = false;  // a width is unmeasured, or the widest may have gone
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

EntryListBox::EntryListBox(const zur::EntryList& entries, const zur::ControlDescription& description, QWidget* parent)
    : QListView(parent), entries_(entries),
      model_(new EntryListModel(entries, description.ScrollsSideways ? this : nullptr, this)),
      rowHeight_(description.RowHeight), scrollsSideways_(description.ScrollsSideways) {
    setModel(model_);
    setItemDelegate(new RowDelegate(rowHeight_, scrollsSideways_ ? model_ : nullptr, this));
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);  // whole rows: the scroll bar's value is the top row
    setEditTriggers(NoEditTriggers);
    if (scrollsSideways_) {
        setTextElideMode(Qt::ElideNone);
        setHorizontalScrollMode(ScrollPerPixel);
    }
    setHorizontalScrollBarPolicy(scrollsSideways_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The mode tells assistive technology how the list selects; the box itself selects nothing.
    setSelectionMode(entries.SelectionKind() == zur::EntryList::Selection::Multi ? ExtendedSelection : SingleSelection);
    setAutoScroll(false);  // it scrolls where it is told
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &EntryListBox::ReportView);
    // Assistive technology may select rows straight in the view: the list's flags stay what it shows.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int rows = std::min(model_->rowCount({}), entries_.Count());
        if (!mirroring_ && rows > 0) MirrorFlags(0, rows - 1);
    });
}

void EntryListBox::SetKeyboardRow(int row) {
    current_ = row;
    ShowCurrent();
}

void EntryListBox::SetTopRow(int row) {
    if (row < 0 || row >= model_->rowCount({})) return;
    // Within the scroll bar's range the value is the row; rows that came since the view last laid
    // itself out are beyond it, and the view lays them out to scroll to them.
    if (row <= verticalScrollBar()->maximum())
        verticalScrollBar()->setValue(row);
    else
        scrollTo(model_->index(row), PositionAtTop);
}

void EntryListBox::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    ReportView();  // sized, or its horizontal scroll bar came or went: it shows other rows whole
}

void EntryListBox::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    ReportView();  // sized while its window was out of sight
}

// Only a list on screen has a view to tell of. It scrolls by whole rows, so its scroll bar's value
// is the row first in view, read without laying the rows out.
void EntryListBox::ReportView() {
    if (!isVisible()) return;
    emit Scrolled(verticalScrollBar()->value(), viewport()->height() / rowHeight_);
}

// Only the list with the keyboard focus has a current row in the view, since that is what
// assistive technology announces as focused.
void EntryListBox::ShowCurrent() {
    const bool shown = hasFocus() && current_ >= 0 && current_ < model_->rowCount({});
    const QModelIndex current = shown ? model_->index(current_) : QModelIndex();
    if (current == currentIndex()) return;  // a list without the focus, most of all, as its rows change
    // The view repaints the rows that the current row leaves and reaches; the focus frame round
    // the top row, drawn while there is none, comes or goes.
    const bool frameChanges = current.isValid() != currentIndex().isValid();
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (frameChanges) viewport()->update(0, 0, viewport()->width(), rowHeight_);
}

void EntryListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // The focus shows on a list that has no current row too (an empty one among them): as a
    // frame round the place of the top row in view.
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.state |= QStyle::State_KeyboardFocusChange;  // the style shows it, however the focus came
    focus.rect = QRect(0, 0, viewport()->width(), rowHeight_);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void EntryListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    ShowCurrent();
}

void EntryListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    ShowCurrent();
}

void EntryListBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex at = indexAt(event->position().toPoint());
    emit RowPressed(at.isValid() ? at.row() : model_->rowCount({}), event->modifiers());
}

// The second press of a double click is a press as well.
void EntryListBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Neither dragging nor letting go selects.
void EntryListBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void EntryListBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void EntryListBox::keyPressEvent(QKeyEvent* event) {
    // Left and Right scroll a list that is wider than its box; every other key that reaches the
    // box is the window's.
    if (scrollsSideways_ && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                           : QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    event->ignore();
}

void EntryListBox::keyboardSearch(const QString&) {}

QItemSelectionModel::SelectionFlags EntryListBox::selectionCommand(const QModelIndex&, const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

QModelIndex EntryListBox::moveCursor(CursorAction, Qt::KeyboardModifiers) { return currentIndex(); }

void EntryListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        model_->Remeasure();
        scheduleDelayedItemsLayout();
    }
    QListView::changeEvent(event);
}

void EntryListBox::EntryAppended(int index) { EntriesAppended(index, index); }

void EntryListBox::EntriesAppended(int first, int last) { model_->Append(first, last); }

void EntryListBox::EntryDeleted(int index) {
    // The view would make a neighbour of a removed current row current.
    if (current_ == index) {
        current_ = -1;
        ShowCurrent();
    } else if (current_ > index) {
        --current_;
    }
    const QScopedValueRollback mirroring(mirroring_, true);
    model_->Remove(index);
}

void EntryListBox::EntriesExchanged(int i, int j) { model_->Swap(i, j); }

void EntryListBox::EntriesChanged(int first, int last) {
    model_->Refresh(first, last);
    // A sort can change the widest caption without changing the rows, after which the view lays
    // out its rows afresh to their new width; rows appended or removed lay them out anyway.
    if (scrollsSideways_) scheduleDelayedItemsLayout();
}

void EntryListBox::SelectionsChanged(int first, int last) { MirrorFlags(first, last); }

void EntryListBox::SelectionChanged(int index) { MirrorFlags(index, index); }

void EntryListBox::EntriesCleared() {
    current_ = -1;
    const QScopedValueRollback mirroring(mirroring_, true);
    model_->Clear();
}

void EntryListBox::MirrorFlags(int first, int last) {
    const QScopedValueRollback mirroring(mirroring_, true);
    QItemSelection selected, deselected;
    // Each stretch of equal flags as one range.
    for (int i = first; i <= last;) {
        const bool flag = entries_.IsSelected(i);
        int end = i;
        while (end < last && entries_.IsSelected(end + 1) == flag) ++end;
        (flag ? selected : deselected).select(model_->index(i), model_->index(end));
        i = end + 1;
    }
    selectionModel()->select(deselected, QItemSelectionModel::Deselect);
    selectionModel()->select(selected, QItemSelectionModel::Select);
}
