// The bare solution window: plain labels, a plain group box and plain list views over a plain
// model of each entry list.
#include "BareSolutionWindow.h"

#include <QAbstractListModel>
#include <QGroupBox>
#include <QLabel>
#include <QListView>

#include "core/Controller.h"
#include "core/FormTable.h"
#include "core/Pixels.h"
#include "qt/DesignFont.h"
#include "qt/Picture.h"

// Rows as the list has them, each caption read when the view paints it; flags as selections.
class BareListModel : public QAbstractListModel, public zur::EntryListView {
public:
    // The model counts rows only from what the list reports: rows_ begins at 0 and moves with the
    // notifications below, so the hook-up to the list has to stay in place for the view to show
    // anything.
    BareListModel(zur::EntryList& entries, QListView* view) : entries_(entries), view_(view) {
        view->setModel(this);
        entries.SetView(this);
    }
    // Unhooks first, so that the list, which lives on in the run, keeps no pointer to a destroyed
    // model.
    ~BareListModel() override { entries_.SetView(nullptr); }

    // A flat list: a valid parent is a row, and rows have no children. The answer is rows_ and not
    // the list's own count, because Qt expects the count to change only between a begin and an end
    // call.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override {
        // Captions come from the live list while rows come from rows_, so a row at or past the
        // list's end yields an empty value instead of a read out of range.
        if (role != Qt::DisplayRole || index.row() >= entries_.Count()) return {};
        return QString::fromStdString(entries_.CaptionAt(index.row()));
    }

    void EntryAppended(int index) override { EntriesAppended(index, index); }
    void EntriesAppended(int first, int last) override {
        beginInsertRows({}, first, last);
        // Holds because entries are appended at the end only: with 3 rows, an append of 3 to 5
        // gives 6.
        rows_ = last + 1;
        endInsertRows();
    }
    void EntryDeleted(int index) override {
        beginRemoveRows({}, index, index);
        --rows_;
        endRemoveRows();
    }
    void EntriesExchanged(int i, int j) override {
        // Two signals of one row each; a single range from i to j would declare every row between
        // them changed as well.
        emit dataChanged(this->index(i), this->index(i));
        emit dataChanged(this->index(j), this->index(j));
    }
    void EntriesCleared() override {
        // A reset also makes the view's selection model forget its selection, so no deselecting is
        // needed here.
        beginResetModel();
        rows_ = 0;
        endResetModel();
    }
    void EntriesChanged(int first, int last) override { emit dataChanged(index(first), index(last)); }
    void SelectionChanged(int i) override { SelectionsChanged(i, i); }
    void SelectionsChanged(int first, int last) override {
        QItemSelection selected, deselected;
        // With flags on, on, off, on for rows 4 to 7, selected gets 4 to 5 and 7, deselected gets
        // 6. The selection model then takes two calls, however many rows changed.
        for (int i = first; i <= last;) {  // each stretch of equal flags as one range
            int end = i;
            while (end < last && entries_.IsSelected(end + 1) == entries_.IsSelected(i)) ++end;
            (entries_.IsSelected(i) ? selected : deselected).select(index(i), index(end));
            i = end + 1;
        }
        view_->selectionModel()->select(deselected, QItemSelectionModel::Deselect);
        view_->selectionModel()->select(selected, QItemSelectionModel::Select);
    }

private:
    zur::EntryList& entries_;
    QListView* view_;
    int rows_ = 0;
};

namespace {

// The length is passed along because a string_view need not end in a zero.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

template <typename T>
T* Place(T* control, zur::ControlId id) {
    const zur::Rect r = zur::Control(id).Bounds;
    control->setGeometry(r.Left, r.Top, r.Width, r.Height);
    return control;
}

}  // namespace

BareSolutionWindow::BareSolutionWindow(zur::TRun& run) : run_(run) {
    using zur::ControlId;
    const zur::FormDescription& form = zur::FormReseniForm;
    setWindowTitle(Text(form.Caption));
    setFixedSize(form.ClientWidth, form.ClientHeight);
    // The program's face, whose text costs what the program's does.
    setFont(DesignFont(form.FontHeight));

    // Created first, so that it lies beneath its later siblings; the labels and the group box fill
    // their own backgrounds to cover it.
    auto* backdrop = Place(new QLabel(this), ControlId::Image1);
    backdrop->setPixmap(QPixmap::fromImage(ToQImage(zur::BackdropImage())));
    for (ControlId id : {ControlId::LabelPredTunelem, ControlId::LabelZaTunelem, ControlId::LabelTunel})
        Place(new QLabel(Text(zur::Control(id).Text), this), id)->setAutoFillBackground(true);
    labelTime_ = Place(new QLabel(Text(zur::Control(ControlId::LabelTime).Text), this), ControlId::LabelTime);
    labelTime_->setAutoFillBackground(true);
    labelTime_->setFont(DesignFont(zur::Control(ControlId::LabelTime).FontHeight, true));
    // Follows the font and text, on which the size depends; it replaces the width and height that
    // Place set and keeps the position.
    labelTime_->adjustSize();

    QListView* views[3];
    views[0] = Place(new QListView(this), ControlId::ListBox1);
    views[1] = Place(new QListView(this), ControlId::ListBox2);
    group_ = Place(new QGroupBox(Text(zur::Control(ControlId::GroupBoxSkupina).Text), this), ControlId::GroupBoxSkupina);
    group_->setAutoFillBackground(true);
    // A child of the group box, so its bounds count from the box and it travels along when
    // SetGroupPlace moves that.
    views[2] = Place(new QListView(group_), ControlId::ListBoxSkupina);
    for (int i = 0; i < 3; ++i) {
        views[i]->setUniformItemSizes(true);
        views[i]->setSelectionMode(i < 2 ? QListView::ExtendedSelection : QListView::SingleSelection);
        // The array owns the models, not Qt's parent tree; as members they go before the base
        // class deletes the views.
        lists_[std::size_t(i)] = std::make_unique<BareListModel>(run.List(zur::RunListId(i)), views[i]);
    }

    auto* bar = Place(new QWidget(this), ControlId::StatusBar1);
    // Four edges for three panels: 20 wide, 70 wide, and the rest of the window.
    const int extents[] = {0, 20, 90, form.ClientWidth};
    for (int i = 0; i < 3; ++i) {
        panels_[std::size_t(i)] = new QLabel(bar);
        panels_[std::size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[std::size_t(i)]->setGeometry(extents[i], 0, extents[i + 1] - extents[i], bar->height());
    }
    // Last, since the run may call the setters from here on, and these use labelTime_, group_ and
    // panels_.
    run.SetWindow(this);
}

// Runs before the members are destroyed, so the run lets go of the window while its controls still
// exist.
BareSolutionWindow::~BareSolutionWindow() { run_.SetWindow(nullptr); }

void BareSolutionWindow::SetIndicatorRaised(bool raised) {
    panels_[0]->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
}

void BareSolutionWindow::SetTimeText(const std::string& text) { panels_[1]->setText(QString::fromStdString(text)); }

void BareSolutionWindow::SetStatusText(const std::string& text) { panels_[2]->setText(QString::fromStdString(text)); }

void BareSolutionWindow::SetLabelTime(const std::string& text) {
    labelTime_->setText(QString::fromStdString(text));
    labelTime_->adjustSize();
}

void BareSolutionWindow::SetGroupPlace(int walked) { group_->move(zur::GroupFrameLeft(walked), group_->y()); }
