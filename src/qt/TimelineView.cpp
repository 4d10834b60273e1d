// The drawing port over QPainter, and the view that scrolls the picture and names it to assistive
// technology.
#include "qt/TimelineView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QScrollBar>

#include "core/Timeline.h"
#include "qt/FormBuilder.h"

namespace {

// The drawing port over a painter of the view's viewport, which shows the picture from row top.
class PainterPort final : public zur::DrawingPort {
public:
    PainterPort(QPainter& painter, int top, int lineHeight) : painter_(painter), top_(top), lineHeight_(lineHeight) {}
    int bars = 0;

    void FillRect(zur::Rect r, zur::ChartColour colour) override {
        painter_.fillRect(r.Left, r.Top - top_, r.Width, r.Height, ToQColor(zur::RgbOf(colour)));
        bars += colour == zur::ChartColour::Forward || colour == zur::ChartColour::Return;
    }
    void Line(zur::Point from, zur::Point to, zur::ChartColour colour) override {
        painter_.setPen(ToQColor(zur::RgbOf(colour)));
        painter_.drawLine(from.X, from.Y - top_, to.X, to.Y - top_);
    }
    void Text(zur::Point at, zur::TextAlign align, std::string_view text, zur::ChartColour colour) override {
        const QString shown = FromUtf8(text);
        const int width = painter_.fontMetrics().horizontalAdvance(shown);
        const int left = align == zur::TextAlign::Left ? at.X : align == zur::TextAlign::Centre ? at.X - width / 2 : at.X - width;
        painter_.setPen(ToQColor(zur::RgbOf(colour)));
        painter_.drawText(QRect(left, at.Y - top_, width + 1, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    int TextWidth(std::string_view text) const override { return painter_.fontMetrics().horizontalAdvance(FromUtf8(text)); }

private:
    QPainter& painter_;
    int top_, lineHeight_;
};

// A picture to assistive technology, named as its description says and told by the core's text,
// asked for only when a reader wants it.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(TimelineView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return static_cast<TimelineView*>(widget())->Description();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* PictureInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TimelineView::staticMetaObject.className()) && object && object->isWidgetType())
        return new PictureAccessible(static_cast<TimelineView*>(object));
    return nullptr;
}

}  // namespace

TimelineView::TimelineView(int lineHeight, QWidget* parent) : QAbstractScrollArea(parent), lineHeight_(lineHeight) {
    static const bool factory = (QAccessible::installFactory(PictureInterface), true);
    (void)factory;
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(zur::timeline::RowHeight);
}

void TimelineView::SetDrawing(Drawing drawing, std::function<std::string()> text) {
    drawing_ = std::move(drawing);
    text_ = std::move(text);
}

void TimelineView::PictureChanged(int height) {
    height_ = height;
    SetRange();
    viewport()->update();
}

QString TimelineView::Description() const { return text_ ? FromUtf8(text_()) : QString(); }

void TimelineView::SetRange() {
    verticalScrollBar()->setRange(0, std::max(0, height_ - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void TimelineView::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter painter(viewport());
    const int top = verticalScrollBar()->value();
    PainterPort port(painter, top, lineHeight_);
    drawing_(port, viewport()->width(), top, viewport()->height());
    barsDrawn_ = port.bars;
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SetRange();
}

void TimelineView::scrollContentsBy(int, int) { viewport()->update(); }
